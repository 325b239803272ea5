/*
 * Fills the message table from an XML file, which is the language's own for Chinese and Korean and
 * a common one for the others.
 */
#include "config/MessageTemplate.h"

#include "config/XmlTable.h"

namespace glim {
namespace {

void fill(ConfigDataTemplateXml<MessageTemplate>& table) {
    const bool hasOwnFile = table.isChinese() || table.language() == "Korean";
    XmlTable file;
    // Korean reads "configXml/MessageTemplate_Korean.xml", French "configXml/MessageTemplate.xml".
    file.parse("configXml/MessageTemplate" + (hasOwnFile ? "_" + table.language() : "") + ".xml");
    for (const auto& [key, row] : *file.queryAttributes()) {
        table.insert({row.convertToString("Key"), row.convertToString("Text")});
    }
}

}  // namespace

void MessageTemplate::InitData() {
    ConfigDataTemplateXml<MessageTemplate>::makeCurrent(fill);
}

}  // namespace glim
