#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace glim {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kDeviceBufferFrames = 1024;
/// Closing waits for a few buffers to drain, even when they go nowhere.
constexpr int kSilentBufferFrames = 128;
constexpr int kLoopForever = -1;

SDL_RWops* streamOf(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// The decoders trust the length in a file's header, and would play what is there of a file that was cut short.
bool isCutShort(std::string_view bytes) {
    const auto wordAt = [bytes](size_t offset) {
        Uint32 word = 0;
        if (offset + sizeof word <= bytes.size()) std::memcpy(&word, bytes.data() + offset, sizeof word);
        return word;
    };
    if (bytes.starts_with("RIFF")) return SDL_SwapLE32(wordAt(4)) > bytes.size();

    // An MP3 encoder's first frame holds a mark, flags, the number of frames and the number of bytes.
    constexpr size_t kMarkWithin = 1024;
    constexpr Uint32 kHasBothCounts = 3;
    const std::string_view head = bytes.substr(0, kMarkWithin);
    const size_t mark = std::min(head.find("Xing"), head.find("Info"));
    return mark != std::string_view::npos &&
           (SDL_SwapBE32(wordAt(mark + 4)) & (~0xfu | kHasBothCounts)) == kHasBothCounts &&
           SDL_SwapBE32(wordAt(mark + 12)) > bytes.size();
}

/// Decodes no more than the header.
std::optional<double> measure(std::string_view bytes) {
    Mix_Music* stream = Mix_LoadMUS_RW(streamOf(bytes), SDL_TRUE);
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

std::optional<Mixer::Clip> Mixer::load(std::string_view bytes) const {
    const auto seconds = m_open && !bytes.empty() && !isCutShort(bytes) ? measure(bytes) : std::nullopt;
    if (!seconds) return std::nullopt;
    if (!m_audible) return Clip{*seconds, nullptr};
    // Music is decoded whole like any other sound: a loop over plain samples has no gap.
    Mix_Chunk* samples = Mix_LoadWAV_RW(streamOf(bytes), SDL_TRUE);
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
