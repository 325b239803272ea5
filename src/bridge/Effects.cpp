/*
 * Keeps a list of sound effects, each a key with a file path, and plays them through the audio
 * service. Adding checks the file, appends an entry and preloads the sound; playing by key looks
 * up the entry's index and ends in `playEffectForceByIndex`. An index is a place in the list,
 * whereas the id that playing returns belongs to the audio service and is what stopping, pausing
 * and resuming take. The background music runs in the same service, so calls on all effects pass
 * its id along to keep it apart.
 */
#include <fmt/core.h>

#include <algorithm>

#include "bridge/Files.h"
#include "bridge/JavaProtocol.h"
#include "bridge/MuteSwitch.h"
#include "bridge/Sound.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Monitor.h"

namespace glim::QFUtils {
namespace {

constexpr MuteSwitch kEffectMute("isEffectMute");

struct Effect {
    std::string key;
    std::string path;
};

// Indices are positions in this vector, so removing an entry shifts those behind it.
struct EffectRegistry {
    std::vector<Effect> effects;
};

std::vector<Effect>& effects() {
    return service<EffectRegistry>().effects;
}

Audio& audio() {
    return service<Audio>();
}

}  // namespace

std::string getEffectKeyByFileName(const std::string& path) {
    const std::string name = getFileName(path);
    // Only the last extension goes: "snd/a.b.mp3" gives "a.b". Without a dot `rfind` gives `npos`
    // and the whole name is the key.
    return name.substr(0, name.rfind('.'));
}

void addEffect(const std::string& key, const std::string& path) {
    // A missing file never enters the list, so playing its key later gives `kNoSound`.
    if (!fileExists(path)) {
        logLine(kLogTag, fmt::format("WARNING addEffect: Not found sound file: {}", path));
        noteMissing(path);
        return;
    }
    // A key may occur twice. Lookups by key find the first entry, and the later one is reached
    // only by its index.
    effects().push_back({key, path});
    audio().preload(path);
}

void addEffect(const std::string& path) {
    addEffect(getEffectKeyByFileName(path), path);
}

void addEffectOnce(const std::string& path) {
    // Compares keys, not paths: after "a/click.mp3", the file "b/click.mp3" is not added, since
    // both have the key "click".
    if (getEffectIndexByKey(getEffectKeyByFileName(path)) < 0) addEffect(path);
}

int getEffectIndexByKey(const std::string& key) {
    const auto found = std::ranges::find(effects(), key, &Effect::key);
    return found == effects().end() ? -1 : static_cast<int>(found - effects().begin());
}

std::string getEffectFileNameByKey(const std::string& key) {
    const int index = getEffectIndexByKey(key);
    return index < 0 ? "" : effects()[index].path;
}

void releaseEffect(const std::string& path) {
    // The entry stays in the list, so its key and all indices keep their meaning.
    audio().unload(path);
}

void releaseEffectByKey(const std::string& key) {
    releaseEffect(getEffectFileNameByKey(key));
}

void clearAllEffectExcept(const std::vector<std::string>& paths) {
    // Entries are kept by their full path, not by key. Indices taken before this call may
    // afterwards name another effect or none.
    std::erase_if(effects(), [&](const Effect& effect) {
        const bool goes = std::ranges::find(paths, effect.path) == paths.end();
        if (goes) releaseEffect(effect.path);
        return goes;
    });
}

void clearAllEffect() {
    clearAllEffectExcept({});
}

void clearEffect() {
    clearAllEffect();
}

int playEffect(const std::string& key, bool loop, float volume) {
    return playEffectByIndex(getEffectIndexByKey(key), loop, volume);
}

int playEffectByIndex(int index, bool loop, float volume) {
    // Being muted does not skip the sound: the volume is set to 0 and the effect still starts, so
    // the caller gets an id as usual.
    if (getIsEffectMute()) audio().setAllVolumeValue(0);
    return playEffectForceByIndex(index, loop, volume);
}

int playEffectForce(const std::string& key, bool loop, float volume) {
    return playEffectForceByIndex(getEffectIndexByKey(key), loop, volume);
}

int playEffectForceByIndex(int index, bool loop, float volume) {
    // Also catches the -1 that the lookup gives for an unknown key.
    if (index < 0 || index >= std::ssize(effects())) return Audio::kNoSound;
    return audio().play(effects()[index].path, loop, volume);
}

void stopEffect(int id) {
    audio().stop(id);
}

void pauseEffect(int id) {
    audio().pause(id);
}

void resumeEffect(int id) {
    audio().resume(id);
}

void stopAllEffect() {
    stopAllEffectExcept({});
}

void stopAllEffectExcept(std::vector<int> ids) {
    // The ids come by value, so the music's id can be added without touching the caller's list.
    ids.push_back(getBackgroundMusicId());
    audio().stopAllExcept(ids);
}

void pauseAllEffect() {
    audio().pauseAllExcept(getBackgroundMusicId());
}

void resumeAllEffect() {
    audio().resumeAllExcept(getBackgroundMusicId());
}

bool isEffectPlaying(int id) {
    return audio().getState(id) == Audio::State::Playing;
}

bool isEffectPaused(int id) {
    return audio().getState(id) == Audio::State::Paused;
}

bool isEffectPlayingOrPaused(int id) {
    return audio().getState(id) != Audio::State::Unknown;
}

bool getIsEffectMute() {
    return kEffectMute.isOn();
}

void setIsEffectMute(bool mute) {
    if (kEffectMute.set(mute)) audio().setAllVolume(mute ? 0 : 1, getBackgroundMusicId());
}

}  // namespace glim::QFUtils
