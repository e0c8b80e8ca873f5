#pragma once

#include "engine/DrawBackend.hpp"

#include <memory>
#include <string>

namespace zm {

/// Options of the real window.
struct WindowOptions {
    std::string title = "Zell Morvo";
    int width = 800;
    int height = 600;
    bool fullScreen = false;
    bool resizable = true;
};

/// Draws into a real SDL window with SDL's renderer: each sheet layer is one SDL_RenderGeometry batch.
/// Premultiplied sheets use a custom blend mode (source one, destination one minus source alpha); where the
/// renderer refuses it, the backend falls back to straight alpha and converts texture and colours, so the
/// picture stays the same. Owns the window, the renderer and the GPU copies of the sheets' textures.
class SdlBackend final : public DrawBackend {
public:
    /// Opens the window; returns null and fills error when no window or renderer can be made. Initialises
    /// SDL's video subsystem (and quits it again when the backend is destroyed).
    static std::unique_ptr<SdlBackend> open(const WindowOptions& options, std::string* error);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void beginFrame(const quibColor& background) override;
    void drawLayer(const quibSpriteSheet& sheet, int layer, std::span<const Vertex> vertices) override;
    void drawDebugLine(const std::string& text) override;
    void endFrame() override;
    bool readPixels(FrameImage& out) override;

    int width() const override;
    int height() const override;
    void setWindowSize(int width, int height) override;
    void setFullScreen(bool fullScreen) override;
    bool isFullScreen() const override;
    bool hasWindow() const override { return true; }

    /// True when premultiplied sheets use the custom blend mode, false when they use the fallback.
    bool premultipliedBlendSupported() const;
    /// The SDL renderer's name ("opengl", "software", ...).
    std::string rendererName() const;

private:
    struct Impl;
    explicit SdlBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace zm
