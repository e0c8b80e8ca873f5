/*
 * Gathers textured tiles as vertices, layer by layer, and holds the texture image they are cut
 * from. The tile methods reserve a slot in a layer and fill its four vertices with position,
 * colour and texture coordinates. counts_ tells how much of each layer's array is in use, while
 * tileCount_ is measured against a capacity that the layers share. Texture coordinates are
 * fractions of the current texture's size, so the image must be set before tiles are queued.
 * layerVertices gives out the filled part of a layer, and clear starts the next batch.
 */
#include "engine/quibSpriteSheet.hpp"

#include "engine/PngImage.hpp"
#include "engine/RegularFile.hpp"
#include "engine/quibSprite.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace zm {

namespace {

Point lerp(Point p, Point q, double t) {
    return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
}

void setVertex(Vertex& v, Point p, VertexColor color, float u, float tv) {
    v.x = static_cast<float>(p.x);
    v.y = static_cast<float>(p.y);
    v.color = color;
    v.u = u;
    v.v = tv;
}

/// Left edge of the trimmed image inside the untrimmed box, mirrored when flipped.
double trimLeft(const quibSprite& sprite, int flip) {
    // A 60 pixel image at offset 10 in a 100 pixel box starts at 10, or at 100 - 10 - 60 = 30 when
    // flipped, so the empty margins change sides with the picture.
    return flip != 0 ? sprite.getWidth() - sprite.getSpriteX() - sprite.getTexWidth() : sprite.getSpriteX();
}

// Room for the largest allowed image stored without compression, and more.
constexpr std::size_t kMaxPngBytes = std::size_t{128} << 20;

} // namespace

// At least one layer is made and a negative capacity becomes 0. counts_ and layerCount_ are
// initialised from layers_, so layers_ must be declared before them in the class.
quibSpriteSheet::quibSpriteSheet(int layers, int capacity, int defaultLayer, int tileSize)
    : layers_(static_cast<std::size_t>(std::max(1, layers))), capacity_(std::max(0, capacity)), defaultLayer_(0),
      tileSize_(tileSize), counts_(layers_.size(), 0), layerCount_(static_cast<int>(layers_.size())) {
    defaultLayer_ = clampLayer(defaultLayer);
}

// Nothing in the sheet changes until the image is fully decoded, so a failed load leaves the
// previous texture, path and ready flag in place. error may be null.
bool quibSpriteSheet::loadTexture(const std::string& path, int width, int height, std::string* error) {
    (void)width, (void)height; // the file's own size is used
    const auto fail = [&](const std::string& reason) {
        if (error != nullptr) {
            *error = "cannot load texture " + path + ": " + reason;
        }
        return false;
    };
    FileBytes file = readRegularFile(path, kMaxPngBytes);
    if (!file) {
        if (error != nullptr) {
            *error = "cannot load texture: " + file.reason;
        }
        return false;
    }
    // The header is checked before decoding, so a refused image never reaches decodePng.
    if (const std::string refused = checkPngHeader(*file.bytes); !refused.empty()) {
        return fail(refused);
    }
    // Decoded from the bytes already checked, so the file cannot change in between.
    TextureImage image;
    std::string reason;
    if (!decodePng(*file.bytes, image, &reason)) {
        return fail(reason);
    }
    setTextureImage(std::move(image));
    // Set after setTextureImage, which clears path_.
    path_ = path;
    return true;
}

void quibSpriteSheet::setTextureImage(TextureImage image) {
    // The sizes are read before image is moved from. An empty image counts as 1 x 1, which keeps
    // the inverses below finite.
    textureWidth_ = std::max(1, image.width);
    textureHeight_ = std::max(1, image.height);
    invTextureWidth_ = 1.0f / static_cast<float>(textureWidth_);
    invTextureHeight_ = 1.0f / static_cast<float>(textureHeight_);
    image_ = std::make_shared<const TextureImage>(std::move(image));
    // A new image is not ready until setupTexture is called again.
    textureReady_ = false;
    path_.clear();
}

void quibSpriteSheet::setupTexture() {
    textureReady_ = image_ != nullptr;
}

