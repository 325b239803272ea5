/*
 * Turns each callback from the engine or the Java side into a Happening and appends it, through
 * note(), to one list guarded by a mutex. The queries filter copies out of that list, while take()
 * empties it, so they find only what came after the last take().
 */
#include "support/Recorder.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Service.h"

namespace glim {

double Recorder::now() const {
    // Without a clock the time is 0. Otherwise 12 seconds run and 60 away give 72.
    const Clock* clock = existingService<Clock>();
    return clock ? clock->runSeconds() + secondsAway : 0;
}

std::vector<Happening> Recorder::take() {
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_happenings, {});
}

bool Recorder::sentAction(int action) const {
    return std::ranges::any_of(actions(), [action](const Happening& sent) { return sent.action == action; });
}

void Recorder::onLog(std::string_view tag, std::string_view message) {
    note({.kind = Happening::Kind::Log, .text = fmt::format("{}: {}", tag, message)});
}

void Recorder::onMissing(std::string_view name) {
    note({.kind = Happening::Kind::Missing, .text = std::string(name)});
}

void Recorder::onSoundStarted(std::string_view file, float volume, bool loop) {
    note({.kind = Happening::Kind::Sound, .text = std::string(file), .volume = volume, .loop = loop});
}

void Recorder::actionVoid(int action, const std::string& data) {
    note({.kind = Happening::Kind::Action, .text = data, .action = action});
}

void Recorder::actionVoidCallback(int action, int arg, const std::string& data) {
    // Only this callback fills `arg`, so an empty one marks an action sent without it.
    note({.kind = Happening::Kind::Action, .text = data, .action = action, .arg = arg});
}

std::string Recorder::actionRetString(int action, const std::string& data) {
    actionVoid(action, data);
    // A missing entry is created as empty text by the lookup.
    return replies[action];
}

void Recorder::note(Happening happening) {
    const std::scoped_lock lock(m_mutex);
    // Stamped under the lock, so that no other thread can append between the stamp and the push.
    happening.time = now();
    m_happenings.push_back(std::move(happening));
}

std::vector<Happening> Recorder::all(Happening::Kind kind) const {
    const std::scoped_lock lock(m_mutex);
    std::vector<Happening> found;
    std::ranges::copy_if(m_happenings, std::back_inserter(found), [kind](auto& h) { return h.kind == kind; });
    return found;
}

std::vector<std::string> Recorder::textsOf(Happening::Kind kind) const {
    std::vector<std::string> texts;
    for (const Happening& happening : all(kind)) texts.push_back(happening.text);
    return texts;
}

}  // namespace glim
