#pragma once

#include <string_view>

namespace zm {

class Group;
struct World;

/// Loads the world's backdrop atlas under "under_bg" in place of the one before it, registers it first with
/// the renderer (under every other sheet) and makes its three parallax layers, far layer first. Sets the
/// window's background colour. An atlas that cannot be loaded prints one console line and leaves the old
/// backdrop in place. Needs a runtime with a renderer.
void setupUnderBg(const World& world);

/// Starts decoding the world's backdrop atlas on a worker thread, unless it is the one loaded, so that the play
/// screen that swaps to it finds it decoded instead of decoding it inside a frame. Screens call it as soon as
/// they know the world the next level is in.
void prefetchBackdrop(const World& world);

/// The backdrop swap, only when the world's atlas is not the one loaded (or the screen metrics were rebuilt).
void ensureUnderBg(const World& world);

/// Five copies of the world's base-top strip along the ground line (y = screen height + 10), side by side
/// from two strip widths left of x = 0, sharing one loaded art. Nothing when the art cannot be read.
void addBaseTops(Group& layers, std::string_view worldId);

} // namespace zm
