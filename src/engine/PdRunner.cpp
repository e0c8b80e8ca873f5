#include "engine/PdRunner.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <unistd.h>

namespace zm {

namespace {

// The patch's side of the handshake and its beat.
constexpr std::string_view linkReceiver = "zm_link";
constexpr std::string_view helloSelector = "hello";
constexpr std::string_view pingSelector = "ping";
constexpr std::string_view beatSelector = "bang";
// Bounds the queue while pd starts; messages beyond it are dropped.
constexpr std::size_t maxPending = 1024;
// A stall of the whole machine (a suspended laptop) is not a silent patch: pd gets some frames to catch up.
constexpr int minSilentUpdates = 30;

std::string randomToken() {
    std::random_device device;
    const unsigned long long value = (static_cast<unsigned long long>(device()) << 32) ^ device();
    char text[24];
    std::snprintf(text, sizeof text, "t%016llx", value);
    return text;
}

// The folder for the token file. pd reads the name as words of a message, so a folder whose name would be
// cut up or read as markup there is not used.
std::string tokenFolder() {
    std::error_code error;
    const std::string folder = std::filesystem::temp_directory_path(error).string();
    const bool plain = !folder.empty() && std::all_of(folder.begin(), folder.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '.' || c == '_' || c == '-';
    });
    return plain ? folder : "/tmp";
}

// The tempo the patch gets is the one the clock keeps: a runaway tempo would flood the game with beats.
PdList withPlayableTempo(const PdList& list) {
    PdList playable = list;
    if (playable.size() > 1 && playable[0].asSymbol() == BeatClock::tempoSelector) {
        playable[1] = BeatClock::playableTempo(playable[1].asFloat());
    }
    return playable;
}

} // namespace

PdRunner::PdRunner(PdRunnerConfig config) : config_(std::move(config)) {
    if (config_.startPatch) {
        start();
    }
}

PdRunner::~PdRunner() {
    child_.reset();
    removeTokenFile();
}

void PdRunner::start() {
    std::error_code error;
    if (!std::filesystem::is_regular_file(config_.patchPath, error)) {
        fallBack("no patch at " + config_.patchPath);
        return;
    }
    socket_ = std::make_unique<LoopbackUdpSocket>();
    if (!socket_->isOpen()) {
        fallBack(socket_->error());
        return;
    }
    // Held until the hello, so that no other program (another game starting beside us) takes it first.
    patchPortHold_ = std::make_unique<LoopbackUdpSocket>();
    if (!patchPortHold_->isOpen() || !patchPortHold_->shareWithLaterBinder()) {
        fallBack(patchPortHold_->error());
        return;
    }
    patchPort_ = patchPortHold_->port();
    if (const std::string failure = writeTokenFile(); !failure.empty()) {
        fallBack(failure);
        return;
    }
    // -nrt: no real-time scheduling, so pd starts no watchdog process of its own that could outlive us.
    std::vector<std::string> args = {"-nogui", "-noprefs", "-nrt", "-nomidi", "-stderr"};
    if (config_.sound) {
        args.push_back("-noadc");
    } else {
        args.push_back("-nosound");
    }
    args.insert(args.end(), {"-send",
                             std::string(linkReceiver) + " " + std::to_string(socket_->port()) + " " +
                                 std::to_string(patchPort_) + " " + tokenFile_,
                             "-open", config_.patchPath});
    child_ = std::make_unique<ChildProcess>(config_.program, args, config_.showOutput);
    if (!child_->started()) {
        const std::string reason = child_->error();
        child_.reset();
        fallBack(reason);
        return;
    }
    state_ = State::Starting;
    startedAt_ = std::chrono::steady_clock::now();
}

// The command line of every process is public: the token goes to pd in a file that only this user can read.
std::string PdRunner::writeTokenFile() {
    token_ = randomToken();
    std::string name = tokenFolder() + "/zellmorvo-pd-XXXXXX";
    const int fd = ::mkstemp(name.data()); // mode 0600
    if (fd < 0) {
        return "cannot create the token file " + name + ": " + std::strerror(errno);
    }
    tokenFile_ = name;
    const std::string line = token_ + "\n";
    const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    const std::string failure = written ? "" : "cannot write the token file " + name + ": " + std::strerror(errno);
    ::close(fd);
    return failure;
}

