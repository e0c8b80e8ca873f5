#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace zm {

/// A helper program run as a child process that never outlives the game: the destructor ends it, and it
/// is started with PR_SET_PDEATHSIG so that the system ends it too when the game dies by a signal or a
/// crash. The death signal is tied to the thread that starts the child: start it from the main thread.
class ChildProcess {
public:
    /// Starts `program` (searched on PATH when it has no '/') with `args`. Its standard input is
    /// /dev/null, and so are its outputs unless `showOutput`. On failure started() is false and error()
    /// says what failed (a missing program is reported here, not later).
    ChildProcess(const std::string& program, const std::vector<std::string>& args, bool showOutput);
    /// Ends the child as terminate() does.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    const std::string& error() const { return error_; }
    /// The child's process id while it has not been reaped; 0 otherwise.
    pid_t pid() const { return running_ ? pid_ : 0; }

    /// Checks without blocking whether the child still runs; once it has ended, it is reaped and
    /// exitDescription() says how it ended.
    bool running();
    const std::string& exitDescription() const { return exitDescription_; }

    /// Ends the child: SIGTERM, then SIGKILL when it has not ended within `graceSeconds`; reaps it.
    void terminate(double graceSeconds = 1.0);

private:
    void reaped(int status);

    pid_t pid_ = 0;
    bool running_ = false;
    std::string error_;
    std::string exitDescription_;
};

} // namespace zm
