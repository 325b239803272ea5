#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Label.h"

namespace glim {

/// A label whose letters are pictures. They have one size, and no outline or shadow but what is painted in.
class BitmapLabel : public Label {
public:
    static BitmapLabel* create() { return make<BitmapLabel>(); }

    /// A font whose description or pictures are unusable is logged and changes nothing.
    bool setBitmapFont(std::string_view file);

    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    void layOut() override;

private:
    struct Letter {
        Texture* page;
        Quad quad;
    };

    void addLetter(const BitmapFont::Glyph& glyph, Vec2 pen);

    std::optional<BitmapFont> m_bitmapFont;
    std::map<int, Ref<Texture>> m_pages;
    std::vector<Letter> m_letters;
};

}  // namespace glim
