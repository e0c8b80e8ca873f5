// zmremote: drives a running developer build of the game over its remote control (127.0.0.1, port 9001).
//   zmremote [--port N] SHORTCUT      sends the stored script src/devtools/scripts/SHORTCUT.txt ("repl")
//   zmremote [--port N] eval 'TEXT'   sends TEXT as a script ("level 2_3")
//   zmremote [--port N] file PATH     sends the script in PATH
//   zmremote [--port N] restart       asks for a restart on a fresh title screen

#include "devtools/Receiver.hpp"
#include "devtools/quibOsc.hpp"
#include "engine/LoopbackUdpSocket.hpp"
#include "engine/RegularFile.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kMaxScript = 60000; // one datagram

int usage() {
    std::fputs("usage: zmremote [--port N] SHORTCUT | eval TEXT | file PATH | restart\n", stderr);
    return 2;
}

std::optional<std::string> readScript(const std::string& path) {
    zm::FileBytes file = zm::readRegularFile(path, kMaxScript);
    if (!file) {
        std::fprintf(stderr, "zmremote: %s\n", file.reason.c_str());
        return std::nullopt;
    }
    return std::move(file.bytes);
}

bool isShortcutName(const std::string& name) {
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::uint16_t port = zm::Receiver::kPort;
    if (args.size() >= 2 && args[0] == "--port") {
        const std::string& text = args[1];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
        if (error != std::errc() || end != text.data() + text.size() || port == 0) {
            std::fprintf(stderr, "zmremote: --port: '%s' is not a port number\n", text.c_str());
            return 2;
        }
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) {
        return usage();
    }
    std::string address = "/eval";
    std::vector<std::string> message;
    if (args[0] == "restart" && args.size() == 1) {
        address = "/restart_game";
    } else if (args[0] == "eval" && args.size() == 2) {
        message.push_back(args[1]);
    } else if (args[0] == "file" && args.size() == 2) {
        std::optional<std::string> script = readScript(args[1]);
        if (!script) {
            return 1;
        }
        message.push_back(std::move(*script));
    } else if (args.size() == 1 && isShortcutName(args[0])) {
        std::optional<std::string> script = readScript(std::string(ZM_SCRIPTS_DIR) + "/" + args[0] + ".txt");
        if (!script) {
            return 1;
        }
        message.push_back(std::move(*script));
    } else {
        return usage();
    }
    zm::LoopbackUdpSocket socket;
    if (!socket.isOpen() || !socket.sendTo(port, zm::encodeOsc(address, message))) {
        std::fprintf(stderr, "zmremote: cannot send to 127.0.0.1:%u\n", static_cast<unsigned>(port));
        return 1;
    }
    return 0;
}