void quibSpriteSheet::setBlendMode(int mode) {
    // Only 1 selects premultiplied blending; every other value means straight.
    blend_ = mode == 1 ? SheetBlend::Premultiplied : SheetBlend::Straight;
}

void quibSpriteSheet::clear() {
    // Only the counts are reset. The vertex arrays keep their size, so the next batch can reuse
    // them without growing again.
    std::fill(counts_.begin(), counts_.end(), 0);
    tileCount_ = 0;
    dropped_ = 0;
}

// The span views the layer's own storage and covers only the tiles counted, not the spare or stale
// vertices behind them. Growing the layer can move that storage and leave the span dangling.
std::span<const Vertex> quibSpriteSheet::layerVertices(int layer) const {
    const auto index = static_cast<std::size_t>(clampLayer(layer));
    return {layers_[index].data(), static_cast<std::size_t>(counts_[index]) * kVerticesPerTile};
}

void quibSpriteSheet::dropTile() {
    // Only the first drop after a clear prints the message; later ones are just counted.
    if (dropped_++ == 0) {
        std::fprintf(stderr, "sprite sheet %s: tile batch full (%d tiles); further tiles this frame are dropped\n",
                     path_.empty() ? "(no file)" : path_.c_str(), capacity_);
    }
}

void quibSpriteSheet::growLayer(std::size_t index) {
    std::vector<Vertex>& vertices = layers_[index];
    const std::size_t limit = static_cast<std::size_t>(capacity_) * kVerticesPerTile;
    // An empty layer starts at 256 vertices and then doubles to 512, 1024 and so on, but never
    // beyond what capacity_ tiles need.
    vertices.resize(std::min(limit, std::max<std::size_t>(256, vertices.size() * 2)));
}

void quibSpriteSheet::addTile(const quibSprite& sprite, double x, double y, int layer, int flip, double r, double g,
                              double b, double a) {
    Vertex* out = reserveTile(layer);
    if (out == nullptr) {
        return;
    }
    const VertexColor color = toVertexColor(r, g, b, a);
    const PixelRect& tex = sprite.textureRect();
    // The tile is drawn at one unit per texture pixel, so the trim offset is simply added instead
    // of being taken as a fraction of a box.
    const float left = static_cast<float>(x + trimLeft(sprite, flip));
    const float top = static_cast<float>(y + sprite.getSpriteY());
    const float right = left + static_cast<float>(tex.w);
    const float bottom = top + static_cast<float>(tex.h);
    const SpriteUv uv = spriteUv(sprite, flip);
    out[kTopLeft] = {left, top, color, uv.u0, uv.v0};
    out[kTopRight] = {right, top, color, uv.u1, uv.v0};
    out[kBottomLeft] = {left, bottom, color, uv.u0, uv.v1};
    out[kBottomRight] = {right, bottom, color, uv.u1, uv.v1};
}

void quibSpriteSheet::addCenterRotatedTile(const quibSprite& sprite, double x, double y, int layer, int flip,
                                           double scale, double rot, double r, double g, double b, double a) {
    queueCenterRotated(sprite, spriteFrame(sprite, flip), layer, {x, y, scale, rot, r, g, b, a});
}

// Takes a frame already worked out, so one frame can serve many tiles of the same sprite and flip.
// The frame holds texture coordinates and no longer fits once a texture of another size is set.
void quibSpriteSheet::queueCenterRotated(const quibSprite& sprite, const SpriteFrame& frame, int layer,
                                         const CenterRotatedTile& tile) {
    const double halfW = sprite.getWidth() * 0.5 * tile.scale;
    const double halfH = sprite.getHeight() * 0.5 * tile.scale;
    // Most centred sprites are not turned: skip the trigonometry for them.
    const double c = tile.rot == 0.0 ? 1.0 : std::cos(tile.rot);
    const double s = tile.rot == 0.0 ? 0.0 : std::sin(tile.rot);
    // Turns an offset from the centre by rot radians and then adds the centre. With y downward a
    // quarter turn takes (1, 0) to (0, 1), which is clockwise on screen. The untrimmed box's
    // centre is the pivot, so a trimmed image keeps its place relative to it.
    const auto place = [&](double dx, double dy) { return Point{tile.x + dx * c - dy * s, tile.y + dx * s + dy * c}; };
    const Corners box{place(-halfW, -halfH), place(halfW, -halfH), place(-halfW, halfH), place(halfW, halfH)};
    const VertexColor color = toVertexColor(tile.r, tile.g, tile.b, tile.a);
    const VertexColor colors[4] = {color, color, color, color};
    if (Vertex* out = reserveTile(layer)) {
        writeSpriteTile(out, frame, box, colors);
    }
}

