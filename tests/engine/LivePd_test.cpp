// Tests against a real pd process. They wait on wall time because they measure a real process;
// each suite name starts with LivePd so that `ctest -R LivePd` picks them out (or -E to leave them out).
#include "engine/ChildProcess.hpp"
#include "engine/PdRunner.hpp"
#include "support/LivePd.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <netinet/in.h>
#include <optional>
#include <sched.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zm {

namespace {

using Clock = std::chrono::steady_clock;

bool pdInstalled() {
    return std::system("command -v pd >/dev/null 2>&1") == 0;
}

std::string patchPath() {
    return std::string(ZM_BUNDLE_DIR) + "/zellMorvo_/audio/zellmorvo.pd";
}

PdRunnerConfig silentConfig(std::vector<std::string>* console) {
    PdRunnerConfig config;
    config.patchPath = patchPath();
    config.sound = false;
    config.console = [console](const std::string& line) { console->push_back(line); };
    return config;
}

/// Updates the runner with the real frame time, about every 5 ms, until `done` or the timeout.
bool pumpUntil(PdRunner& runner, const std::function<bool()>& done, double timeoutSeconds) {
    auto last = Clock::now();
    const auto deadline = last + std::chrono::duration<double>(timeoutSeconds);
    while (!done()) {
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const auto now = Clock::now();
        runner.update(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    return true;
}

/// Beats the runner counts over `seconds` of wall time.
int beatsOver(PdRunner& runner, double seconds) {
    int beats = 0;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    pumpUntil(
        runner,
        [&] {
            beats += runner.getBangs();
            runner.clearBangs();
            return Clock::now() >= end;
        },
        seconds + 1.0);
    return beats;
}

/// The most beats one update reported while pumping for `seconds`; `beats` gets the sum.
int mostBeatsInAnUpdate(PdRunner& runner, double seconds, int& beats) {
    int most = 0;
    beats = 0;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    pumpUntil(
        runner,
        [&] {
            most = std::max(most, runner.getBangs());
            beats += runner.getBangs();
            runner.clearBangs();
            return Clock::now() >= end;
        },
        seconds + 1.0);
    return most;
}

/// The arguments on process `pid`'s command line, as every user of the machine can read them.
std::vector<std::string> commandLine(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    std::vector<std::string> args;
    for (std::string arg; std::getline(file, arg, '\0');) {
        args.push_back(arg);
    }
    return args;
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) {
        out.push_back(word);
    }
    return out;
}

/// The game's port, as pd's command line gives it to the patch (the word after the link's receiver).
std::uint16_t gamePortOf(pid_t pd) {
    const std::vector<std::string> args = commandLine(pd);
    const auto send = std::find(args.begin(), args.end(), "-send");
    const std::vector<std::string> link = send + 1 < args.end() ? words(*(send + 1)) : std::vector<std::string>();
    return link.size() >= 2 ? static_cast<std::uint16_t>(std::stoi(link[1])) : 0;
}

/// The bound UDP sockets of this network namespace: each row of the system's table, split into fields
/// (the local address and port in hex second, the inode tenth).
std::vector<std::vector<std::string>> udpSockets() {
    std::ifstream table("/proc/self/net/udp");
    std::string line;
    std::getline(table, line); // the heading
    std::vector<std::vector<std::string>> rows;
    while (std::getline(table, line)) {
        if (std::vector<std::string> fields = words(line); fields.size() > 9) {
            rows.push_back(std::move(fields));
        }
    }
    return rows;
}

/// True once process `pid` holds a bound UDP socket.
bool hasUdpSocket(pid_t pid) {
    const auto sockets = udpSockets();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        for (const std::vector<std::string>& socket : sockets) {
            if (target == "socket:[" + socket[9] + "]") {
                return true;
            }
        }
    }
    return false;
}

/// A UDP socket of another program, bound to `address` on a port the system picks.
class OtherSocket {
public:
    explicit OtherSocket(const char* address) : fd_(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
        const sockaddr_in local = at(address, 0);
        bound_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0;
    }
    ~OtherSocket() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    OtherSocket(const OtherSocket&) = delete;
    OtherSocket& operator=(const OtherSocket&) = delete;

