/*
 * Turns one animation of a model file into a timed action. animate3D() loads the asset, picks the
 * animation and moves it into the action, which then poses its target at each update without going
 * back to the file.
 */
#include "engine/models/Animate3D.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/models/Sprite3D.h"

namespace glim {
namespace {

class Animate3D : public IntervalAction {
public:
    Animate3D(ModelAnimation animation, float fromTime, float duration)
        : IntervalAction(duration), m_animation(std::move(animation)), m_fromTime(fromTime) {}

private:
    // Maps progress onto animation time: from 2 with a duration of 4, a progress of 0.5 poses the
    // model at 4. A target that is no Sprite3D is left alone.
    void update(float progress) override {
        if (auto* model = dynamic_cast<Sprite3D*>(&target())) {
            model->pose(m_animation, m_fromTime + progress * static_cast<float>(getDuration()));
        }
    }

    ModelAnimation m_animation;
    float m_fromTime;
};

}  // namespace

Action* animate3D(const std::string& file, const std::string& name, float fromTime, float duration) {
    auto asset = ModelAsset::load(file);
    if (!asset) return nullptr;
    auto& animations = asset->animations;
    const auto found = name.empty() ? animations.begin() : std::ranges::find(animations, name, &ModelAnimation::name);
    if (found == animations.end()) {
        reportMissing(name, fmt::format("no such animation in {}", file));
        return nullptr;
    }
    // For an animation of 5 started at 2 the rest is 3, so a requested 10 or 0 both give 3, and a
    // requested 1 stays 1.
    const float rest = found->duration - fromTime;
    return make<Animate3D>(std::move(*found), fromTime, duration > 0 ? std::min(duration, rest) : rest);
}

}  // namespace glim
