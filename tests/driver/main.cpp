// glimmerdale-drive: plays the game from a script on standard input. See docs/driver.md.
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "driver/Commands.h"
#include "engine/io/Json.h"

namespace glim {
namespace {

// Splits at the first separator only, so "key=a=b" gives "key" and "a=b", and a value may contain
// the sign itself.
std::pair<std::string, std::string> splitAt(char separator, const std::string& text) {
    const auto at = text.find(separator);
    if (at == std::string::npos) throw std::invalid_argument("no '" + std::string(1, separator) + "' in " + text);
    return {text.substr(0, at), text.substr(at + 1)};
}

/// A JSON boolean, number or string. A shell may have eaten a string's quotes, so any other text is one too.
Value parseSetting(const std::string& text) {
    const JsonDocument document = JsonDocument::parse(text);
    const Json json = document.root();
    if (json.isBool()) return json.asBool();
    if (!json.isNumber()) return std::string(json.asString(text));
    // A number stays an integer only if it is written as one: "5" gives an int, while "5.0" and
    // "5e0" give a double.
    const bool isWhole = text.find_first_of(".eE") == std::string::npos;
    return isWhole ? Value(json.asInt()) : Value(json.asDouble());
}

DateTime parseTime(const std::string& text) {
    DateTime t;
    // NOLINTNEXTLINE(cert-err34-c): the count of fields is checked, and any numbers make some date.
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second) != 6) {
        throw std::invalid_argument("not a time: " + text);
    }
    return t;
}

// Parse errors from the helpers and unknown names both leave as std::invalid_argument, which main
// turns into a message and exit status 2. Paths are made absolute here, against the folder the
// driver was started in.
void applyOption(PlayerOptions& options, const std::string& name, const std::string& value) {
    if (name == "--home") {
        options.harness.home = std::filesystem::absolute(value);
    } else if (name == "--resources") {
        options.harness.resources = std::filesystem::absolute(value);
    } else if (name == "--size") {
        const auto [width, height] = splitAt('x', value);
        // Both halves must be whole integers: "800x600x" splits into "800" and "600x", and the
        // second is rejected.
        options.harness.size = {parseNumber<int>(width), parseNumber<int>(height)};
    } else if (name == "--seed") {
        options.harness.seed = parseNumber<std::uint64_t>(value);
    } else if (name == "--time") {
        options.harness.time = parseTime(value);
    } else if (name == "--set") {
        const auto [key, json] = splitAt('=', value);
        // Giving the same key again replaces the earlier value.
        options.settings[key] = parseSetting(json);
    } else if (name == "--reply") {
        const auto [action, text] = splitAt('=', value);
        options.replies[parseNumber<int>(action)] = text;
    } else {
        throw std::invalid_argument("no such option: " + name);
    }
}

}  // namespace
}  // namespace glim

int main(int argc, char** argv) {
    glim::PlayerOptions options;
    try {
        // argc counts the program's name, so complete pairs make it odd: `--seed 7` gives 3. The
        // check also keeps argv[i + 1] in the loop below from reaching past the last argument.
        if (argc % 2 == 0) throw std::invalid_argument("every option takes one value");
        for (int i = 1; i < argc; i += 2) glim::applyOption(options, argv[i], argv[i + 1]);
    } catch (const std::invalid_argument& error) {
        std::cerr << "glimmerdale-drive: " << error.what() << '\n';
        return 2;
    }

    glim::Player player(options);
    for (std::string line; std::getline(std::cin, line);) {
        // Blank lines get no reply, so a script that matches replies to its lines must not count
        // them. The carriage return is included for files with Windows line ends.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // Flushed after each reply, because a program at the other end of a pipe may wait for it
        // before it sends the next command.
        std::cout << glim::runCommand(player, line) << '\n' << std::flush;
    }
}
