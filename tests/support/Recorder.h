#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "bridge/JavaHost.h"
#include "engine/core/Monitor.h"

namespace glim {

/// Something that left the game.
struct Happening {
    enum class Kind { Log, Missing, Sound, Action };

    Kind kind = Kind::Log;
    double time = 0;
    /// The log line, the missing name, the sound file, or the action's data.
    std::string text;
    float volume = 0;
    bool loop = false;
    int action = 0;
    std::optional<int> arg;
};

/// Stands at the engine's edge and in the Java side's place, and notes all that arrives.
class Recorder : public Monitor, public JavaHost {
public:
    /// What the Java side answers to each text action; the empty text where there is no entry.
    std::map<int, std::string> replies;
    /// Spent in the background since the launch, while the engine's own time stood still.
    double secondsAway = 0;

    /// Seconds since the launch.
    double now() const;
    /// Everything since the last `take`, which forgets it.
    std::vector<Happening> take();
    std::vector<std::string> logLines() const { return textsOf(Happening::Kind::Log); }
    std::vector<std::string> missing() const { return textsOf(Happening::Kind::Missing); }
    std::vector<std::string> sounds() const { return textsOf(Happening::Kind::Sound); }
    std::vector<Happening> actions() const { return all(Happening::Kind::Action); }
    bool sentAction(int action) const;

private:
    void onLog(std::string_view tag, std::string_view message) override;
    void onMissing(std::string_view name) override;
    void onSoundStarted(std::string_view file, float volume, bool loop) override;
    void actionVoid(int action, const std::string& data) override;
    void actionVoidCallback(int action, int arg, const std::string& data) override;
    std::string actionRetString(int action, const std::string& data) override;

    void note(Happening happening);
    std::vector<Happening> all(Happening::Kind kind) const;
    std::vector<std::string> textsOf(Happening::Kind kind) const;

    mutable std::mutex m_mutex;
    std::vector<Happening> m_happenings;
};

}  // namespace glim
