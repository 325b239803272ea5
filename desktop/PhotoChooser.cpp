/*
 * Runs an installed file-picking program as a child process with its standard output on a pipe,
 * and collects the chosen path without blocking. The constructor spawns the child, repeated calls
 * of `poll` drain the pipe and reap it, and the destructor kills and reaps a child that is still
 * running. `m_process` is 0 whenever there is no child to wait for.
 */
#include "PhotoChooser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <vector>

namespace glim {
namespace {

using Command = std::vector<std::string>;

std::vector<Command> knownChoosers(const std::string& folder) {
    const std::string pictures = "*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG";
    return {
        {"zenity", "--file-selection", "--filename=" + folder, "--file-filter=" + pictures},
        {"kdialog", "--getopenfilename", folder, pictures},
    };
}

/// 0 when the program is not installed.
pid_t spawn(Command command, int output) {
    std::vector<char*> arguments;
    // The pointers lead into the strings of `command`, the function's own copy, which outlives the
    // spawn call.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    ::posix_spawn_file_actions_init(&files);
    ::posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    pid_t process = 0;
    const int error = ::posix_spawnp(&process, arguments.front(), &files, nullptr, arguments.data(), environ);
    ::posix_spawn_file_actions_destroy(&files);
    return error == 0 ? process : 0;
}

}  // namespace

PhotoChooser::PhotoChooser(const std::string& startFolder) {
    int ends[2];
    // Non-blocking, so that `readOutput` returns as soon as the pipe is empty instead of stalling
    // the game.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
    m_pipe = ends[0];
    for (const Command& chooser : knownChoosers(startFolder))
        if (m_process == 0) m_process = spawn(chooser, ends[1]);
    ::close(ends[1]);
}

PhotoChooser::~PhotoChooser() {
    if (m_process != 0) {
        ::kill(m_process, SIGKILL);
        ::waitpid(m_process, nullptr, 0);
    }
    if (m_pipe >= 0) ::close(m_pipe);
}

std::optional<std::string> PhotoChooser::poll() {
    // Reached when no chooser could be started, and also by each call after the result was
    // delivered.
    if (m_process == 0) return "";
    int status = 0;
    const pid_t ended = ::waitpid(m_process, &status, WNOHANG);
    // Reading after the wait matters: what a finished child wrote is in the pipe by then, so this
    // last read gets it.
    readOutput();
    if (ended == 0) return std::nullopt;

    m_process = 0;
    if (ended < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return "";
    if (m_output.ends_with('\n')) m_output.pop_back();
    return m_output;
}

void PhotoChooser::readOutput() {
    std::array<char, 1024> buffer{};
    for (ssize_t count = 0; (count = ::read(m_pipe, buffer.data(), buffer.size())) > 0;)
        m_output.append(buffer.data(), static_cast<size_t>(count));
}

}  // namespace glim
