#pragma once

#include <map>
#include <string>
#include <string_view>

namespace glim {

/// One row of an `XmlTable`. An attribute that the row lacks reads as empty, 0 or false.
struct XmlTableAttributes {
    std::map<std::string, std::string, std::less<>> values;

    std::string convertToString(std::string_view name) const;
    /// The number that the value begins with.
    int convertToInt(std::string_view name) const;
    float convertToFloat(std::string_view name) const;
    /// True for "true" and for any number but 0.
    bool convertToBool(std::string_view name) const;
};

/// The children of a file's "XML_TABLE" element, each keyed by the value of its first attribute.
class XmlTable {
public:
    using Rows = std::map<std::string, XmlTableAttributes, std::less<>>;

    /// Adds the file's rows; the first row under a key wins. A missing or malformed file adds none.
    void parse(const std::string& fileName);
    const Rows* queryAttributes() const { return &m_attributes; }
    /// Null when the table has no such key.
    const XmlTableAttributes* queryAttribute(std::string_view key) const;

private:
    Rows m_attributes;
};

}  // namespace glim
