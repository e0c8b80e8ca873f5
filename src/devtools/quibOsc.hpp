#pragma once

#include "engine/LoopbackUdpSocket.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

/// One Open Sound Control message as the remote control reads it: the address and the arguments, each the
/// argument's text when it is a string or symbol and nothing otherwise.
struct OscMessage {
    std::string address;
    std::vector<std::optional<std::string>> args;

    /// The string argument at index, or nothing when there is none or it is not a string.
    std::optional<std::string> getArgAsString(std::size_t index) const;
};

/// Reads one datagram as a single OSC message (liblo's parser); nothing for anything else, bundles included.
std::optional<OscMessage> decodeOsc(std::string_view datagram);
/// The datagram of a message whose arguments are all strings.
std::string encodeOsc(std::string_view address, const std::vector<std::string>& args);

/// The remote control's transport: OSC over a UDP socket bound to 127.0.0.1 only, so nothing outside this machine
/// reaches it, and reading only datagrams whose sender is 127.0.0.1. Never blocks.
class quibOscReceiver {
public:
    /// Binds 127.0.0.1:`port` (0: the system picks one); on failure isOpen() is false and error() says why.
    explicit quibOscReceiver(std::uint16_t port);

    bool isOpen() const { return socket_.isOpen(); }
    const std::string& error() const { return socket_.error(); }
    std::uint16_t port() const { return socket_.port(); }

    /// The next waiting message in arrival order, or nothing when none is waiting. A datagram that is not an OSC
    /// message is dropped with one console line.
    std::optional<OscMessage> getNextMessage();
    /// Sends one message from this socket to 127.0.0.1:`port`.
    bool sendMessage(std::uint16_t port, std::string_view address, const std::vector<std::string>& args);

private:
    LoopbackUdpSocket socket_;
};

} // namespace zm