    bool bound() const { return bound_; }
    void sendTo(const char* address, std::uint16_t port, const std::string& data) const {
        const sockaddr_in to = at(address, port);
        ::sendto(fd_, data.data(), data.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
    /// A datagram waiting for this socket, if any.
    std::optional<std::string> receive() const {
        char buffer[2048];
        const ssize_t size = ::recv(fd_, buffer, sizeof buffer, 0);
        return size >= 0 ? std::optional<std::string>(std::string(buffer, static_cast<std::size_t>(size)))
                         : std::nullopt;
    }

private:
    static sockaddr_in at(const char* address, std::uint16_t port) {
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_port = htons(port);
        ::inet_pton(AF_INET, address, &where.sin_addr);
        return where;
    }

    int fd_;
    bool bound_ = false;
};

/// True when a process of another user (nobody) can open `path` for reading. Only root can ask.
bool anotherUserCanRead(const std::string& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        _exit(dropped && ::open(path.c_str(), O_RDONLY) >= 0 ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

constexpr int cannotIsolate = 77;
constexpr const char* otherAddress = "10.213.7.1";

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    return static_cast<bool>(out.flush());
}

/// Enters a user and network namespace of its own, with the loopback device up and also carrying
/// otherAddress. Call in a child process with one thread.
bool isolate() {
    const std::string uid = std::to_string(::geteuid());
    const std::string gid = std::to_string(::getegid());
    return ::unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0 && writeFile("/proc/self/setgroups", "deny") &&
           writeFile("/proc/self/uid_map", "0 " + uid + " 1") && writeFile("/proc/self/gid_map", "0 " + gid + " 1") &&
           std::system((std::string("ip link set lo up && ip addr add ") + otherAddress + "/32 dev lo").c_str()) == 0;
}

/// The UDP ports bound in this process's network namespace.
std::vector<std::uint16_t> boundUdpPorts() {
    std::vector<std::uint16_t> ports;
    for (const std::vector<std::string>& socket : udpSockets()) {
        const std::string& local = socket[1];
        ports.push_back(static_cast<std::uint16_t>(std::stoi(local.substr(local.find(':') + 1), nullptr, 16)));
    }
    return ports;
}

int failed(int code, const char* what) {
    std::fprintf(stderr, "%s\n", what);
    return code;
}

/// Runs in an isolated child: the game and pd, then datagrams that would stop the beat, from otherAddress
/// and from a local program that is not the game, to every port pd holds, and bangs from otherAddress to
/// the game. Returns 0 when the beat went on untouched; otherwise says on stderr what failed.
int attackFromAnotherAddress() {
    if (!isolate()) {
        return cannotIsolate;
    }
    std::vector<std::string> console;
    PdRunner runner(silentConfig(&console));
    if (!pumpUntil(
            runner, [&] { return runner.patchConnected(); }, 10.0)) {
        return failed(1, "pd never answered");
    }
    runner.send("fromOF", {"levelStart", 1});
    runner.send("fromOF", {"bpm", 240});
    if (beatsOver(runner, 0.5) < 1) {
        return failed(2, "no beat before the attack");
    }
    const std::uint16_t gamePort = gamePortOf(runner.childPid());
    const std::vector<std::uint16_t> ports = boundUdpPorts();
    const OtherSocket outsider(otherAddress);
    const OtherSocket neighbour("127.0.0.1");
    if (!outsider.bound() || !neighbour.bound()) {
        return failed(3, "cannot bind the attackers");
    }
    for (const std::uint16_t port : ports) {
        for (const OtherSocket* sender : {&outsider, &neighbour}) {
            for (const char* to : {otherAddress, "127.0.0.1"}) {
                sender->sendTo(to, port, "fromOF levelStop;\n");
                sender->sendTo(to, port, "fromOF bpm 0;\n");
            }
        }
    }
    int beats = 0;
    const auto end = Clock::now() + std::chrono::seconds(1);
    pumpUntil(
        runner,
        [&] {
            outsider.sendTo("127.0.0.1", gamePort, "bang;\n");
            beats += runner.getBangs();
            runner.clearBangs();
            return Clock::now() >= end;
        },
        2.0);
    if (beats < 2) {
        return failed(4, "a datagram from outside the game stopped the beat");
    }
    if (beats > 7) {
        return failed(5, "bangs from outside reached the game");
    }
    return 0;
}

bool processGone(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) {
        return true;
    }
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

} // namespace

class LivePdRunner : public ::testing::Test {
protected:
    void SetUp() override {
        if (!pdInstalled()) {
            GTEST_SKIP() << "pd is not installed";
        }
    }
    std::vector<std::string> console;
};

TEST_F(LivePdRunner, BeatsFollowTheTempoAndStop) {
    PdRunner runner(silentConfig(&console));
    ASSERT_TRUE(pumpUntil(
        runner, [&] { return runner.patchConnected(); }, 10.0))
        << testing::PrintToString(console);
    runner.send("fromOF", {"bpm", 0});
    runner.send("fromOF", {"levelStart", 1});
    runner.send("fromOF", {"bpm", 175});
    const int beats = beatsOver(runner, 2.0);
    // 175 a minute is 5.8 beats in two seconds; a loaded machine may be late by a beat or two.
    EXPECT_GE(beats, 4);
    EXPECT_LE(beats, 8);

    runner.send("fromOF", {"bpm", 0});
    beatsOver(runner, 0.1); // a beat may already be on its way
    EXPECT_EQ(beatsOver(runner, 1.0), 0);
    EXPECT_TRUE(console.empty()) << console.front();
}

TEST_F(LivePdRunner, KillingTheChildBringsTheFallbackClock) {
    PdRunner runner(silentConfig(&console));
    ASSERT_TRUE(pumpUntil(
        runner, [&] { return runner.patchConnected(); }, 10.0));
    runner.send("fromOF", {"bpm", 175});
    ASSERT_GT(runner.childPid(), 0);
    ::kill(runner.childPid(), SIGKILL);
    ASSERT_TRUE(pumpUntil(
        runner, [&] { return runner.onFallbackClock(); }, 5.0));
    ASSERT_EQ(console.size(), 1u);
    EXPECT_NE(console[0].find("pd was ended by signal 9"), std::string::npos) << console[0];
    EXPECT_EQ(runner.childPid(), 0);

    runner.clearBangs();
    int beats = 0;
    for (int frame = 0; frame < 120; ++frame) {
        runner.update(1.0 / 60.0);
        beats += runner.getBangs();
        runner.clearBangs();
    }
    EXPECT_GE(beats, 5) << "the clock goes on at the tempo last sent";
    EXPECT_LE(beats, 6);
    EXPECT_EQ(console.size(), 1u) << "one line, not one per frame";
}

TEST_F(LivePdRunner, FixedStepTakesItsBeatsFromGameTime) {
    PdRunnerConfig config = silentConfig(&console);
    config.fixedStep = true;
    PdRunner runner(std::move(config));
    ASSERT_TRUE(pumpUntil(
        runner, [&] { return runner.patchConnected(); }, 10.0));
    runner.clearBangs();
    runner.send("fromOF", {"bpm", 175});
    int beats = 0;
    for (int frame = 0; frame < 120; ++frame) { // two seconds of game time, as fast as the loop runs
        runner.update(1.0 / 60.0);
        beats += runner.getBangs();
        runner.clearBangs();
    }
    EXPECT_EQ(beats, 6);
    EXPECT_TRUE(runner.patchConnected()) << "pd still plays the sound";
}

TEST_F(LivePdRunner, MessagesSentBeforeTheHandshakeArrive) {
    PdRunner runner(silentConfig(&console));
    runner.send("fromOF", {"bpm", 175}); // queued until the patch says hello
    ASSERT_TRUE(pumpUntil(
        runner, [&] { return runner.patchConnected(); }, 10.0));
    EXPECT_GE(beatsOver(runner, 1.0), 1);
}

// However the game ends, no pd of its own is left: the game process here is a forked helper.
TEST_F(LivePdRunner, NoPdOutlivesTheGame) {
    enum class End { Destroyed, ExitWithoutCleanup, Terminated, Killed, KilledWhileIgnoringTerm };
    // Orphans of the helper come to this process, so that it can see them end.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    for (const End end :
         {End::Destroyed, End::ExitWithoutCleanup, End::Terminated, End::Killed, End::KilledWhileIgnoringTerm}) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t game = ::fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            ::close(pipeFds[0]);
            if (end == End::KilledWhileIgnoringTerm) {
                ::signal(SIGTERM, SIG_IGN); // a game may ignore it; its pd must not inherit that
            }
            auto runner = std::make_unique<PdRunner>(silentConfig(&console));
            pid_t pd = pumpUntil(
                           *runner, [&] { return runner->patchConnected(); }, 10.0)
                           ? runner->childPid()
                           : 0;
            [[maybe_unused]] const ssize_t written = ::write(pipeFds[1], &pd, sizeof pd);
            switch (end) {
            case End::Destroyed:
                runner.reset();
                _exit(0);
            case End::ExitWithoutCleanup:
                _exit(0);
            case End::Terminated:
                ::raise(SIGTERM);
                break;
            case End::Killed:
            case End::KilledWhileIgnoringTerm:
                ::raise(SIGKILL);
                break;
            }
            _exit(1);
        }
        ::close(pipeFds[1]);
        pid_t pd = 0;
        ASSERT_EQ(::read(pipeFds[0], &pd, sizeof pd), static_cast<ssize_t>(sizeof pd));
        ::close(pipeFds[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(game, &status, 0), game);
        ASSERT_GT(pd, 0) << "the helper's pd never answered";
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!processGone(pd) && Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(processGone(pd)) << "pd " << pd << " outlived the game (case " << static_cast<int>(end) << ")";
    }
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
}

// A local program reads pd's command line, as any user can, and says hello with every word of it before
// pd does: the game must still end up talking to pd, and never to that program.
TEST_F(LivePdRunner, AProcessThatReadsPdsCommandLineCannotTakeTheLinkOver) {
    PdRunner runner(silentConfig(&console));
    ASSERT_GT(runner.childPid(), 0);
    const std::vector<std::string> args = commandLine(runner.childPid());
    const std::uint16_t gamePort = gamePortOf(runner.childPid());
    ASSERT_NE(gamePort, 0);
    OtherSocket hijacker("127.0.0.1");
    ASSERT_TRUE(hijacker.bound());
    std::vector<std::string> tokenFiles;
    for (const std::string& arg : args) {
        for (const std::string& word : words(arg)) {
            hijacker.sendTo("127.0.0.1", gamePort, "hello " + word + ";\n");
            if (word.find("zellmorvo-pd-") != std::string::npos) {
                tokenFiles.push_back(word);
            }
        }
    }
    for (const std::string& file : tokenFiles) {
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0) << file;
        EXPECT_EQ(info.st_mode & 077, 0u) << file << " is open to other users";
        if (::geteuid() == 0) {
            EXPECT_FALSE(anotherUserCanRead(file)) << file;
        }
    }

