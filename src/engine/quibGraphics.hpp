#pragma once

#include "engine/DrawBackend.hpp"
#include "engine/FrameClock.hpp"
#include "engine/quibColor.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zm {

/// The outcome of asking for a web page to be opened.
struct OpenUrlResult {
    bool ok = false;
    std::string error; ///< what failed, when not ok
};

/// The graphics context: the window (or its headless stand-in), the frame clock, the background colour, the
/// on-screen debug line, window shape and full screen, opening web pages and quitting. Owns its drawing
/// backend and its clock.
class quibGraphics {
public:
    quibGraphics(std::unique_ptr<DrawBackend> backend, std::unique_ptr<FrameClock> clock);

    /// A context without a window: a RecordingBackend of the given size and a fixed-step clock. Web pages are
    /// not opened but recorded (openedUrls). What tests and --headless use.
    static std::unique_ptr<quibGraphics> headless(int width = 800, int height = 600);

    /// Window size in pixels.
    int getWidth() const { return backend_->width(); }
    int getHeight() const { return backend_->height(); }
    /// The frame clock in milliseconds.
    double getMillis() const { return clock_->now(); }

    /// The colour each frame is cleared to, channels 0 to 255.
    void setBackgroundColor(double r, double g, double b) { background_.set(r, g, b, 255.0); }
    const quibColor& backgroundColor() const { return background_; }

    /// A line of text drawn over the frame; it stays until replaced. Empty hides it.
    void setDebugLine(std::string text) { debugLine_ = std::move(text); }
    const std::string& debugLine() const { return debugLine_; }

    /// Gives a window the inner size width x height; cheap when it already has it (the frame loop calls this
    /// every frame in windowed mode). Ignored in full screen.
    void setWindowShape(int width, int height);
    void setFullScreen(bool fullScreen) { backend_->setFullScreen(fullScreen); }
    bool isFullScreen() const { return backend_->isFullScreen(); }

    /// Opens the page in the system browser. Reports failure instead of hiding it.
    OpenUrlResult openURL(const std::string& url);
    /// The pages asked for so far (headless contexts record them instead of opening them).
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    /// Replaces how pages are opened (tests).
    void setUrlOpener(std::function<OpenUrlResult(const std::string&)> opener) { urlOpener_ = std::move(opener); }

    /// Asks the host to end the run after the current frame (the exit callback still runs once).
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    DrawBackend& backend() { return *backend_; }
    FrameClock& clock() { return *clock_; }

private:
    std::unique_ptr<DrawBackend> backend_;
    std::unique_ptr<FrameClock> clock_;
    std::function<OpenUrlResult(const std::string&)> urlOpener_;
    std::vector<std::string> openedUrls_;
    quibColor background_{0.0, 0.0, 0.0, 255.0};
    std::string debugLine_;
    bool quitRequested_ = false;
};

} // namespace zm
