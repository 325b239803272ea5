#pragma once

#include <optional>
#include <string>
#include <vector>

namespace glim {

/// What the command line asks for.
struct Options {
    enum class Request { Play, Help, Version, Mistake };

    static Options parse(const std::vector<std::string>& arguments);
    static const char* usage();

    Request request = Request::Play;
    /// What was wrong with the command line, in one line.
    std::string mistake;

    bool fullscreen = false;
    int width = 1363;
    int height = 768;
    std::optional<std::string> resourceFolder;
    std::optional<std::string> dataFolder;
};

}  // namespace glim
