#pragma once

namespace glim {

/// Discards whatever is written to the standard error stream while it lives. The system's display and sound libraries
/// complain there, at length, about each device that they try in vain; the player is told the outcome in one line.
class QuietLibraries {
public:
    QuietLibraries();
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;
    ~QuietLibraries();

private:
    int m_errorStream;
};

}  // namespace glim
