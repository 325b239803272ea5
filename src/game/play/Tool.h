#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "framework/QFTouchEvent.h"
#include "game/play/Staging.h"

namespace glim {

/// What a scene says about a thing that the child drags to where it is needed. Whatever is left out does nothing.
struct ToolRules {
    /// What the tool does while it waits at home.
    enum class Idle { Still, Hover, Breathe };
    /// How it takes to the finger: it stays as it is, glides under it, or hops a little up and to the left.
    enum class Grip { AsItIs, Glide, Hop };
    enum class Test { OnRelease, WhileDragging, Always };

    Idle idle = Idle::Still;
    Grip grip = Grip::Glide;
    float gripSeconds = kGripSeconds;
    /// From the finger to where it glides.
    Vec2 gripOffset;
    /// Times its saved scale.
    float heldScale = 1;
    const char* pickUpSound = "Common:005";
    /// A touch is refused while this answers false.
    std::function<bool()> canPickUp;
    Callback onPickUp;
    /// Before each step of the drag.
    Callback onDrag;

    Test test = Test::OnRelease;
    std::function<bool()> isAtTarget;
    /// The tool has reached its target: it has left the finger, stands still, and is disabled.
    Callback onDrop;

    /// The tool was let go elsewhere, and starts for home.
    Callback onMiss;
    float homeSeconds = 0.5f;
    bool catchableOnTheWayHome = false;
    Callback onHome;
};

/// Makes a framework node a tool: it is picked up with a sound, follows the finger, and is either dropped on its target
/// or goes home to its saved properties.
///
///     Tool::attach(sugar, {.idle = ToolRules::Idle::Hover,
///                          .isAtTarget = within(kPourRadius, sugar, pot),
///                          .onDrop = [this] { pourSugar(); }});
///
/// The node's touch callbacks own the tool, so it lives exactly as long as the node does.
class Tool : public Object {
public:
    static Tool* attach(Node* node, ToolRules rules);
    Tool(Node& node, ToolRules rules);

    /// Starts the idle motion, as when the tool has just arrived.
    void rest();
    /// Sends the tool home, where it is enabled and rests; `onHome` is not called, `then` is.
    void goHome(Callback then = {});
    /// Where in the world the finger is, or was when it let go.
    Vec2 getFinger() const { return m_finger; }

private:
    bool pickUp(const QFTouchEvent& event);
    void drag();
    void release();
    bool isAtTarget() const { return m_rules.isAtTarget && m_rules.isAtTarget(); }
    void drop();

    Node& m_node;
    QFBase& m_base;
    ToolRules m_rules;
    Vec2 m_finger;
};

/// A test for `isAtTarget`: the two nodes stand less than `radius` apart in the world.
std::function<bool()> within(float radius, Node* tool, Node* target);
/// Another: the tool stands inside the box round the target.
std::function<bool()> over(Node* tool, Node* target);

}  // namespace glim
