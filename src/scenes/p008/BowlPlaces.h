#pragma once

#include <array>
#include <optional>

namespace glim {

class Random;

/// The ten places of the flower bowl. A flower counts from the tap that wins it, but can be lost only once it has
/// landed.
class BowlPlaces {
public:
    static constexpr int kCount = 10;

    int countFlowers() const;
    bool isFull() const { return countFlowers() == kCount; }

    /// Keeps a free place for a flower that is on its way. None when the bowl is full.
    std::optional<int> reserve(Random& random) { return changeOne(State::Free, State::Reserved, random); }
    void land(int place) { m_states[place] = State::Taken; }
    /// Frees the place of a flower that has landed, if there is one.
    std::optional<int> lose(Random& random) { return changeOne(State::Taken, State::Free, random); }

private:
    enum class State { Free, Reserved, Taken };

    std::optional<int> changeOne(State from, State to, Random& random);

    std::array<State, kCount> m_states{};
};

}  // namespace glim
