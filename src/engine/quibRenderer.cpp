/*
 * Keeps the sheets in drawing order and passes their queued vertices to a backend. Both ways of
 * adding erase the sheet's old entry before inserting it, and both turn null away, so render can
 * use the entries without checking them.
 */
#include "engine/quibRenderer.hpp"

#include "engine/DrawBackend.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <algorithm>

namespace zm {

void quibRenderer::erase(const quibSpriteSheet* sheet) {
    std::erase_if(sheets_, [sheet](const auto& held) { return held.get() == sheet; });
}

void quibRenderer::setSpriteSheet(std::shared_ptr<quibSpriteSheet> sheet) {
    if (sheet == nullptr) {
        return;
    }
    // Must come before the move below, which leaves sheet null and would make erase match nothing.
    erase(sheet.get());
    sheets_.push_back(std::move(sheet));
}

void quibRenderer::addAtStart(std::shared_ptr<quibSpriteSheet> sheet) {
    if (sheet == nullptr) {
        return;
    }
    erase(sheet.get());
    sheets_.insert(sheets_.begin(), std::move(sheet));
}

void quibRenderer::removeSheet(const std::shared_ptr<quibSpriteSheet>& sheet) {
    erase(sheet.get());
}

void quibRenderer::render(DrawBackend& backend) const {
    for (const auto& sheet : sheets_) {
        for (int layer = 0; layer < sheet->layers(); ++layer) {
            const std::span<const Vertex> vertices = sheet->layerVertices(layer);
            if (!vertices.empty()) {
                backend.drawLayer(*sheet, layer, vertices);
            }
        }
    }
}

} // namespace zm
