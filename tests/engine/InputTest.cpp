/*
 * Drives the input service through simulated fingers and keys, and compares what the listeners
 * wrote into one shared string. Listeners made by the helper claim a touch by returning true when
 * it begins, so they go on to hear its moves and its end. Since the string keeps the order of the
 * calls, one comparison covers who was told, in what turn and how often.
 */
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

struct InputTest : EngineTest {
    /// Notes its letter at a touch's beginning, "-" at a move, and the capital at the end.
    TouchListener* listen(Node* node, char letter, int priority = 0) {
        TouchListener* listener = service<Input>().addTouchListener(*node, priority);
        listener->onBegan = [=, this](const Touch&) {
            notes += letter;
            return true;
        };
        listener->onMoved = [this](const Touch&) { notes += '-'; };
        listener->onEnded = [=, this](const Touch&) { notes += static_cast<char>(std::toupper(letter)); };
        return listener;
    }

    static Node* newNode() { return onStage(Node::create()); }

    std::string notes;
};

// Nodes added later lie in front, so "c" precedes "d", while the raised node beats both although
// it was made first. The multi-touch listener comes after even priority 5. Once "d" swallows,
// neither "e" nor "*" hears anything.
TEST_F(InputTest, TouchesGoByPriorityThenFrontToBackUntilSwallowed) {
    Node* raised = newNode();
    raised->setGlobalZOrder(1);
    listen(newNode(), 'e', 5);
    TouchListener* back = listen(newNode(), 'd');
    listen(newNode(), 'c');
    listen(raised, 'b');
    listen(newNode(), 'a', -5);
    service<Input>().addMultiTouchListener(*raised)->onBegan = [this](auto) { notes += '*'; };
    tap({});
    EXPECT_EQ(notes, "abcde*ABCDE");

    notes.clear();
    back->swallows = true;
    tap({});
    EXPECT_EQ(notes, "abcdABCD");
}

// Four moves before the steps give one "-". The move to 9 has had no step when the finger lifts,
// so it must be delivered just before "A".
TEST_F(InputTest, AFingerMovesOnceAStepAndItsLastMovePrecedesItsEnd) {
    listen(newNode(), 'a');
    down({});
    for (int x = 1; x < 5; ++x) service<Input>().touchMove(0, {x, 0});
    step(2);
    service<Input>().touchMove(0, {9, 0});
    up();
    EXPECT_EQ(notes, "a--A");
}

TEST_F(InputTest, ACallbackMayRemoveNodesAndListenersOrAddNewOnes) {
    Node* behind = newNode();
    listen(behind, '!');
    Node* front = newNode();
    TouchListener* listener = listen(front, 'a');
    // The callback clears the function it is running from and then still uses its captures, so the
    // caller has to keep that function alive until it returns. The new "n" hears nothing of the
    // touch in progress, just the later tap.
    listener->onBegan = [=, this](const Touch&) {
        listener->onBegan = nullptr;
        behind->removeFromParent();
        front->removeFromParent();
        listen(newNode(), 'n');
        notes += 'a';
        return true;
    };
    drag({}, {10, 0});
    tap({});
    EXPECT_EQ(notes, "anN");
}

// In the first drag both listeners have claimed the touch, so each gets an "x" and "b" gets no
// move. In the second, the cancel comes before "b" is offered the touch, which leaves a single
// "x".
TEST_F(InputTest, ACallbackMayCancelTheTouchAndNobodyHearsMoreOfIt) {
    TouchListener* back = listen(newNode(), 'b');
    TouchListener* front = listen(newNode(), 'a');
    back->onCancelled = front->onCancelled = [this](const Touch&) { notes += 'x'; };
    const auto cancel = [](const Touch& touch) {
        service<Input>().touchCancel(touch.id);
        return true;
    };
    front->onMoved = cancel;
    drag({}, {10, 0});
    EXPECT_EQ(notes, "abxx");

    notes.clear();
    front->onBegan = cancel;
    drag({}, {10, 0});
    EXPECT_EQ(notes, "x");
}

TEST_F(InputTest, TheBackgroundCancelsFingersAndKeysReachHiddenNodesFrontFirst) {
    listen(newNode(), 'a')->onCancelled = [this](const Touch&) { notes += 'x'; };
    down({});
    away(1);
    up();
    // "2" is made first and so lies behind "1", which answers first.
    for (const char letter : {'2', '1'}) {
        Node* hidden = newNode();
        hidden->setVisible(false);
        service<Input>().addKeyListener(*hidden)->onReleased = [=, this](Key) { notes += letter; };
    }
    key(Key::Back);
    EXPECT_EQ(notes, "ax12");
}

}  // namespace
}  // namespace glim
