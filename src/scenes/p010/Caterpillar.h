#pragma once

#include "scenes/p010/CaterpillarBody.h"

namespace glim {

/// A head and five segments. It begins with its head on its origin and its body stretched out to the left.
class Caterpillar : public Node {
public:
    /// Null when one of its pictures cannot be had.
    static Caterpillar* create() { return makeWithInit<Caterpillar>(); }

    bool init() override;

    CaterpillarBody& head() const { return *m_head; }
    /// In the world.
    Vec2 getMouthPosition() const;

    void MoveToPoint(Vec2 worldPoint) { m_head->MoveToPoint(convertToNodeSpace(worldPoint)); }
    void stopMove() { m_head->stopMove(); }

private:
    CaterpillarBody* m_head = nullptr;
};

}  // namespace glim
