#pragma once

// A scene runtime with an audio link that logs every message, and glyph frames of the default font with
// hand-picked sizes, so that text layouts can be checked to the pixel.

#include "core/PdLink.hpp"
#include "core/SceneFixture.hpp"
#include "engine/PdMessage.hpp"
#include "engine/RecordingPd.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zm::test {

/// A glyph of the default font: code, untrimmed size, trimmed size and trim offset in atlas pixels.
struct FixtureGlyph {
    int code;
    double width, height;
    double texWidth, texHeight;
    double spriteX, spriteY;
};

/// 'A' and 'B' are 10 wide, 'C' 12, 'X' (the width of a space) 6; 'A' is trimmed by 1 on the left and 2 on top.
inline const std::vector<FixtureGlyph>& fixtureGlyphs() {
    static const std::vector<FixtureGlyph> glyphs{
        {'A', 10, 20, 8, 16, 1, 2}, {'B', 10, 20, 10, 20, 0, 0}, {'C', 12, 20, 12, 18, 0, 1},
        {'X', 6, 20, 6, 20, 0, 0},  {'?', 8, 20, 8, 20, 0, 0},
    };
    return glyphs;
}

class WidgetRuntime : public SceneRuntime {
public:
    /// 640 x 480: r_scale 2, so glyphs draw 1:1 at multiplier 1.
    explicit WidgetRuntime(int width = 640, int height = 480) : SceneRuntime(width, height) {
        runtime.pd = std::make_shared<PdLink>(std::make_unique<RecordingPd>());
        runtime.pd->setObserver([this](std::string_view, const PdList& list) { log.push_back(formatPdList(list)); });
        for (const FixtureGlyph& g : fixtureGlyphs()) {
            auto sprite = std::make_shared<quibSprite>(1);
            sprite->setFrame({100.0 + g.code * 16.0, 0, g.texWidth, g.texHeight}, g.width, g.height, g.spriteX,
                             g.spriteY);
            runtime.sprites["tiles"][std::to_string(g.code) + "_market_deco_60.png"] = sprite;
        }
    }

    /// Messages sent to the audio patch and marks the tests add, in order.
    std::vector<std::string> log;
};

} // namespace zm::test