void quibSpriteSheet::addCornerTile(const quibSprite& sprite, const Corners& corners, int layer, int flip, double r,
                                    double g, double b, double a) {
    const VertexColor color = toVertexColor(r, g, b, a);
    const VertexColor colors[4] = {color, color, color, color};
    if (Vertex* out = reserveTile(layer)) {
        writeSpriteTile(out, sprite, corners, flip, colors);
    }
}

void quibSpriteSheet::addCornerTile(const quibSprite& sprite, const Corners& corners, int layer, double r, double g,
                                    double b, double a) {
    addCornerTile(sprite, corners, layer, 0, r, g, b, a);
}

// The corners are those of the trimmed image itself, so trim offsets play no part and flip only
// mirrors the texture coordinates.
void quibSpriteSheet::addTrimmedCornerTile(const quibSprite& sprite, const Corners& corners, int layer, int flip,
                                           double r, double g, double b, double a) {
    Vertex* out = reserveTile(layer);
    if (out == nullptr) {
        return;
    }
    const VertexColor color = toVertexColor(r, g, b, a);
    const SpriteUv uv = spriteUv(sprite, flip);
    setVertex(out[kTopLeft], corners.topLeft, color, uv.u0, uv.v0);
    setVertex(out[kTopRight], corners.topRight, color, uv.u1, uv.v0);
    setVertex(out[kBottomLeft], corners.bottomLeft, color, uv.u0, uv.v1);
    setVertex(out[kBottomRight], corners.bottomRight, color, uv.u1, uv.v1);
}

void quibSpriteSheet::addCornerColorTile(const quibSprite& sprite, const Corners& corners, int layer, int flip,
                                         const quibColor& topLeft, const quibColor& topRight,
                                         const quibColor& bottomLeft, const quibColor& bottomRight) {
    // The order must match the kTopLeft to kBottomRight indices by which writeSpriteTile picks
    // colours.
    const VertexColor colors[4] = {toVertexColor(topLeft), toVertexColor(topRight), toVertexColor(bottomLeft),
                                   toVertexColor(bottomRight)};
    if (Vertex* out = reserveTile(layer)) {
        writeSpriteTile(out, sprite, corners, flip, colors);
    }
}

void quibSpriteSheet::addTexturedQuad(const Corners& corners, const Corners& texturePixels, int layer,
                                      const VertexColor (&colors)[4]) {
    Vertex* out = reserveTile(layer);
    if (out == nullptr) {
        return;
    }
    const Point* positions[4] = {&corners.topLeft, &corners.topRight, &corners.bottomLeft, &corners.bottomRight};
    const Point* texels[4] = {&texturePixels.topLeft, &texturePixels.topRight, &texturePixels.bottomLeft,
                              &texturePixels.bottomRight};
    // Texture corners are pixels and are scaled to fractions here: x 128 in a texture 512 wide
    // gives u = 0.25. The four points are independent, so the source area may be turned or skewed.
    for (int i = 0; i < kVerticesPerTile; ++i) {
        setVertex(out[i], *positions[i], colors[i], static_cast<float>(texels[i]->x) * invTextureWidth_,
                  static_cast<float>(texels[i]->y) * invTextureHeight_);
    }
}

