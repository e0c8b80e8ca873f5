#pragma once

#include "engine/DrawTypes.hpp"
#include "engine/quibColor.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zm {

class quibSprite;

/// Pixels of a sheet's texture: SDL_PIXELFORMAT_ARGB8888 words, row by row, alpha premultiplied.
struct TextureImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// Blend modes of setBlendMode.
enum class SheetBlend : int {
    Straight = 0,      ///< queued colours are straight alpha
    Premultiplied = 1, ///< queued colours are premultiplied by alpha; the game's sheets all use this
};

/// One atlas texture and its per-frame tile batch. Game code queues tiles during its draw callback; the engine
/// renders every registered sheet after the callback (quibRenderer) and the game clears it at the start of the
/// next frame. A sheet has a fixed number of layers, drawn lowest first; within a layer tiles are drawn in
/// queue order.
///
/// Queue calls take colours 0 to 255 exactly as they are to reach the GPU: callers of a premultiplied sheet
/// pass r, g, b already multiplied by a / 255. flip 1 mirrors the sprite horizontally inside its untrimmed box.
/// A layer outside 0 .. layers-1 is clamped into that range. Tiles past the capacity are dropped (one console
/// line per frame says so); nothing is ever written past the batch.
class quibSpriteSheet {
public:
    /// layers: number of layers (the game uses 3); capacity: tiles per frame over all layers (20000);
    /// defaultLayer: the layer of entities and quad groups; tileSize: grid size in pixels (kept, not used to
    /// place tiles).
    quibSpriteSheet(int layers = 3, int capacity = 20000, int defaultLayer = 0, int tileSize = 144);

    /// The largest width and height of a texture image, in pixels: the size of the biggest image the game uses.
    static constexpr int kMaxTextureSize = 4096;

    /// Reads a PNG and keeps its pixels with premultiplied alpha. width and height are the expected size; the
    /// file's own size wins when they differ. The header is checked before anything is decoded: a file that is
    /// no PNG, or whose image is wider or taller than kMaxTextureSize, is refused. Returns false and fills error
    /// (with the path) when the file cannot be read; the sheet then keeps its previous texture.
    /// Safe to run on several threads at once for different sheets.
    bool loadTexture(const std::string& path, int width, int height, std::string* error = nullptr);
    /// Uses the given pixels as texture (tests and generated art). Pixels must be premultiplied ARGB8888.
    void setTextureImage(TextureImage image);
    /// Marks the loaded pixels ready for the GPU; the drawing backend uploads them at the next render.
    void setupTexture();
    /// 1: premultiplied blending (the game's choice for every sheet); 0: straight alpha.
    void setBlendMode(int mode);
    SheetBlend blendMode() const { return blend_; }

    /// Empties the tile batch. Called once at the start of each frame.
    void clear();
    /// The engine's per-frame update with the frame time t in milliseconds. Timed effects drawn through this
    /// sheet (the quad groups' shatter) read it back with lastUpdateMs.
    void update(double tMs) { lastUpdateMs_ = tMs; }
    double lastUpdateMs() const { return lastUpdateMs_; }

    /// Queues the sprite with its untrimmed box's top-left corner at (x, y).
    void addTile(const quibSprite& sprite, double x, double y, int layer, int flip, double r, double g, double b,
                 double a);
    /// Queues the sprite centred on (x, y), scaled by scale and rotated by rot radians (clockwise on screen).
    void addCenterRotatedTile(const quibSprite& sprite, double x, double y, int layer, int flip, double scale,
                              double rot, double r, double g, double b, double a);
    /// One tile of addCenterRotatedTiles: the arguments of addCenterRotatedTile that differ from tile to tile.
    struct CenterRotatedTile {
        double x = 0.0, y = 0.0, scale = 1.0, rot = 0.0;
        double r = 255.0, g = 255.0, b = 255.0, a = 255.0;
    };
    /// Queues count tiles of one sprite, tileAt(0) to tileAt(count - 1) in order, each as addCenterRotatedTile
    /// queues it (particle systems). tileAt(i) returns a CenterRotatedTile.
    template <typename TileAt>
    void addCenterRotatedTiles(const quibSprite& sprite, int layer, int flip, std::size_t count, TileAt tileAt) {
        const SpriteFrame frame = spriteFrame(sprite, flip);
        for (std::size_t i = 0; i < count; ++i) {
            queueCenterRotated(sprite, frame, layer, tileAt(i));
        }
    }
    /// Queues the sprite's untrimmed box stretched over the quad (corners in the order of Corners).
    void addCornerTile(const quibSprite& sprite, const Corners& corners, int layer, int flip, double r, double g,
                       double b, double a);
    void addCornerTile(const quibSprite& sprite, const Corners& corners, int layer, double r, double g, double b,
                       double a);
    /// Queues the sprite's trimmed image alone stretched over the quad, for callers that placed the quad at the
    /// trim offsets themselves (text glyphs). flip mirrors the image inside the quad.
    void addTrimmedCornerTile(const quibSprite& sprite, const Corners& corners, int layer, int flip, double r, double g,
                              double b, double a);
    /// As addCornerTile with one colour per corner, given in the order of Corners.
    void addCornerColorTile(const quibSprite& sprite, const Corners& corners, int layer, int flip,
                            const quibColor& topLeft, const quibColor& topRight, const quibColor& bottomLeft,
                            const quibColor& bottomRight);

