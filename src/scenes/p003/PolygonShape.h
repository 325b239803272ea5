#pragma once

#include <map>
#include <string>
#include <vector>

#include "scenes/p003/PolygonDef.h"

namespace glim {

class DrawNode;

/// The upright box in the world round the node's box in its parent.
Rect calculateAABBInWorld(const Node& node);

/// Hit shapes for pictures that are not rectangles. It binds the bodies of shape files to nodes, and keeps each where
/// its node is in the world, turned and scaled as the node itself is but not as its parents are.
///
///     PolygonShape* shapes = PolygonShape::getInstance();
///     shapes->addShapesWithFile("shapes.plist");
///     shapes->bindShapeToSprite("leaf", leaf);
///     shapes->mountNode(scene, true, false);
class PolygonShape : public Node {
public:
    static PolygonShape* getInstance();
    /// Forgets all bodies, and this instance.
    void reset();

    /// A body replaces one of its name, which stays with the node that it is bound to.
    void addShapesWithFile(std::string_view file);
    /// A body that is taken is copied. An unknown name, or a node that has a body, changes nothing.
    void bindShapeToSprite(const std::string& name, Node* node);
    void destroyShapeData(const Node* node);
    /// Joins `host`. From then on, every frame, it may follow the nodes and outline their bodies.
    void mountNode(Node* host, bool update, bool debugDraw);

    /// Null when there is none.
    PolygonDef* getPolygon(const Node* node) const;
    PolygonDef* getPolygon(const std::string& name) const;

    // These are false, or do nothing, for a node without a body.
    bool isPointInPolygon(Vec2 worldPoint, const Node* node) const;
    /// Whether a vertex of `b`'s body lies in `a`'s.
    bool isMulPolygonCross(const Node* a, const Node* b) const;
    void changePos(const Node* node);
    void changeRotate(const Node* node);
    void changeScale(const Node* node);

private:
    template <class Change>
    void changePose(const Node* node, Change change);
    void followNodes();
    void outlineBodies(DrawNode& canvas) const;

    std::map<std::string, Ref<PolygonDef>> m_bodies;
    std::vector<Ref<PolygonDef>> m_bound;
    int m_copyTimes = 0;
};

}  // namespace glim
