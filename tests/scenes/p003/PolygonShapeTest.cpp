/*
 * Checks the plane geometry by itself and then the shapes that are built on it. The fixture writes
 * its bodies to a property list, loads them into the shared PolygonShape and mounts that on a
 * running scene. Tests bind a body to a node, step the engine so that the body can follow, and ask
 * about points and crossings in scene coordinates.
 */
#include <gtest/gtest.h>

#include "engine/io/Plist.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scene.h"
#include "scenes/p003/PlaneGeometry.h"
#include "scenes/p003/PolygonShape.h"
#include "support/EngineTest.h"
#include "support/Harness.h"

namespace glim {
namespace {

TEST(PlaneGeometry, APolygonHoldsItsInsideAndItsEdges) {
    const std::vector<Vec2> triangle{{0, 0}, {100, 0}, {0, 100}};
    // The middle of the slanted edge, a corner and a point on the left edge count as inside.
    for (const Vec2 point : {Vec2(10, 10), Vec2(50, 50), Vec2(100, 0), Vec2(0, 30)}) {
        EXPECT_TRUE(PointInPolygon(point, triangle)) << point.x << ", " << point.y;
    }
    // (120, 0) and (-20, 0) lie on the line of the bottom edge but beyond its ends, and (-20, 100)
    // is level with the top corner.
    for (const Vec2 point : {Vec2(60, 60), Vec2(120, 0), Vec2(-20, 0), Vec2(-20, 100)}) {
        EXPECT_FALSE(PointInPolygon(point, triangle)) << point.x << ", " << point.y;
    }
    // A level line through the middle meets two corners, each shared by two edges. Counting such a
    // corner twice would turn the answer round.
    const std::vector<Vec2> diamond{{0, -10}, {10, 0}, {0, 10}, {-10, 0}};
    EXPECT_TRUE(PointInPolygon({0, 0}, diamond));
    EXPECT_FALSE(PointInPolygon({-20, 0}, diamond));
    EXPECT_FALSE(PointInPolygon({0, 0}, {}));
}

// Touching at an end counts for both tests. They part in the last case, where the segments lie on
// one line with a gap from 10 to 20: only isLineCross says yes.
TEST(PlaneGeometry, TheTwoSegmentTestsDifferOnlyOnOneLine) {
    const Line base{{0, 0}, {10, 0}};
    const struct {
        Line other;
        bool intersects;
        bool crosses;
    } cases[] = {{{{5, -5}, {5, 5}}, true, true},
                 {{{10, 0}, {15, 5}}, true, true},
                 {{{5, 1}, {5, 5}}, false, false},
                 {{{20, 0}, {30, 0}}, false, true}};
    for (const auto& [other, intersects, crosses] : cases) {
        EXPECT_EQ(Intersect(base, other), intersects);
        EXPECT_EQ(isLineCross(base, other), crosses);
    }
}

class Shapes : public testing::Test {
protected:
    Shapes() {
        // Wraps the points as one polygon in one fixture, the nesting that the loader reads.
        const auto bodyOf = [](ValueVector points) {
            return ValueMap{{"fixtures", ValueVector{ValueMap{{"polygons", ValueVector{Value(std::move(points))}}}}}};
        };
        // The bar is 50 long and 10 high and starts at the node's position, so a bar at (100, 100)
        // covers x from 100 to 150 and y from 95 to 105.
        const ValueMap bodies{{"bar", bodyOf({"{0,-5}", "{50,-5}", "{50,5}", "{0,5}"})},
                              {"comb", bodyOf({"{0,0}", "{1,0}", "{2,0}", "{3,0}", "{4,0}", "{5,0}", "{6,0}", "{40,0}",
                                               "{40,40}", "{0,40}"})},
                              {"empty", ValueMap()},
                              {"written", bodyOf({"{12.5, -3}", "10,20", "{10,20", "{1,2,3}", "{7}", "{{1,2}}", ""})}};
        const std::string file = harness.dataFolder() + "shapes.plist";
        savePlist({{"bodies", bodies}}, file);
        director().runScene(stage);
        shapes->addShapesWithFile(file);
        shapes->mountNode(stage, true, true);
    }

