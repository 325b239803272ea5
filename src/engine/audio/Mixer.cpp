#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace glim {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kDeviceBufferFrames = 1024;
/// Closing waits for a few buffers to drain, even when they go nowhere.
constexpr int kSilentBufferFrames = 128;
constexpr int kLoopForever = -1;

/// Reads no more of the file than its header.
std::optional<double> measure(const std::string& path) {
    Mix_Music* stream = Mix_LoadMUS(path.c_str());
    if (!stream) return std::nullopt;
    const double seconds = Mix_MusicDuration(stream);
    Mix_FreeMusic(stream);
    return seconds > 0 ? std::optional(seconds) : std::nullopt;
}

}  // namespace

Mixer::Mixer(Output output) {
    m_audible = output == Output::Device && open(nullptr, kDeviceBufferFrames);
    // The decoders work only while some output is open.
    m_open = m_audible || open("dummy", kSilentBufferFrames);
}

Mixer::~Mixer() {
    if (!m_open) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::open(const char* driver, int bufferFrames) {
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started) return false;

    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, bufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannelCount);
    return true;
}

std::optional<Mixer::Clip> Mixer::load(const std::string& path) const {
    const auto seconds = m_open ? measure(path) : std::nullopt;
    if (!seconds) return std::nullopt;
    if (!m_audible) return Clip{*seconds, nullptr};
    // Music is decoded whole like any other sound: a loop over plain samples has no gap.
    Mix_Chunk* samples = Mix_LoadWAV(path.c_str());
    return samples ? std::optional(Clip{*seconds, {samples, Mix_FreeChunk}}) : std::nullopt;
}

int Mixer::play(const Clip& clip, bool loop, float volume) {
    if (!clip.samples) return kNoChannel;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (m_taken[channel] || Mix_Playing(channel)) continue;
        setVolume(channel, volume);
        m_taken[channel] = Mix_PlayChannel(channel, clip.samples.get(), loop ? kLoopForever : 0) == channel;
        return m_taken[channel] ? channel : kNoChannel;
    }
    return kNoChannel;
}

// To the library, channel -1 means every channel: hence the checks.

void Mixer::setVolume(int channel, float volume) {
    if (channel != kNoChannel) Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void Mixer::setPaused(int channel, bool paused) {
    if (channel != kNoChannel) paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void Mixer::halt(int channel) {
    if (channel != kNoChannel) Mix_HaltChannel(channel);
    release(channel);
}

void Mixer::release(int channel) {
    if (channel != kNoChannel) m_taken[channel] = false;
}

}  // namespace glim
