#include <optional>

#include "bridge/Sound.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"

namespace glim::QFUtils {
namespace {

/// Owns the timers of the fades.
struct Fader : Object {
    int fadesStarted = 0;
};

/// A timer's callable, which unschedules itself when it is done.
struct Fade {
    std::string key;
    int id;
    float duration;
    float target;
    bool stopAtEnd;
    Callback onDone;
    std::optional<float> start;
    double elapsed = 0;

    void operator()(float seconds) {
        if (start)
            elapsed += seconds;
        else
            start = isSilencedMusic() ? getBackgroundMusicVolume() : service<Audio>().getVolume(id);

        if (elapsed < duration - kTimeTolerance)
            apply(mix(*start, target, static_cast<float>(elapsed / duration)));
        else
            finish();
    }

    bool isMusic() const { return id != Audio::kNoSound && id == getBackgroundMusicId(); }
    bool isSilencedMusic() const { return isMusic() && (getIsBGMusicMute() || isGameSoundPaused()); }
    /// The music answers to its own mute switch and to the pause of the game's sound, never to the effects' mute,
    /// so the common factor is not laid on it.
    void apply(float volume) const { service<Audio>().setVolume(id, isSilencedMusic() ? 0 : volume, isMusic()); }

    /// Only `apply` sets the track's sound, so that a silenced track is not heard at the target even for an instant.
    void finish() const {
        if (isMusic()) rememberBackgroundMusicVolume(target);
        apply(target);
        if (stopAtEnd) isMusic() ? stopBackgroundMusic() : stopEffect(id);
        breakEffectVolumeFade(key);
        notify(onDone);
    }
};

}  // namespace

std::string setEffectVolumeFadeTo(int id, float duration, float target, float delay, bool stopAtEnd,
                                  std::function<void()> onDone) {
    Fader& fader = service<Fader>();
    std::string key = "_effectTimer" + std::to_string(++fader.fadesStarted);
    service<Scheduler>().schedule(&fader, key, {.delay = delay},
                                  Fade{key, id, duration, target, stopAtEnd, std::move(onDone)});
    return key;
}

std::string stopEffectFadeOut(int id, float duration, float delay, std::function<void()> onDone) {
    return setEffectVolumeFadeTo(id, duration, 0, delay, true, std::move(onDone));
}

void breakEffectVolumeFade(const std::string& key) {
    service<Scheduler>().unschedule(&service<Fader>(), key);
}

}  // namespace glim::QFUtils
