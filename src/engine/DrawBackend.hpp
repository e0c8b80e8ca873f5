#pragma once

#include "engine/DrawTypes.hpp"
#include "engine/quibColor.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zm {

class quibSpriteSheet;

/// Pixels read back from a frame: ARGB8888 words, row by row.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    /// The pixel at (x, y) as straight colour channels; (0, 0, 0, 0) outside the image.
    VertexColor at(int x, int y) const;
};

/// Where a frame is drawn: a real window or a recorder. One frame is beginFrame, any number of drawLayer
/// calls (sheet by sheet in the renderer's order, layer 0 upward), drawDebugLine, then endFrame. The window
/// operations apply to the window the backend draws into; a backend without one only remembers the size.
class DrawBackend {
public:
    virtual ~DrawBackend() = default;

    /// Starts a frame cleared to the colour (channels 0 to 255, alpha ignored).
    virtual void beginFrame(const quibColor& background) = 0;
    /// Draws one layer of a sheet: kVerticesPerTile vertices per tile in the corner order of Corners, colours
    /// as the sheet's blend mode says. vertices is valid only during the call.
    virtual void drawLayer(const quibSpriteSheet& sheet, int layer, std::span<const Vertex> vertices) = 0;
    /// Shows a line of text over the frame, top-left; empty text shows nothing.
    virtual void drawDebugLine(const std::string& text) = 0;
    /// Ends the frame and shows it.
    virtual void endFrame() = 0;

    /// Reads back what the current frame holds; call after the layers and before endFrame. False when the
    /// backend has no pixels (the recorder).
    virtual bool readPixels(FrameImage& out) = 0;

    /// Window size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Gives the window this inner size; nothing happens when it already has it.
    virtual void setWindowSize(int width, int height) = 0;
    virtual void setFullScreen(bool fullScreen) = 0;
    virtual bool isFullScreen() const = 0;
    /// True when the backend draws into a real window (and SDL events are to be polled).
    virtual bool hasWindow() const = 0;
};

/// Writes pixels as a PNG through SDL2_image. Returns false and fills error (with the path) on failure.
bool saveFrameImagePng(const FrameImage& image, const std::string& path, std::string* error);

} // namespace zm
