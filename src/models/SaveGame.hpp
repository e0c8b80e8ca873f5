#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zm {

struct CoreOptions;
struct Runtime;

/// The save file's name, in the documents folder or the platform's cloud storage.
inline constexpr std::string_view kSaveFileName = "storage.lua";
/// The suffix of a save file that could not be read, kept beside the new one ("storage.lua.unreadable").
inline constexpr std::string_view kUnreadableSuffix = ".unreadable";

/// The save routine: writes the player's whole save data as the cloud file while the platform is connected,
/// else to kSaveFileName in rt.docRoot, creating the folder when it is missing. A save that fails is reported
/// on the console and the game goes on; the old file stays whole. Never throws.
void saveGame(Runtime& rt);

/// The save routine in two halves, for saving off the frame thread: takes the player's save data now and returns
/// the write that stores it in the documents folder as saveGame does (a cloud file is written at once, and the
/// write does nothing). The write touches nothing of rt and may run on another thread; failures of either half
/// are reported on the console, never thrown.
std::function<void()> takeSave(Runtime& rt);

/// Reads the save file (cloud or documents folder, as saveGame writes it) into rt.player. Without a file, or
/// with one that cannot be read, the console shows "couldn't find file" and the player keeps its defaults; an
/// unreadable file is first moved aside under a name ending in kUnreadableSuffix, so the next save cannot
/// overwrite it. Temporary files that an interrupted save left in the documents folder over a minute ago are
/// removed.
void restoreSave(Runtime& rt);

/// Fills the start-up hooks of options that make the player model, restore and write the save file, hold the
/// window at the player's chosen size and blank the player's cached backdrop when the screen metrics change.
void installPlayerHooks(CoreOptions& options);

} // namespace zm