    /// Queues a quad with texture coordinates in pixels of the texture, one per corner; the engine's own
    /// services (quad groups, backdrop layers) use it for partial sprites.
    void addTexturedQuad(const Corners& corners, const Corners& texturePixels, int layer,
                         const VertexColor (&colors)[4]);
    /// Queues finished tiles as they stand, kVerticesPerTile vertices each (a partial last tile is ignored):
    /// tiles that an earlier frame queued through this sheet, replayed unchanged.
    void addTiles(std::span<const Vertex> vertices, int layer);

    int layers() const { return static_cast<int>(layers_.size()); }
    int capacity() const { return capacity_; }
    int defaultLayer() const { return defaultLayer_; }
    int tileSize() const { return tileSize_; }
    /// Tiles queued this frame over all layers.
    int tileCount() const { return tileCount_; }
    /// Tiles dropped this frame because the batch was full.
    int droppedTiles() const { return dropped_; }
    /// The queued vertices of one layer, kVerticesPerTile per tile, in queue order. layer is clamped.
    std::span<const Vertex> layerVertices(int layer) const;

    /// Texture size used to normalise texture coordinates: the loaded image's, else 2048 x 2048.
    int textureWidth() const { return textureWidth_; }
    int textureHeight() const { return textureHeight_; }
    /// The texture pixels, or null before a texture is loaded. Backends key their GPU copies on this object.
    const std::shared_ptr<const TextureImage>& textureImage() const { return image_; }
    bool textureReady() const { return textureReady_; }
    /// The file the texture came from (for messages); empty for set images.
    const std::string& texturePath() const { return path_; }

private:
    int clampLayer(int layer) const { return layer < 0 ? 0 : (layer >= layerCount_ ? layerCount_ - 1 : layer); }
    /// Room for one more tile in the layer, or null when the batch is full (the tile is counted as dropped).
    /// Inline: it runs once per queued tile.
    Vertex* reserveTile(int layer) {
        if (tileCount_ >= capacity_) {
            dropTile();
            return nullptr;
        }
        const auto index = static_cast<std::size_t>(clampLayer(layer));
        const std::size_t used = static_cast<std::size_t>(counts_[index]) * kVerticesPerTile;
        if (used + kVerticesPerTile > layers_[index].size()) {
            growLayer(index);
        }
        ++counts_[index];
        ++tileCount_;
        return layers_[index].data() + used;
    }
    void dropTile();
    void growLayer(std::size_t index);
    /// Texture coordinates (0..1) of a sprite's image; left and right swapped when flipped.
    struct SpriteUv {
        float u0, u1, v0, v1;
    };
    SpriteUv spriteUv(const quibSprite& sprite, int flip) const;
    /// Where a sprite's trimmed image lies in its untrimmed box, as fractions of the box, and its texture
    /// coordinates: what every tile of one sprite and flip shares.
    struct SpriteFrame {
        double fx0 = 0.0, fx1 = 1.0, fy0 = 0.0, fy1 = 1.0;
        SpriteUv uv;
    };
    SpriteFrame spriteFrame(const quibSprite& sprite, int flip) const;
    void writeSpriteTile(Vertex* out, const SpriteFrame& frame, const Corners& box,
                         const VertexColor (&colors)[4]) const;
    void writeSpriteTile(Vertex* out, const quibSprite& sprite, const Corners& box, int flip,
                         const VertexColor (&colors)[4]) const;
    void queueCenterRotated(const quibSprite& sprite, const SpriteFrame& frame, int layer,
                            const CenterRotatedTile& tile);

    std::vector<std::vector<Vertex>> layers_; ///< grown on demand, never past the capacity
    int capacity_;
    int defaultLayer_;
    int tileSize_;
    std::vector<int> counts_; ///< tiles queued per layer this frame
    int layerCount_;
    int tileCount_ = 0;
    int dropped_ = 0;
    double lastUpdateMs_ = 0.0;
    SheetBlend blend_ = SheetBlend::Straight;
    std::shared_ptr<const TextureImage> image_;
    bool textureReady_ = false;
    int textureWidth_ = 2048;
    int textureHeight_ = 2048;
    float invTextureWidth_ = 1.0f / 2048.0f;
    float invTextureHeight_ = 1.0f / 2048.0f;
    std::string path_;
};

/// Converts a 0..255 channel to a byte: rounded, clamped, NaN as 0.
inline std::uint8_t toChannel(double value) {
    const double low = value > 0.0 ? value : 0.0; // NaN fails the test and becomes 0
    return static_cast<std::uint8_t>((low < 255.0 ? low : 255.0) + 0.5);
}
inline VertexColor toVertexColor(double r, double g, double b, double a) {
    return {toChannel(r), toChannel(g), toChannel(b), toChannel(a)};
}
inline VertexColor toVertexColor(const quibColor& color) {
    return toVertexColor(color.r, color.g, color.b, color.a);
}

} // namespace zm
