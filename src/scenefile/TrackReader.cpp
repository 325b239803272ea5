/*
 * Turns one timeline entry of a layout into a track of keys. The entry's "Property" decides the
 * kind of key for the whole track, and each frame supplies the values. Timing is read apart from
 * the value, in the same way for all kinds, and is set on the key before the track takes ownership
 * of it. Plain numbers share one key class with three channels, while pictures, events and inner
 * actions have classes of their own.
 */
#include "scenefile/TrackReader.h"

#include "engine/core/Service.h"
#include "engine/io/FileSystem.h"
#include "engine/timeline/EventKeyframe.h"
#include "engine/timeline/PropertyKeyframe.h"
#include "scenefile/QFInnerActionFrame.h"
#include "scenefile/TextureKeyframe.h"

namespace glim {
namespace {

using Key = std::unique_ptr<Keyframe>;

// Channels that a property does not need stay 0: a visible frame is stored as {1, 0, 0}.
Key propertyKey(NodeProperty property, float a, float b = 0, float c = 0) {
    return std::make_unique<PropertyKeyframe>(property, PropertyKeyframe::Channels{a, b, c});
}

// The coordinates lie directly in the frame, whereas a color has an object of its own under
// "Color".
Key pointKey(NodeProperty property, LayoutJson frame) {
    const Vec2 point = frame.asPoint();
    return propertyKey(property, point.x, point.y);
}

Key colorKey(LayoutJson frame) {
    const Color3 color = frame.color("Color");
    return propertyKey(NodeProperty::Color, color.r, color.g, color.b);
}

Key textureKey(LayoutJson frame) {
    const LayoutJson file = frame["TextureFile"];
    if (file.text("Type") != "Normal") return std::make_unique<TextureKeyframe>(file.text("Plist"));
    const std::string path = service<FileSystem>().fullPath(file.text("Path"));
    // If no full path is found, the name is kept as it was written, so the key can still look for
    // a sprite frame of that name.
    return std::make_unique<TextureKeyframe>(path.empty() ? file.text("Path") : path);
}

Key innerActionKey(LayoutJson frame) {
    using Type = QFInnerActionFrame::Type;
    const std::string_view type = frame.text("InnerActionType");
    return std::make_unique<QFInnerActionFrame>(QFInnerActionFrame::Order{
        .type = type == "LoopAction"     ? Type::Loop
                : type == "NoLoopAction" ? Type::Once
                                         : Type::SingleFrame,
        .animation = std::string(frame.text("CurrentAniamtionName", QFInnerActionFrame::kWholeTimeline)),
        .singleFrameIndex = frame.integer("SingleFrameIndex"),
    });
}

Key readValue(std::string_view property, LayoutJson frame) {
    if (property == "Position") return pointKey(NodeProperty::Position, frame);
    if (property == "Scale") return pointKey(NodeProperty::Scale, frame);
    if (property == "RotationSkew") return pointKey(NodeProperty::RotationSkew, frame);
    if (property == "AnchorPoint") return pointKey(NodeProperty::AnchorPoint, frame);
    if (property == "CColor") return colorKey(frame);
    if (property == "Alpha") return propertyKey(NodeProperty::Opacity, frame.channel("Value"));
    // A frame without a "Value" counts as visible.
    if (property == "VisibleForFrame") return propertyKey(NodeProperty::Visibility, frame.flag("Value", true));
    if (property == "ZOrder") return propertyKey(NodeProperty::ZOrder, static_cast<float>(frame.integer("Value")));
    if (property == "FrameEvent") return std::make_unique<EventKeyframe>(frame.text("Value"));
    if (property == "FileData") return textureKey(frame);
    if (property == "ActionValue") return innerActionKey(frame);
    return nullptr;
}

KeyTiming readTiming(LayoutJson frame) {
    KeyTiming timing{frame.integer("FrameIndex"), frame.flag("Tween", true)};
    if (!frame.has("EasingData")) return timing;

    // The number from the file is cast without translation, so the values of Ease must keep the
    // numbering that the files use.
    timing.ease = static_cast<Ease>(LayoutJson(frame["EasingData"]).integer("Type"));
    for (const LayoutJson point : frame["Points"]) {
        timing.easeParameters.push_back(point.number("X"));
        timing.easeParameters.push_back(point.number("Y"));
    }
    return timing;
}

}  // namespace

Track readTrack(LayoutJson json) {
    Track track(json.integer("ActionTag"));
    const std::string_view property = json.text("Property");
    for (const LayoutJson frame : json["Frames"]) {
        Key key = readValue(property, frame);
        // The property is the same for all frames, so if the first gives no key, none will, and
        // the track stays empty.
        if (!key) break;
        key->setTiming(readTiming(frame));
        track.add(std::move(key));
    }
    return track;
}

}  // namespace glim
