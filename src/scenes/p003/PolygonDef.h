#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace glim {

/// One body of a shape file: its polygons as they are written there, round the origin, and as they now lie in the
/// world.
class PolygonDef : public Object {
public:
    using MulPolygon = std::vector<Vec2>;

    struct Pose {
        Vec2 centre;
        /// In degrees, counter-clockwise.
        float rotation = 0;
        Vec2 scale{1, 1};

        bool operator==(const Pose&) const = default;
    };

    PolygonDef(std::string name, std::vector<MulPolygon> polygons)
        : m_name(std::move(name)), m_pristine(polygons), m_polygons(std::move(polygons)) {}

    const std::string& getName() const { return m_name; }
    const std::vector<MulPolygon>& getPristine() const { return m_pristine; }
    const std::vector<MulPolygon>& getPolygons() const { return m_polygons; }
    bool contains(Vec2 worldPoint) const;

    const Pose& getPose() const { return m_pose; }
    /// Starts from the file's points, so that no error adds up and a body comes back from a scale of 0.
    void setPose(const Pose& pose);

    /// The node that the body is bound to, if any.
    Weak<Node> m_node;
    bool m_isCopy = false;

private:
    std::string m_name;
    std::vector<MulPolygon> m_pristine;
    std::vector<MulPolygon> m_polygons;
    Pose m_pose;
};

}  // namespace glim
