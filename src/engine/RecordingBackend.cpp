/*
 * Keeps what a frame draws as plain vertex data in memory instead of showing it. beginFrame
 * empties the old frame into a pool of batches, drawLayer takes a batch from that pool or makes a
 * new one, and the result stays readable until the next beginFrame. endFrame only counts, so the
 * frame's contents are the same before and after it.
 */
#include "engine/RecordingBackend.hpp"

#include <algorithm>
#include <cstring>

namespace zm {

std::vector<RecordedTile> RecordedFrame::tilesOf(const quibSpriteSheet& sheet, int layer) const {
    std::vector<RecordedTile> found;
    for (const RecordedBatch& batch : batches) {
        if (batch.sheet == &sheet && batch.layer == layer) {
            found.insert(found.end(), batch.tiles.begin(), batch.tiles.end());
        }
    }
    return found;
}

std::vector<RecordedTile> RecordedFrame::allTiles() const {
    std::vector<RecordedTile> all;
    for (const RecordedBatch& batch : batches) {
        all.insert(all.end(), batch.tiles.begin(), batch.tiles.end());
    }
    return all;
}

RecordingBackend::RecordingBackend(int width, int height) : width_(width), height_(height) {}

void RecordingBackend::beginFrame(const quibColor& background) {
    // Batches go back to the pool so that their storage is reused by the next frames.
    for (RecordedBatch& batch : frame_.batches) {
        pool_.push_back(std::move(batch));
    }
    frame_.batches.clear();
    ++frame_.number;
    frame_.background = background;
    frame_.debugLine.clear();
}

void RecordingBackend::drawLayer(const quibSpriteSheet& sheet, int layer, std::span<const Vertex> vertices) {
    RecordedBatch batch;
    if (!pool_.empty()) {
        batch = std::move(pool_.back());
        pool_.pop_back();
    }
    // A batch from the pool still holds its old sheet, layer and tiles, so all three are
    // overwritten.
    batch.sheet = &sheet;
    batch.layer = layer;
    // The division keeps whole tiles only: 10 vertices give 2 tiles, and the copy below takes 8 of
    // them.
    batch.tiles.resize(vertices.size() / kVerticesPerTile);
    std::memcpy(static_cast<void*>(batch.tiles.data()), vertices.data(), batch.tiles.size() * sizeof(RecordedTile));
    frame_.batches.push_back(std::move(batch));
}

void RecordingBackend::drawDebugLine(const std::string& text) {
    frame_.debugLine = text;
}

void RecordingBackend::endFrame() {
    ++framesEnded_;
}

bool RecordingBackend::readPixels(FrameImage& out) {
    (void)out;
    return false;
}

void RecordingBackend::setWindowSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

} // namespace zm
