/*
 * Checks the OSC encoding and decoding of zm and the filter on a sender's address. decodeOsc
 * returns an optional, so bytes it cannot accept give an empty result. Arguments are read by index
 * and come back empty when they are missing or not strings.
 */
#include "devtools/quibOsc.hpp"
#include "engine/LoopbackUdpSocket.hpp"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <lo/lo_lowlevel.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <string>

namespace zm {
namespace {

TEST(Osc, AMessageOfStringsSurvivesTheRoundTrip) {
    const std::optional<OscMessage> message = decodeOsc(encodeOsc("/eval", {"level 2_3\nsounds", ""}));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->address, "/eval");
    EXPECT_EQ(message->getArgAsString(0), "level 2_3\nsounds");
    // An empty string is a real argument and differs from index 2, which lies past the end and
    // reads as nullopt.
    EXPECT_EQ(message->getArgAsString(1), "");
    EXPECT_EQ(message->getArgAsString(2), std::nullopt);
}

TEST(Osc, ArgumentsThatAreNotStringsReadAsNothing) {
    // encodeOsc takes strings only, so a message with an integer has to be built with liblo
    // itself.
    lo_message m = lo_message_new();
    lo_message_add_int32(m, 7);
    lo_message_add_string(m, "two");
    std::string bytes(lo_message_length(m, "/eval"), '\0');
    // liblo reads size as the room in the buffer and writes the serialised length back into it.
    std::size_t size = bytes.size();
    lo_message_serialise(m, "/eval", bytes.data(), &size);
    lo_message_free(m);
    const std::optional<OscMessage> message = decodeOsc(bytes);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->getArgAsString(0), std::nullopt);
    // The integer still occupies index 0; positions count all arguments, not just strings.
    EXPECT_EQ(message->getArgAsString(1), "two");
}

TEST(Osc, DatagramsThatAreNoMessageAreRefused) {
    // Fields are padded to four bytes: 8 for the address, 4 for the type tags and 8 for "sounds",
    // 20 in all. Cutting 4 leaves the string without its terminator; keeping 8 leaves the address
    // alone.
    const std::string good = encodeOsc("/eval", {"sounds"});
    const std::string cases[] = {
        "",
        "garbage",
        "/eval",                                                   // no terminator
        good.substr(0, good.size() - 4),                           // the argument cut short
        good.substr(0, 8),                                         // the type tags gone
        std::string("#bundle\0", 8) + std::string(8, '\0') + good, // a bundle
        std::string("/eval\0\0\0,s\0\0", 12) + "unterminated",
    };
    for (const std::string& datagram : cases) {
        EXPECT_FALSE(decodeOsc(datagram)) << datagram.size() << " bytes";
    }
}

// The port is the same for all addresses, so the address alone decides the outcome.
sockaddr_in ipv4(const char* address) {
    sockaddr_in in{};
    in.sin_family = AF_INET;
    in.sin_port = htons(9001);
    EXPECT_EQ(::inet_pton(AF_INET, address, &in.sin_addr), 1);
    return in;
}

TEST(LoopbackSender, OnlyIPv4LocalhostIsAccepted) {
    const sockaddr_in local = ipv4("127.0.0.1");
    EXPECT_TRUE(isLoopbackSender(reinterpret_cast<const sockaddr*>(&local), sizeof local));
    for (const char* other : {"127.0.0.2", "192.168.1.5", "10.0.0.1", "0.0.0.0", "255.255.255.255"}) {
        const sockaddr_in from = ipv4(other);
        EXPECT_FALSE(isLoopbackSender(reinterpret_cast<const sockaddr*>(&from), sizeof from)) << other;
    }
    sockaddr_in6 six{};
    six.sin6_family = AF_INET6;
    six.sin6_addr = in6addr_loopback;
    EXPECT_FALSE(isLoopbackSender(reinterpret_cast<const sockaddr*>(&six), sizeof six));
    // One byte short of a full sockaddr_in must be refused before its fields are trusted, just
    // like the null pointer below.
    EXPECT_FALSE(isLoopbackSender(reinterpret_cast<const sockaddr*>(&local), sizeof local - 1));
    EXPECT_FALSE(isLoopbackSender(nullptr, 0));
}

} // namespace
} // namespace zm
