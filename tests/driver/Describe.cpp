/*
 * Writes nodes, recorded happenings and setting values as JSON through a Reply. The node overload
 * gives the same basic fields for any node and adds more when the node turns out to be a skeleton
 * or a model. The value overload calls itself for nested maps. Each overload writes one complete
 * value, so a caller can use it as an array element or after a key.
 */
#include "driver/Describe.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/text/Label.h"
#include "framework/QFSkeletonAnimation.h"
#include "game/model/Model.h"
#include "support/Player.h"

namespace glim {
namespace {

/// The node's class, without its namespaces.
std::string kindOf(const Node& node) {
    // typeid gives the class of the actual object and not just Node. The demangled name is
    // allocated with malloc, so it has to be released with free.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    std::string name = demangled.get();
    // Template arguments go first, since they may contain colons themselves:
    // "glim::Box<glim::Node>" becomes "glim::Box" and then "Box". A name without a colon stays
    // whole, because npos + 1 is 0.
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

void describeSkeleton(Reply& reply, QFSkeletonAnimation& skeleton) {
    reply.field("file", skeleton.getSkeletonData().file);
    reply.field("skin", skeleton.getSkinName());
    // Only the animation on track 0 is reported.
    reply.field("animation", skeleton.getAnimationName(0));
    reply.value("bones");
    reply.object([&] {
        for (const auto& bone : skeleton.getSkeletonData().bones) {
            // Positions are in world coordinates, like the box of the node, so a script can
            // compare the two directly.
            const Vec2 point = skeleton.getBoneWorldPosition(bone.name);
            reply.numbers(bone.name, {point.x, point.y});
        }
    });
}

}  // namespace

void describe(Reply& reply, Node& node) {
    // Null for a node that has no QFBase; such a node is reported as enabled below.
    QFBase* base = QFBase::convertToQFBase(&node);
    const auto* label = dynamic_cast<Label*>(&node);
    const Rect box = node.getWorldBoundingBox();
    reply.object([&] {
        reply.field("name", node.getName());
        reply.field("kind", kindOf(node));
        reply.field("image", Player::imageOf(node));
        // A node that is not a label still gets a "text" field, left empty, so readers can rely on
        // the field being there.
        reply.field("text", label ? label->getString() : "");
        reply.numbers("box", {box.x, box.y, box.width, box.height});
        reply.field("shown", node.isShown());
        reply.field("opacity", node.getDisplayedOpacity());
        reply.field("enabled", !base || base->isEnabled());
        // These fields appear only for nodes of the matching class, so their absence tells a
        // reader that the node is something else.
        if (auto* skeleton = dynamic_cast<QFSkeletonAnimation*>(&node)) describeSkeleton(reply, *skeleton);
        if (const auto* model = dynamic_cast<Model*>(&node)) reply.field("model", model->m_modelName);
    });
}

// No field names the kind; the key after "t" shows it: "log", "missing", "play" or "action".
void describe(Reply& reply, const Happening& happening) {
    reply.object([&] {
        reply.field("t", happening.time);
        switch (happening.kind) {
            case Happening::Kind::Log: reply.field("log", happening.text); break;
            case Happening::Kind::Missing: reply.field("missing", happening.text); break;
            case Happening::Kind::Sound:
                reply.field("play", happening.text);
                reply.field("volume", happening.volume);
                reply.field("loop", happening.loop);
                break;
            case Happening::Kind::Action:
                reply.field("action", happening.action);
                reply.field("data", happening.text);
                // Left out when the action carried no argument, which keeps that case apart from
                // an argument of 0.
                if (happening.arg) reply.field("arg", *happening.arg);
                break;
        }
    });
}

void describe(Reply& reply, const Value& value) {
    switch (value.getType()) {
        case Value::Type::Bool: return reply.value(value.asBool());
        case Value::Type::Int: return reply.value(value.asInt());
        case Value::Type::Real: return reply.value(value.asDouble());
        // Maps become objects, to any depth: a map "a" holding "b" = 1 is written as
        // {"a":{"b":1}}.
        case Value::Type::Map:
            return reply.object([&] {
                for (const auto& [key, entry] : value.asMap()) {
                    reply.value(key);
                    describe(reply, entry);
                }
            });
        // Types without a case of their own are written as whatever string asString gives.
        default: return reply.value(value.asString());
    }
}

}  // namespace glim
