#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace glim {

/// A read-only view of one value of a `JsonDocument`, valid while that lives. Pass it by value.
///
/// Asking for what is not there gives an absent view, and reading a value of another type gives the fallback, so
/// `json["size"]["width"].asFloat(100)` needs no checks. Members keep their order, duplicates included.
class Json {
public:
    class Iterator;

    Json() = default;

    /// False for an absent value. A JSON `null` is present.
    explicit operator bool() const { return m_value != nullptr; }
    /// Absent, or a JSON `null`.
    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    /// Booleans and numbers read as each other; numbers saturate at the ends of the range asked for.
    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    std::string_view asString(std::string_view fallback = "") const;

    /// The first member with this key, whatever its letter case.
    Json operator[](std::string_view key) const;
    /// An element of an array or a member of an object, by position.
    Json at(size_t index) const;
    /// The number of elements or members; 0 for any other value.
    size_t size() const;
    /// The key of a value that was reached as a member of an object.
    std::string_view key() const { return m_key; }

    /// Over the elements of an array or the members of an object.
    Iterator begin() const;
    Iterator end() const;

private:
    friend class JsonDocument;
    explicit Json(const void* value, std::string_view key = {}) : m_value(value), m_key(key) {}

    const void* m_value = nullptr;
    std::string_view m_key;
};

class Json::Iterator {
public:
    Iterator(Json parent, size_t index) : m_parent(parent), m_index(index) {}

    Json operator*() const { return m_parent.at(m_index); }
    Iterator& operator++() {
        ++m_index;
        return *this;
    }
    bool operator==(const Iterator& other) const { return m_index == other.m_index; }

private:
    Json m_parent;
    size_t m_index;
};

/// Owns a parsed JSON text. Any thread may parse and load, and no depth of nesting overflows the stack.
class JsonDocument {
public:
    /// An empty document when the text is not JSON. Logs nothing.
    static JsonDocument parse(std::string_view text);
    /// Reads along the search paths. A missing or malformed file gives an empty document and one log line.
    static JsonDocument load(std::string_view name);

    explicit operator bool() const { return m_root != nullptr; }
    /// Absent for an empty document. Views stay valid when the document is moved or copied.
    Json root() const { return Json(m_root.get()); }

private:
    std::shared_ptr<const void> m_root;
};

}  // namespace glim
