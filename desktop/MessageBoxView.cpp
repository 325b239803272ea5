/*
 * Builds a modal box from drawn shapes and labels, and turns raw window events into one answer.
 * The constructor measures the texts first, since the panel's height and the places of all parts
 * follow from them. After that only handle() changes the state: a press marks the held button, and
 * a release over the same button sets the answer. The owner polls for the answer and then removes
 * the view.
 */
#include "MessageBoxView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace glim {
namespace {

struct Gradient {
    Color3 top;
    Color3 bottom;
};

constexpr Gradient kPink{{0xff, 0xa3, 0xcd}, {0xf2, 0x5c, 0xa2}};
constexpr Gradient kSky{{0x9f, 0xe0, 0xff}, {0x58, 0xb6, 0xf2}};
constexpr Gradient kLilac{{0xff, 0xfb, 0xff}, {0xe8, 0xd9, 0xff}};
constexpr Color4 kInk{0x5b, 0x3a, 0x8c};
constexpr Color4 kDusk{0x2a, 0x18, 0x48, 150};

constexpr float kPanelWidth = 860;
constexpr float kCornerRadius = 44;
constexpr float kRimWidth = 10;
constexpr float kGap = 32;
// 860 - 4 * 32 = 732, which leaves 64 on either side of the text.
constexpr float kTextWidth = kPanelWidth - 4 * kGap;
constexpr float kTitleFontSize = 46;
constexpr float kFontSize = 34;
// Three buttons with their gaps take 3 * 250 + 2 * 32 = 814, which fits in the panel's 860.
constexpr Size kButtonSize{250, 88};
constexpr float kHeldScale = 0.93f;

Node* roundedBox(Size size, float radius, const Gradient& colors) {
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    // The box shrunk by the radius on each side. The pixels within `radius` of this core form the
    // rounded shape. A button of 250 x 88 with radius 44 has a core of 162 x 0, a mere line, which
    // gives it half-round ends.
    const Rect core = Rect(Vec2(), size).expanded(-radius);
    for (int y = 0; y < image.getHeight(); ++y) {
        const auto shade = [t = y / size.height](float top, float bottom) { return toChannel(mix(top, bottom, t)); };
        const Color3 color{shade(colors.top.r, colors.bottom.r), shade(colors.top.g, colors.bottom.g),
                           shade(colors.top.b, colors.bottom.b)};
        for (int x = 0; x < image.getWidth(); ++x) {
            const Vec2 point(x + 0.5f, y + 0.5f);
            // Softens the edge over one pixel: at radius 44, a distance of 43.5 gives 1, 44 gives
            // 0.5 and 44.5 gives 0. Deep inside it is far above 1, so toChannel() has to limit the
            // result.
            const float coverage = radius + 0.5f - point.distance(core.clamp(point));
            image.at(x, y) = premultiplied(withAlpha(color, toChannel(coverage * 255)));
        }
    }
    return Sprite::createWithTexture(Texture::fromImage(image));
}

Node* centredText(const std::string& text, float fontSize, float width) {
    Label* label = Label::createWithSystemFont(text, fontSize);
    // Only the width is fixed. The constructor reads the height from the laid-out label.
    label->setDimensions({width, 0});
    label->setAlignment(TextAlignX::Center, TextAlignY::Center);
    label->setTextColor(kInk);
    return label;
}

void addAt(Node& parent, Node* child, Vec2 position) {
    child->setPosition(position);
    parent.addChild(child);
}

}  // namespace

MessageBoxView::MessageBoxView(const MessageBox& box) {
    Node* title = centredText(box.title, kTitleFontSize, kTextWidth);
    Node* text = centredText(box.text, kFontSize, kTextWidth);
    const float titleHeight = title->getContentSize().height;
    const float textHeight = text->getContentSize().height;
    // The four gaps lie above the title, between title and text, between text and buttons, and
    // below the buttons. Heights of 50 and 80 give 50 + 80 + 88 + 128 = 346.
    const Size panel(kPanelWidth,
                     std::min(titleHeight + textHeight + kButtonSize.height + 4 * kGap, visibleSize().height));

    const Vec2 center = visibleRect().center();
    const Rect area = Rect::centeredAt(center, panel);
    addChild(ColorLayer::create(kDusk));
    addAt(*this, roundedBox(area.expanded(kRimWidth).size(), kCornerRadius + kRimWidth, kPink), center);
    addAt(*this, roundedBox(panel, kCornerRadius, kLilac), center);
    addAt(*this, title, {center.x, area.top() - kGap - titleHeight / 2});
    addAt(*this, text, {center.x, area.top() - 2 * kGap - titleHeight - textHeight / 2});
    addButtons(box.buttons, {center.x, area.bottom() + kGap + kButtonSize.height / 2});

    // Lifts the whole box above the game's nodes, whatever global order they use. It must come
    // last, as children added afterwards would not be reached.
    forEachInDrawOrder([](Node& node) { node.setGlobalZOrder(std::numeric_limits<float>::max()); });
}

void MessageBoxView::addButtons(const std::vector<std::string>& labels, Vec2 center) {
    const float pitch = kButtonSize.width + kGap;
    // Centres the row: two buttons have a pitch of 282, so they stand 141 to the left and right of
    // `center`.
    Vec2 position(center.x - pitch * static_cast<float>(labels.size() - 1) / 2, center.y);
    for (const std::string& label : labels) {
        Node* button = roundedBox(kButtonSize, kButtonSize.height / 2, m_buttons.empty() ? kPink : kSky);
        addAt(*button, centredText(label, kFontSize, kButtonSize.width), kButtonSize.center());
        addAt(*this, button, position);
        m_buttons.push_back(button);
        position.x += pitch;
    }
}

void MessageBoxView::handle(const WindowEvent& event) {
    if (m_answer) return;
    switch (event.kind) {
        case WindowEvent::Kind::BackKey: m_answer = MessageBox::kDismissed; break;
        case WindowEvent::Kind::FingerDown: hold(buttonAt(event.position)); break;
        case WindowEvent::Kind::FingerUp:
            // If the finger went down and up outside the buttons, both sides are empty and the
            // answer stays empty too.
            if (m_held == buttonAt(event.position)) m_answer = m_held;
            hold(std::nullopt);
            break;
        default: break;
    }
}

// Tests the full button size and ignores the held scale, so a pressed button does not shrink away
// from a finger at its edge.
std::optional<int> MessageBoxView::buttonAt(Vec2 pixel) const {
    for (int i = 0; i < std::ssize(m_buttons); ++i)
        if (Rect::centeredAt(m_buttons[i]->getPosition(), kButtonSize).contains(director().convertToWorld(pixel)))
            return i;
    return std::nullopt;
}

void MessageBoxView::hold(std::optional<int> button) {
    m_held = button;
    // An empty `button` equals no index, so hold(std::nullopt) brings every button back to full
    // size.
    for (int i = 0; i < std::ssize(m_buttons); ++i) m_buttons[i]->setScale(i == button ? kHeldScale : 1);
}

}  // namespace glim
