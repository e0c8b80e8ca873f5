#include "engine/Host.hpp"

#include "engine/EngineCallbacks.hpp"
#include "engine/SdlEvents.hpp"
#include "engine/quibGraphics.hpp"
#include "engine/quibRenderer.hpp"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace zm {

namespace {

// A signal handler can only reach static storage; this flag is the one piece the host keeps there.
volatile std::sig_atomic_t stopSignal = 0;

// How long the frame under way may take to end once a stop signal came.
constexpr unsigned kStopDeadlineSeconds = 1;

extern "C" void onStopSignal(int signal) {
    if (stopSignal == 0) {
        ::alarm(kStopDeadlineSeconds);
    }
    stopSignal = signal;
}

// The frame did not end in time: stop without it. Only async-signal-safe calls. An unfinished save leaves the
// old file whole.
extern "C" void onStopDeadline(int) {
    constexpr char message[] = "zellmorvo: the frame did not end within a second of the stop signal; stopping now\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(128 + stopSignal);
}

/// Installs the SIGINT and SIGTERM handlers for the run and puts the previous ones back after it. After a stop
/// signal the frame under way has a second to end (disarm() once the loop is left); else the game stops at once.
class StopSignals {
public:
    StopSignals() {
        stopSignal = 0;
        struct sigaction action = {};
        action.sa_handler = onStopSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &previousInt_);
        sigaction(SIGTERM, &action, &previousTerm_);
        struct sigaction deadline = {};
        deadline.sa_handler = onStopDeadline;
        sigemptyset(&deadline.sa_mask);
        sigaction(SIGALRM, &deadline, &previousAlarm_);
    }
    ~StopSignals() {
        disarm();
        sigaction(SIGINT, &previousInt_, nullptr);
        sigaction(SIGTERM, &previousTerm_, nullptr);
        sigaction(SIGALRM, &previousAlarm_, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    bool received() const { return stopSignal != 0; }
    /// The loop has ended: the exit callback (the save) may take its time.
    void disarm() { ::alarm(0); }

private:
    struct sigaction previousInt_ = {};
    struct sigaction previousTerm_ = {};
    struct sigaction previousAlarm_ = {};
};

/// Waits until the next 1/60 s; after a long stall it starts counting afresh instead of racing to catch up.
class FramePacer {
public:
    void wait() {
        using namespace std::chrono;
        next_ += duration_cast<steady_clock::duration>(duration<double, std::milli>(1000.0 / 60.0));
        const auto now = steady_clock::now();
        if (next_ < now - milliseconds(100)) {
            next_ = now;
        }
        std::this_thread::sleep_until(next_);
    }

private:
    std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now();
};

void pollEvents(SdlEventTranslator& translator) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        translator.handle(event);
        if (event.type == SDL_DROPFILE) {
            SDL_free(event.drop.file);
        }
    }
}

} // namespace

int runHost(quibGraphics& graphics, quibRenderer& renderer, EngineCallbacks& callbacks, const HostOptions& options) {
    StopSignals signals;
    DrawBackend& backend = graphics.backend();
    SdlEventTranslator translator(callbacks, graphics.getWidth(), graphics.getHeight());
    FramePacer pacer;
    FrameImage lastFrame;
    bool haveFrame = false;
    long frame = 0;
    while (true) {
        graphics.clock().beginFrame();
        if (backend.hasWindow()) {
            pollEvents(translator);
        }
        if (translator.quitRequested() || signals.received()) {
            break;
        }
        callbacks.update(graphics.getMillis());
        callbacks.draw();
        ++frame;
        backend.beginFrame(graphics.backgroundColor());
        renderer.render(backend);
        backend.drawDebugLine(graphics.debugLine());
        // Any frame may turn out to be the last (a quit, a closed window), so each is kept until the next one.
        if (!options.screenshot.empty()) {
            haveFrame = backend.readPixels(lastFrame);
        }
        backend.endFrame();
        if (graphics.quitRequested() || (options.frames > 0 && frame >= options.frames)) {
            break;
        }
        if (options.paced) {
            pacer.wait();
        }
    }
    signals.disarm();
    callbacks.exit();
    if (options.screenshot.empty()) {
        return 0;
    }
    std::string error = "cannot write " + options.screenshot + ": no frame was read back (is there a window?)";
    if (!haveFrame || !saveFrameImagePng(lastFrame, options.screenshot, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}

} // namespace zm
