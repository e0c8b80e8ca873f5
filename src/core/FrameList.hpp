#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zm {

/// One frame of an atlas's frame list: where its image lies in the atlas and how it was trimmed.
struct FrameRecord {
    std::string name;                    ///< the loose image's file name, such as "white.png"
    int colorX = 0, colorY = 0;          ///< the kept (trimmed) part inside the untrimmed source ...
    int colorWidth = 0, colorHeight = 0; ///< ... and its size
    int textureX = 0, textureY = 0;      ///< the frame's rectangle in the atlas image ...
    int textureWidth = 0, textureHeight = 0;
    int sourceWidth = 0, sourceHeight = 0; ///< the untrimmed source size
    bool trimmed = false;
};

/// The outcome of reading a frame list: its frames in file order, or the reason it was rejected.
struct FrameListResult {
    std::vector<FrameRecord> frames;
    std::string error;
    bool ok() const { return error.empty(); }
};

/// A frame list is comment lines, then this opening, the frame data as a table literal ("return { frames = {
/// ... } }"), a line break and the closing. The reader recognises the wrapper and reads only the data between;
/// it takes the data in either key style, one key a line as writeFrameList writes it or the table-literal
/// writer's compact one.
inline constexpr std::string_view kFrameListOpening = "SpriteSheet = {}\n"
                                                      "SpriteSheet.getSpriteSheetData = function ()\n";
inline constexpr std::string_view kFrameListClosing = "end\n"
                                                      "return SpriteSheet\n";

/// The text of a frame list: comment lines (each given line prefixed with "-- "), then a record
/// `SpriteSheet` whose operation `getSpriteSheetData` returns { frames = { ... } }, one key per line.
std::string writeFrameList(const std::vector<FrameRecord>& frames, const std::vector<std::string>& comments);

/// Reads a frame list as data: the wrapper is recognised, never run, and the returned record is read
/// with the table-literal reader.
FrameListResult readFrameList(std::string_view text);

} // namespace zm
