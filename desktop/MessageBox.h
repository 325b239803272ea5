#pragma once

#include <string>
#include <vector>

namespace glim {

struct MessageBox {
    /// The answer when the box was closed without a button.
    static constexpr int kDismissed = -1;

    std::string title;
    std::string text;
    std::vector<std::string> buttons;
};

}  // namespace glim
