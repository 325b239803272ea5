/*
 * Binds polygon bodies from shape files to nodes and answers hit tests in world space.
 * addShapesWithFile fills m_bodies by name, bindShapeToSprite ties a body to a node and adds it to
 * m_bound, and followNodes copies the nodes' poses into the bodies. Hit tests see the last copied
 * pose, so a moving node needs mountNode with update on, or calls to the change methods. All users
 * share one instance until reset drops it.
 */
#include "scenes/p003/PolygonShape.h"

#include <algorithm>

#include "bridge/Strings.h"
#include "engine/core/Service.h"
#include "engine/io/Plist.h"
#include "engine/scene/DrawNode.h"

namespace glim {
namespace {

constexpr int kOutlineZ = 1000;
constexpr Color4F kOutlineColor{0.5f, 0.5f, 0.5f, 1};

struct CurrentShapes {
    Ref<PolygonShape> instance;
};

/// "{12.5, -3}"; anything that is not a pair in braces is the origin.
Vec2 pointOf(std::string_view text) {
    Vec2 point;
    const bool isBraced = text.size() >= 2 && text.front() == '{' && text.back() == '}';
    const std::string_view inside = isBraced ? text.substr(1, text.size() - 2) : std::string_view();
    // "{1,2,3}" fails on its second comma and "{{1,2}}" on its inner braces, so both give the
    // origin.
    const bool isPair = std::ranges::count(inside, ',') == 1 && inside.find_first_of("{}") == std::string_view::npos;
    if (isPair) QFUtils::parsePositionString(text, point.x, point.y);
    return point;
}

// The polygons of all fixtures go into one flat list.
std::vector<PolygonDef::MulPolygon> readPolygons(const Value& body) {
    std::vector<PolygonDef::MulPolygon> polygons;
    for (const Value& fixture : body["fixtures"].asVector()) {
        for (const Value& points : fixture["polygons"].asVector()) {
            PolygonDef::MulPolygon& polygon = polygons.emplace_back();
            for (const Value& text : points.asVector()) polygon.push_back(pointOf(text.asString()));
        }
    }
    return polygons;
}

}  // namespace

Rect calculateAABBInWorld(const Node& node) {
    const Node* parent = node.getParent();
    // A bounding box is in the parent's space, so the parent's transform takes it to the world.
    return parent ? parent->getNodeToWorldTransform().apply(node.getBoundingBox()) : node.getBoundingBox();
}

PolygonShape* PolygonShape::getInstance() {
    Ref<PolygonShape>& instance = service<CurrentShapes>().instance;
    // A call after reset makes a new, empty instance, so a pointer from before must not be kept.
    if (!instance) instance = make<PolygonShape>();
    return instance;
}

void PolygonShape::reset() {
    m_bodies.clear();
    m_bound.clear();
    // This may release the last reference to this object, so it must stay the last statement. The
    // lists are cleared first because a mounted instance lives on in its host.
    service<CurrentShapes>().instance = nullptr;
}

// Bodies

void PolygonShape::addShapesWithFile(std::string_view file) {
    // A file that cannot be loaded adds no bodies.
    const ValueMap root = loadPlist(file).value_or(ValueMap());
    for (const auto& [name, body] : valueAt(root, "bodies").asMap()) {
        m_bodies[name] = make<PolygonDef>(name, readPolygons(body));
    }
}

void PolygonShape::bindShapeToSprite(const std::string& name, Node* node) {
    PolygonDef* body = getPolygon(name);
    // An unknown name, a null node or a node that already has a body changes nothing.
    if (!body || !node || getPolygon(node)) return;
    // A body follows one node, so a second node gets a copy. With the counter at 0, binding "wing"
    // again makes "wing1"; the counter is shared by all names, so a copy of "star" after that is
    // "star2".
    if (body->m_node) {
        if (body->m_isCopy) return;
        body = make<PolygonDef>(name + std::to_string(++m_copyTimes), body->getPristine());
        body->m_isCopy = true;
        m_bodies[body->getName()] = body;
    }
    body->m_node = node;
    m_bound.emplace_back(body);
}

void PolygonShape::destroyShapeData(const Node* node) {
    // The body leaves only the bound list; m_bodies still has it by name.
    std::erase_if(m_bound, [node](const PolygonDef* body) { return body->m_node == node; });
}

PolygonDef* PolygonShape::getPolygon(const Node* node) const {
    for (PolygonDef* body : m_bound) {
        // Without the null test, a null node would match a body whose own node is empty.
        if (node && body->m_node == node) return body;
    }
    return nullptr;
}

PolygonDef* PolygonShape::getPolygon(const std::string& name) const {
    const auto found = m_bodies.find(name);
    return found == m_bodies.end() ? nullptr : static_cast<PolygonDef*>(found->second);
}

// Hits

bool PolygonShape::isPointInPolygon(Vec2 worldPoint, const Node* node) const {
    const PolygonDef* body = getPolygon(node);
    return body && body->contains(worldPoint);
}

// The order of the nodes matters, because b's vertices are tested against a's polygons: a small b
// wholly inside a counts, but with the two swapped it does not.
bool PolygonShape::isMulPolygonCross(const Node* a, const Node* b) const {
    const PolygonDef* body = getPolygon(b);
    return body && std::ranges::any_of(body->getPolygons(), [this, a](const PolygonDef::MulPolygon& polygon) {
               return std::ranges::any_of(polygon, [this, a](Vec2 vertex) { return isPointInPolygon(vertex, a); });
           });
}

// Following the nodes

void PolygonShape::mountNode(Node* host, bool update, bool debugDraw) {
    DrawNode* canvas = DrawNode::create();
    host->addChild(this);
    host->addChild(canvas, kOutlineZ);
    // An interval of 0 runs this every frame. The outlines are drawn before the bodies follow, so
    // they show the pose of the frame before.
    schedule("step", 0, [this, canvas = Ref(canvas), update, debugDraw](float) {
        if (debugDraw) outlineBodies(*canvas);
        if (update) followNodes();
    });
}

void PolygonShape::followNodes() {
    for (const PolygonDef* body : m_bound) {
        changePos(body->m_node);
        changeRotate(body->m_node);
        changeScale(body->m_node);
    }
}

template <class Change>
void PolygonShape::changePose(const Node* node, Change change) {
    PolygonDef* body = getPolygon(node);
    if (!node || !body) return;
    // Each caller changes one part of the current pose, so the other two stay as they were.
    PolygonDef::Pose pose = body->getPose();
    change(pose);
    body->setPose(pose);
}

void PolygonShape::changePos(const Node* node) {
    // The centre comes from the bounding box, so the node's anchor point does not shift the body.
    changePose(node, [node](PolygonDef::Pose& pose) { pose.centre = calculateAABBInWorld(*node).center(); });
}

void PolygonShape::changeRotate(const Node* node) {
    // Nodes turn clockwise and poses counter-clockwise, so a node at 30 degrees gives -30.
    changePose(node, [node](PolygonDef::Pose& pose) { pose.rotation = -node->getRotationSkewX(); });
}

void PolygonShape::changeScale(const Node* node) {
    changePose(node, [node](PolygonDef::Pose& pose) { pose.scale = {node->getScaleX(), node->getScaleY()}; });
}

void PolygonShape::outlineBodies(DrawNode& canvas) const {
    // Without this, the lines of earlier frames would pile up.
    canvas.clear();
    for (const PolygonDef* body : m_bound) {
        for (const PolygonDef::MulPolygon& polygon : body->getPolygons()) {
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                // The remainder joins the last vertex to the first and closes the outline.
                canvas.drawLine(polygon[i], polygon[(i + 1) % polygon.size()], kOutlineColor);
            }
        }
    }
}

}  // namespace glim
