/*
 * Converts between XML property lists and `ValueMap`, with tinyxml2 handling the XML. Reading
 * recurses through `readValue`, `readDictionary` and `readArray`; one bad element at any depth
 * makes the whole list fail, so a caller never gets half of one. Printing mirrors this with
 * `printValue` and `printDictionary`. `loadPlist` and `savePlist` add the file access through
 * `FileSystem`.
 */
#include "engine/io/Plist.h"

#include <tinyxml2.h>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/FileSystem.h"

namespace glim {
namespace {

using tinyxml2::XMLElement;

std::string textOf(const XMLElement& element) {
    // `GetText` gives null for an element without text, such as an empty string.
    return element.GetText() ? element.GetText() : "";
}

// Accepts null, so a missing child can be passed straight in.
bool isNamed(const XMLElement* element, std::string_view name) {
    return element && element->Name() == name;
}

// The XML parser bounds the depth of a document, and with it this recursion.
std::optional<Value> readValue(const XMLElement& element);

std::optional<ValueMap> readDictionary(const XMLElement& element) {
    ValueMap entries;
    // Keys and values are siblings in turn, so the loop steps by two. With the children key,
    // integer, key, the last key has no content and the dictionary fails.
    for (const XMLElement* key = element.FirstChildElement(); key;) {
        const XMLElement* content = key->NextSiblingElement();
        auto value = isNamed(key, "key") && content ? readValue(*content) : std::nullopt;
        if (!value) return std::nullopt;
        // A repeated key keeps its last value.
        entries[textOf(*key)] = std::move(*value);
        key = content->NextSiblingElement();
    }
    return entries;
}

std::optional<ValueVector> readArray(const XMLElement& element) {
    ValueVector elements;
    for (const XMLElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        auto value = readValue(*child);
        if (!value) return std::nullopt;
        elements.push_back(std::move(*value));
    }
    return elements;
}

std::optional<Value> readValue(const XMLElement& element) {
    const std::string_view tag = element.Name();
    if (tag == "dict") return readDictionary(element);
    if (tag == "array") return readArray(element);
    if (tag == "true" || tag == "false") return Value(tag == "true");
    // Data and dates stay as their text, undecoded, and would be written back as strings.
    if (tag == "string" || tag == "data" || tag == "date") return Value(textOf(element));

    double number = 0;
    // What is left must hold a number; an integer element without one fails the whole list.
    if (element.QueryDoubleText(&number) != tinyxml2::XML_SUCCESS) return std::nullopt;
    if (tag == "integer") return Value(Value(number).asInt());
    if (tag == "real") return Value(number);
    return std::nullopt;
}

void printText(tinyxml2::XMLPrinter& printer, const char* tag, const std::string& text) {
    // The parser drops a text of nothing but blanks unless it is marked as character data.
    const bool blank = !text.empty() && text.find_first_not_of(" \t\r\n") == std::string::npos;
    printer.OpenElement(tag);
    printer.PushText(text.c_str(), blank);
    printer.CloseElement();
}

void printValue(tinyxml2::XMLPrinter& printer, const Value& value);

void printDictionary(tinyxml2::XMLPrinter& printer, const ValueMap& entries) {
    printer.OpenElement("dict");
    for (const auto& [key, value] : entries) {
        // Skips the key as well, because a key without a value would make `readDictionary` reject
        // the whole file.
        if (value.isNull()) continue;
        printText(printer, "key", key);
        printValue(printer, value);
    }
    printer.CloseElement();
}

void printValue(tinyxml2::XMLPrinter& printer, const Value& value) {
    switch (value.getType()) {
        // Prints nothing, so an array of 1, null, 2 reads back as 1, 2.
        case Value::Type::Null: break;
        case Value::Type::Int: printText(printer, "integer", value.asString()); break;
        case Value::Type::Real: printText(printer, "real", value.asString()); break;
        case Value::Type::String: printText(printer, "string", value.asString()); break;
        case Value::Type::Map: printDictionary(printer, value.asMap()); break;
        case Value::Type::Bool:
            printer.OpenElement(value.asBool() ? "true" : "false");
            printer.CloseElement();
            break;
        case Value::Type::Vector:
            printer.OpenElement("array");
            for (const Value& element : value.asVector()) printValue(printer, element);
            printer.CloseElement();
            break;
    }
}

}  // namespace

std::optional<ValueMap> parsePlist(std::string_view text) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
    const XMLElement* root = document.RootElement();
    // Only a dictionary is accepted at the top, not an array or a single value.
    if (!isNamed(root, "plist") || !isNamed(root->FirstChildElement(), "dict")) return std::nullopt;
    return readDictionary(*root->FirstChildElement());
}

std::string formatPlist(const ValueMap& root) {
    tinyxml2::XMLPrinter printer;
    printer.PushDeclaration(R"(xml version="1.0" encoding="UTF-8")");
    printer.OpenElement("plist");
    printer.PushAttribute("version", "1.0");
    printDictionary(printer, root);
    printer.CloseElement();
    // The buffer belongs to `printer`, so the text is copied into the returned string before it
    // goes.
    return printer.CStr();
}

std::optional<ValueMap> loadPlist(std::string_view name) {
    const auto text = service<FileSystem>().read(name);
    auto root = text ? parsePlist(*text) : std::nullopt;
    if (!root) reportMissing(name, text ? "not a property list" : "no such file");
    return root;
}

bool savePlist(const ValueMap& root, const std::string& path) {
    // The list is formatted in full before the file is touched, and `write` then replaces the old
    // one in one step.
    return service<FileSystem>().write(path, formatPlist(root));
}

}  // namespace glim
