#pragma once

#include <string>

namespace zm {

/// What the game installs in the engine. The host calls these on its one thread, never overlapping. Pointer
/// positions are window pixels; button is the mouse button (0 left, 1 middle, 2 right) or the finger index
/// (0 for the first finger down, the lowest free index for each further one).
/// Every frame: events (pointer, key, drop, focus, resize) in arrival order, then update, then draw; the
/// engine renders the sheets after draw. exit runs exactly once when the run ends, however it ends.
class EngineCallbacks {
public:
    virtual ~EngineCallbacks() = default;

    /// The frame update; tMs is the engine clock in milliseconds.
    virtual void update(double tMs) = 0;
    /// The frame draw: queue tiles, draw quad groups and entities.
    virtual void draw() = 0;

    virtual void pointerPressed(double x, double y, int button) { (void)x, (void)y, (void)button; }
    /// A move with the button held down.
    virtual void pointerDragged(double x, double y, int button) { (void)x, (void)y, (void)button; }
    virtual void pointerReleased(double x, double y, int button) { (void)x, (void)y, (void)button; }
    /// A mouse move with no button held.
    virtual void pointerMoved(double x, double y) { (void)x, (void)y; }
    /// A key went down (repeats are not passed on). Keys are SDL key codes: printable keys are their ASCII
    /// code, escape is 27.
    virtual void keyPressed(int key) { (void)key; }
    /// A file was dropped on the window; path is the file's full path.
    virtual void droppedFile(const std::string& path) { (void)path; }
    virtual void gotFocus() {}
    /// The application ends.
    virtual void exit() {}
    virtual void windowResized(int width, int height) { (void)width, (void)height; }
};

} // namespace zm
