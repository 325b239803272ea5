#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Layer.h"

namespace glim {

class Label;

/// Lines of text that swell under a finger and act when it lifts there.
class TextMenu : public Layer {
public:
    static constexpr float kFontSize = 28;

    TextMenu();
    static TextMenu* create() { return make<TextMenu>(); }

    /// Adds an item centred on `position`, and returns its label.
    Label* addItem(std::string_view text, Vec2 position, Callback onClick);

private:
    struct Item {
        Ref<Node> label;
        Callback onClick;
    };
    static constexpr int kNone = -1;

    int findItemAt(Vec2 worldPoint) const;
    void select(int index);
    void activateSelected();

    std::vector<Item> m_items;
    int m_selected = kNone;
};

}  // namespace glim
