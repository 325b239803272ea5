#pragma once

#include <cstdint>
#include <string>

namespace glim {

/// The bytes of a 44100 Hz, 16-bit, mono WAV file in which every sample is `level`.
inline std::string steadyWave(double seconds, std::int16_t level = 0) {
    constexpr int kRate = 44100;
    const auto bytesOf = [](auto number) { return std::string(reinterpret_cast<const char*>(&number), sizeof number); };
    const auto chunk = [&](const char* name, const std::string& body) {
        return name + bytesOf(static_cast<std::uint32_t>(body.size())) + body;
    };

    const std::string format = bytesOf(std::int16_t{1}) + bytesOf(std::int16_t{1}) + bytesOf(kRate) +
                               bytesOf(kRate * 2) + bytesOf(std::int16_t{2}) + bytesOf(std::int16_t{16});
    std::string samples;
    for (int i = 0; i < seconds * kRate; ++i) samples += bytesOf(level);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

}  // namespace glim
