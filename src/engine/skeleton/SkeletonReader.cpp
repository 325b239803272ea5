#include "engine/skeleton/SkeletonReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "engine/core/Service.h"
#include "engine/io/FileSystem.h"

namespace glim {

std::shared_ptr<SkeletonData> SkeletonReader::load(const std::string& file) {
    const auto text = service<FileSystem>().read(file);
    if (!text) {
        m_error = "the file cannot be read";
        return nullptr;
    }
    auto data = parse(*text);
    // `parse` knows no path, so data made straight from text has an empty `file`.
    if (data) data->file = file;
    return data;
}

std::shared_ptr<SkeletonData> SkeletonReader::parse(std::string_view text) {
    // Clears what an earlier call left behind, so one reader can parse several texts. Attachment
    // ids simply count on from there.
    m_data = {};
    m_error.clear();
    const JsonDocument document = JsonDocument::parse(text);
    const Json root = document.root();
    if (!root.isObject()) fail("not a JSON object");

    for (Json bone : root["bones"]) readBone(bone);
    if (m_data.bones.empty()) fail("no bones");
    for (Json slot : root["slots"]) readSlot(slot);
    for (Json attachments : root["skins"]) {
        Skin& skin = m_data.skins.emplace_back();
        skin.name = attachments.key();
        for (Json attachment : attachments) readAttachment(attachment, skin);
    }
    // Only now that the skins are read are the attachments' names known.
    for (size_t slot = 0; slot < m_data.slots.size(); ++slot) {
        // `readSlot` adds exactly one slot for each JSON entry, even after a failure, so both
        // lists share their indices.
        m_data.slots[slot].setupAttachment = attachmentNamed(slot, root["slots"].at(slot)["attachment"]);
    }
    // Attachment keys are looked up by name too, so animations also have to wait for the skins.
    for (Json animation : root["animations"]) readAnimation(animation);

    // The one place where a noted problem turns into a failed parse.
    if (!m_error.empty()) return nullptr;
    m_data.pages = m_atlas.getPages();
    return std::make_shared<SkeletonData>(std::move(m_data));
}

void SkeletonReader::readBone(Json json) {
    BoneData bone;
    bone.name = json["name"].asString();
    if (bone.name.empty() || m_data.findBone(bone.name)) fail("a bone needs a name of its own", bone.name);
    // The bone itself is not in the list yet, so a parent can only be an earlier bone.
    // `Skeleton::placeBones` relies on that.
    if (!json["parent"].isNull()) bone.parent = boneNamed(json["parent"]);
    bone.setup = readPlacement(json);
    m_data.bones.push_back(std::move(bone));
}

void SkeletonReader::readSlot(Json json) {
    SlotData slot;
    slot.name = json["name"].asString();
    if (slot.name.empty() || m_data.findSlot(slot.name)) fail("a slot needs a name of its own", slot.name);
    slot.bone = boneNamed(json["bone"]);
    // Without a colour the slot keeps its default of 1 in all four channels.
    if (json["color"]) slot.setupColor = readColor(json["color"]);
    slot.additive = json["additive"].asBool();
    m_data.slots.push_back(std::move(slot));
}

void SkeletonReader::readAttachment(Json json, Skin& skin) {
    const size_t slot = slotNamed(json["slot"]);
    const std::string_view name = json["name"].asString();
    // The region may be left out when it has the same name as the attachment.
    const std::string_view regionName = json["region"].asString(name);
    const AtlasRegion* region = m_atlas.findRegion(regionName);
    if (!region) return fail("no such region", regionName);
    if (!m_error.empty()) return;

    // `emplace` keeps an id that the name already has in this slot, so skins that each have a
    // "head" there share one id, and changing the skin changes the picture. The counter moves on
    // either way, which leaves gaps between ids.
    const AttachmentId id = m_data.slots[slot].attachmentIds.emplace(name, m_nextAttachmentId++).first->second;
    // Without a size of its own the picture takes the region's: 100 by 40 pixels at a scale of 0.5
    // become 50 by 20.
    const Vec2 size = readPair(json["size"], {region->pixels.width, region->pixels.height}) * m_scale;
    skin.attachments.emplace(id, Attachment(*region, readPlacement(json), {size.x, size.y}));
}

void SkeletonReader::readAnimation(Json json) {
    Animation animation;
    animation.name = json.key();
    float lastKeyTime = 0;
    for (Json timeline : json["timelines"]) {
        animation.timelines.push_back(readTimeline(timeline));
        // `readTimeline` has already reported times that are not numbers, so they need no second
        // check.
        for (Json key : timeline["keys"]) lastKeyTime = std::max(lastKeyTime, key["time"].asFloat());
    }
    // With keys at 0, 0.5 and 1.2 and no duration given, the animation lasts 1.2 seconds. A given
    // duration wins, even if it is shorter or longer; 0 is allowed.
    animation.duration = readNumber(json["duration"], lastKeyTime);
    if (animation.duration < 0) fail("negative duration", animation.name);
    m_data.animations.push_back(std::move(animation));
}

// Reads the keys of one timeline, leaving the value to `readValue`. `target` is the index of the
// bone or slot, and 0 for kinds that have neither.
template <class Keys, class ReadValue>
Keys SkeletonReader::readKeys(Json timeline, size_t target, ReadValue readValue) {
    Keys property;
    property.target = target;
    float earliest = 0;
    for (Json key : timeline["keys"]) {
        const float time = readNumber(key["time"], 0);
        // Starting from 0, this also refuses a negative first time. Equal times pass: 0, 0.5, 0.5
        // is in order, but 0, 0.5, 0.4 is not.
        if (time < earliest) fail("keys out of order", timeline["property"].asString());
        earliest = time;
        property.keys.push_back({time, readValue(key), readEase(key["ease"])});
    }
    // Finished data therefore has at least one key in each timeline.
    if (property.keys.empty()) fail("a timeline without keys", timeline["property"].asString());
    return property;
}

Animation::Timeline SkeletonReader::readTimeline(Json json) {
    const std::string_view property = json["property"].asString();
    if (property == "rotation") {
        return readKeys<RotationKeys>(json, boneNamed(json["bone"]),
                                      [&](Json key) { return readNumber(key["value"], 0); });
    }
    if (property == "position") {
        return readKeys<PositionKeys>(json, boneNamed(json["bone"]), [&](Json key) {
            // Positions are lengths and follow the scale; rotations and scale factors do not.
            return readPair(key["value"], {0, 0}) * m_scale;
        });
    }
    if (property == "scale") {
        return readKeys<ScaleKeys>(json, boneNamed(json["bone"]), [&](Json key) {
            return readPair(key["value"], {1, 1});
        });
    }
    if (property == "color") {
        return readKeys<ColorKeys>(json, slotNamed(json["slot"]), [&](Json key) { return readColor(key["value"]); });
    }
    if (property == "attachment") {
        // Looked up once, since the slot is both the timeline's target and the place where the
        // keys' attachment names are searched.
        const size_t slot = slotNamed(json["slot"]);
        return readKeys<AttachmentKeys>(json, slot, [&](Json key) { return attachmentNamed(slot, key["value"]); });
    }
    if (property == "order") {
        return readKeys<DrawOrderKeys>(json, 0, [&](Json key) { return readDrawOrder(key["value"]); });
    }
    // An unknown property still has to return some timeline. It is read as events, and the noted
    // failure then discards it.
    if (property != "event") fail("no such property", property);
    return readKeys<EventKeys>(json, 0, [](Json key) {
        SkeletonEvent event{std::string(key["value"].asString()), std::nullopt};
        // An event without text keeps `nullopt`, which differs from one whose text is empty.
        if (key["text"].isString()) event.text = key["text"].asString();
        return event;
    });
}

// A value left out takes the fallback, while one of the wrong type is a failure.
float SkeletonReader::readNumber(Json json, float fallback) {
    if (json && !json.isNumber()) fail("not a number", json.key());
    return json.asFloat(fallback);
}

Vec2 SkeletonReader::readPair(Json json, Vec2 fallback) {
    if (json && json.size() != 2) fail("not a pair", json.key());
    return {readNumber(json.at(0), fallback.x), readNumber(json.at(1), fallback.y)};
}

Color4F SkeletonReader::readColor(Json json) {
    // Unlike a number or a pair, a colour has no fallback as a whole, so `readSlot` asks first
    // whether there is one.
    if (json.size() != 4) fail("not a colour", json.key());
    return {readNumber(json.at(0), 1), readNumber(json.at(1), 1), readNumber(json.at(2), 1), readNumber(json.at(3), 1)};
}

Placement SkeletonReader::readPlacement(Json json) {
    return {readPair(json["position"], {0, 0}) * m_scale, readNumber(json["rotation"], 0),
            readPair(json["scale"], {1, 1})};
}

KeyEase SkeletonReader::readEase(Json json) {
    // Four numbers are the curve's inner points: 0.4, 0, 0.6, 1 gives (0.4, 0) and (0.6, 1). With
    // no ease at all the key falls through to linear.
    if (json.size() == 4) {
        return KeyEase::curve({readNumber(json.at(0), 0), readNumber(json.at(1), 0)},
                              {readNumber(json.at(2), 1), readNumber(json.at(3), 1)});
    }
    if (json.asString() == "hold") return KeyEase::hold();
    if (json && json.asString() != "linear") fail("no such ease", json.asString());
    return {};
}

std::vector<size_t> SkeletonReader::readDrawOrder(Json json) {
    std::vector<size_t> setupOrder(m_data.slots.size());
    std::iota(setupOrder.begin(), setupOrder.end(), 0);
    // A null value brings back the setup order.
    if (json.isNull()) return setupOrder;

    std::vector<size_t> order;
    for (Json name : json) order.push_back(slotNamed(name));
    // Drawing uses these as indices into the slots, one picture each. With three slots, 2 0 1
    // passes, but 2 0 0 and 2 0 do not.
    if (!std::ranges::is_permutation(order, setupOrder)) fail("an order must name each slot once");
    return order;
}

size_t SkeletonReader::boneNamed(Json name) {
    const auto bone = m_data.findBone(name.asString());
    if (!bone) fail("no such bone", name.asString());
    return bone.value_or(0);
}

size_t SkeletonReader::slotNamed(Json name) {
    const auto slot = m_data.findSlot(name.asString());
    if (!slot) fail("no such slot", name.asString());
    return slot.value_or(0);
}

std::optional<AttachmentId> SkeletonReader::attachmentNamed(size_t slot, Json name) {
    if (name.isNull() || !m_error.empty()) return std::nullopt;
    const auto id = m_data.slots[slot].findAttachmentId(name.asString());
    if (!id) fail("no such attachment", name.asString());
    return id;
}

void SkeletonReader::fail(std::string_view problem, std::string_view name) {
    // The first problem is kept, since later ones may merely follow from it. With a name it reads
    // like: no such bone "arm".
    if (m_error.empty()) m_error = name.empty() ? std::string(problem) : fmt::format("{} \"{}\"", problem, name);
}

}  // namespace glim
