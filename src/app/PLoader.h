#pragma once

#include "app/GameNumber.h"

namespace glim {

class Node;

/// A scene's entry in the registry through which `Loading` finds it. Each scene's source file holds one:
///
///     const PLoader kLoader = PLoader::of<P001>(GameNumber::P001Dress);
class PLoader {
public:
    /// Takes what was passed to `Loading::gotoScene`.
    using CreateScene = Node* (*)(void* data);
    /// Starts the scene's background loads and returns at once.
    using AsyncLoadScene = void (*)();

    /// The first registration of a number stays. `asyncLoad` may be null.
    PLoader(GameNumber number, CreateScene create, AsyncLoadScene asyncLoad);
    ~PLoader();
    PLoader(const PLoader&) = delete;
    PLoader& operator=(const PLoader&) = delete;

    /// Registers a class by its static `createSceneNode(void*)` and `asyncLoadSceneResource()`.
    template <class SceneClass>
    static PLoader of(GameNumber number) {
        return {number, [](void* data) -> Node* { return SceneClass::createSceneNode(data); },
                SceneClass::asyncLoadSceneResource};
    }

    /// Null for a number that no scene has registered.
    static const PLoader* getLoader(GameNumber number);

    GameNumber getGameNumber() const { return m_number; }
    CreateScene getCreateSceneSelector() const { return m_create; }
    AsyncLoadScene getAsyncLoadSceneSelector() const { return m_asyncLoad; }

private:
    GameNumber m_number;
    CreateScene m_create;
    AsyncLoadScene m_asyncLoad;
};

}  // namespace glim
