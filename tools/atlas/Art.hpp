#pragma once

#include "Image.hpp"

#include <functional>
#include <string>
#include <vector>

namespace zm::atlas {

/// The five worlds' ids in world order.
const std::vector<std::string>& worldIds();

/// Every frame of the "tiles" sheet but the glyphs.
std::vector<LooseImage> drawTiles();

/// The frames of the framework's widgets: the nine "rounded*" panel pieces and the popup's
/// "button_ok.png", "button_cancel.png" and "button_buy.png".
std::vector<LooseImage> drawWidgetFrames();

/// The glyph frames "<code>_market_deco_60.png" for codes 33 to 126, drawn from the font file.
/// Throws when the font cannot be loaded.
std::vector<LooseImage> drawGlyphs(const std::string& fontFile);

/// Every named frame of the "enemies" sheet: `frameNames` (the animation lists' entries, each once)
/// plus the enemy projectiles. Throws on a name whose family no painter knows.
std::vector<LooseImage> drawEnemies(const std::vector<std::string>& frameNames);

/// One sheet's loose frames before packing.
struct LooseSheet {
    std::string name;
    std::vector<LooseImage> images;
};

/// The five worlds' backdrop sheets (three parallax layers each), in world order.
std::vector<LooseSheet> drawBackdrops();

/// The two overlay textures, "overlayone" (cardboard) and "overlaytwo" (paper grain).
std::vector<LooseSheet> drawOverlays();

/// The bundle's sample picture "cute.png" (256 x 256), the image the developer's upload check sends.
LooseImage drawCutePicture();

/// The "ui" sheet: glyphs "<code>_futura_30.png" and "<code>_futura_40.png" for codes 33 to 126, drawn
/// from `fontFile`. Throws when the font cannot be loaded.
LooseSheet drawUi(const std::string& fontFile);

} // namespace zm::atlas
