#pragma once

#include "engine/quibPd.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zm {

/// What the command line says about the audio link.
struct PdLinkOptions {
    bool noAudio = false;   ///< do not start pd; a silent clock keeps the beat
    bool fixedStep = false; ///< beats come from the internal clock in game time, so runs replay exactly
    bool sound = true;      ///< false: pd runs without an audio device (tests, CI)
};

/// The game's link to the audio patch (`pd` of the runtime): builds list messages, sends them to the
/// patch, and once per frame passes at most one beat to the current screen. Lives for the whole run;
/// used on the game's thread only.
class PdLink {
public:
    /// The patch's receiver of every message the game sends.
    static constexpr std::string_view receiver = "fromOF";
    /// Sees every message sent, after it went out: the receiver and the list (selector first).
    using Observer = std::function<void(std::string_view receiver, const PdList& list)>;
    /// The current screen's beat handler; empty when the current screen has none.
    using SyncHandler = std::function<void()>;

    /// Takes ownership of the engine link that carries the messages.
    explicit PdLink(std::unique_ptr<quibPd> backend);

    /// Begins a list message to `receiverName`, dropping a list begun and not finished.
    void startList(std::string_view receiverName);
    /// Appends a symbol to the list begun.
    void addSymbol(std::string_view text);
    /// Appends a number to the list begun.
    void addFloat(double number);
    /// Sends the list begun to `receiverName`. Without a list begun it sends nothing.
    void finish(std::string_view receiverName);

    /// Sends [selector, args...] to "fromOF" in one call.
    void send(std::string_view selector, const PdList& args);
    /// Sends the "sounds" effect `name` (the game uses only "click").
    void playEffect(std::string_view name);

    /// Beats signalled since the last clearBangs().
    int getBangs() const { return backend_->getBangs(); }
    void clearBangs() { backend_->clearBangs(); }

    /// The per-frame beat check, after the screens and the clock have updated: advances the engine link
    /// by the frame time (seconds); when at least one beat was signalled and `sync` is set, calls it once;
    /// then clears the count, so beats that found no handler are forgotten.
    void updateCallback(double elapsedSeconds, const SyncHandler& sync);

    /// Installs the one observer (an empty function removes it).
    void setObserver(Observer observer) { observer_ = std::move(observer); }

    quibPd& backend() { return *backend_; }

private:
    std::unique_ptr<quibPd> backend_;
    std::optional<PdList> building_;
    Observer observer_;
};

/// Where the game's patch lives in the bundle (`bundleRoot` ends with '/').
std::string pdPatchPath(const std::string& bundleRoot);

/// The link start-up makes: pd running the bundle's patch, or the silent clock alone with --no-audio.
std::shared_ptr<PdLink> makePdLink(const PdLinkOptions& options, const std::string& bundleRoot);

} // namespace zm
