/*
 * Checks how nodes live, draw, transform and enter the stage, and how timers, events and the
 * engine's clock behave around them. Nodes are built bare or through small helpers, put on the
 * stage, and moved on by whole steps. A node without an owner lasts until the frame lets go of it,
 * so tests that step while a node is off the stage hold a reference. Order is checked by gathering
 * letters or call names and comparing the result.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/core/Events.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

using testing::ElementsAre;
using NodeTest = EngineTest;

Node* named(std::string_view name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

// Joins the names in the order of the walk, so a parent's own letter shows which children are
// drawn beneath it.
std::string drawOrder(Node& root) {
    std::string order;
    root.forEachInDrawOrder([&](Node& node) { order += node.getName(); });
    return order;
}

/// Notes its stage calls, and runs `whenEntering` in the middle of its entry.
struct Witness : Node {
    std::vector<std::string> calls;
    Callback whenEntering;

    // The note comes before the callback, so whatever the callback sets off, such as an "exit", is
    // listed after "enter".
    void onEnter() override {
        Node::onEnter();
        calls.emplace_back("enter");
        notify(whenEntering);
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        calls.emplace_back("entered");
    }
    void onExit() override {
        Node::onExit();
        calls.emplace_back("exit");
    }
};

TEST_F(NodeTest, AWeakHandleGivesNullOnceTheFrameHasLetGo) {
    const Weak<Node> loose = Node::create();
    const Weak<Node> placed = onStage(Node::create());
    step();
    EXPECT_FALSE(loose);
    // Removal does not destroy the node at once: the handle still works until the next step, so
    // code that is running on the node can finish.
    placed->removeFromParent();
    EXPECT_TRUE(placed);
    step();
    EXPECT_TRUE(placed.expired());
}

TEST_F(NodeTest, ChildrenDrawByZThenArrivalAndReorderingBringsToTheFront) {
    Node* parent = named("P");
    for (const auto& [name, z] : {std::pair{"a", 0}, {"b", -1}, {"c", 0}, {"d", 1}}) parent->addChild(named(name), z);
    EXPECT_EQ(drawOrder(*parent), "bPacd");
    // Setting the z it already has still counts as a new arrival, so "a" moves behind "c" in the
    // order and is drawn over it.
    parent->getChildByName("a")->setLocalZOrder(0);
    EXPECT_EQ(drawOrder(*parent), "bPcad");
}

TEST_F(NodeTest, TurnsClockwiseAboutItsAnchorAndALayerIsPlacedByItsCorner) {
    Node* node = Node::create();
    node->setContentSize({100, 50});
    node->setAnchorPoint(kAnchorCenter);
    node->setPosition({200, 200});
    node->setRotation(90);
    // The anchor is at (50, 25) of the node, so this point lies 50 to its right. A quarter turn
    // clockwise puts it 50 below (200, 200), which is (200, 150).
    EXPECT_TRUE(isNear(node->convertToWorldSpace({100, 25}), {200, 150}));
    EXPECT_TRUE(isNear(node->convertToNodeSpace({200, 150}), {100, 25}));

    Layer* layer = Layer::create();
    layer->setPosition({10, 0});
    EXPECT_TRUE(isNear(layer->convertToWorldSpace({}), {10, 0}));
    // A scale of zero has no inverse. The conversion must still give a point outside the bounds,
    // or a layer shrunk to nothing would count as hit.
    layer->setScale(0);
    EXPECT_FALSE(layer->getLocalBounds().contains(layer->convertToNodeSpace({10, 0})));
}

TEST_F(NodeTest, ColourAndOpacityCascadeBySeparateSwitches) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor(kBlack);
    // With just this switch on, the child shows the parent's 128 but stays white under a black
    // parent.
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), kWhite);
}

// `late` joins while its parent is halfway through entering, so both the add and the parent's own
// entry could enter it, and it must happen once. `leaver` goes during its entry and therefore gets
// its "exit" without an "entered".
TEST_F(NodeTest, EntersOnceInsideTheAddEvenWhenAddedDuringItsParentsEntry) {
    auto* parent = make<Witness>();
    auto* late = make<Witness>();
    auto* leaver = make<Witness>();
    parent->whenEntering = [=] { parent->addChild(late); };
    leaver->whenEntering = [=] { leaver->removeFromParent(); };
    parent->addChild(leaver);
    onStage(parent);
    EXPECT_THAT(parent->calls, ElementsAre("enter", "entered"));
    EXPECT_THAT(late->calls, ElementsAre("enter", "entered"));
    EXPECT_THAT(leaver->calls, ElementsAre("enter", "exit"));
}

TEST_F(NodeTest, ListenersActionsAndTimersWaitOffTheStageAndCleanupEndsTheLastTwo) {
    // The reference keeps the node alive during the ten steps it spends off the stage.
    const Ref<Node> node = onStage(Node::create());
    int ticks = 0;
    int touches = 0;
    node->runAction(moveBy(1, {60, 0}));
    node->schedule("tick", 0.0, [&](float) { ++ticks; });
    service<Input>().addTouchListener(*node)->onBegan = [&](const Touch&) { return ++touches > 0; };
    const auto touchAndStep = [&] {
        service<Input>().touchDown(1, {});
        service<Input>().touchUp(1);
        step(10);
    };
    touchAndStep();
    // Without cleanup the action and the timer stay with the node but stand still, and the touch
    // finds no listener.
    node->removeFromParent(false);
    touchAndStep();
    // Its new parent is off the stage at first, so everything resumes when that parent is put on
    // it. This round brings the counts to 2 touches and 20 ticks.
    named("elsewhere")->addChild(node);
    onStage(node->getParent());
    touchAndStep();
    EXPECT_EQ(touches, 2);
    // The default removal does clean up, so ten more steps on the stage add no ticks. The move
    // covers 60 in 60 steps and so ends at 20, after the two rounds of ten.
    node->removeFromParent();
    onStage(node.get());
    step(10);
    EXPECT_EQ(ticks, 20);
    EXPECT_TRUE(isNear(node->getPosition(), {20, 0}));
}

TEST_F(NodeTest, TimersRunLaterInTheOrderGivenAndAPendingKeyAddsNoRun) {
    auto& scheduler = service<Scheduler>();
    Ref<Object> owner = makeRef<Object>();
    std::string order;
    // A key is free again by the time its callback runs, so "a" can schedule itself from inside,
    // and that run waits for the next step.
    scheduler.scheduleOnce(owner, "a", 0, [&] {
        order += 'a';
        scheduler.scheduleOnce(owner, "a", 0, [&] { order += 'A'; });
    });
    scheduler.scheduleOnce(owner, "b", 0, [&] { order += 'b'; });
    // "b" is still pending here, so the first callback stays and this one is dropped.
    scheduler.scheduleOnce(owner, "b", 0, [&] { order += 'B'; });
    scheduler.scheduleOnce(owner, "orphan", 1, [&] { order += '!'; });
    EXPECT_EQ(order, "");
    step();
    EXPECT_EQ(order, "ab");
    step();
    // The orphan is due after a second, but its owner is gone by then and it must not run.
    owner.reset();
    wait(2);
    EXPECT_EQ(order, "abA");
}

TEST_F(NodeTest, EventsAreTypedAndSurviveListenersThatChangeTheAudience) {
    auto& events = service<Events>();
    Node* owner = onStage(Node::create());
    std::string heard;
    // Declared ahead of the first listener, which captures it by reference and reads the id that
    // is filled in later.
    ListenerId second = 0;
    events.listenFor<int>(owner, "news", [&](int) {
        heard += '1';
        events.remove(second);
        events.listen(owner, "news", [&] { heard += '3'; });
    });
    second = events.listen(nullptr, "news", [&] { heard += '2'; });
    // A text does not match the listener for int, so just the untyped one hears it. The next post
    // reaches "1", which removes "2" before its turn and adds "3" too late for that post. The last
    // post finds no one, as the remaining listeners went with their owner.
    events.post("news", std::string("not a number"));
    events.post("news", 7);
    owner->removeFromParent();
    events.post("news", 7);
    EXPECT_EQ(heard, "21");
}

TEST_F(NodeTest, AStallSlowsTheGameAndAResizedSurfaceKeepsTheAspect) {
    // Ten seconds would be 600 steps. The time beyond the limit has to be dropped, or the next 144
    // frames would run more than their 60 steps.
    EXPECT_LE(engine().advance(10), 5);
    int steps = 0;
    for (int frame = 0; frame < 144; ++frame) steps += engine().advance(1.0 / 144);
    EXPECT_EQ(steps, 60);

    director().setSurfaceSize({1363, 1000});
    EXPECT_EQ(visibleSize(), Size(1363, 768));
    // The picture is 768 high on a surface of 1000, which leaves bars of (1000 - 768) / 2 = 116.
    // Height 116 is therefore the bottom edge of the scene.
    EXPECT_TRUE(isNear(director().convertToWorld({100, 116}), {100, 0}));
}

}  // namespace
}  // namespace glim
