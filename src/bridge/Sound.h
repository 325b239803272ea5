#pragma once

#include <functional>
#include <string>
#include <vector>

/// One looping music track, effects registered under keys, the two stored mute switches, and fades.
/// Sounds are named by audio ids; -1 is none, and an id whose sound has ended is ignored.
namespace glim::QFUtils {

/// Asking for the track that is on changes nothing.
int playBackgroundMusic(const std::string& file, float volume = 1);
void stopBackgroundMusic();
void pauseBackgroundMusic();
void resumeBackgroundMusic();
/// The volume is remembered while the music is muted.
void setBackgroundMusicVolume(float volume);
/// Only remembers the volume: the track takes it when its volume is next applied.
void rememberBackgroundMusicVolume(float volume);
float getBackgroundMusicVolume();
int getBackgroundMusicId();
bool getIsBGMusicMute();
void setIsBGMusicMute(bool mute);

/// The file's name without folder and extension.
std::string getEffectKeyByFileName(const std::string& path);
/// Registers and preloads; a missing file is logged instead. Of several effects with one key, the first is played.
void addEffect(const std::string& key, const std::string& path);
void addEffect(const std::string& path);
void addEffectOnce(const std::string& path);
int getEffectIndexByKey(const std::string& key);
std::string getEffectFileNameByKey(const std::string& key);
/// Unloads the file, which ends its sounds; it stays registered.
void releaseEffect(const std::string& path);
void releaseEffectByKey(const std::string& key);
/// Unloads and unregisters every other effect.
void clearAllEffectExcept(const std::vector<std::string>& paths);
void clearAllEffect();
void clearEffect();

/// Muted effects still play, at volume 0, so that whatever waits for them keeps its timing.
int playEffect(const std::string& key, bool loop = false, float volume = 1);
int playEffectByIndex(int index, bool loop = false, float volume = 1);
/// These two do not consult the mute switch.
int playEffectForce(const std::string& key, bool loop = false, float volume = 1);
int playEffectForceByIndex(int index, bool loop = false, float volume = 1);

void stopEffect(int id);
void pauseEffect(int id);
void resumeEffect(int id);
/// These four spare the music.
void stopAllEffect();
void stopAllEffectExcept(std::vector<int> ids);
void pauseAllEffect();
void resumeAllEffect();

bool isEffectPlaying(int id);
bool isEffectPaused(int id);
bool isEffectPlayingOrPaused(int id);
bool getIsEffectMute();
void setIsEffectMute(bool mute);

/// Silences everything without pausing it, and brings back what is not muted.
void pauseGameSound();
void resumeGameSound();
bool isGameSoundPaused();
/// Pauses and resumes everything, for the background.
void pauseSound3x();
void resumeSound();

/// After `delay`, moves the volume evenly to `target`. `onDone` runs even if the sound is gone. Returns the fade's key.
std::string setEffectVolumeFadeTo(int id, float duration, float target, float delay = 0, bool stopAtEnd = false,
                                  std::function<void()> onDone = {});
std::string stopEffectFadeOut(int id, float duration, float delay = 0, std::function<void()> onDone = {});
/// Leaves the volume where it is; `onDone` does not run.
void breakEffectVolumeFade(const std::string& key);

}  // namespace glim::QFUtils
