#pragma once

#include "engine/RecordingBackend.hpp"
#include "engine/quibRenderer.hpp"
#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace zm::test {

/// A sprite at texture (tx, ty) of size w x h, untrimmed.
inline quibSprite makeSprite(double tx, double ty, double w, double h) {
    quibSprite sprite;
    sprite.setFrame({tx, ty, w, h}, w, h);
    return sprite;
}

/// A sheet whose texture is width x height, so that texture coordinates are easy to check.
inline std::shared_ptr<quibSpriteSheet> makeSheet(int width = 256, int height = 256, int capacity = 20000) {
    auto sheet = std::make_shared<quibSpriteSheet>(3, capacity, 0, 144);
    TextureImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width * height), 0xFFFFFFFFu);
    sheet->setTextureImage(std::move(image));
    sheet->setupTexture();
    sheet->setBlendMode(1);
    return sheet;
}

/// Renders one frame of the renderer into a recorder and returns what it drew.
inline const RecordedFrame& renderFrame(RecordingBackend& backend, const quibRenderer& renderer) {
    backend.beginFrame({30, 30, 30});
    renderer.render(backend);
    backend.endFrame();
    return backend.lastFrame();
}

inline void expectAt(const Vertex& v, double x, double y) {
    EXPECT_NEAR(v.x, x, 1e-3);
    EXPECT_NEAR(v.y, y, 1e-3);
}

inline void expectCorners(const RecordedTile& tile, const Corners& c) {
    expectAt(tile[kTopLeft], c.topLeft.x, c.topLeft.y);
    expectAt(tile[kTopRight], c.topRight.x, c.topRight.y);
    expectAt(tile[kBottomLeft], c.bottomLeft.x, c.bottomLeft.y);
    expectAt(tile[kBottomRight], c.bottomRight.x, c.bottomRight.y);
}

inline RecordedTile tileAt(std::span<const Vertex> vertices, std::size_t index) {
    RecordedTile tile;
    for (int i = 0; i < kVerticesPerTile; ++i) {
        tile[static_cast<std::size_t>(i)] = vertices[index * kVerticesPerTile + static_cast<std::size_t>(i)];
    }
    return tile;
}

} // namespace zm::test
