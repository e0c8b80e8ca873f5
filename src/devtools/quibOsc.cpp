/*
 * Translates between UDP datagrams and OSC messages, with liblo doing the packing and parsing.
 * Received bytes go from the socket through decodeOsc to the caller, and outgoing text goes
 * through encodeOsc to the socket. Only string and symbol arguments keep their value.
 */
#include "devtools/quibOsc.hpp"

#include <lo/lo_lowlevel.h>

#include <cstdio>
#include <memory>

namespace zm {

namespace {

// Lets unique_ptr release liblo's message on every return path.
struct MessageFree {
    void operator()(lo_message m) const { lo_message_free(m); }
};
using MessagePtr = std::unique_ptr<std::remove_pointer_t<lo_message>, MessageFree>;

bool isText(char type) {
    return type == LO_STRING || type == LO_SYMBOL;
}

} // namespace

std::optional<std::string> OscMessage::getArgAsString(std::size_t index) const {
    return index < args.size() ? args[index] : std::nullopt;
}

std::optional<OscMessage> decodeOsc(std::string_view datagram) {
    // An address always starts with '/'; this also refuses bundles ("#bundle"), which liblo would misread here.
    if (datagram.empty() || datagram.front() != '/') {
        return std::nullopt;
    }
    // The address ends at its first NUL, which must lie within the datagram: "/eval" followed by
    // three NULs gives 5, so the padding stays out of the address.
    const std::size_t addressEnd = datagram.find('\0');
    if (addressEnd == std::string_view::npos) {
        return std::nullopt;
    }
    std::string copy(datagram); // liblo's parser wants writable memory
    int result = 0;
    const MessagePtr message(lo_message_deserialise(copy.data(), copy.size(), &result));
    if (!message || result != 0) {
        return std::nullopt;
    }
    OscMessage out;
    out.address.assign(datagram.data(), addressEnd);
    const char* types = lo_message_get_types(message.get());
    lo_arg** argv = lo_message_get_argv(message.get());
    const int count = lo_message_get_argc(message.get());
    for (int i = 0; i < count; ++i) {
        if (isText(types[i])) {
            // liblo packs arguments at 4-byte offsets: read the string's bytes, not the (8-aligned) union.
            out.args.emplace_back(std::string(reinterpret_cast<const char*>(argv[i])));
        } else {
            // An empty entry holds the place of an argument that is not text, so indexes match the
            // message: types "is" give nothing at 0 and the string at 1.
            out.args.emplace_back(std::nullopt);
        }
    }
    return out;
}

std::string encodeOsc(std::string_view address, const std::vector<std::string>& args) {
    const MessagePtr message(lo_message_new());
    for (const std::string& arg : args) {
        // Passed as a C string, so an argument ends at its first NUL.
        lo_message_add_string(message.get(), arg.c_str());
    }
    const std::string path(address);
    // The length includes OSC's padding to multiples of four: "/print" with "hi" takes 8 + 4 + 4 =
    // 16 bytes.
    std::string bytes(lo_message_length(message.get(), path.c_str()), '\0');
    std::size_t size = bytes.size();
    lo_message_serialise(message.get(), path.c_str(), bytes.data(), &size);
    bytes.resize(size);
    return bytes;
}

quibOscReceiver::quibOscReceiver(std::uint16_t port) : socket_(port) {}

std::optional<OscMessage> quibOscReceiver::getNextMessage() {
    // A datagram that cannot be decoded does not end the search; the loop goes on to the next one.
    while (std::optional<LoopbackUdpSocket::Datagram> datagram = socket_.receive()) {
        if (std::optional<OscMessage> message = decodeOsc(datagram->data)) {
            return message;
        }
        std::printf("remote control: dropped a datagram of %zu bytes that is not an OSC message\n",
                    datagram->data.size());
    }
    return std::nullopt;
}

bool quibOscReceiver::sendMessage(std::uint16_t port, std::string_view address, const std::vector<std::string>& args) {
    return socket_.sendTo(port, encodeOsc(address, args));
}

} // namespace zm
