/*
 * Reads a particle recipe from a property list over the defaults of ParticleRecipe. For each key,
 * the type of the field picks the convert overload that checks and stores the value. A bad value
 * only notes its key and reading goes on, so the last bad key is the one logged, and a recipe with
 * any is not returned.
 */
#include "engine/particles/ParticleRecipe.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/Plist.h"

namespace glim {
namespace {

// Bounds both the burst and the capacity, for which memory is reserved up front.
constexpr int kMaxCapacity = 10000;

// Each of these converts a value of the list, and says whether it had the right form.

bool convert(const Value& value, float& number) {
    number = value.asFloat();
    return (value.getType() == Value::Type::Int || value.getType() == Value::Type::Real) && std::isfinite(number);
}

bool convert(const Value& value, int& count) {
    float number = 0;
    count = value.asInt();
    return convert(value, number) && count >= 0 && count <= kMaxCapacity;
}

bool convert(const Value& value, bool& flag) {
    flag = value.asBool();
    return value.getType() == Value::Type::Bool;
}

bool convert(const Value& value, ParticleRecipe::Range& range) {
    const ValueVector& ends = value.asVector();
    // A pair gives both ends, and a lone 5 gives 5 to 5. A list of another length fails below, as
    // it is no number.
    if (ends.size() == 2) return convert(ends[0], range.low) && convert(ends[1], range.high);
    return convert(value, range.low) && convert(value, range.high);
}

bool convert(const Value& value, ParticleSpace& space) {
    const std::string name = value.asString();
    if (name == "parent") space = ParticleSpace::Parent;
    if (name == "emitter") space = ParticleSpace::Emitter;
    // Relies on the field starting as World: an unknown name leaves it so, and then fails the
    // comparison.
    return space != ParticleSpace::World || name == "world";
}

bool convert(const Value& value, Color4F& color) {
    constexpr std::string_view kFullForm = "#rrggbbaa";
    std::string text = value.asString();
    // Seven characters, as in "#ff8040", become nine and opaque. Other short forms still miss the
    // length and are refused.
    if (text.size() < kFullForm.size()) text += "ff";
    if (text.size() != kFullForm.size() || text[0] != '#') return false;

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so it must have reached the end.
    // Eight digits just fit 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return false;
    const auto channel = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    color = toFloats({channel(24), channel(16), channel(8), channel(0)});
    return true;
}

template <class T>
bool convert(const Value& value, std::vector<T>& list) {
    // A lone value replaces the default's first entry, so the list must come in with one. A real
    // list drops the defaults, and an empty one is refused to keep the curves and tints from being
    // empty.
    if (value.getType() != Value::Type::Vector) return convert(value, list.front());
    list.clear();
    for (const Value& element : value.asVector()) {
        if (!convert(element, list.emplace_back())) return false;
    }
    return !list.empty();
}

}  // namespace

std::optional<ParticleRecipe> ParticleRecipe::load(const std::string& file) {
    const auto entries = loadPlist(file);
    if (!entries) return std::nullopt;

    std::string_view badKey;
    const auto read = [&](std::string_view key, auto& field) {
        const Value& value = valueAt(*entries, key);
        // A missing key is null and keeps the default.
        if (!value.isNull() && !convert(value, field)) badKey = key;
    };

    ParticleRecipe recipe;
    const std::string picture = valueAt(*entries, "texture").asString();
    if (picture.empty()) badKey = "texture";
    // The picture is sought beside the list: "fx/fire.plist" with "spark.png" gives
    // "fx/spark.png". Without a slash, npos + 1 wraps to 0 and the folder is empty.
    recipe.texture = file.substr(0, file.rfind('/') + 1) + picture;
    read("additive", recipe.additive);
    read("space", recipe.space);
    read("duration", recipe.duration);
    read("burst", recipe.burst);
    read("rate", recipe.rate);
    read("capacity", recipe.capacity);
    read("life", recipe.life);
    read("x", recipe.x);
    read("y", recipe.y);
    read("direction", recipe.direction);
    read("radius", recipe.radius);
    read("speed", recipe.speed);
    read("gravityX", recipe.gravity.x);
    read("gravityY", recipe.gravity.y);
    read("drag", recipe.drag);
    read("orbit", recipe.orbit);
    read("sway", recipe.sway);
    read("swayRate", recipe.swayRate);
    read("size", recipe.size);
    read("sizeCurve", recipe.sizeCurve);
    read("rotation", recipe.rotation);
    read("spin", recipe.spin);
    read("tints", recipe.tints);
    read("colorCurve", recipe.colorCurve);
    // Ages are divided by the life. Both ends are tested because nothing makes low the smaller.
    if (recipe.life.low <= 0 || recipe.life.high <= 0) badKey = "life";

    if (badKey.empty()) return recipe;
    reportMissing(file, fmt::format("bad value for \"{}\"", badKey));
    return std::nullopt;
}

}  // namespace glim
