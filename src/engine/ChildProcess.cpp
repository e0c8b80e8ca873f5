/*
 * Starts a program with fork and exec, learns at once whether the exec worked, and later ends and
 * reaps it. The constructor waits on a pipe for the child's errno. After that, running_ means that
 * pid_ still names an unreaped child, and each signal is sent only while it is set. running() and
 * terminate() both collect the exit status, and reaped() turns it into text.
 */
#include "engine/ChildProcess.hpp"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zm {

namespace {

// Runs in the forked child: only async-signal-safe calls until exec.
[[noreturn]] void execChild(pid_t parent, const char* program, char* const argv[], bool showOutput, int errorPipe) {
    // An ignored or blocked signal would survive exec and let the death signal pass unheeded.
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGPIPE, SIG_DFL);
    // The parent may die between the fork and prctl, and then no death signal would come; a
    // changed parent id reveals that case.
    if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || ::getppid() != parent) {
        _exit(127); // the game is already gone
    }
    const int null = ::open("/dev/null", O_RDWR);
    if (null >= 0) {
        ::dup2(null, STDIN_FILENO);
        if (!showOutput) {
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
        }
    }
    ::execvp(program, argv);
    // Saved first, as write may change errno.
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(errorPipe, &error, sizeof error);
    _exit(127);
}

void sleepBriefly() {
    const timespec pause{0, 5'000'000};
    ::nanosleep(&pause, nullptr);
}

} // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args, bool showOutput) {
    // Built before the fork, since allocating memory in the child is not async-signal-safe. argv
    // points into these strings, so words must not change once argv is filled.
    std::vector<std::string> words;
    words.push_back(program);
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    int errorPipe[2];
    if (::pipe2(errorPipe, O_CLOEXEC) != 0) {
        error_ = std::string("cannot start ") + program + ": pipe: " + std::strerror(errno);
        return;
    }
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        error_ = std::string("cannot start ") + program + ": fork: " + std::strerror(errno);
        ::close(errorPipe[0]);
        ::close(errorPipe[1]);
        return;
    }
    if (pid == 0) {
        ::close(errorPipe[0]);
        execChild(parent, program.c_str(), argv.data(), showOutput, errorPipe[1]);
    }
    ::close(errorPipe[1]);
    // The pipe closes on a successful exec; otherwise the child reports its errno through it.
    int childError = 0;
    ssize_t got;
    // Blocks until the exec has succeeded (0 bytes) or failed (one int).
    do {
        got = ::read(errorPipe[0], &childError, sizeof childError);
    } while (got < 0 && errno == EINTR);
    ::close(errorPipe[0]);
    pid_ = pid;
    running_ = true;
    if (got == static_cast<ssize_t>(sizeof childError)) {
        error_ = std::string("cannot start ") + program + ": " + std::strerror(childError);
        // With no grace the wait loop is skipped and SIGKILL follows at once. pid_ is cleared only
        // afterwards, because terminate needs it to signal and reap the child.
        terminate(0.0);
        pid_ = 0;
    }
}

ChildProcess::~ChildProcess() {
    terminate();
}

bool ChildProcess::running() {
    if (!running_) {
        return false;
    }
    int status = 0;
    const pid_t result = ::waitpid(pid_, &status, WNOHANG);
    if (result == pid_) {
        reaped(status);
    } else if (result < 0 && errno == ECHILD) {
        // The id may now belong to another process, so clearing running_ keeps terminate from
        // signalling it.
        running_ = false;
        exitDescription_ = "was reaped elsewhere";
    }
    return running_;
}

void ChildProcess::terminate(double graceSeconds) {
    if (!running()) {
        return;
    }
    ::kill(pid_, SIGTERM);
    // Counts 5 ms naps, so the default grace of 1 s is about 200 rounds.
    for (double waited = 0.0; waited < graceSeconds && running(); waited += 0.005) {
        sleepBriefly();
    }
    if (running_) {
        ::kill(pid_, SIGKILL);
        // SIGKILL cannot be caught, so this wait may block; it is retried only when a signal
        // interrupts it.
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        reaped(status);
    }
}

void ChildProcess::reaped(int status) {
    running_ = false;
    if (WIFEXITED(status)) {
        exitDescription_ = "exited with status " + std::to_string(WEXITSTATUS(status));
    } else if (WIFSIGNALED(status)) {
        exitDescription_ = std::string("was ended by signal ") + std::to_string(WTERMSIG(status)) + " (" +
                           ::strsignal(WTERMSIG(status)) + ")";
    } else {
        exitDescription_ = "ended";
    }
}

} // namespace zm
