/*
 * Plays sounds under numeric ids and keeps the clips that they need. Whether a sound is still on
 * is reckoned from the run clock, not asked of the mixer: `play` sets an end time, `resume` moves
 * it back by the length of the pause, and the scheduled `update` drops the sound when the time has
 * come. The same update then frees clips that are neither preloaded nor in use.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Monitor.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"
#include "engine/io/FileSystem.h"

namespace glim {
namespace {

/// Ahead of the timers that ask whether a sound is still on.
constexpr int kUpdatePriority = -1000;

double now() {
    return service<Clock>().runSeconds();
}

float clampVolume(float volume) {
    // A volume that is not a number fails the comparison and becomes 0.
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

}  // namespace

Audio::Audio() {
    service<Scheduler>().schedule(this, "update", {.priority = kUpdatePriority}, [this](float) { update(); });
}

bool Audio::openDevice() {
    // An existing mixer is kept, and the first load makes one without output, so the device has to
    // be opened before anything is loaded.
    if (!m_mixer) m_mixer.emplace(Mixer::Output::Device);
    return m_mixer->isAudible();
}

bool Audio::preload(const std::string& file) {
    Clip* clip = load(file);
    if (!clip) return false;
    // Also marks a clip that an earlier `play` loaded, which from now on survives `update`.
    clip->isPreloaded = true;
    Mixer::decode(*clip);
    return true;
}

void Audio::unload(const std::string& file) {
    std::erase_if(m_sounds, [&](const auto& entry) {
        // A sound exists only after `load` has made the mixer, so wherever there is an entry
        // `m_mixer` is set.
        if (entry.second.file == file) m_mixer->halt(entry.second.channel);
        return entry.second.file == file;
    });
    m_clips.erase(file);
}

int Audio::play(const std::string& file, bool loop, float volume, bool ignoreFactor) {
    // At the limit the file is not even looked up, and the caller gets `kNoSound`.
    Clip* clip = m_sounds.size() < kMaxSounds ? load(file) : nullptr;
    if (!clip) return kNoSound;

    // Both volumes are kept: 0.8 under a factor of 0.5 is heard at 0.4, while `getVolume` still
    // gives 0.8.
    const float audible = withFactor(clampVolume(volume), ignoreFactor);
    m_sounds[m_nextId] = {.file = file,
                          .channel = m_mixer->play(*clip, loop, audible),
                          .loop = loop,
                          .volume = clampVolume(volume),
                          .audibleVolume = audible,
                          .endsAt = now() + clip->seconds};
    reportSoundStarted(file, audible, loop);
    return m_nextId++;
}

void Audio::stop(int id) {
    // An unknown id extracts nothing, so stopping twice does no harm.
    if (const auto stopped = m_sounds.extract(id)) m_mixer->halt(stopped.mapped().channel);
}

void Audio::pause(int id) {
    // A second pause must not replace `pausedAt`, or the time already spent paused would be lost.
    if (getState(id) != State::Playing) return;
    Sound& sound = m_sounds.at(id);
    sound.pausedAt = now();
    m_mixer->setPaused(sound.channel, true);
}

void Audio::resume(int id) {
    if (getState(id) != State::Paused) return;
    Sound& sound = m_sounds.at(id);
    // A sound due to end at 10, paused at 4 and resumed at 7, now ends at 13.
    sound.endsAt += now() - *sound.pausedAt;
    sound.pausedAt.reset();
    m_mixer->setPaused(sound.channel, false);
}

Audio::State Audio::getState(int id) const {
    if (!m_sounds.contains(id)) return State::Unknown;
    return m_sounds.at(id).pausedAt ? State::Paused : State::Playing;
}

void Audio::setVolume(int id, float volume, bool ignoreFactor) {
    if (!m_sounds.contains(id)) return;
    Sound& sound = m_sounds.at(id);
    sound.volume = clampVolume(volume);
    sound.audibleVolume = withFactor(sound.volume, ignoreFactor);
    m_mixer->setVolume(sound.channel, sound.audibleVolume);
}

float Audio::getVolume(int id) const {
    return m_sounds.contains(id) ? m_sounds.at(id).volume : 0;
}

float Audio::getAudibleVolume(int id) const {
    return m_sounds.contains(id) ? m_sounds.at(id).audibleVolume : 0;
}

void Audio::setAllVolume(float factor, int exceptId) {
    m_factor = clampVolume(factor);
    // Starts from the volume without the factor, so factors replace each other: 0.5 and then 0.8
    // gives 0.8, not 0.4. `setVolume` changes entries but adds or removes none, which keeps this
    // loop valid.
    for (const auto& [id, sound] : m_sounds)
        if (id != exceptId) setVolume(id, sound.volume);
}

void Audio::pauseAllExcept(int id) {
    for (const auto& entry : m_sounds)
        if (entry.first != id) pause(entry.first);
}

void Audio::resumeAllExcept(int id) {
    for (const auto& entry : m_sounds)
        if (entry.first != id) resume(entry.first);
}

void Audio::stopAllExcept(const std::vector<int>& ids) {
    // An empty list stops every sound, and ids that are not playing are ignored.
    std::erase_if(m_sounds, [&](const auto& entry) {
        const bool stops = std::ranges::find(ids, entry.first) == ids.end();
        if (stops) m_mixer->halt(entry.second.channel);
        return stops;
    });
}

Audio::Clip* Audio::load(const std::string& file) {
    if (const auto known = m_clips.find(file); known != m_clips.end()) return &known->second;
    if (!m_mixer) m_mixer.emplace(Mixer::Output::None);

    auto bytes = service<FileSystem>().read(file);
    // Moving the bytes out leaves the optional engaged, so the report below can still tell a bad
    // file from an absent one.
    auto clip = bytes ? m_mixer->load(std::move(*bytes)) : std::nullopt;
    if (clip) return &(m_clips[file] = {std::move(*clip)});
    reportMissing(file, bytes ? "not a whole sound" : "no such file");
    return nullptr;
}

bool Audio::isPlayed(const std::string& file) const {
    return std::ranges::any_of(m_sounds, [&](const auto& entry) { return entry.second.file == file; });
}

float Audio::withFactor(float volume, bool ignoreFactor) const {
    return ignoreFactor ? volume : clampVolume(volume * m_factor);
}

void Audio::update() {
    std::erase_if(m_sounds, [this](const auto& entry) {
        const Sound& sound = entry.second;
        // Loops and paused sounds do not run out, whatever their `endsAt` says.
        const bool over = !sound.loop && !sound.pausedAt && sound.endsAt <= now() + kTimeTolerance;
        if (over) m_mixer->release(sound.channel);
        return over;
    });
    // Comes after the sounds are dropped, so a clip goes in the same update as its last sound.
    std::erase_if(m_clips, [this](const auto& entry) { return !entry.second.isPreloaded && !isPlayed(entry.first); });
}

}  // namespace glim
