/*
 * Builds the chain from the head to the tail and binds each segment to the one before it, so that
 * an order to the head moves them all.
 */
#include "scenes/p010/Caterpillar.h"

#include "framework/QFSkeletonAnimation.h"

namespace glim {
namespace {

constexpr int kTailId = 5;

}  // namespace

bool Caterpillar::init() {
    CaterpillarBody* leader = nullptr;
    for (int id = CaterpillarBody::kHeadId; id <= kTailId; ++id) {
        CaterpillarBody* segment = CaterpillarBody::CreateBodyWithId(id);
        if (!segment) return false;
        if (leader) {
            leader->BindNextBody(segment);
        } else {
            m_head = segment;
        }
        // The head gets 5 and the tail 0, so each segment is drawn over the one behind it.
        addChild(segment, kTailId - id);
        leader = segment;
    }
    return true;
}

Vec2 Caterpillar::getMouthPosition() const {
    return m_head->getSkeleton()->getBoneWorldPosition("zui");
}

}  // namespace glim
