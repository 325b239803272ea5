/*
 * Plays one background track at a time and silences or restores the game's sound. The Track
 * service keeps the file, the sound's id and the volume asked for. Muting changes only what
 * wantedVolume reports, so unmuting brings the asked volume back.
 */
#include "bridge/MuteSwitch.h"
#include "bridge/Sound.h"
#include "engine/audio/Audio.h"

namespace glim::QFUtils {
namespace {

constexpr MuteSwitch kMusicMute("isBGMusicMute");
/// The common factor is the effects' mute switch; the music has its own.
constexpr bool kIgnoreFactor = true;

struct Track {
    std::string file;
    int id = Audio::kNoSound;
    float volume = 1;
};

struct GameSound {
    bool paused = false;
};

Track& track() {
    return service<Track>();
}

float wantedVolume() {
    return kMusicMute.isOn() ? 0 : track().volume;
}

void applyVolume() {
    service<Audio>().setVolume(track().id, wantedVolume(), kIgnoreFactor);
}

}  // namespace

int playBackgroundMusic(const std::string& file, float volume) {
    // A track that is still playing or paused keeps its id and volume; the volume passed here is
    // ignored.
    if (file == track().file && isEffectPlayingOrPaused(track().id)) return track().id;
    stopBackgroundMusic();
    track().file = file;
    track().volume = volume;
    return track().id = service<Audio>().play(file, true, wantedVolume(), kIgnoreFactor);
}

void stopBackgroundMusic() {
    // The id is reset as it is handed over, so a later call cannot reach the ended sound.
    service<Audio>().stop(std::exchange(track().id, Audio::kNoSound));
    track().file.clear();
}

void pauseBackgroundMusic() {
    service<Audio>().pause(track().id);
}

void resumeBackgroundMusic() {
    service<Audio>().resume(track().id);
}

void setBackgroundMusicVolume(float volume) {
    track().volume = volume;
    applyVolume();
}

void rememberBackgroundMusicVolume(float volume) {
    // Takes effect at the next applyVolume, for instance when the mute switch changes.
    track().volume = volume;
}

float getBackgroundMusicVolume() {
    return track().volume;
}

int getBackgroundMusicId() {
    return track().id;
}

bool getIsBGMusicMute() {
    return kMusicMute.isOn();
}

void setIsBGMusicMute(bool mute) {
    if (kMusicMute.set(mute)) applyVolume();
}

void pauseGameSound() {
    service<GameSound>().paused = true;
    service<Audio>().setAllVolume(0);
}

void resumeGameSound() {
    service<GameSound>().paused = false;
    applyVolume();
    // The effects come back only if their own switch is not muted.
    if (!getIsEffectMute()) service<Audio>().setAllVolume(1, track().id);
}

bool isGameSoundPaused() {
    return service<GameSound>().paused;
}

void pauseSound3x() {
    // Leaves the flag behind isGameSoundPaused alone, unlike pauseGameSound.
    service<Audio>().pauseAllExcept();
}

void resumeSound() {
    service<Audio>().resumeAllExcept();
}

}  // namespace glim::QFUtils
