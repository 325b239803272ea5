/*
 * Holds a list of colours and walks round it in small steps, blending each colour into the next
 * and the last into the first.
 */
#include "paint/PenColors.h"

#include <cstdlib>

#include "bridge/Time.h"

namespace glim {

void PenColors::setColors(std::vector<Color3> colors) {
    m_colors = std::move(colors);
}

void PenColors::setSteps(int steps) {
    if (steps > 0) m_steps = steps;
}

Color3 PenColors::random() const {
    if (!isEmpty()) return m_colors[QFUtils::randomInt(count())];
    const auto channel = [] { return static_cast<std::uint8_t>(QFUtils::randomInt(256)); };
    return {channel(), channel(), channel()};
}

Color3 PenColors::current() const {
    if (isEmpty()) return kWhite;
    const Color3 from = m_colors[m_place.index % count()];
    const Color3 to = m_colors[(m_place.index + 1) % count()];
    const auto blend = [this](int a, int b) {
        // From 0 to 200 in 4 steps, step 1 gives (0 * 4 + 200 * 1) / 4 = 50. Dividing last keeps
        // the whole-number rounding to a single cut.
        return static_cast<std::uint8_t>((a * m_steps + (b - a) * m_place.step) / m_steps);
    };
    return {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b)};
}

Color3 PenColors::next() {
    // With 2 steps, the place runs through 0, 1 and 2 before the index moves on.
    if (!isEmpty() && ++m_place.step > m_steps) m_place = {(m_place.index + 1) % count(), 0};
    return current();
}

void PenColors::jumpTo(int index, int step) {
    if (isEmpty()) return;
    if (std::abs(step) > m_steps) {
        // With 10 steps, index 1 and step 25 become index 3 and step 5.
        index += step / m_steps;
        step %= m_steps;
        if (step <= 0) step += m_steps;
    }
    // Among 3 colours, index -1 becomes 2.
    m_place = {(index % count() + count()) % count(), step < 0 ? step + m_steps : step};
}

void PenColors::jumpAnywhere() {
    m_place = {QFUtils::randomInt(count()), QFUtils::randomInt(m_steps)};
}

}  // namespace glim
