#pragma once

#include "app/PLoader.h"
#include "game/base/PBase.h"
#include "scenefile/QFLayerJsonPreload.h"

namespace glim {

/// Gives a scene class its number and what the loader needs of it.
///
///     class P001 : public SceneOf<P001, GameNumber::P001Dress> {
///     public:
///         static constexpr std::string_view kLayout = "game/json/p001_dress.json";
///         bool init() override;  // Begins with `if (!SceneOf::init()) return false;`, which loads the layout.
///     };
///
///     const PLoader kLoader = P001::registration();  // In its source file.
///
/// A scene with more to load in the background has an `asyncLoadSceneResource` of its own.
template <class Derived, GameNumber kNumber, class Base = PBase>
class SceneOf : public Base {
public:
    static PLoader registration() { return PLoader::of<Derived>(kNumber); }

    /// Null when the scene's resources are not all there.
    static Node* createSceneNode(void* data) {
        Derived* scene = make<Derived>();
        scene->m_sceneData = data;
        return Factory::initialise(*scene) && scene->isWhole() ? scene : nullptr;
    }

    static void asyncLoadSceneResource() { QFLayerJsonPreload::getInstance()->asyncPreload(Derived::kLayout); }

    GameNumber getGameNumber() const override { return kNumber; }

    bool init() override {
        if (!Base::init()) return false;
        // A scene whose layout depends on a choice has no `kLayout`, and calls `initSceneJson` itself.
        if constexpr (requires { Derived::kLayout; }) return this->initSceneJson(Derived::kLayout);
        return true;
    }
};

}  // namespace glim
