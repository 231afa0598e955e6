#pragma once

namespace platform {

// Drops everything written to standard error while it lives. Drivers that probe for hardware print pages of
// complaints about devices that merely are not there.
class QuietTerminal {
public:
    QuietTerminal();
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;
    ~QuietTerminal();

private:
    int terminal;
};

}  // namespace platform
