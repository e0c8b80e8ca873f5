#pragma once

#include "engine/DrawBackend.hpp"

#include <array>
#include <vector>

namespace zm {

/// One recorded tile: its four vertices in the corner order of Corners.
using RecordedTile = std::array<Vertex, kVerticesPerTile>;

/// What one layer of one sheet queued in a frame, in queue order.
struct RecordedBatch {
    const quibSpriteSheet* sheet = nullptr; ///< compare by address only: the sheet may be gone
    int layer = 0;
    std::vector<RecordedTile> tiles;
};

/// Everything a frame drew.
struct RecordedFrame {
    int number = 0; ///< frames begun so far, counted from 1
    quibColor background;
    std::vector<RecordedBatch> batches; ///< in drawing order; layers without tiles are not recorded
    std::string debugLine;

    /// Tiles of one sheet and layer (empty when it drew none).
    std::vector<RecordedTile> tilesOf(const quibSpriteSheet& sheet, int layer) const;
    /// All tiles of the frame in drawing order.
    std::vector<RecordedTile> allTiles() const;
};

/// A backend without a window: keeps what the last frame drew so that tests and headless runs can read it.
/// Its window is a remembered size (800 x 600 unless given).
class RecordingBackend final : public DrawBackend {
public:
    explicit RecordingBackend(int width = 800, int height = 600);

    void beginFrame(const quibColor& background) override;
    void drawLayer(const quibSpriteSheet& sheet, int layer, std::span<const Vertex> vertices) override;
    void drawDebugLine(const std::string& text) override;
    void endFrame() override;
    bool readPixels(FrameImage& out) override;

    int width() const override { return width_; }
    int height() const override { return height_; }
    void setWindowSize(int width, int height) override;
    void setFullScreen(bool fullScreen) override { fullScreen_ = fullScreen; }
    bool isFullScreen() const override { return fullScreen_; }
    bool hasWindow() const override { return false; }

    /// The frame being drawn, or the last one once it has ended.
    const RecordedFrame& lastFrame() const { return frame_; }
    /// Frames ended so far.
    int framesEnded() const { return framesEnded_; }

private:
    RecordedFrame frame_;
    std::vector<RecordedBatch> pool_; ///< storage of earlier frames, reused
    int framesEnded_ = 0;
    int width_;
    int height_;
    bool fullScreen_ = false;
};

} // namespace zm
