#pragma once

#include <string>
#include <string_view>

#include "engine/timeline/Keyframe.h"

namespace glim {

/// Gives a framework sprite another picture: the sprite frame of that name if there is one, or else the file.
class TextureKeyframe final : public Keyframe {
public:
    explicit TextureKeyframe(std::string_view name) : m_name(name) {}
    std::unique_ptr<Keyframe> clone() const override { return std::make_unique<TextureKeyframe>(*this); }

    void onEnter(const KeyEntry& entry) const override;

private:
    std::string m_name;
};

}  // namespace glim
