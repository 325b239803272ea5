#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace glim {

/// A small generator that gives the same numbers on every machine. The game's own is `service<Random>()`.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : m_seed(seed), m_state(seed) {}

    void setSeed(std::uint64_t seed) { m_seed = m_state = seed; }
    std::uint64_t getSeed() const { return m_seed; }

    std::uint32_t next() {
        std::uint64_t z = m_state += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }

    /// From 0 to `count` - 1; 0 when `count` is not positive.
    int below(int count) { return count > 0 ? static_cast<int>(std::uint64_t{next()} * count >> 32) : 0; }
    /// Both ends included.
    int between(int low, int high) { return low + below(high - low + 1); }
    /// From 0 up to, but not including, 1.
    float unit() { return static_cast<float>(next() >> 8) / (1 << 24); }
    float range(float low, float high) { return low + (high - low) * unit(); }

    /// One element of a list that is not empty.
    template <class List>
    auto& pick(List& list) {
        return list[static_cast<std::size_t>(below(static_cast<int>(list.size())))];
    }

    template <class List>
    void shuffle(List& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[below(i + 1)]);
    }

private:
    std::uint64_t m_seed;
    std::uint64_t m_state;
};

}  // namespace glim
