#include "engine/PdRunner.hpp"

#include <cstdio>
#include <filesystem>
#include <random>

namespace zm {

namespace {

// The patch's side of the handshake and its beat.
constexpr std::string_view linkReceiver = "zm_link";
constexpr std::string_view helloSelector = "hello";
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

} // namespace

PdRunner::PdRunner(PdRunnerConfig config) : config_(std::move(config)) {
    if (config_.startPatch) {
        start();
    }
}

PdRunner::~PdRunner() = default;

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
    token_ = randomToken();
    // -nrt: no real-time scheduling, so pd starts no watchdog process of its own that could outlive us.
    std::vector<std::string> args = {"-nogui", "-noprefs", "-nrt", "-nomidi", "-stderr"};
    if (config_.sound) {
        args.push_back("-noadc");
    } else {
        args.push_back("-nosound");
    }
    args.insert(args.end(), {"-send", std::string(linkReceiver) + " " + std::to_string(socket_->port()) + " " + token_,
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
    std::string datagram = encodeFudi(receiver, list);
    if (state_ == State::Connected) {
        socket_->send(datagram);
    } else if (pending_.size() < maxPending) {
        pending_.push_back(std::move(datagram));
    }
}

void PdRunner::update(double seconds) {
    patchBangs_ = 0;
    if (state_ != State::Fallback) {
        watchChild();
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
    addBangs(clockKeepsTime ? clockBeats : patchBangs_);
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
    while (state_ != State::Fallback) {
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
            for (const std::string& queued : pending_) {
                socket_->send(queued);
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
