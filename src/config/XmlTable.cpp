#include "config/XmlTable.h"

#include <tinyxml2.h>

#include <cstdlib>

#include "bridge/Strings.h"
#include "engine/core/Service.h"
#include "engine/io/FileSystem.h"

namespace glim {

std::string XmlTableAttributes::convertToString(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

int XmlTableAttributes::convertToInt(std::string_view name) const {
    return QFUtils::parseInt(convertToString(name));
}

float XmlTableAttributes::convertToFloat(std::string_view name) const {
    return static_cast<float>(std::strtod(convertToString(name).c_str(), nullptr));
}

bool XmlTableAttributes::convertToBool(std::string_view name) const {
    return convertToInt(name) != 0 || convertToString(name) == "true";
}

void XmlTable::parse(const std::string& fileName) {
    const auto text = service<FileSystem>().read(fileName);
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
        m_attributes.try_emplace(first->Value(), std::move(row));
    }
}

const XmlTableAttributes* XmlTable::queryAttribute(std::string_view key) const {
    const auto found = m_attributes.find(key);
    return found == m_attributes.end() ? nullptr : &found->second;
}

}  // namespace glim