void PdRunner::removeTokenFile() {
    if (!tokenFile_.empty()) {
        ::unlink(tokenFile_.c_str());
        tokenFile_.clear();
    }
}

void PdRunner::send(std::string_view receiver, const PdList& list) {
    const bool wasRunning = clock_.running();
    clock_.follow(list);
    if (clock_.running() && !wasRunning) {
        lastBeatAt_ = std::chrono::steady_clock::now();
        updatesSinceBeat_ = 0;
    }
    if (state_ == State::Fallback) {
        return;
    }
    std::string datagram = encodeFudi(receiver, withPlayableTempo(list));
    if (state_ == State::Connected) {
        socket_->sendTo(patchPort_, datagram);
    } else if (pending_.size() < maxPending) {
        pending_.push_back(std::move(datagram));
    }
}

void PdRunner::update(double seconds) {
    patchBangs_ = 0;
    if (state_ != State::Fallback) {
        watchChild();
    }
    if (state_ == State::Starting) {
        askForHello();
    }
    if (state_ != State::Fallback) {
        readSocket();
    }
    if (state_ == State::Starting) {
        const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - startedAt_;
        if (waited.count() > config_.handshakeSeconds) {
            fallBack("pd did not answer within " + std::to_string(static_cast<int>(config_.handshakeSeconds)) + " s");
        }
    }
    if (state_ == State::Connected) {
        watchBeat();
    }
    const int clockBeats = clock_.advance(seconds);
    const bool clockKeepsTime = config_.fixedStep || state_ == State::Fallback;
    addBangs(std::min(clockKeepsTime ? clockBeats : patchBangs_, maxBeatsPerUpdate));
}

void PdRunner::askForHello() {
    socket_->sendTo(patchPort_, encodeFudi(linkReceiver, {PdAtom(pingSelector)}));
}

void PdRunner::watchChild() {
    if (!child_->running()) {
        fallBack("pd " + child_->exitDescription());
    }
}

void PdRunner::watchBeat() {
    const auto now = std::chrono::steady_clock::now();
    if (patchBangs_ > 0 || !clock_.running()) {
        lastBeatAt_ = now;
        updatesSinceBeat_ = 0;
        return;
    }
    ++updatesSinceBeat_;
    const std::chrono::duration<double> silent = now - lastBeatAt_;
    const double allowed = config_.silenceSeconds + 2.0 * 60.0 / clock_.tempo(); // a slow tempo is not silence
    if (updatesSinceBeat_ >= minSilentUpdates && silent.count() > allowed) {
        fallBack("pd stopped beating");
    }
}

void PdRunner::readSocket() {
    for (int read = 0; read < maxDatagramsPerUpdate && state_ != State::Fallback; ++read) {
        const auto datagram = socket_->receive();
        if (!datagram) {
            return;
        }
        handle(*datagram);
    }
}

void PdRunner::handle(const LoopbackUdpSocket::Datagram& datagram) {
    for (const PdList& message : decodeFudi(datagram.data)) {
        const std::string& selector = message.front().asSymbol();
        if (state_ == State::Connected && selector == beatSelector) {
            ++patchBangs_;
        } else if (state_ == State::Starting && selector == helloSelector && message.size() == 2 &&
                   message[1].asSymbol() == token_) {
            if (!socket_->connectTo(datagram.fromPort)) {
                fallBack(socket_->error());
                return;
            }
            state_ = State::Connected;
            removeTokenFile();      // pd has read it
            patchPortHold_.reset(); // pd has bound the port: it answered a ping sent there
            for (const std::string& queued : pending_) {
                socket_->sendTo(patchPort_, queued);
            }
            pending_.clear();
        }
    }
}

void PdRunner::fallBack(const std::string& reason) {
    state_ = State::Fallback;
    pending_.clear();
    child_.reset();
    socket_.reset();
    patchPortHold_.reset();
    removeTokenFile();
    say("audio: " + reason + "; a silent clock keeps the beat");
}

void PdRunner::say(const std::string& line) const {
    if (config_.console) {
        config_.console(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

} // namespace zm
