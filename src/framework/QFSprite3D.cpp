#include "framework/QFSprite3D.h"

#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/models/Animate3D.h"
#include "framework/DrawNode3D.h"

namespace glim {
namespace {

constexpr Color4F kDebugColor{0, 1, 0, 1};

}  // namespace

QFSprite3D* QFSprite3D::create(const std::string& modelFile, Camera* camera) {
    auto* sprite = make<QFSprite3D>();
    if (!sprite->initWithFile(modelFile, camera)) return nullptr;
    sprite->setContentSize(sprite->getBoundingBox().size());
    return sprite;
}

QFSprite3D* QFSprite3D::create(const std::string& modelFile, const std::string& textureFile, Camera* camera) {
    QFSprite3D* sprite = create(modelFile, camera);
    if (sprite && !textureFile.empty() && sprite->setTexture(textureFile)) sprite->m_modelTextureFileName = textureFile;
    return sprite;
}

bool QFSprite3D::initWithFile(const std::string& modelFile, Camera* camera) {
    setCamera3d(camera);
    if (!loadModel(modelFile)) return false;
    m_modelFileName = modelFile;
    return true;
}

Action* QFSprite3D::playAnimation(const std::string& animFile, const std::string& animName, float fromTime,
                                  float duration, int times, bool stopOthers) {
    Action* once = animate3D(animFile.empty() ? m_modelFileName : animFile, animName, fromTime, duration);
    if (!once) return nullptr;
    if (stopOthers) stopAllActions();
    return runAction(times < 1 ? repeatForever(once) : repeat(once, static_cast<unsigned>(times)));
}

bool QFSprite3D::containsTouchLocation(const Touch& touch) {
    const Camera* camera = findCamera();
    return camera && getTouchAABB().isHitBy(camera->getRayThrough(touch.location), getNodeToWorldMatrix());
}

void QFSprite3D::setDebugDrawEnabled(bool enabled) {
    if (enabled == isDebugDrawEnabled()) return;
    if (enabled) {
        m_debugDrawNode = DrawNode3D::create();
        addChild(m_debugDrawNode);
        scheduleUpdate();
    } else {
        m_debugDrawNode->removeFromParent();
        m_debugDrawNode.reset();
    }
}

QFBase* QFSprite3D::clone(bool copyTouch, bool clonePlainChildren) {
    QFSprite3D* copy = create(m_modelFileName, m_modelTextureFileName);
    if (!copy) return nullptr;
    copyProperties(this, copy, copyTouch);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    cloneContentTo(*copy, copyTouch, clonePlainChildren);
    return copy;
}

void QFSprite3D::update(float /*seconds*/) {
    if (!m_debugDrawNode) return;
    m_debugDrawNode->clear();
    m_debugDrawNode->drawCube(getTouchAABB().getCorners(), kDebugColor);
}

}  // namespace glim
