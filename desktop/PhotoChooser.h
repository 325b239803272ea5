#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace glim {

/// The desktop's file chooser, which runs as a program of its own while the game goes on.
class PhotoChooser {
public:
    /// Opens the first chooser that is installed, without a shell.
    explicit PhotoChooser(const std::string& startFolder);
    PhotoChooser(const PhotoChooser&) = delete;
    PhotoChooser& operator=(const PhotoChooser&) = delete;
    /// Closes a chooser that is still open.
    ~PhotoChooser();

    /// Nothing while the user is choosing; then the path, which is empty for a cancel or when there is no chooser.
    std::optional<std::string> poll();

private:
    void readOutput();

    pid_t m_process = 0;
    int m_pipe = -1;
    std::string m_output;
};

}  // namespace glim
