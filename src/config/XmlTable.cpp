/*
 * Reads XML tables into rows of named texts and converts a value when it is asked for. `parse`
 * adds a row for each usable child of `XML_TABLE`, and `queryAttribute` finds it by key. The
 * conversions start from `convertToString`, so they treat an absent attribute like an empty one.
 */
#include "config/XmlTable.h"

#include <tinyxml2.h>

#include <cctype>
#include <cstdlib>

#include "bridge/Strings.h"
#include "engine/core/Service.h"
#include "engine/io/FileSystem.h"

namespace glim {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The decimal number that the text begins with, after its blanks: a sign, digits with or without a point, and an
/// exponent; 0 when there is none. Hexadecimal, "inf" and "nan" are not numbers here.
double leadingDecimal(std::string_view text) {
    const auto digitsFrom = [text](size_t at) {
        while (at < text.size() && isDigit(text[at])) ++at;
        return at;
    };
    const auto signFrom = [text](size_t at) {
        return at < text.size() && (text[at] == '+' || text[at] == '-') ? at + 1 : at;
    };

    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    const size_t whole = signFrom(start);
    size_t end = digitsFrom(whole);
    bool hasDigits = end > whole;
    if (end < text.size() && text[end] == '.') {
        const size_t fraction = digitsFrom(end + 1);
        hasDigits = hasDigits || fraction > end + 1;
        end = fraction;
    }
    // A lone sign or point ends here, while ".5" and "5." both count as numbers.
    if (!hasDigits) return 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        const size_t exponent = signFrom(end + 1);
        // An "e" without digits is left out: "2e-3" gives 0.002, but "2e" gives 2.
        if (digitsFrom(exponent) > exponent) end = digitsFrom(exponent);
    }
    // `strtod` needs a terminated string, hence the copy. Cutting it at `end` keeps `strtod` from
    // reading more than was checked: "0x10" becomes "0".
    return std::strtod(std::string(text.substr(start, end - start)).c_str(), nullptr);
}

}  // namespace

std::string XmlTableAttributes::convertToString(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

int XmlTableAttributes::convertToInt(std::string_view name) const {
    return QFUtils::parseInt(convertToString(name));
}

float XmlTableAttributes::convertToFloat(std::string_view name) const {
    return static_cast<float>(leadingDecimal(convertToString(name)));
}

bool XmlTableAttributes::convertToBool(std::string_view name) const {
    return convertToInt(name) != 0 || convertToString(name) == "true";
}

void XmlTable::parse(const std::string& fileName) {
    const auto text = service<FileSystem>().read(fileName);
    // A file that cannot be read leaves the rows as they are.
    if (!text) return;

    tinyxml2::XMLDocument document;
    document.Parse(text->data(), text->size());
    const tinyxml2::XMLElement* table = document.FirstChildElement("XML_TABLE");
    if (!table) return;

    for (const auto* element = table->FirstChildElement(); element; element = element->NextSiblingElement()) {
        const tinyxml2::XMLAttribute* first = element->FirstAttribute();
        if (!first) continue;
        XmlTableAttributes row;
        for (const auto* attribute = first; attribute; attribute = attribute->Next()) {
            row.values.try_emplace(attribute->Name(), attribute->Value());
        }
        // The key is the value of the first attribute, whatever its name, so the order of
        // attributes matters. The first row with a key wins, also over rows of files parsed later.
        m_attributes.try_emplace(first->Value(), std::move(row));
    }
}

// Null means that there is no such row. The pointer leads into the table and must not outlive it.
const XmlTableAttributes* XmlTable::queryAttribute(std::string_view key) const {
    const auto found = m_attributes.find(key);
    return found == m_attributes.end() ? nullptr : &found->second;
}

}  // namespace glim
