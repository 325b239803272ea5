/*
 * Turns the command line into an Options value, reading from left to right. Plain settings add up,
 * while a request for help or the version, or a mistake, ends the parsing at once and returns a
 * fresh value with only that request. Nothing is printed here; the caller acts on the result.
 */
#include "Options.h"

#include <fmt/core.h>

#include <charconv>

namespace glim {
namespace {

constexpr int kShortestSide = 120;
constexpr int kLongestSide = 8192;

// The number must fill the whole text, so "800px" fails, as does one too large for an int. `side`
// may have been written even when this returns false.
bool readSide(std::string_view text, int& side) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, side);
    return error == std::errc() && stop == end && side >= kShortestSide && side <= kLongestSide;
}

bool readSize(std::string_view text, Options& options) {
    // Splits at the first 'x'. "800x600x2" fails because "600x2" is not a number to its end.
    const size_t cross = text.find('x');
    return cross != std::string_view::npos && readSide(text.substr(0, cross), options.width) &&
           readSide(text.substr(cross + 1), options.height);
}

// Starts from defaults, so settings read before the request or mistake are dropped, a half-read
// size included.
Options only(Options::Request request, std::string mistake = "") {
    Options options;
    options.request = request;
    options.mistake = std::move(mistake);
    return options;
}

}  // namespace

Options Options::parse(const std::vector<std::string>& arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--help" || option == "-h") return only(Request::Help);
        if (option == "--version") return only(Request::Version);
        if (option == "--fullscreen") {
            options.fullscreen = true;
            continue;
        }

        if (option != "--size" && option != "--resources" && option != "--data")
            return only(Request::Mistake, fmt::format("unknown option '{}'", option));
        // Steps on to the value. The end is tested first, so that a missing value is not read. Any
        // other non-empty word counts as the value: "--data --help" names a folder "--help".
        if (++i == arguments.size() || arguments[i].empty())
            return only(Request::Mistake, fmt::format("{} needs a value", option));

        const std::string& value = arguments[i];
        // A repeated option overwrites the earlier value, so the last one counts.
        if (option == "--resources") options.resourceFolder = value;
        if (option == "--data") options.dataFolder = value;
        if (option == "--size" && !readSize(value, options))
            return only(Request::Mistake, fmt::format("--size needs WxH with sides from {} to {}, not '{}'",
                                                      kShortestSide, kLongestSide, value));
    }
    return options;
}

const char* Options::usage() {
    return R"(Usage: glimmerdale [OPTION]...
Play with Princess Yonna in Glimmerdale.

  --fullscreen     fill the screen
  --size WxH       the size of the window, in pixels (default: 1363x768)
  --resources DIR  the resource pack (default: the one built with the game)
  --data DIR       where progress and photos are kept (default: $XDG_DATA_HOME/glimmerdale)
  --help           show this text
  --version        show the version

The mouse and the touch screen are your fingers. Escape goes back.
)";
}

}  // namespace glim
