#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace zm {

class quibSprite;

/// The enemy frame list of that name as sprites of the "enemies" sheet. Resolved once per run and shared by
/// every enemy that reads it; a list the data lacks prints one console line and is empty, and a frame the
/// sheet lacks is a null entry.
const std::vector<std::shared_ptr<quibSprite>>& enemyFrames(std::string_view listName);

} // namespace zm
