#pragma once

#include "engine/BeatClock.hpp"
#include "engine/ChildProcess.hpp"
#include "engine/LoopbackUdpSocket.hpp"
#include "engine/quibPd.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zm {

/// How the patch runner starts and keeps the beat.
struct PdRunnerConfig {
    std::string patchPath;       ///< the game's patch (a .pd file); its folder holds the abstractions
    std::string program = "pd";  ///< the Pure Data program, searched on PATH
    bool startPatch = true;      ///< false: no pd at all, the internal clock keeps the beat silently
    bool sound = true;           ///< false: pd runs without an audio device (-nosound)
    bool fixedStep = false;      ///< beats come from the internal clock in game time; pd only plays
    bool showOutput = false;     ///< pass pd's own console output through to ours
    double handshakeSeconds = 5; ///< wall time the patch has to say hello before the clock takes over
    double silenceSeconds = 3;   ///< wall time without a beat, beyond two beats, before the clock takes over
    std::function<void(const std::string&)> console; ///< receives each console line; stderr when empty
};

/// Runs the game's patch in a `pd` child process and talks to it over loopback UDP.
///
/// The runner binds 127.0.0.1 on a port the system picks, holds a second one for the patch to listen on
/// (on 127.0.0.1 only; pd shares ports, so it can bind the held one) and writes a random token to a file only this user
/// can read. pd gets the two ports and the file's name, never the token itself. Until the patch has said hello with the
/// token, every update pings the patch's port, so a hello lost to a flood of junk is asked for again; from then on the
/// runner hears only the port the hello came from, and the patch hears only the runner's port. Messages sent before the
/// hello wait in a queue. The patch answers each beat with "bang". When pd is missing, cannot start, does not answer in
/// time, dies or stops beating while a beat is due, one console line says so and a silent internal clock signals the
/// beats at the tempo last sent.
///
/// Each update reads at most maxDatagramsPerUpdate datagrams and reports at most maxBeatsPerUpdate
/// beats, and a tempo beyond BeatClock::maxTempo reaches the patch as that tempo, so no sender can make a
/// frame slow with beats.
class PdRunner final : public quibPd {
public:
    /// Datagrams read from the socket in one update; the rest wait for the next.
    static constexpr int maxDatagramsPerUpdate = 256;
    /// Beats reported by one update; a frame handles one beat in any case.
    static constexpr int maxBeatsPerUpdate = 4;

    /// Starts pd (unless the config says not to). Call from the main thread (see ChildProcess).
    explicit PdRunner(PdRunnerConfig config);
    /// Ends pd and removes the token file.
    ~PdRunner() override;

    void send(std::string_view receiver, const PdList& list) override;
    void update(double seconds) override;

    /// True while pd runs and has answered the handshake.
    bool patchConnected() const { return state_ == State::Connected; }
    /// True once the internal clock signals the beats because pd is absent or gone.
    bool onFallbackClock() const { return state_ == State::Fallback; }
    /// The pd child's process id; 0 when there is none.
    pid_t childPid() const { return child_ ? child_->pid() : 0; }
    const BeatClock& clock() const { return clock_; }

private:
    enum class State { Starting, Connected, Fallback };

    void start();
    std::string writeTokenFile(); ///< the reason it failed, or empty
    void removeTokenFile();
    void askForHello();
    void watchChild();
    void watchBeat();
    void readSocket();
    void handle(const LoopbackUdpSocket::Datagram& datagram);
    void fallBack(const std::string& reason);
    void say(const std::string& line) const;

    PdRunnerConfig config_;
    State state_ = State::Fallback;
    BeatClock clock_;
    std::unique_ptr<LoopbackUdpSocket> socket_;
    std::unique_ptr<LoopbackUdpSocket> patchPortHold_; ///< keeps other programs off the patch's port until hello
    std::unique_ptr<ChildProcess> child_;
    std::string token_;
    std::string tokenFile_;
    std::uint16_t patchPort_ = 0; ///< where the patch listens
    std::vector<std::string> pending_;
    int patchBangs_ = 0;
    std::chrono::steady_clock::time_point startedAt_;
    std::chrono::steady_clock::time_point lastBeatAt_; ///< last beat from the patch, or when one became due
    int updatesSinceBeat_ = 0;
};

} // namespace zm