void quibSpriteSheet::addTiles(std::span<const Vertex> vertices, int layer) {
    // Integer division ignores trailing vertices that do not make up a whole tile.
    const int tiles = static_cast<int>(vertices.size() / kVerticesPerTile);
    // With capacity 100 and 98 tiles queued over all layers, a batch of 5 has 2 copied and 3
    // dropped.
    const int fit = std::min(tiles, capacity_ - tileCount_);
    const auto index = static_cast<std::size_t>(clampLayer(layer));
    const std::size_t used = static_cast<std::size_t>(counts_[index]) * kVerticesPerTile;
    const std::size_t wanted = used + static_cast<std::size_t>(fit) * kVerticesPerTile;
    // growLayer stops at capacity_ tiles, so this loop relies on fit having cut the batch first.
    // The copy's destination is taken afterwards because growing may move the array.
    while (wanted > layers_[index].size()) {
        growLayer(index);
    }
    std::copy_n(vertices.begin(), static_cast<std::size_t>(fit) * kVerticesPerTile, layers_[index].begin() + used);
    counts_[index] += fit;
    tileCount_ += fit;
    for (int i = fit; i < tiles; ++i) {
        dropTile();
    }
}

quibSpriteSheet::SpriteFrame quibSpriteSheet::spriteFrame(const quibSprite& sprite, int flip) const {
    // The trimmed image covers only part of the untrimmed box: it goes at the matching fractions of the quad.
    SpriteFrame frame;
    const double w = sprite.getWidth();
    const double h = sprite.getHeight();
    // A sprite without a size would divide by zero; it keeps the frame's default fractions.
    if (w > 0.0 && h > 0.0) {
        // For a box 100 wide with a 60 pixel image at offset 10, fx0 is 0.1 and fx1 is 0.7;
        // flipped, they are 0.3 and 0.9.
        frame.fx0 = trimLeft(sprite, flip) / w;
        frame.fx1 = frame.fx0 + sprite.getTexWidth() / w;
        frame.fy0 = sprite.getSpriteY() / h;
        frame.fy1 = frame.fy0 + sprite.getTexHeight() / h;
    }
    frame.uv = spriteUv(sprite, flip);
    return frame;
}

void quibSpriteSheet::writeSpriteTile(Vertex* out, const SpriteFrame& frame, const Corners& box,
                                      const VertexColor (&colors)[4]) const {
    // The corners of the trimmed image, bilinearly inside the box: each edge of the image at its fraction of the
    // box's top and bottom edges first, then down between them. The left and right edges serve two corners each.
    const Point topAtLeft = lerp(box.topLeft, box.topRight, frame.fx0);
    const Point bottomAtLeft = lerp(box.bottomLeft, box.bottomRight, frame.fx0);
    const Point topAtRight = lerp(box.topLeft, box.topRight, frame.fx1);
    const Point bottomAtRight = lerp(box.bottomLeft, box.bottomRight, frame.fx1);
    const SpriteUv& uv = frame.uv;
    setVertex(out[kTopLeft], lerp(topAtLeft, bottomAtLeft, frame.fy0), colors[kTopLeft], uv.u0, uv.v0);
    setVertex(out[kTopRight], lerp(topAtRight, bottomAtRight, frame.fy0), colors[kTopRight], uv.u1, uv.v0);
    setVertex(out[kBottomLeft], lerp(topAtLeft, bottomAtLeft, frame.fy1), colors[kBottomLeft], uv.u0, uv.v1);
    setVertex(out[kBottomRight], lerp(topAtRight, bottomAtRight, frame.fy1), colors[kBottomRight], uv.u1, uv.v1);
}

void quibSpriteSheet::writeSpriteTile(Vertex* out, const quibSprite& sprite, const Corners& box, int flip,
                                      const VertexColor (&colors)[4]) const {
    writeSpriteTile(out, spriteFrame(sprite, flip), box, colors);
}

quibSpriteSheet::SpriteUv quibSpriteSheet::spriteUv(const quibSprite& sprite, int flip) const {
    const PixelRect& tex = sprite.textureRect();
    SpriteUv uv{static_cast<float>(tex.x) * invTextureWidth_, static_cast<float>(tex.x + tex.w) * invTextureWidth_,
                static_cast<float>(tex.y) * invTextureHeight_, static_cast<float>(tex.y + tex.h) * invTextureHeight_};
    if (flip != 0) {
        // Swapping u mirrors the picture: x 64 and width 32 in a texture 256 wide give 0.25 to
        // 0.375, or 0.375 to 0.25 when flipped. Moving the trimmed image within its box is left to
        // trimLeft.
        std::swap(uv.u0, uv.u1);
    }
    return uv;
}

} // namespace zm
