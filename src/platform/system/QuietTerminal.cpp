/*
 * Swaps standard error for /dev/null through a kept duplicate, which the destructor puts back. If
 * the duplicate cannot be made, nothing is redirected or restored.
 */
#include "platform/system/QuietTerminal.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

QuietTerminal::QuietTerminal() : terminal(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = terminal < 0 ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

QuietTerminal::~QuietTerminal() {
    if (terminal >= 0) {
        dup2(terminal, STDERR_FILENO);
        close(terminal);
    }
}

}  // namespace platform
