#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/Object.h"

namespace glim {

/// Plays sound files, as `service<Audio>()`. Main thread only.
///
/// A sound lasts its length on the game's clock, so the game runs the same with a sound device and without one.
/// Ids count from 0 and are never reused; an id whose sound has ended is ignored.
class Audio final : public Object {
public:
    static constexpr int kNoSound = -1;
    static constexpr size_t kMaxSounds = 32;

    enum class State { Unknown, Playing, Paused };

    Audio();

    /// Until the host has called this, ahead of the first sound, nothing is heard. False when there is no device.
    bool openDevice();

    /// False, and one log line, when the file is missing or is no sound.
    bool preload(const std::string& file);
    /// Also ends the file's sounds.
    void unload(const std::string& file);

    /// Plays at `volume` times the common factor, unless told to ignore that. A file that was not preloaded is kept
    /// only while it plays. `kNoSound` when the file cannot be had or too many sounds are on.
    int play(const std::string& file, bool loop = false, float volume = 1, bool ignoreFactor = false);
    void stop(int id);
    void pause(int id);
    void resume(int id);
    State getState(int id) const;

    /// A sound's own volume, from 0 to 1.
    void setVolume(int id, float volume, bool ignoreFactor = false);
    float getVolume(int id) const;
    /// The volume with the factor, as it is heard.
    float getAudibleVolume(int id) const;

    /// Sets the common factor and applies it to every other sound.
    void setAllVolume(float factor, int exceptId = kNoSound);
    /// Sets the common factor for sounds and volumes to come.
    void setAllVolumeValue(float factor) { m_factor = factor; }

    void pauseAllExcept(int id = kNoSound);
    void resumeAllExcept(int id = kNoSound);
    void stopAllExcept(const std::vector<int>& ids = {});

private:
    struct Clip : Mixer::Clip {
        bool isPreloaded = false;
    };

    struct Sound {
        std::string file;
        int channel = 0;
        bool loop = false;
        float volume = 1;
        float audibleVolume = 1;
        double endsAt = 0;
        std::optional<double> pausedAt;
    };

    Clip* load(const std::string& file);
    bool isPlayed(const std::string& file) const;
    float withFactor(float volume, bool ignoreFactor) const;
    /// Ends the sounds whose time is up, and drops the files that were loaded for them.
    void update();

    std::optional<Mixer> m_mixer;
    std::map<std::string, Clip> m_clips;
    std::map<int, Sound> m_sounds;
    int m_nextId = 0;
    float m_factor = 1;
};

}  // namespace glim
