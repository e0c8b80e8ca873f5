#pragma once

#include <memory>
#include <vector>

namespace zm {

class DrawBackend;
class quibSpriteSheet;

/// The ordered list of sheets that the engine draws after each draw callback: sheet by sheet in list order,
/// each sheet's layers from 0 upward, each layer in queue order. The renderer shares ownership of its sheets.
/// A sheet is in the list at most once: adding one that is already there moves it.
class quibRenderer {
public:
    /// Appends the sheet (drawn over those already in the list).
    void setSpriteSheet(std::shared_ptr<quibSpriteSheet> sheet);
    /// Puts the sheet first (drawn under every other sheet).
    void addAtStart(std::shared_ptr<quibSpriteSheet> sheet);
    /// Takes the sheet out of the list; nothing happens when it is not there.
    void removeSheet(const std::shared_ptr<quibSpriteSheet>& sheet);

    const std::vector<std::shared_ptr<quibSpriteSheet>>& sheets() const { return sheets_; }

    /// Hands every non-empty layer of every sheet to the backend, in the order above. Call between the
    /// backend's beginFrame and endFrame.
    void render(DrawBackend& backend) const;

private:
    void erase(const quibSpriteSheet* sheet);
    std::vector<std::shared_ptr<quibSpriteSheet>> sheets_;
};

} // namespace zm
