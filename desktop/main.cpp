/*
 * Turns the command line into an exit status. After parsing, `run` picks the request, and `play`
 * checks the folders, starts the engine and the sound, launches the application and stays in the
 * main loop until that returns. Trouble with the pack, the data folder, the engine or the launch
 * ends the program with a line on standard error, whereas missing sound or a read-only data folder
 * only brings a warning.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "MainLoop.h"
#include "Options.h"
#include "QuietLibraries.h"
#include "SystemTime.h"
#include "UserFolders.h"
#include "app/Launch.h"
#include "bridge/Product.h"
#include "engine/audio/Audio.h"
#include "engine/core/Service.h"
#include "engine/io/FileSystem.h"

namespace glim {
namespace {

// Differs from `EXIT_FAILURE`, so that a script can tell a wrong command line from a game that
// failed to start.
constexpr int kExitMisuse = 2;
/// A file by which a pack is told from any other folder.
constexpr const char* kPackWitness = "/fonts/latin.ttf";

void tell(const std::string& news) {
    fmt::print(stderr, "glimmerdale: {}\n", news);
}

int fail(const std::string& reason, int status = EXIT_FAILURE) {
    tell(reason);
    return status;
}

/// An installed program has its pack beside it; any other uses the one that was built with it.
std::string defaultPack() {
    std::error_code error;
    const auto installed =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / GLIMMERDALE_INSTALLED_PACK;
    // When the link cannot be read, `error` is set and the path fixed at build time is used.
    return !error && FileSystem::isFolder(installed) ? installed.string() : GLIMMERDALE_PACK;
}

EngineOptions engineOptionsFor(const Options& options) {
    const SystemTime time = SystemTime::now();
    return {
        .window = {.title = product::kName,
                   .width = options.width,
                   .height = options.height,
                   .fullscreen = options.fullscreen},
        .resourceFolder = options.resourceFolder.value_or(defaultPack()),
        .writableFolder = options.dataFolder.value_or(userDataFolder()),
        .seed = std::random_device()(),
        .wallMilliseconds = time.milliseconds,
        .utcOffsetSeconds = time.utcOffsetSeconds,
    };
}

std::unique_ptr<Engine> startEngine(const EngineOptions& options, std::string& error) {
    // Lives until the function returns, so the whole start is silenced. The reason for a failure
    // travels in `error`, as anything printed here would be lost.
    const QuietLibraries quiet;
    return Engine::start(options, error);
}

bool openSoundDevice() {
    const QuietLibraries quiet;
    return service<Audio>().openDevice();
}

int play(const EngineOptions& options) {
    // The witness begins with a slash, so the folder may be given without one at its end.
    if (::access((options.resourceFolder + kPackWitness).c_str(), R_OK) != 0)
        return fail(fmt::format("no resource pack in '{}'; name one with --resources", options.resourceFolder));
    if (!FileSystem::createFolder(options.writableFolder))
        return fail(fmt::format("cannot save in '{}'; name another folder with --data", options.writableFolder));

    std::string error;
    const auto engine = startEngine(options, error);
    if (!engine) return fail(error);
    // The warning is printed only after `openSoundDevice` has returned and standard error works
    // again.
    if (!openSoundDevice()) tell("no sound device, playing silently");
    if (::access(options.writableFolder.c_str(), W_OK) != 0)
        tell(fmt::format("'{}' is read-only, so new progress will not be kept", options.writableFolder));

    // Declared after `engine`, so it is destroyed before the engine that it was given.
    MainLoop loop(*engine);
    if (!engine->launch(createApplication())) return fail("the game could not start");
    loop.run();
    return EXIT_SUCCESS;
}

int run(const Options& options) {
    switch (options.request) {
        case Options::Request::Play: return play(engineOptionsFor(options));
        case Options::Request::Mistake: return fail(options.mistake + "; try --help", kExitMisuse);
        case Options::Request::Help: fmt::print("{}", Options::usage()); break;
        case Options::Request::Version: fmt::print("{} {}\n", product::kName, product::kVersion); break;
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace glim

int main(int argc, char** argv) {
    // The two pointers are taken as a range from which the vector of strings is built, leaving out
    // the program's name.
    return glim::run(glim::Options::parse({argv + 1, argv + argc}));
}
