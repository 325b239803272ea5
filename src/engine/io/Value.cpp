/*
 * Converts a node to whichever type the caller asks for. Numeric reads meet in asDouble(), which
 * asInt() then narrows and asBool() compares with zero unless the node is text. Container reads
 * return references, with shared empty objects standing in on a mismatch, so lookups can be
 * chained without checks.
 */
#include "engine/io/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace glim {
namespace {

// Accessors hand these out by reference, so they must outlive the call. With no entry "a",
// value["a"]["b"] passes through kNull and kNoEntries and ends at kNull again.
const Value kNull;
const ValueVector kNoElements;
const ValueMap kNoEntries;

}  // namespace

bool Value::asBool() const {
    // Text is judged by its spelling, not its number: "0" is false, yet "0.0" is true.
    if (const auto* text = std::get_if<std::string>(&m_data)) return !text->empty() && *text != "0" && *text != "false";
    return asDouble() != 0;
}

int Value::asInt() const {
    using Limits = std::numeric_limits<int>;
    const double number = asDouble();
    // NaN is caught first because clamp would let it through, and its conversion to int is
    // undefined. 3e9 becomes 2147483647 and -2.7 becomes -2.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

double Value::asDouble() const {
    switch (getType()) {
        case Type::Bool: return std::get<bool>(m_data) ? 1 : 0;
        case Type::Int: return std::get<int>(m_data);
        case Type::Real: return std::get<double>(m_data);
        // Reads the number at the front and ignores the rest: "12px" gives 12, "abc" gives 0.
        case Type::String: return std::strtod(std::get<std::string>(m_data).c_str(), nullptr);
        default: return 0;
    }
}

std::string Value::asString() const {
    switch (getType()) {
        case Type::Bool: return asBool() ? "true" : "false";
        case Type::Int: return std::to_string(asInt());
        case Type::Real: return fmt::format("{}", asDouble());
        case Type::String: return std::get<std::string>(m_data);
        default: return "";
    }
}

const ValueVector& Value::asVector() const {
    const auto* elements = std::get_if<ValueVector>(&m_data);
    return elements ? *elements : kNoElements;
}

const ValueMap& Value::asMap() const {
    const auto* entries = std::get_if<ValueMap>(&m_data);
    return entries ? *entries : kNoEntries;
}

const Value& Value::operator[](std::string_view key) const {
    return valueAt(asMap(), key);
}

bool Value::operator==(const Value& other) const {
    return m_data == other.m_data;
}

const Value& valueAt(const ValueMap& map, std::string_view key) {
    const auto entry = map.find(key);
    return entry == map.end() ? kNull : entry->second;
}

}  // namespace glim
