/*
 * Builds C source text for static sprite records. spriteHeader writes the include guard, the
 * record type and then one spriteRecord line per frame, while recordName supplies the identifiers
 * for both the guard and the records. The records are initialised by position, so the order of
 * values in spriteRecord and the order of members in the typedef must change together.
 */
#include "SpriteRecords.hpp"

#include <cctype>
#include <cstdio>
#include <sstream>

namespace zm::assets {

std::string recordName(const std::string& frameName) {
    // Only the last dot counts, so "a.b.png" becomes a_b.
    const size_t dot = frameName.rfind('.');
    std::string name = frameName.substr(0, dot == std::string::npos ? frameName.size() : dot);
    for (char& c : name) {
        // The cast matters because isalnum is undefined for negative char values, which bytes
        // above 127 can be.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
            c = '_';
        }
    }
    // ".png" leaves an empty name and becomes "frame_".
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front()))) {
        name = "frame_" + name;
    }
    return name;
}

namespace {

std::string fraction(int size, int spriteSize) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9gf", static_cast<double>(size) / spriteSize);
    return text;
}

} // namespace

std::string spriteRecord(const FrameRecord& f, int spriteSize) {
    std::ostringstream out;
    // Texture and sprite offsets run in opposite orders: y before x for the texture, x before y
    // for the sprite.
    out << "static animation_t " << recordName(f.name) << " = {0, 0, 1, " << fraction(f.sourceWidth, spriteSize) << ", "
        << fraction(f.sourceHeight, spriteSize) << ", " << f.textureY << ", " << f.textureX << ", " << f.textureWidth
        << ", " << f.textureHeight << ", " << f.colorX << ", " << f.colorY << ", " << f.sourceWidth << ", "
        << f.sourceHeight << ", 75, 0, -1, -1, 1};";
    return out.str();
}

std::string spriteHeader(const std::string& sheet, const std::vector<FrameRecord>& frames, int spriteSize) {
    // Passing the sheet through recordName keeps the guard a valid macro name; "my-sheet" gives
    // ZM_SPRITES_MY_SHEET.
    std::string guard = "ZM_SPRITES_" + recordName(sheet);
    for (char& c : guard) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    std::ostringstream out;
    // The type has a guard of its own, so one source can include several of these headers and
    // define it once.
    out << "// Sprite records of the sheet \"" << sheet << "\", made by spriteHeaderGen from its frame list; do not"
        << " edit.\n"
        << "#ifndef " << guard << "\n#define " << guard << "\n\n"
        << "#ifndef ZM_ANIMATION_T\n#define ZM_ANIMATION_T\n"
        << "typedef struct {\n"
        << "    int index, frame, total_frames;\n"
        << "    float w, h;\n"
        << "    int tex_y, tex_x, tex_w, tex_h;\n"
        << "    int sprite_x, sprite_y, spritesource_w, spritesource_h;\n"
        << "    int frame_duration, next_tick, loops, final_index, frame_skip;\n"
        << "} animation_t;\n#endif\n\n";
    for (const FrameRecord& frame : frames) {
        out << spriteRecord(frame, spriteSize) << "\n";
    }
    out << "\n#endif\n";
    return out.str();
}

} // namespace zm::assets
