/*
 * Turns touches into a choice among labels. A touch selects the item under it, moving changes or
 * clears the selection, and lifting runs the callback of the item still selected. `m_selected`
 * holds this state between the events, and `select` keeps the scale of the labels in step with it.
 */
#include "engine/text/TextMenu.h"

#include "engine/actions/Actions.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/text/Label.h"

namespace glim {
namespace {

constexpr float kSelectedScale = 1.2f;
constexpr double kSwellSeconds = 0.1;
constexpr int kSwellTag = 1;

void swell(Node& label, float scale) {
    // Ends a swelling still under way, so that two actions do not set the scale at once.
    label.stopActionByTag(kSwellTag);
    label.runAction(scaleTo(kSwellSeconds, scale), kSwellTag);
}

}  // namespace

TextMenu::TextMenu() {
    TouchListener* listener = service<Input>().addTouchListener(*this);
    listener->swallows = true;
    listener->onBegan = [this](const Touch& touch) {
        // While an item is selected, another finger is turned away.
        if (m_selected != kNone) return false;
        select(findItemAt(touch.location));
        return m_selected != kNone;
    };
    listener->onMoved = [this](const Touch& touch) { select(findItemAt(touch.location)); };
    listener->onEnded = [this](const Touch&) { activateSelected(); };
    listener->onCancelled = [this](const Touch&) { select(kNone); };
}

Label* TextMenu::addItem(std::string_view text, Vec2 position, Callback onClick) {
    Label* label = Label::createWithSystemFont(text, kFontSize);
    label->setPosition(position);
    addChild(label);
    m_items.push_back({label, std::move(onClick)});
    return label;
}

int TextMenu::findItemAt(Vec2 worldPoint) const {
    // Runs backward so that the item added last wins where boxes overlap.
    for (int i = static_cast<int>(m_items.size()) - 1; i >= 0; --i) {
        const Node& label = *m_items[i].label;
        if (label.isShown() && label.getWorldBoundingBox().contains(worldPoint)) return i;
    }
    return kNone;
}

void TextMenu::select(int index) {
    if (index == m_selected) return;
    if (m_selected != kNone) swell(*m_items[m_selected].label, 1);
    m_selected = index;
    if (m_selected != kNone) swell(*m_items[m_selected].label, kSelectedScale);
}

void TextMenu::activateSelected() {
    const int index = m_selected;
    // Clears the selection before the callback runs, so the callback finds the menu ready for a
    // new touch; `index` keeps the choice.
    select(kNone);
    if (index != kNone) notify(m_items[index].onClick);
}

}  // namespace glim
