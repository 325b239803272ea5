#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"

namespace glim {

struct SoundTemplate;

/// Whether the sound table has the id. Playing an id that it lacks is harmless, and silent.
bool hasSoundTemplate(std::string_view id);

/// The play state of one sound id.
struct ConParam {
    enum class State { NeverPlayed, Delayed, Timed, Started };

    int audioId = -1;        ///< Of the id's latest sound.
    float durationLeft = 0;  ///< Until the timed stop.
    float delayLeft = 0;     ///< Until the delayed start.
    std::string effectKey = "none";
    bool loop = true;
    State state = State::NeverPlayed;
    float volume = 1;
    std::vector<int> earlierAudioIds;  ///< Of the id's earlier sounds that may still be on.
};

/// Plays sounds by their ids in the sound table. Delays and cut-offs are counted on a tick of 0.1 s.
class TQAudioControllerT : public Object {
public:
    /// Returns the audio id, or -1 when the id has no row or one of its blocking ids is playing.
    /// An earlier sound of the same id plays on, and is still the id's to stop.
    int play(const std::string& id);
    /// With the caller's timing instead of the row's; a duration of 0 lets the sound play out.
    /// A delayed play returns the id's previous audio id.
    int play(const std::string& id, float duration, float delay, bool loop, const SoundTemplate* row = nullptr,
             float volume = 1);
    /// Ends every sound that the id started. Also cancels a delayed start.
    void stop(const std::string& id);
    /// True until a timed stop even if the recording has ended, and while any sound of the id is on; a sound that
    /// waits for its delay does not count.
    bool isPlaying(const std::string& id) const;
    /// Fades the id's latest sound. The callback runs even if there is none, and may outlive a scene.
    void setVolumeFadeTo(const std::string& id, float duration, float targetVolume, float delay = 0,
                         bool stopWhenDone = false, Callback callback = {});

    void preloadOne(const std::string& id);
    void preload(const std::string& group);
    /// Unloads, and so ends, the sounds of every other id, and forgets which files were chosen last.
    void clearAllExcept(const std::vector<std::string>& ids = {});

    /// Chooses the file for the id's next play, by its row's mode; empty for an id without a row.
    std::string getSoundFilePath(const std::string& id, const SoundTemplate* row = nullptr);
    ConParam& getFreeConParam(const std::string& id) { return m_playStates[id]; }
    /// Appends every piece of the text, the empty ones too.
    static void split(std::string_view text, char separator, std::vector<std::string>& out);

private:
    void startTicking();
    static void start(ConParam& param);
    void tick(float elapsed);
    bool isBlocked(const SoundTemplate& row) const;
    int chooseIndex(const std::string& id, const std::string& mode, int count);
    const ConParam* findConParam(const std::string& id) const;

    std::map<std::string, ConParam> m_playStates;
    std::set<std::string> m_registeredFiles;
    std::map<std::string, int> m_choiceIndex;
    bool m_tickScheduled = false;
};

}  // namespace glim
