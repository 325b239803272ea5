#pragma once

#include "game/play/PlayScene.h"

namespace glim {

class HVDrawLayer;

/// The needle is drawn along the dotted line, and the seam appears under its point. A whole seam wins the first star.
class SewingStep {
public:
    SewingStep(PlayScene& scene, Callback onDone) : m_scene(scene), m_onDone(std::move(onDone)) {}

    /// False when the line has no size to sew on.
    bool prepare(int bagNumber);
    void begin();
    /// For when the tapes have covered it.
    void removeSeam();

private:
    void initNeedle();
    void pickUp(const QFTouchEvent* event);
    void sew(const QFTouchEvent* event);
    void letGo(const QFTouchEvent* event);
    void finish(const QFTouchEvent* event);
    void stopTrail();
    void hover();

    void startReminder();
    void needleTip();
    void repeatTipLater();
    void stopNeedleTip();

    PlayScene& m_scene;
    Callback m_onDone;
    Weak<QFSprite> m_needle;
    Weak<QFSprite> m_line;
    Weak<HVDrawLayer> m_sewingLayer;
    Weak<ParticleSystem> m_trail;
};

}  // namespace glim
