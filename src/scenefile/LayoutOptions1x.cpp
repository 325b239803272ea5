/*
 * Applies the "options" of a first-generation widget to a node that exists already.
 * readWidgetOptions picks one reader by the node's class, and the readers share the helpers for
 * size, colour and picture; a node of none of those classes is left as it is. readWidgetPlace then
 * sets position, scale, anchor and the like, and ends by having a QFBase save its state, so
 * whatever is set after it is not in that saved state.
 */
#include "scenefile/LayoutOptions1x.h"

#include <algorithm>
#include <cmath>

#include "engine/text/BitmapLabel.h"
#include "framework/QFButton.h"
#include "framework/QFSkeletonAnimation.h"
#include "list/QFScrollLayer.h"

namespace glim {
namespace {

constexpr float kDefaultFontSize = 20;

Size sizeOf(LayoutJson options) {
    return {options.number("width"), options.number("height")};
}

// Only a file that says "ignoreSize": false has its width and height applied; an absent key means
// that they are ignored.
bool hasOwnSize(LayoutJson options) {
    return !options.flag("ignoreSize", true);
}

/// 0, 1 and 2 are the start, the middle and the end of the axis.
template <class Align>
Align alignmentOf(LayoutJson options, std::string_view key) {
    // The cast relies on both alignment enums counting start, middle, end as 0, 1, 2. An absent
    // key gives 1, the middle; -1 becomes 0 and 7 becomes 2.
    return static_cast<Align>(std::clamp(options.integer(key, 1), 0, 2));
}

void readLookAndSize(LayoutJson options, Node& node) {
    node.setColor(options.prefixedColor("color"));
    node.setOpacity(options.channel("opacity"));
    // In readSprite this comes after the picture is loaded, so a size from the file has the last
    // word.
    if (hasOwnSize(options)) node.setContentSize(sizeOf(options));
}

void loadPicture(QFSprite& sprite, std::string_view name, bool useSpriteFrames) {
    // Without a name the sprite keeps what it shows, and the caller still applies flips, colour
    // and size.
    if (name.empty()) return;
    if (useSpriteFrames) {
        sprite.initWithSpriteFrameName(name);
    } else {
        sprite.initWithFile(name, true);
    }
}

void readSprite(LayoutJson options, QFSprite& sprite, std::string_view pictureKey, bool useSpriteFrames) {
    loadPicture(sprite, options.path(pictureKey), useSpriteFrames);
    sprite.setFlippedX(options.flag("flipX"));
    sprite.setFlippedY(options.flag("flipY"));
    readLookAndSize(options, sprite);
}

void readButton(LayoutJson options, QFButton& button, bool useSpriteFrames) {
    readSprite(options, button, "normalData", useSpriteFrames);
    // readSprite has only loaded the picture; the button is told the name separately, even when
    // that is empty.
    button.setNormalFileName(options.path("normalData"));
    // A pressed picture takes the place of the click movement, which stays on for a button without
    // one.
    if (const auto pressed = options.path("pressedData"); !pressed.empty()) {
        button.setSelectedFileName(pressed);
        button.noClickMoveEffect();
    }
    if (const auto disabled = options.path("disabledData"); !disabled.empty()) button.setDisabledFileName(disabled);
    // Both keys must be strings: a text without a font name sets no title at all.
    if (options.hasText("text") && options.hasText("fontName")) {
        button.setTitle(options.text("text"), options.text("fontName"), options.number("fontSize", kDefaultFontSize),
                        options.prefixedColor("textColor"));
    }
}

void readPanel(LayoutJson options, QFLayer& panel) {
    panel.setContentSize(sizeOf(options));
    // The clip is in the panel's own coordinates, from its corner at (0, 0) over its whole size.
    // Unlike a sprite's, that size is applied whatever "ignoreSize" says.
    if (options.flag("clipAble")) panel.setClipArea({Vec2(), sizeOf(options)}, false);
}

void readList(LayoutJson options, QFScrollLayer& list) {
    list.setContentSize(sizeOf(options));
    // The list gives the clip its bounds when it adopts its items.
    if (options.flag("editorClipAble")) list.setClipArea({}, false);
}

void readLabel(LayoutJson options, Label& label) {
    const Size area(options.number("areaWidth"), options.number("areaHeight"));
    // Both sides must be given, or no dimensions are set. They are cut to whole numbers, so 120.7
    // by 30.9 becomes 120 by 30.
    if (area.width != 0 && area.height != 0) label.setDimensions({std::trunc(area.width), std::trunc(area.height)});
    // The colour goes to the text and not to the node, which is why readLookAndSize is not used
    // here.
    label.setTextColor(withAlpha(options.prefixedColor("color")));
    label.setOpacity(options.channel("opacity"));
    label.setFontSize(std::trunc(options.number("fontSize", kDefaultFontSize)));
    if (const auto font = options.text("fontName"); !font.empty()) label.setFontFile(font);
    label.setAlignment(alignmentOf<TextAlignX>(options, "hAlignment"), alignmentOf<TextAlignY>(options, "vAlignment"));
    label.setString(options.text("text"));
}

void readBitmapLabel(LayoutJson options, BitmapLabel& label) {
    if (const auto font = options.path("fileNameData"); !font.empty()) label.setBitmapFont(font);
    label.setString(options.text("text"));
    readLookAndSize(options, label);
}

void readSkeleton(LayoutJson options, QFSkeletonAnimation& skeleton) {
    // When either file name is missing, the empty property stands in, so a skin or an animation
    // named beside it has no effect either.
    const SkeletonProperty property = readSkeletonProperty(options).value_or(SkeletonProperty());
    if (!property.skin.empty()) skeleton.setSkin(property.skin);
    if (!property.animation.empty()) skeleton.playAnimation(property.animation, property.loop);
}

}  // namespace

std::optional<SkeletonProperty> readSkeletonProperty(LayoutJson options) {
    const JsonDocument document = JsonDocument::parse(options.text("customProperty"));
    const LayoutJson property = document.root();
    if (!property.hasText("JsonFile") || !property.hasText("AtlasFile")) return std::nullopt;
    // The texts are copied because the parsed document ends with this call, and views into it
    // would dangle.
    const auto text = [&](std::string_view key) { return std::string(property.text(key)); };
    return SkeletonProperty{text("JsonFile"), text("AtlasFile"), text("Skin"), text("Animation"),
                            property.flag("AniLoop")};
}

void readWidgetOptions(LayoutJson options, Node& node, bool useSpriteFrames) {
    // Each class comes before those that it derives from.
    if (auto* button = dynamic_cast<QFButton*>(&node)) return readButton(options, *button, useSpriteFrames);
    // A button would pass this test too, and would then be read by "fileNameData" instead of
    // "normalData", without its other pictures or its title.
    if (auto* sprite = dynamic_cast<QFSprite*>(&node))
        return readSprite(options, *sprite, "fileNameData", useSpriteFrames);
    if (auto* list = dynamic_cast<QFScrollLayer*>(&node)) return readList(options, *list);
    if (auto* panel = dynamic_cast<QFLayer*>(&node)) return readPanel(options, *panel);
    if (auto* label = dynamic_cast<BitmapLabel*>(&node)) return readBitmapLabel(options, *label);
    if (auto* label = dynamic_cast<Label*>(&node)) return readLabel(options, *label);
    if (auto* skeleton = dynamic_cast<QFSkeletonAnimation*>(&node)) return readSkeleton(options, *skeleton);
}

void readWidgetPlace(LayoutJson options, Node& node) {
    node.setLocalZOrder(options.integer("ZOrder"));
    node.setPosition({options.number("x"), options.number("y")});
    // Each axis falls back by itself: with "scaleX" 2 and no "scaleY" the scale is (2, 1).
    node.setScale(options.number("scaleX", 1), options.number("scaleY", 1));
    node.setAnchorPoint(
        {options.number("anchorPointX", kAnchorCenter.x), options.number("anchorPointY", kAnchorCenter.y)});
    node.setRotation(options.number("rotation"));
    node.setTag(options.integer("tag"));
    node.setVisible(options.flag("visible", true));

    auto* skeleton = dynamic_cast<QFSkeletonAnimation*>(&node);
    // For a skeleton, width and height are the area that takes touches; readSkeleton sets no
    // content size from them.
    if (skeleton && hasOwnSize(options)) skeleton->setTouchAbleSize(sizeOf(options));
    // Must stay last, so that the saved state holds the position, scale and rotation set above.
    if (QFBase* base = QFBase::convertToQFBase(&node)) base->saveCurrentProperties();
}

}  // namespace glim
