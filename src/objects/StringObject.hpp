#pragma once

#include "core/Object.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

/// The glyph font of every text unless another is named: frames "<code>_market_deco_60.png" of "tiles".
inline constexpr std::string_view kDefaultFont = "_market_deco_60";

/// The "tiles" frame of byte c in the font, or null when the atlas lacks it.
std::shared_ptr<quibSprite> findGlyph(unsigned char c, std::string_view font);
/// Text of a number as the game shows it: whole numbers without a decimal point, others with up to 14 digits.
std::string numberText(double value);

/// One line of text drawn from glyph sprites: one stretched object per drawn character, all sharing this
/// object's tint and scroll factor. pos is the top-left of the line; w and h the laid-out size in pixels.
class StringObject : public Object {
public:
    std::string string;
    std::string font;
    /// Atlas pixels to screen pixels: the given multiplier * r_scale * 0.5. Rebuild after changing it.
    double multiplier;
    /// The glyph objects, in text order.
    std::vector<std::shared_ptr<Object>> subs;

    /// multiplier: size relative to the atlas at half r_scale (1 draws the glyphs 1:1 at r_scale 2).
    StringObject(double x, double y, std::string text, std::string font = std::string(kDefaultFont),
                 double multiplier = 1.0);

    /// Lays the text out again at the current position, which it remembers: a later setPosition or a direct
    /// write of pos moves the glyphs from there.
    void buildSubs();
    void setValue(std::string value);
    void setValue(double value) { setValue(numberText(value)); }
    /// Moves the glyphs by (x, y) minus the remembered position and remembers the new one.
    void setPosition(double x, double y) override;
    /// Colours the string and its glyphs and remembers the tint.
    void setColor(double r, double g, double b, double a = 255.0) override;
    void setLayer(int newLayer) override;
    void setScrollFactor(std::shared_ptr<Vec2> v) override;
    /// The string and every glyph draw through this camera only.
    void setCamera(std::shared_ptr<Camera> camera) override;
    /// Applies a tint or position written directly since the last call, then updates the glyphs.
    void update() override;
    void draw() override;

private:
    std::optional<Vec2> rememberedPos_;
    std::optional<Tint> rememberedTint_;
};

} // namespace zm
