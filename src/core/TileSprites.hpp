#pragma once

#include <memory>
#include <string>

namespace zm {

class quibSprite;
class quibSpriteSheet;

/// The loaded sheet of that atlas name in rt().sheets, or null when it is not loaded.
std::shared_ptr<quibSpriteSheet> findSheet(const std::string& atlas);
/// The frame of that name in rt().sprites[atlas], or null when the atlas or the frame is missing.
std::shared_ptr<quibSprite> findSprite(const std::string& atlas, const std::string& frame);

} // namespace zm
