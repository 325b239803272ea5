#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace glim {

/// A pen's list of colours, and its place in the smooth cycle through them.
class PenColors {
public:
    struct Place {
        int index = 0;
        /// Of the way from that colour to the next.
        int step = 0;
    };

    void setColors(std::vector<Color3> colors);
    bool isEmpty() const { return m_colors.empty(); }
    /// How many stamps lie between two colours. Fewer than one is ignored.
    void setSteps(int steps);

    /// From the list, or any colour when the list is empty.
    Color3 random() const;
    /// White when the list is empty.
    Color3 current() const;
    Color3 next();

    Place getPlace() const { return m_place; }
    void setPlace(Place place) { m_place = place; }
    /// Like `setPlace`, for numbers of any size and sign.
    void jumpTo(int index, int step);
    void jumpAnywhere();

private:
    int count() const { return static_cast<int>(m_colors.size()); }

    std::vector<Color3> m_colors;
    int m_steps = 1;
    Place m_place;
};

}  // namespace glim
