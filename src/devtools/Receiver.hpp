#pragma once

#include "devtools/DevCommands.hpp"
#include "devtools/quibOsc.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace zm {

struct Runtime;

/// Remote control of a developer build: OSC messages from this machine, handled at the start of each frame.
class Receiver {
public:
    /// The port the game listens on and the port its "/print" messages go to, both on 127.0.0.1.
    static constexpr std::uint16_t kPort = 9001;
    static constexpr std::uint16_t kPrintPort = 9002;

    /// Listens on 127.0.0.1:port (0: the system picks one) with the game's commands.
    explicit Receiver(std::uint16_t port = kPort, std::uint16_t printPort = kPrintPort);

    bool isOpen() const { return r.isOpen(); }
    std::uint16_t port() const { return r.port(); }

    /// Handles every waiting message in arrival order before returning.
    void update();
    /// "/eval": runs argument 0 as a script (dropped without a string argument); "/restart_game": a new screen
    /// holder on a fresh title screen. Every other address is dropped.
    void handle(const OscMessage& message);
    /// Sends "/print" with text as its one argument.
    void oscPrint(std::string_view text);

    quibOscReceiver r;
    DevCommands commands;

private:
    std::uint16_t printPort_;
};

/// The commands of the developer language: the shortcuts and the ways into the developer screens.
DevCommands gameDevCommands();

/// The start-up hook of developer builds (CoreOptions::remoteControl): the receiver on port 9001, or, when that
/// port cannot be had, one console line and no remote control.
std::function<void()> startRemoteControl(Runtime& runtime);

} // namespace zm
