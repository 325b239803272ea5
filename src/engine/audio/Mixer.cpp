/*
 * Opens SDL audio on the real device, or on the dummy driver when no device is wanted or to be
 * had, so that files can still be measured. A file passes through load, which checks and measures
 * it, then through play, which hands a loop to the single music stream if it can and otherwise
 * decodes the clip into samples for a free channel. Taken flags reserve channels until halt or
 * release clears them.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace glim {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kDeviceBufferFrames = 1024;
/// Closing waits for a few buffers to drain, even when they go nowhere.
constexpr int kSilentBufferFrames = 128;
constexpr int kLoopForever = -1;

SDL_RWops* streamOf(std::string_view bytes) {
    // The bytes are not copied, so they must stay in place for as long as the decoder reads them.
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// The decoders trust the length in a file's header, and would play what is there of a file that was cut short.
bool isCutShort(std::string_view bytes) {
    const auto wordAt = [bytes](size_t offset) {
        Uint32 word = 0;
        // A word that would reach past the end reads as 0, which never counts as cut short.
        if (offset + sizeof word <= bytes.size()) std::memcpy(&word, bytes.data() + offset, sizeof word);
        return word;
    };
    // The word at 4 counts what follows the first 8 bytes, so a whole file of 1000 bytes says 992
    // and passes.
    if (bytes.starts_with("RIFF")) return SDL_SwapLE32(wordAt(4)) > bytes.size();

    // An MP3 encoder's first frame holds a mark, flags, the number of frames and the number of bytes.
    constexpr size_t kMarkWithin = 1024;
    constexpr Uint32 kHasBothCounts = 3;
    const std::string_view head = bytes.substr(0, kMarkWithin);
    // npos is the largest value, so the minimum is whichever mark was found, or npos if neither
    // was.
    const size_t mark = std::min(head.find("Xing"), head.find("Info"));
    // The mask ignores flag bits 2 and 3 but keeps all higher ones: flags of 0x0F pass, while 1,
    // or ordinary text after the mark, fails. The byte count sits at 12, after the mark, the flags
    // and the frame count.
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
    // The library reports an unknown length as -1, which is turned away here together with 0.
    return seconds > 0 ? std::optional(seconds) : std::nullopt;
}

}  // namespace

/// The library's one stream, which its own thread decodes bit by bit.
struct Mixer::Stream {
    // Declared ahead of the music, which is built from these bytes and must be freed before them.
    // Sharing them keeps the stream fed even after the clip has dropped its own pointer.
    std::shared_ptr<const std::string> bytes;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{Mix_LoadMUS_RW(streamOf(*bytes), SDL_TRUE),
                                                               Mix_FreeMusic};
};

Mixer::Mixer(Output output) {
    m_audible = output == Output::Device && open(nullptr, kDeviceBufferFrames);
    // The decoders work only while some output is open.
    m_open = m_audible || open("dummy", kSilentBufferFrames);
}

Mixer::~Mixer() {
    if (!m_open) return;
    // The music has to be freed while the library is still open; the rest undoes open() in reverse
    // order.
    m_stream.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::open(const char* driver, int bufferFrames) {
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The driver is chosen during initialisation, so the hint is dropped at once and does not bind
    // later ones.
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started) return false;

    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, bufferFrames, nullptr, 0) != 0) {
        // SDL counts initialisations. Without this, a second try with the dummy driver would find
        // the subsystem already running on the first one.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannelCount);
    return true;
}

std::optional<Mixer::Clip> Mixer::load(std::string bytes) const {
    const auto seconds = m_open && !bytes.empty() && !isCutShort(bytes) ? measure(bytes) : std::nullopt;
    if (!seconds) return std::nullopt;
    // Measuring has freed its decoder by now, so the bytes may move. A silent mixer keeps none,
    // and play then returns kNoChannel.
    return Clip{*seconds, m_audible ? std::make_shared<const std::string>(std::move(bytes)) : nullptr, nullptr};
}

void Mixer::decode(Clip& clip) {
    if (!clip.bytes) return;
    clip.samples.reset(Mix_LoadWAV_RW(streamOf(*clip.bytes), SDL_TRUE), Mix_FreeChunk);
    // Dropped even when decoding failed, so a bad clip is not tried again at each play.
    clip.bytes.reset();
}

bool Mixer::startStream(const Clip& clip, float volume) {
    // A busy stream, or a clip already decoded, sends the loop to an ordinary channel instead.
    if (m_stream || !clip.bytes) return false;
    m_stream.reset(new Stream{clip.bytes});
    setVolume(kStreamChannel, volume);
    if (!m_stream->music || Mix_PlayMusic(m_stream->music.get(), kLoopForever) != 0) m_stream.reset();
    return m_stream != nullptr;
}

int Mixer::play(Clip& clip, bool loop, float volume) {
    if (loop && startStream(clip, volume)) return kStreamChannel;
    decode(clip);
    if (!clip.samples) return kNoChannel;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        // Both checks are needed: a finished sound may still hold its number, and a released one
        // may still be ringing out.
        if (m_taken[channel] || Mix_Playing(channel)) continue;
        setVolume(channel, volume);
        m_taken[channel] = Mix_PlayChannel(channel, clip.samples.get(), loop ? kLoopForever : 0) == channel;
        return m_taken[channel] ? channel : kNoChannel;
    }
    return kNoChannel;
}

// To the library, channel -1 means every channel: hence the checks.

void Mixer::setVolume(int channel, float volume) {
    // A volume of 0.5 becomes 64 of the library's 128.
    const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    if (channel == kStreamChannel) {
        Mix_VolumeMusic(level);
    } else if (channel != kNoChannel) {
        Mix_Volume(channel, level);
    }
}

void Mixer::setPaused(int channel, bool paused) {
    if (channel == kStreamChannel) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else if (channel != kNoChannel) {
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

void Mixer::halt(int channel) {
    // The stream needs no halt of its own, because freeing its music in release stops it.
    if (channel != kStreamChannel && channel != kNoChannel) Mix_HaltChannel(channel);
    release(channel);
}

void Mixer::release(int channel) {
    if (channel == kStreamChannel) {
        m_stream.reset();
    } else if (channel != kNoChannel) {
        m_taken[channel] = false;
    }
}

}  // namespace glim
