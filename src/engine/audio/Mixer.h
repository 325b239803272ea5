#pragma once

#include <memory>
#include <optional>
#include <string>

struct Mix_Chunk;

namespace glim {

/// The engine's corner of SDL2_mixer: measures, decodes and plays sound files.
/// Only one may exist at a time.
class Mixer {
public:
    static constexpr int kChannelCount = 48;
    static constexpr int kNoChannel = -1;

    enum class Output { None, Device };

    /// Must not outlive the mixer. Its sounds end with it.
    struct Clip {
        double seconds = 0;
        /// The file, until it is decoded into samples. Both are null when nothing can be heard.
        std::shared_ptr<const std::string> bytes;
        std::shared_ptr<Mix_Chunk> samples;
    };

    /// Without a device, asked for or to be had, it only measures.
    explicit Mixer(Output output);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    bool isAudible() const { return m_audible; }

    /// Nothing when the bytes are no sound, or are cut short.
    std::optional<Clip> load(std::string bytes) const;
    /// Does now what the clip's first play would have to.
    static void decode(Clip& clip);

    /// A channel stays taken until it is released, so that its number never names another sound.
    ///
    /// One loop at a time that has not been decoded is streamed instead, so a long tune costs the caller no time.
    int play(Clip& clip, bool loop, float volume);
    void setVolume(int channel, float volume);
    void setPaused(int channel, bool paused);
    void halt(int channel);
    /// What is left of the sound rings out.
    void release(int channel);

private:
    struct Stream;
    static constexpr int kStreamChannel = kChannelCount;

    bool open(const char* driver, int bufferFrames);
    bool startStream(const Clip& clip, float volume);

    std::unique_ptr<Stream> m_stream;
    bool m_taken[kChannelCount] = {};
    bool m_open = false;
    bool m_audible = false;
};

}  // namespace glim
