#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glim {

/// No real layout comes near this depth, and the stack can bear it.
inline constexpr int kDeepestLayoutNode = 100;

/// The layout files that lead to a nested one, outermost first. It keeps a file from being nested in itself.
class NestingChain {
public:
    NestingChain with(std::string_view file) const;
    /// False, and a log line, for a file that is on the chain already, however its name is spelt.
    bool admits(std::string_view file) const;

private:
    std::vector<std::string> m_paths;
};

}  // namespace glim
