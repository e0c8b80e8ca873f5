#pragma once

#include "core/Object.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zm {

/// One line of text from the glyph frames of the "tiles" sheet ("<code>_market_deco_60.png"), each glyph a
/// stretched sprite at its trimmed place; the pen advances by the untrimmed width. The money display uses it.
/// w and h are the laid-out width and height, in pixels. The glyphs share the line's tint.
class GlyphLine : public Object {
public:
    /// multiplier: size relative to the atlas at r_scale 2.
    GlyphLine(double x, double y, std::string text, double multiplier = 1.0);

    std::string text;
    /// Atlas pixels to screen pixels: the given multiplier x r_scale / 2.
    double multiplier;

    /// Shows text, laid out again at the current position.
    void setValue(std::string newText);
    void setPosition(double x, double y) override;
    void setScrollFactor(std::shared_ptr<Vec2> v) override;
    void update() override {}
    void draw() override;

private:
    void layout();
    std::vector<std::shared_ptr<Object>> glyphs_;
};

} // namespace zm
