#pragma once

#include <array>
#include <optional>

namespace glim {

class Random;

/// The ten places of the flower bowl. A flower counts from the tap that wins it, but can be lost only once it has
/// landed.
class Harvest {
public:
    static constexpr int kPlaces = 10;

    int getCount() const;
    bool isFull() const { return getCount() == kPlaces; }

    /// Keeps a free place for a flower that is on its way. None when the bowl is full.
    std::optional<int> reserve(Random& random) { return changeOne(Place::Free, Place::Reserved, random); }
    void land(int place) { m_places[place] = Place::Taken; }
    /// Frees the place of a flower that has landed, if there is one.
    std::optional<int> lose(Random& random) { return changeOne(Place::Taken, Place::Free, random); }

private:
    enum class Place { Free, Reserved, Taken };

    std::optional<int> changeOne(Place from, Place to, Random& random);

    std::array<Place, kPlaces> m_places{};
};

}  // namespace glim
