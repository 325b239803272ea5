/*
 * Applies a second-generation node object to its node in two steps. readJsonNodeOptions tries the
 * readers of the kinds in turn and stops at the first that fits the node's class;
 * readJsonNodeOptionsGeneral then sets name, place, colour, visibility and opacity. The readers
 * build on one another: a button is read as an image view first, an image view as a sprite, and a
 * scroll layer as a layer. The order of the two steps matters, because the touch area that the
 * second may set is taken from the size that the first has given.
 */
#include "scenefile/LayoutOptions2x.h"

#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GradientLayer.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/text/BitmapLabel.h"
#include "framework/QFButton.h"
#include "framework/QFSkeletonAnimation.h"
#include "list/QFScrollLayer.h"
#include "scenefile/LayoutSetters.h"

namespace glim {
namespace {

constexpr int kDefaultFontSize = 14;
constexpr int kDefaultShadowDistance = 2;
/// Skews that are closer than this are one rotation that was saved with rounding errors.
constexpr float kSameSkew = 0.25f;

// The order is that of the numbers in "ComboBoxIndex": 0 for none, 1 for one colour, 2 for a
// gradient.
enum class Background { None, Color, Gradient };

BlendFunc blendOf(LayoutJson object) {
    const LayoutJson blend = object["BlendFunc"];
    // Each factor falls back to its part of kBlendNormal by itself, so an object may name just one
    // of them, or have no "BlendFunc" at all.
    const auto factor = [&](std::string_view key, BlendFactor usual) {
        return toBlendFactor(blend.integer(key, static_cast<int>(usual)), usual);
    };
    return {factor("Src", kBlendNormal.source), factor("Dst", kBlendNormal.destination)};
}

Rect capInsetsOf(LayoutJson object) {
    return {object.number("Scale9OriginX"), object.number("Scale9OriginY"), object.number("Scale9Width"),
            object.number("Scale9Height")};
}

float fontSizeOf(LayoutJson object) {
    // The size is read as a whole number and only then made a float for the setters.
    return static_cast<float>(object.integer("FontSize", kDefaultFontSize));
}

Node* createColorBackground(LayoutJson object, Size size) {
    const auto colorOf = [&](std::string_view key) {
        // One "BackColorAlpha" serves the single colour and both ends of the gradient; without it
        // they are opaque.
        return withAlpha(object.color(key), object.channel("BackColorAlpha"));
    };
    Node* background = nullptr;
    switch (static_cast<Background>(object.integer("ComboBoxIndex"))) {
        case Background::Color: background = ColorLayer::create(colorOf("SingleColor")); break;
        case Background::Gradient:
            background =
                GradientLayer::create(colorOf("FirstColor"), colorOf("EndColor"), object.scalePair("ColorVector", 1));
            break;
        // Takes 0, an absent key and numbers beyond the enum, such as 7; the caller skips the
        // null.
        default: return nullptr;
    }
    background->setContentSize(size);
    return background;
}

Node* createImageBackground(LayoutJson object, Size size) {
    const std::string_view file = object.path("FileData");
    if (file.empty()) return nullptr;
    // A plain picture is not stretched: it keeps its own size, and the caller puts it in the
    // middle of the layer.
    if (!object.flag("Scale9Enable")) return Sprite::create(file);

    NineSliceSprite* background = NineSliceSprite::create(file);
    if (!background) return nullptr;
    background->setContentSize(size);
    background->setCapInsets(capInsetsOf(object));
    return background;
}

void readJsonNodeOptionsSprite(LayoutJson object, QFSprite& sprite) {
    // Without a file the sprite keeps its picture, and the flips and the blending below still
    // apply.
    if (const auto file = object.path("FileData"); !file.empty()) sprite.initWithFile(file, true);
    sprite.setFlippedX(object.flag("FlipX"));
    sprite.setFlippedY(object.flag("FlipY"));
    sprite.setBlendFunc(blendOf(object));
}

void readJsonNodeOptionsImageView(LayoutJson object, QFSpriteImageView& view) {
    readJsonNodeOptionsSprite(object, view);
    // Only a "Size" that is there may replace the size that the sprite has from its picture.
    if (object.has("Size")) view.setContentSize(object.size("Size"));
    if (!object.flag("Scale9Enable")) return;
    // The insets are in place before the slicing is turned on.
    view.setCapInsets(capInsetsOf(object));
    view.setScale9Enabled(true);
}

void readButtonPictures(LayoutJson object, QFButton& button) {
    const std::string_view normal = object.path("NormalFileData");
    if (!normal.empty()) {
        // The image view's reader looks for "FileData", whereas a button names its picture under
        // "NormalFileData", so it is loaded here.
        button.initWithFile(normal, true);
        button.setNormalFileName(normal);
    }
    if (const auto disabled = object.path("DisabledFileData"); !disabled.empty()) button.setDisabledFileName(disabled);
    if (const auto pressed = object.path("PressedFileData"); !pressed.empty()) {
        button.setSelectedFileName(pressed);
        // The click movement is given up only when the pressed picture shows a difference. With
        // "a.png" for both states it stays; with "a.png" and "b.png" it goes. It also stays when
        // no normal picture is named.
        if (!normal.empty() && pressed != normal) button.noClickMoveEffect();
    }
}

void readButtonTitle(LayoutJson object, QFButton& button) {
    const std::string_view text = object.text("ButtonText");
    const Color3 color = object.color("TextColor");
    if (const auto font = object.path("FontResource"); !font.empty()) {
        button.setTitle(text, font, fontSizeOf(object), color);
        return;
    }
    // Without a font file the button is not told of any font, so text, size and colour are set one
    // by one. An absent "ButtonText" gives an empty title.
    button.setTitle(text);
    button.setTitleFontSize(fontSizeOf(object));
    button.setTitleColor(color);
}

void readJsonNodeOptionsButton(LayoutJson object, QFButton& button) {
    readJsonNodeOptionsImageView(object, button);
    readButtonPictures(object, button);
    readButtonTitle(object, button);
    // Comes after the pictures, so that the disabled one has its name by the time the state is
    // set. An absent "DisplayState" means enabled.
    button.setEnabled(object.flag("DisplayState", true), true);
}

/// The start of the axis when the key is absent, and its end for any word but `center`.
template <class Align>
Align alignmentOf(LayoutJson object, std::string_view key, std::string_view center, Align end) {
    if (!object.hasText(key)) return Align{};
    // For the vertical axis "VT_Center" gives Center and "VT_Bottom" gives Bottom.
    return object.text(key) == center ? Align::Center : end;
}

void readJsonNodeOptionsLabel(LayoutJson object, Label& label) {
    // Both keys are needed: a "Size" without "IsCustomSize" sets no dimensions.
    if (object.flag("IsCustomSize") && object.has("Size")) label.setDimensions(object.size("Size"));
    label.setAlignment(alignmentOf(object, "HorizontalAlignmentType", "HT_Center", TextAlignX::Right),
                       alignmentOf(object, "VerticalAlignmentType", "VT_Center", TextAlignY::Bottom));
    label.setFontSize(fontSizeOf(object));
    if (const auto font = object.path("FontResource"); !font.empty()) {
        label.setFontFile(font);
        // The outline is read only beside a font file; a label that names none gets no outline,
        // whatever the flag says. The shadow below has no such condition.
        if (object.flag("OutlineEnabled")) {
            label.enableOutline(withAlpha(object.color("OutlineColor")), object.integer("OutlineSize", 1));
        }
    }
    if (object.flag("ShadowEnabled")) {
        // With neither key the offset is (2, -2), to the right and down, since y grows upward.
        const Vec2 offset(object.integer("ShadowOffsetX", kDefaultShadowDistance),
                          object.integer("ShadowOffsetY", -kDefaultShadowDistance));
        label.enableShadow(withAlpha(object.color("ShadowColor")), offset);
    }
    // For a label "CColor" is the colour of the text. readJsonNodeOptionsGeneral leaves it out for
    // the Label type, so it is not set again as the node's colour.
    label.setTextColor(withAlpha(object.color("CColor")));
    label.setString(object.text("LabelText"));
}

void readJsonNodeOptionsBMFont(LayoutJson object, BitmapLabel& label) {
    if (const auto font = object.path("LabelBMFontFile_CNB"); !font.empty()) label.setBitmapFont(font);
    label.setString(object.text("LabelText"));
}

void readJsonNodeOptionsSkeleton(LayoutJson object, QFSkeletonAnimation& skeleton) {
    // The skin is set before the animation starts.
    if (const auto skin = object.text("Skin"); !skin.empty()) skeleton.setSkin(skin);
    const std::string_view animation = object.text("Animation");
    // Both flags count as true when absent, so an object that names just an animation plays it in
    // a loop.
    if (object.flag("AutoPlay", true) && !animation.empty())
        skeleton.playAnimation(animation, object.flag("Loop", true));
}

void readJsonNodeOptionsParticle(LayoutJson object, ParticleSystem& particles) {
    particles.setBlendFunc(blendOf(object));
}

void readJsonNodeOptionsScrollLayer(LayoutJson object, QFScrollLayer& list) {
    readJsonNodeOptionsLayer(object, list);
    // Backgrounds live in the protected node, so a list without that node has nothing to lock.
    if (list.hasProtectedNode()) list.lockLayerJsonBackground();
}

void readPlace(LayoutJson object, Node& node, JsonNodeType type) {
    // An absent anchor is the corner (0, 0) here, not the middle as in the first generation.
    node.setAnchorPoint(object.scalePair("AnchorPoint", 0));
    // With another anchor than the corner, a layer's position has to refer to that anchor. At (0,
    // 0) both readings put the layer in the same place. The anchor must therefore be set before
    // this test.
    if (type == JsonNodeType::Layer && node.getAnchorPoint() != Vec2()) node.setIgnoreAnchorPointForPosition(false);
    node.setPosition(object.point("Position"));
    const Vec2 scale = object.scalePair("Scale", 1);
    node.setScale(scale.x, scale.y);

    // Files have a "Rotation" too, which the skews supersede even when they are absent.
    const float skewX = object.cutNumber("RotationSkewX");
    const float skewY = object.cutNumber("RotationSkewY");
    // Skews of 30.1 and 30 differ by less than 0.25, so both become 30.1 and the node is purely
    // rotated. Skews of 0 and 45 are kept apart and slant it.
    node.setRotationSkew(skewX, std::abs(skewX - skewY) < kSameSkew ? skewX : skewY);
}

/// Makes the node's whole box take touches, so that nothing behind it does.
void makeTouchCatcher(QFBase& node) {
    node.setTouchSwallowsTouches(true);
    node.setClickAble(true);
    node.noClickMoveEffect();
    // The rectangle is taken from the present content size and is not updated here later, so the
    // size must have been set before.
    node.setCustomizeTouchRect({Vec2(), node.nodeInstance()->getContentSize()}, true);
}

/// Runs `read` when the node is of its class, and tells whether it was.
template <class Kind>
bool readAs(void (*read)(LayoutJson, Kind&), LayoutJson object, Node& node) {
    auto* typed = dynamic_cast<Kind*>(&node);
    // `Kind` is deduced from the reader's second parameter, so a new reader needs only its right
    // place in the list of readJsonNodeOptions.
    if (typed) read(object, *typed);
    return typed != nullptr;
}

}  // namespace

void readJsonNodeOptions(LayoutJson object, Node& node) {
    // Each class comes before those that it derives from.
    const auto readFirstThatFits = [&](auto... readers) { return (readAs(readers, object, node) || ...); };
    // The fold over || stops at the first reader that fits, so a button is not read a second time
    // as an image view. When none fits, nothing happens.
    readFirstThatFits(readJsonNodeOptionsButton, readJsonNodeOptionsImageView, readJsonNodeOptionsSprite,
                      readJsonNodeOptionsScrollLayer, readJsonNodeOptionsLayer, readJsonNodeOptionsBMFont,
                      readJsonNodeOptionsLabel, readJsonNodeOptionsSkeleton, readJsonNodeOptionsParticle);
}

void readJsonNodeOptionsLayer(LayoutJson object, QFLayer& layer) {
    const Size size = object.size("Size");
    if (object.has("Size")) layer.setContentSize(size);
    if (object.flag("ClipAble")) layer.setClipArea({Vec2(), size}, false);

    // A layer may have both backgrounds. The list is evaluated from left to right and both are
    // added with order 0, so the colour goes in first and the picture lies over it.
    for (Node* background : {createColorBackground(object, size), createImageBackground(object, size)}) {
        if (!background) continue;
        background->setIgnoreAnchorPointForPosition(false);
        background->setAnchorPoint(kAnchorCenter);
        // In a layer of 200 by 100 the middle of the background comes to (100, 50), whatever the
        // background's own size.
        background->setPosition(size.center());
        // As a child of the protected node, the background is not itself among the layer's
        // children, which startListAtTop measures and moves.
        layer.getProtectedNode()->addChild(background, 0, QFScrollLayer::kBackgroundTag);
    }
}

void readJsonNodeOptionsGeneral(LayoutJson object, Node& node, JsonNodeType type) {
    node.setName(object.text("Name"));
    node.setTag(object.integer("Tag", kNoTag));
    readPlace(object, node, type);
    if (type != JsonNodeType::Label) node.setColor(object.color("CColor"));
    node.setVisible(object.flag("VisibleForFrame", true));
    node.setOpacity(object.channel("Alpha"));
    // An absent tag gives 0, which timelines take as no tag, so no track finds the node by it.
    setActionTag(node, object.integer("ActionTag"));

    QFBase* base = QFBase::convertToQFBase(&node);
    if (!base) return;
    base->setUserString(object.text("UserData"));
    // The name itself is not used here: that the key holds text is enough to make the node take
    // touches.
    if (object.hasText("CallBackName")) makeTouchCatcher(*base);
}

}  // namespace glim
