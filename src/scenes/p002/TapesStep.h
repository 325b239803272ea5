#pragma once

#include <vector>

#include "game/play/PlayScene.h"

namespace glim {

/// The bag's two or three tapes (its handle, its trim, a charm) slide in, and each is dragged onto its place.
class TapesStep {
public:
    TapesStep(PlayScene& scene, Callback onDone) : m_scene(scene), m_onDone(std::move(onDone)) {}

    /// Takes the tapes that the layout has together with their place and their circle.
    void prepare();
    void begin();

private:
    enum class State { Loose, Held, Settling, Fixed };

    struct Tape {
        QFSprite* sprite = nullptr;
        /// These two are gone once the tape is fixed.
        Weak<QFSprite> place;
        Weak<QFSprite> circle;
        State state = State::Loose;
    };

    void initTape(Tape& tape);
    int count(State state) const;
    void offer();
    void pickUp(Tape& tape);
    void letGo(Tape& tape);
    void settle(Tape& tape);
    void fix(Tape& tape);

    void resumeHints();
    void repeatTip();
    void tapeTip();
    void stopHints();

    PlayScene& m_scene;
    Callback m_onDone;
    std::vector<Tape> m_tapes;
};

}  // namespace glim
