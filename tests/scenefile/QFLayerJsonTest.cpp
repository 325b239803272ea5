/*
 * Loads small layouts from JSON and checks how their nodes are found, removed, replaced and made
 * clickable by name. Most tests share one layout in which a sprite and a button have the same
 * name, so that order and type decide which one is meant. What the recorder lists as missing tells
 * a lookup that reports from one that keeps quiet.
 */
#include "framework/QFButton.h"
#include "scenefile/LayoutTest.h"

namespace glim {
namespace {

using testing::ElementsAre;
using QFLayerJsonTest = LayoutTest;

// The nodes are indexed in the order of the text: shelf is 0, the sprite jar is 1 and the button
// jar is 2. The sprite is a child of shelf and dies with it, the button is not.
constexpr std::string_view kShelf = R"(
    {"ctype": "PanelObjectData", "Name": "shelf", "Children": [
        {"ctype": "SpriteObjectData", "Name": "jar", "Tag": 7, "FileData": {"Path": "red.png"}, "Alpha": 90,
         "Position": {"X": 100, "Y": 100}, "Scale": {"ScaleX": 2, "ScaleY": 2}}]},
    {"ctype": "ButtonObjectData", "Name": "jar", "NormalFileData": {"Path": "blue.png"}})";

TEST_F(QFLayerJsonTest, OnlyAnUnreadableFileGivesNull) {
    addFile("broken.json", "{\"Content\":");
    addFile("other.json", "[1, 2]");
    EXPECT_EQ(QFLayerJson::create("none.json"), nullptr);
    EXPECT_EQ(QFLayerJson::create("broken.json"), nullptr);
    // Valid JSON that is not a layout still gives an object, only one without nodes, and is not
    // reported.
    EXPECT_EQ(QFLayerJson::create("other.json")->getSubNodeCount(), 0);
    EXPECT_THAT(recorder().missing(), ElementsAre("none.json", "broken.json"));
}

TEST_F(QFLayerJsonTest, GettingReportsWhatFindingKeepsQuiet) {
    QFLayerJson* layout = load(kShelf);
    EXPECT_EQ(layout->getSubSprite("jar")->getTag(), 7);
    EXPECT_EQ(layout->findSub("lid"), nullptr);
    EXPECT_EQ(layout->findSub<QFButton>("jar"), nullptr);
    EXPECT_THAT(recorder().missing(), ElementsAre());

    EXPECT_EQ(layout->getSubNode("lid"), nullptr);
    // The first jar is the sprite, so asking for a button of that name fails while the sprite
    // lives.
    EXPECT_EQ(layout->getSubButton("jar"), nullptr);
    EXPECT_THAT(recorder().missing(), ElementsAre("lid", "jar"));
}

TEST_F(QFLayerJsonTest, ANodeThatDiedWithItsAncestorIsSkipped) {
    QFLayerJson* layout = load(kShelf);
    layout->removeSubNode("shelf");
    step();
    // Only the entry of shelf itself is gone. The dead sprite keeps its name and its place, now
    // index 0, which gives null, and the lookup of the button passes over it.
    EXPECT_THAT(namesIn(layout), ElementsAre("jar", "jar"));
    EXPECT_EQ(layout->getSubNodeByIndex(0), nullptr);
    EXPECT_EQ(layout->getSubKeyByNode(nullptr), "");
    EXPECT_NE(layout->getSubButton("jar"), nullptr);
}

TEST_F(QFLayerJsonTest, AReplacementTakesTheOldNodesPlace) {
    for (const bool copyProperties : {false, true}) {
        QFLayerJson* layout = load(kShelf);
        // A weak reference does not keep the old node alive, so it can show that the layout let go
        // of it.
        const Weak<Node> old = layout->getSubNode("jar");
        Node* fresh = Node::create();
        layout->replaceSubNode("jar", fresh, copyProperties);
        step();

        EXPECT_TRUE(old.expired());
        EXPECT_EQ(layout->getSubNodeByIndex(1), fresh);
        // Parent, tag, name and z order are taken over in both rounds. Position and opacity follow
        // only with copyProperties, and otherwise keep the defaults of a new node.
        EXPECT_EQ(layout->getSubNode("shelf")->getChildByTag(7), fresh);
        EXPECT_EQ(fresh->getName(), "jar");
        EXPECT_EQ(fresh->getLocalZOrder(), 10);
        EXPECT_EQ(fresh->getPosition(), copyProperties ? Vec2(100, 100) : Vec2());
        EXPECT_EQ(fresh->getOpacity(), copyProperties ? 90 : 255);
    }
}

TEST_F(QFLayerJsonTest, AClickIsAttachedByName) {
    QFLayerJson* layout = load(kShelf);
    int clicks = 0;
    const QFBase* jar = layout->setSubNodeOnClick(
        "jar", [&](auto...) { ++clicks; }, QFLayerJson::EffectMode::None);
    // This is 70 to the right of and 30 above the position that kShelf gives the sprite.
    tap({170, 130});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(jar->getClickEffect());
}

}  // namespace
}  // namespace glim