    // The steps after binding give the body time to take the node's place before a test asks about
    // it.
    Node* addNode(const std::string& body, Vec2 position) {
        Node* node = Node::create();
        node->setPosition(position);
        stage->addChild(node);
        shapes->bindShapeToSprite(body, node);
        harness.step(2);
        return node;
    }

    // Stands first, so the engine is there before the scene and the shapes are made and goes after
    // they are released.
    Harness harness;
    Ref<Scene> stage = Scene::create();
    Ref<PolygonShape> shapes = PolygonShape::getInstance();
};

TEST_F(Shapes, ABodyFollowsItsNodeAndComesBackFromAScaleOfNothing) {
    Node* node = addNode("bar", {100, 100});
    EXPECT_TRUE(shapes->isPointInPolygon({140, 100}, node));
    node->setScale(0);
    harness.step();
    EXPECT_FALSE(shapes->isPointInPolygon({140, 100}, node));
    node->setScale(2);
    node->setRotation(90);
    harness.step();
    // Doubled and turned clockwise, the bar hangs from (100, 100) down to (100, 0). At its old
    // length it would end at y = 50 and miss this point.
    EXPECT_TRUE(shapes->isPointInPolygon({100, 10}, node));
    EXPECT_FALSE(shapes->isPointInPolygon({140, 100}, node));

    node->removeFromParent();
    harness.step(3);
    // The outline has one line for each of the bar's four edges. Lines of earlier frames do not
    // add up, and the node's removal does not take them away.
    EXPECT_EQ(dynamic_cast<DrawNode&>(*stage->getChildren().back()).getLineCount(), 4);
}

TEST_F(Shapes, APolygonKeepsAllOfMoreThanEightPoints) {
    // The first eight points of the comb lie on one line and enclose nothing. Even with the ninth
    // the shape is a triangle below the diagonal, so (5, 35) is inside only if the tenth is kept
    // too.
    EXPECT_TRUE(shapes->isPointInPolygon({5, 35}, addNode("comb", {0, 0})));
}

TEST_F(Shapes, OnlyAPairInBracesIsAPointAndAnythingElseIsTheOrigin) {
    // A text that cannot be read still yields a point, so the polygon keeps its count of seven.
    const std::vector<Vec2> expected{{12.5f, -3}, {}, {}, {}, {}, {}, {}};
    EXPECT_EQ(shapes->getPolygon("written")->getPristine().at(0), expected);
}

TEST_F(Shapes, ATakenBodyIsCopiedAndANodeKeepsItsFirst) {
    Node* first = addNode("bar", {100, 100});
    Node* second = addNode("bar", {140, 102});
    // The node has a body already, so this binding must change nothing.
    shapes->bindShapeToSprite("comb", first);
    EXPECT_EQ(shapes->getPolygon(first)->getName(), "bar");
    // The name "bar" is in use by the first node, so the second gets a copy called "bar1". It
    // covers x from 140 to 190 and overlaps the first by 10.
    EXPECT_EQ(shapes->getPolygon(second), shapes->getPolygon("bar1"));
    EXPECT_TRUE(shapes->isPointInPolygon({185, 102}, second));
    EXPECT_TRUE(shapes->isMulPolygonCross(first, second));
    EXPECT_FALSE(shapes->isMulPolygonCross(first, addNode("bar", {300, 300})));
    EXPECT_FALSE(shapes->getPolygon(addNode("unknown", {})));

    shapes->destroyShapeData(second);
    EXPECT_FALSE(shapes->isPointInPolygon({185, 102}, second));
    shapes->reset();
    EXPECT_FALSE(PolygonShape::getInstance()->getPolygon("bar"));
}

}  // namespace
}  // namespace glim
