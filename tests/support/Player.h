#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/GameNumber.h"
#include "engine/io/Value.h"
#include "engine/scene/Node.h"
#include "support/Harness.h"

namespace glim {

struct PlayerOptions {
    HarnessOptions harness;
    /// Stored before the launch.
    ValueMap settings;
    /// The Java side's answers to text actions, beside its folders and its store.
    std::map<int, std::string> replies;
};

/// Plays the whole game from outside: it may read the stage, but changes it only as a player or a phone can.
///
/// A *target* is the name of a node, or the end of its image path.
class Player : public Harness {
public:
    explicit Player(const PlayerOptions& options = {});

    /// Quits, and launches again on the same folders.
    void relaunch(double secondsLater = 0);

    static GameNumber scene();
    static bool isLoading();
    /// Asks the loader for a scene, and steps until the curtain has gone. False when the loader refuses.
    bool goTo(GameNumber number, void* data = nullptr);
    /// Steps until that scene is on the stage and the curtain has gone.
    bool waitForScene(GameNumber number, double limitSeconds = 30);

    /// Everything on the stage that `accept` takes, in draw order.
    static std::vector<Node*> nodes(const std::function<bool(Node&)>& accept);
    /// Every node that the target names, shown or not.
    static std::vector<Node*> findAll(std::string_view target);
    /// The frontmost that is shown, or else one that takes touches while hidden, or else null.
    static Node* find(std::string_view target);
    /// The frontmost node of a class, shown or not.
    template <class T>
    static T* findKind() {
        const auto found = nodes([](Node& node) { return dynamic_cast<T*>(&node) != nullptr; });
        return found.empty() ? nullptr : static_cast<T*>(found.back());
    }

    static std::string imageOf(const Node& node);
    /// The node's touch area in the world, or its box if it has none.
    static Rect touchAreaOf(Node& node);
    /// Whether a finger would get an answer from the node: it is enabled, in view, and shown or meant to be hidden.
    static bool isTouchable(Node& node);

private:
    void launch();
};

}  // namespace glim