    runner.send("fromOF", {"bpm", 240});
    ASSERT_TRUE(pumpUntil(
        runner, [&] { return runner.patchConnected(); }, 10.0))
        << testing::PrintToString(console);
    EXPECT_GE(beatsOver(runner, 1.0), 2) << "pd drives the beat";
    EXPECT_EQ(hijacker.receive(), std::nullopt) << "the game talks to the hijacker";
    for (const std::string& file : tokenFiles) {
        EXPECT_FALSE(std::filesystem::exists(file)) << "the token file outlives the handshake: " << file;
    }
    EXPECT_TRUE(console.empty()) << console.front();
}

// Junk fills the game's socket before pd can say hello; the session must come up all the same.
TEST_F(LivePdRunner, AFloodOfJunkBeforeTheHelloStillGivesAWorkingSession) {
    PdRunner runner(silentConfig(&console));
    ASSERT_GT(runner.childPid(), 0);
    const std::uint16_t gamePort = gamePortOf(runner.childPid());
    ASSERT_NE(gamePort, 0);
    OtherSocket flood("127.0.0.1");
    ASSERT_TRUE(flood.bound());
    const std::string junk[] = {std::string(1000, 'x'), "hello t0;\n", "bang;\n", std::string(1000, ';')};
    for (int i = 0; i < 400; ++i) {
        flood.sendTo("127.0.0.1", gamePort, junk[i % 4]);
    }
    // The game is busy starting up: no update runs until pd is up and has made its sockets.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!hasUdpSocket(runner.childPid()) && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(hasUdpSocket(runner.childPid()));
    runner.send("fromOF", {"bpm", 240});
    ASSERT_TRUE(pumpUntil(
        runner, [&] { return runner.patchConnected(); }, 10.0))
        << testing::PrintToString(console);
    EXPECT_GE(beatsOver(runner, 1.0), 2);
    EXPECT_TRUE(console.empty()) << console.front();
}

