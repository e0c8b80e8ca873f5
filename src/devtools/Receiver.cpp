/*
 * Turns OSC messages from the developer's machine into game actions: each call of the start-up
 * hook's closure drains the socket, and every message is run as a script, restarts the game or is
 * dropped.
 */
#include "devtools/Receiver.hpp"

#include "devtools/Shortcuts.hpp"
#include "states/TitleScreenState.hpp"

#include <cstdio>

namespace zm {

Receiver::Receiver(std::uint16_t port, std::uint16_t printPort)
    : r(port), commands(gameDevCommands()), printPort_(printPort) {}

void Receiver::update() {
    // A message that arrives while earlier ones are being handled is taken in the same call.
    while (std::optional<OscMessage> message = r.getNextMessage()) {
        handle(*message);
    }
}

void Receiver::handle(const OscMessage& message) {
    if (message.address == "/eval") {
        if (const std::optional<std::string> script = message.getArgAsString(0)) {
            commands.run(*script);
        }
    } else if (message.address == "/restart_game") {
        newHolderOn([] { return TitleScreenState::create(nullptr); });
    }
}

void Receiver::oscPrint(std::string_view text) {
    r.sendMessage(printPort_, "/print", {std::string(text)});
}

DevCommands gameDevCommands() {
    DevCommands commands;
    addShortcuts(commands);
    addScreenCommands(commands);
    addNetworkCommands(commands);
    return commands;
}

std::function<void()> startRemoteControl(Runtime&) {
    auto receiver = std::make_shared<Receiver>();
    if (!receiver->isOpen()) {
        std::printf("remote control off: %s\n", receiver->r.error().c_str());
        return nullptr;
    }
    std::printf("remote control: listening on 127.0.0.1:%u\n", static_cast<unsigned>(receiver->port()));
    // The closure shares ownership of the receiver, so the socket stays open for as long as the
    // caller keeps the hook.
    return [receiver] { receiver->update(); };
}

} // namespace zm
