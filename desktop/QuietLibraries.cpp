/*
 * Points the standard error descriptor at /dev/null on construction and back at a saved duplicate
 * on destruction, so nested objects must end in reverse order of creation.
 */
#include "QuietLibraries.h"

#include <fcntl.h>
#include <unistd.h>

namespace glim {

QuietLibraries::QuietLibraries() : m_errorStream(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1)) {
    const int nowhere = m_errorStream < 0 ? -1 : ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
}

QuietLibraries::~QuietLibraries() {
    if (m_errorStream < 0) return;
    ::dup2(m_errorStream, STDERR_FILENO);
    ::close(m_errorStream);
}

}  // namespace glim