// A tempo of a billion reaches pd as the fastest playable tempo, and no update reports more than a few beats.
TEST_F(LivePdRunner, ARunawayTempoCannotStormTheGameWithBeats) {
    PdRunner runner(silentConfig(&console));
    ASSERT_TRUE(pumpUntil(
        runner, [&] { return runner.patchConnected(); }, 10.0));
    runner.send("fromOF", {"levelStart", 1});
    runner.send("fromOF", {"bpm", 1.0e9});
    int beats = 0;
    EXPECT_LE(mostBeatsInAnUpdate(runner, 1.0, beats), PdRunner::maxBeatsPerUpdate);
    // 600 a minute is 10 beats a second; a loaded machine may be late by a beat or two.
    EXPECT_GE(beats, 6);
    EXPECT_LE(beats, 13);
}

// In a network namespace of its own, the loopback device also carries 10.213.7.1: a datagram from there
// comes from outside 127.0.0.1, as one from another host would. It must reach neither the patch nor the game.
TEST(LivePdExposure, ADatagramFromAnotherAddressNeverReachesThePatch) {
    if (!pdInstalled() || !test::installed("ip")) {
        GTEST_SKIP() << "pd or ip is not installed";
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        _exit(attackFromAnotherAddress());
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == cannotIsolate) {
        GTEST_SKIP() << "no network namespace here";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's line above";
}

TEST(LivePdChildProcess, AMissingProgramIsReportedAtStart) {
    ChildProcess child("/nonexistent/pd", {}, false);
    EXPECT_FALSE(child.started());
    EXPECT_NE(child.error().find("No such file"), std::string::npos) << child.error();
    EXPECT_EQ(child.pid(), 0);
}

TEST(LivePdChildProcess, AnEndedChildIsReapedWithItsStatus) {
    ChildProcess child("sh", {"-c", "exit 3"}, false);
    ASSERT_TRUE(child.started());
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (child.running() && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(child.exitDescription(), "exited with status 3");
    EXPECT_EQ(child.pid(), 0);
}

} // namespace zm
