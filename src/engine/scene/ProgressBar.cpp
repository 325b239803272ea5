/*
 * Draws a cropped part of a sprite's picture in proportion to a percentage, and animates that
 * percentage. The setter merely stores the clamped value; draw works out the visible part anew
 * from it, the midpoint and the change rate, so these can be set in any order.
 */
#include "engine/scene/ProgressBar.h"

#include <algorithm>
#include <optional>

#include "engine/actions/Action.h"
#include "engine/graphics/Renderer.h"

namespace glim {
namespace {

constexpr float kFull = 100;

class ProgressAction : public IntervalAction {
public:
    ProgressAction(double seconds, std::optional<float> from, float to)
        : IntervalAction(seconds), m_givenFrom(from), m_to(to) {}

private:
    ProgressBar* bar() const { return dynamic_cast<ProgressBar*>(&target()); }

    void onStart() override {
        // Without a given start, the percentage is read when the action starts and not when it is
        // made, so it continues from whatever the bar shows by then.
        if (bar()) m_from = m_givenFrom.value_or(bar()->getPercentage());
    }

    void update(float progress) override {
        if (bar()) bar()->setPercentage(mix(m_from, m_to, progress));
    }

    std::optional<float> m_givenFrom;
    float m_from = 0;
    float m_to;
};

/// Where a stretch of `length` starts when it is centred on `middle` and then pushed back inside 0 to 1.
float startAround(float middle, float length) {
    // With length 0.4, a middle of 0.5 gives 0.3, a middle of 0 gives 0 and a middle of 1 gives
    // 0.6.
    return std::max(0.0f, std::min(middle - length / 2, 1 - length));
}

}  // namespace

ProgressBar* ProgressBar::create(std::string_view file) {
    auto* bar = make<ProgressBar>();
    return bar->setImage(file) ? bar : nullptr;
}

void ProgressBar::setPercentage(float percentage) {
    m_percentage = std::clamp(percentage, 0.0f, kFull);
}

void ProgressBar::draw(Renderer& renderer, const Transform& toWorld) {
    const float share = m_percentage / kFull;
    // At 25 percent the default rate {1, 0} gives a width of 0.25 and a height of 1.
    const Size shown{mix(1, share, m_changeRate.x), mix(1, share, m_changeRate.y)};
    if (!getTexture() || shown.isEmpty()) return;

    const Rect part{{startAround(m_midpoint.x, shown.width), startAround(m_midpoint.y, shown.height)}, shown};
    const Rect picture = getPictureBox();
    const Transform toNode =
        Transform::translation(picture.origin()) * Transform::scaling(picture.width, picture.height);
    // The same part sets both the box and the texture fractions, so the picture is cropped and not
    // squeezed.
    renderer.drawQuad(getMaterial(getTexture()), makePartQuad(toNode.apply(part), part), toWorld);
}

Action* progressTo(double seconds, float percentage) {
    return make<ProgressAction>(seconds, std::nullopt, percentage);
}

Action* progressFromTo(double seconds, float from, float to) {
    return make<ProgressAction>(seconds, from, to);
}

}  // namespace glim
