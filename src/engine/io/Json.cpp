/*
 * Gives typed, forgiving reads of a text parsed by RapidJSON. `JsonDocument` owns the tree, and a
 * `Json` is only a pointer into it plus the key it was reached by. The getters check the type
 * before they touch a value, because RapidJSON asserts on a wrong one, so a chain of lookups
 * through absent values ends in the fallback.
 */
#include "engine/io/Json.h"

#include <rapidjson/document.h>
#include <strings.h>

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/FileSystem.h"

namespace glim {
namespace {

// A default RapidJSON value is null, so an absent view answers false to each type question but
// `isNull`.
const rapidjson::Value kAbsent;

const rapidjson::Value& unwrap(const void* value) {
    return value ? *static_cast<const rapidjson::Value*>(value) : kAbsent;
}

std::string_view textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

template <class Number>
Number saturate(double number) {
    using Limits = std::numeric_limits<Number>;
    // Clamped first, because casting an out-of-range double to int is undefined: 3e10 gives
    // 2147483647.
    return static_cast<Number>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
}

}  // namespace

bool Json::isNull() const {
    return unwrap(m_value).IsNull();
}

bool Json::isBool() const {
    return unwrap(m_value).IsBool();
}

bool Json::isNumber() const {
    return unwrap(m_value).IsNumber();
}

bool Json::isString() const {
    return unwrap(m_value).IsString();
}

bool Json::isArray() const {
    return unwrap(m_value).IsArray();
}

bool Json::isObject() const {
    return unwrap(m_value).IsObject();
}

bool Json::asBool(bool fallback) const {
    return asDouble(fallback ? 1 : 0) != 0;
}

int Json::asInt(int fallback) const {
    return saturate<int>(asDouble(fallback));
}

float Json::asFloat(float fallback) const {
    // The fallback bypasses `saturate`, so an infinite one comes back unchanged.
    return isNumber() || isBool() ? saturate<float>(asDouble()) : fallback;
}

double Json::asDouble(double fallback) const {
    if (isBool()) return unwrap(m_value).GetBool() ? 1 : 0;
    return isNumber() ? unwrap(m_value).GetDouble() : fallback;
}

std::string_view Json::asString(std::string_view fallback) const {
    return isString() ? textOf(unwrap(m_value)) : fallback;
}

Json Json::operator[](std::string_view key) const {
    if (!isObject()) return {};
    for (const auto& member : unwrap(m_value).GetObject()) {
        const std::string_view name = textOf(member.name);
        // Lengths are compared first, since `strncasecmp` looks at `key.size()` characters only
        // and would take "sizes" for "size".
        if (name.size() == key.size() && (key.empty() || ::strncasecmp(name.data(), key.data(), key.size()) == 0))
            return Json(&member.value, name);
    }
    return {};
}

Json Json::at(size_t index) const {
    // The size is 0 for anything but an array or an object, so the member access below is reached
    // by objects only.
    if (index >= size()) return {};
    if (isArray()) return Json(unwrap(m_value).Begin() + index);
    const auto member = unwrap(m_value).MemberBegin() + static_cast<std::ptrdiff_t>(index);
    return Json(&member->value, textOf(member->name));
}

size_t Json::size() const {
    if (isArray()) return unwrap(m_value).Size();
    return isObject() ? unwrap(m_value).MemberCount() : 0;
}

Json::Iterator Json::begin() const {
    return {*this, 0};
}

Json::Iterator Json::end() const {
    return {*this, size()};
}

JsonDocument JsonDocument::parse(std::string_view text) {
    const auto parsed = std::make_shared<rapidjson::Document>();
    JsonDocument document;
    // The shared pointer still deletes the whole `Document`, with the allocator that holds its
    // values, although `m_root` has a plainer type.
    if (!text.empty() && !parsed->Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError())
        document.m_root = std::shared_ptr<const rapidjson::Value>(parsed);
    return document;
}

JsonDocument JsonDocument::load(std::string_view name) {
    const auto text = service<FileSystem>().read(name);
    JsonDocument document = text ? parse(*text) : JsonDocument();
    if (!document) reportMissing(name, text ? "not JSON" : "no such file");
    return document;
}

}  // namespace glim
