// Writing a file beyond the process's file-size limit without being ended by the signal for it.
#pragma once

#include <csignal>

namespace kit {

// While it lives, a write beyond the process's file-size limit fails with its error instead of
// raising SIGXFSZ, whose default action ends the program with the window's results on screen; the
// former disposition of the signal comes back when it goes. A signal's disposition belongs to the
// whole process: hold one on the GUI thread only, around the write, and never on two threads at once.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored()
    {
#ifdef SIGXFSZ
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        kept_ = sigaction(SIGXFSZ, &ignore, &former_) == 0;
#endif
    }
    ~FileSizeSignalIgnored()
    {
#ifdef SIGXFSZ
        if (kept_) sigaction(SIGXFSZ, &former_, nullptr);
#endif
    }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
#ifdef SIGXFSZ
    struct sigaction former_ {};
    bool kept_ = false;
#endif
};

}  // namespace kit
