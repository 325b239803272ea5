/*
 * Runs the built program as a separate process with bad or trivial arguments and checks its exit
 * status and its output. Each run has no display and a fresh data folder, so it depends on neither
 * the desktop nor the saves of whoever runs the tests. The table expects 2 for arguments that
 * cannot be understood and 1 for valid ones that cannot be carried out.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>

#include "support/Folders.h"

namespace glim {
namespace {

using testing::HasSubstr;

struct Outcome {
    int status = 0;
    std::string output;
};

// Standard error is merged into the output, so messages on either stream are seen. A program that
// hangs is ended after 60 seconds, and the status of `timeout` then fails the comparison.
Outcome runWithoutDisplay(const std::string& arguments) {
    const TemporaryFolder home;
    const std::string command = fmt::format(
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR XDG_DATA_HOME='{}' "
        "timeout 60 '{}' {} 2>&1",
        home.path(), GLIMMERDALE_PROGRAM, arguments);
    FILE* pipe = popen(command.c_str(), "r");
    Outcome outcome;
    // The character is kept as an int so that the byte 0xFF is not mistaken for EOF.
    for (int character = 0; (character = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(character);
    const int status = pclose(pipe);
    // pclose gives a wait status, not the exit code itself; the macro extracts the code.
    outcome.status = WEXITSTATUS(status);
    return outcome;
}

TEST(Program, ItSaysInOneLineWhatIsWrong) {
    const TemporaryFolder pack;
    // An empty font file is enough for the folder to pass as a resource pack, which lets the last
    // two cases get as far as saving and the display.
    pack.write("fonts/latin.ttf", "");
    const std::string withPack = "--resources " + pack.path();
    const struct {
        std::string arguments;
        int status;
        const char* mention;
    } table[] = {
        {"--version", 0, "Glimmerdale 1."},
        {"--frobnicate", 2, "--frobnicate"},
        {"--data", 2, "needs a value"},
        {"--size 800", 2, "WxH"},
        {"--size 800x-600", 2, "WxH"},
        {"--size 800x600x", 2, "WxH"},
        {"--resources /dev", 1, "no resource pack"},
        {withPack + " --data /dev/null/saves", 1, "cannot save"},
        {withPack + " --size 800x600 --fullscreen", 1, "display"},
    };
    for (const auto& [arguments, status, mention] : table) {
        const Outcome outcome = runWithoutDisplay(arguments);
        EXPECT_EQ(outcome.status, status) << arguments;
        EXPECT_THAT(outcome.output, HasSubstr(mention));
        // Exactly one line end means one line of output, with no usage text or second error after
        // it.
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

}  // namespace
}  // namespace glim
