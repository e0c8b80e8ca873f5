#pragma once

#include <string>

namespace zm {

class EngineCallbacks;
class quibGraphics;
class quibRenderer;

/// How the host loop runs.
struct HostOptions {
    long frames = 0;        ///< quit after this many frames; 0: until asked to quit
    bool paced = true;      ///< wait for the next 1/60 s between frames (off with a fixed step)
    std::string screenshot; ///< when set and there is a window: the last frame is written there as a PNG
};

/// Runs frames until the game quits (quibGraphics::quit), the window is closed, SIGINT or SIGTERM arrives
/// or the frame limit is reached; then calls the exit callback once. A frame that has not ended a second after
/// SIGINT or SIGTERM is not waited for: the process ends at once, with 128 + the signal's number. Each frame: the
/// clock's beginFrame, events as callbacks, update(clock), draw, then the renderer's sheets into the backend with the
/// background colour and the debug line. Returns 0, or 1 when the screenshot could not be written (with a message).
int runHost(quibGraphics& graphics, quibRenderer& renderer, EngineCallbacks& callbacks, const HostOptions& options);

} // namespace zm
