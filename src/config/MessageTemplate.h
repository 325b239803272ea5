#pragma once

#include <string>

#include "config/ConfigDataTemplate.h"

namespace glim {

/// A table whose rows come from a file is kept like any other.
template <class Row>
using ConfigDataTemplateXml = ConfigDataTemplate<Row>;

/// A message, read from the XML table of the current language.
struct MessageTemplate {
    std::string key;
    std::string text;

    static void InitData();
};

}  // namespace glim
