#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace glim {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// A node of a property list, or a stored setting. Reading never fails: numbers, booleans and texts convert into each
/// other, and anything else reads as zero or empty.
class Value {
public:
    enum class Type { Null, Bool, Int, Real, String, Vector, Map };

    Value() = default;
    Value(bool value) : m_data(value) {}
    Value(int value) : m_data(value) {}
    Value(double value) : m_data(value) {}
    Value(const char* value) : m_data(std::string(value)) {}
    Value(std::string_view value) : m_data(std::string(value)) {}
    Value(std::string value) : m_data(std::move(value)) {}
    Value(ValueVector value) : m_data(std::move(value)) {}
    Value(ValueMap value) : m_data(std::move(value)) {}

    Type getType() const { return static_cast<Type>(m_data.index()); }
    bool isNull() const { return getType() == Type::Null; }

    bool asBool() const;
    /// Truncates, and saturates at the ends of the range.
    int asInt() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    std::string asString() const;
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;

    /// The entry of a map; a null value when there is none.
    const Value& operator[](std::string_view key) const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, int, double, std::string, ValueVector, ValueMap> m_data;
};

/// The entry under `key`; a null value when there is none.
const Value& valueAt(const ValueMap& map, std::string_view key);

}  // namespace glim
