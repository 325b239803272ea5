/*
 * Moves the caterpillar along paths that are worked out in advance. MoveToPoint cuts the head's
 * straight way into steps, and SetPath derives from them a path for each segment in turn. Only the
 * head is updated by the frame; it takes one step and passes the call down the chain, so all
 * segments move together.
 */
#include "scenes/p010/CaterpillarBody.h"

#include <fmt/core.h>

#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSprite.h"
#include "game/play/Staging.h"
#include "scenes/p010/FloatPos.h"

namespace glim {
namespace {

/// The head takes one step each frame.
constexpr float kStepLength = 12;
/// The head never takes the last steps of its path, so that the finger does not hide it.
constexpr size_t kStepsLeftOver = 6;
/// A segment that heads almost straight up or down does not roll over, or it would flicker.
constexpr float kLeastLean = 0.3f;

// Rotation runs against the heading: a heading of 90 becomes 270.
float rotationFor(float heading) {
    return 360 - heading;
}

}  // namespace

bool CaterpillarBody::init(int id) {
    const bool isHead = id == kHeadId;
    QFSprite* picture = QFSprite::create(isHead ? "game/03_minigame/p010/bug.png"
                                                : fmt::format("game/03_minigame/p010/bug00{}.png", id));
    if (!picture) return false;
    setAnchorPoint(kAnchorCenter);
    setContentSize(picture->getContentSize());
    picture->setAnchorPoint({0, 0});
    addChild(picture);
    if (!isHead) return true;

    // The head's picture only gives it its size.
    picture->setVisible(false);
    m_skeleton = QFSkeletonAnimation::createWithFile("game/skeleton/p010/mushi002/mushi002");
    addChild(m_skeleton);
    return m_skeleton != nullptr;
}

void CaterpillarBody::BindNextBody(CaterpillarBody* next) {
    m_follower = next;
    // Only the head has a skeleton. At a width of 90 the first segment stays 30 behind the head,
    // and the others 45 behind their leaders.
    next->m_followDistance = getContentSize().width / (m_skeleton ? 3 : 2);
    next->setPosition(getPosition() - Vec2(next->m_followDistance, 0));
}

void CaterpillarBody::MoveToPoint(Vec2 target) {
    const Vec2 start = getPosition();
    const float heading = FloatPos::GetAngleToOneRotation(start, target);
    const Vec2 step = FloatPos::GetPostionWithVectorAndLength(kStepLength, heading);
    // Rounded up, so the path may end less than one step beyond the target. A distance of 100
    // gives 9 steps; as the last 6 are never taken, the head stops after 3, having gone 36. A
    // distance of zero gives an empty path.
    const auto steps = static_cast<int>(std::ceil(start.distance(target) / kStepLength));

    m_path.clear();
    for (int taken = 1; taken <= steps; ++taken) {
        m_path.push_back({start + step * static_cast<float>(taken), std::nullopt});
    }
    // The way is straight, so the first step turns the head and the others keep that rotation.
    if (!m_path.empty()) m_path.front().rotation = rotationFor(heading);
    if (m_follower) m_follower->SetPath(m_path);
    scheduleUpdate();
}

void CaterpillarBody::SetPath(const Path& leaderPath) {
    m_path.clear();
    Vec2 position = getPosition();
    for (const BugPath& leader : leaderPath) {
        const float heading = FloatPos::GetAngleToOneRotation(position, leader.position);
        // The segment looks from its last place to the leader's new one and stops m_followDistance
        // short of it. With the leader at 60, the segment at 0 and a distance of 40, it goes to
        // 20.
        position = leader.position - FloatPos::GetPostionWithVectorAndLength(m_followDistance, heading);
        m_path.push_back({position, rotationFor(heading)});
    }
    // Each path is one step shorter than its leader's. For 9 steps of the head the fifth segment
    // has 4, still enough for the 3 that are taken.
    if (!m_path.empty()) m_path.pop_back();
    if (m_follower) m_follower->SetPath(m_path);
}

void CaterpillarBody::update(float /*seconds*/) {
    if (m_path.size() <= kStepsLeftOver) return;
    playSound("P010:013");
    MoveWithPath();
}

void CaterpillarBody::MoveWithPath() {
    if (!m_path.empty()) {
        setPosition(m_path.front().position);
        setRotation(m_path.front().rotation.value_or(getRotation()));
        keepFeetDown();
        m_path.pop_front();
    }
    if (m_follower) m_follower->MoveWithPath();
}

void CaterpillarBody::keepFeetDown() {
    const float rightwards = std::cos(toRadians(getRotation()));
    // At a rotation of 180 the cosine is -1 and the picture is flipped, or it would lie on its
    // back. At 80 it is about 0.17, too little, and the last flip stays.
    if (std::abs(rightwards) > kLeastLean) setScaleY(rightwards > 0 ? 1 : -1);
}

}  // namespace glim
