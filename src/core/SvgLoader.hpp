#pragma once

#include "core/SvgArt.hpp"
#include "engine/ObjectGroup.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

/// The folder of all SVG art, relative to the bundle root.
inline constexpr std::string_view svg_root = "zellMorvo_/assets/svg_assets/";

/// The largest SVG file the loader reads; the game's own art is a small fraction of it.
inline constexpr std::size_t kMaxSvgBytes = 8u << 20;

/// Reads the SVG art file base + name into a new quad group on the "tiles" sheet, with the boxes of its named
/// shapes and groups in `id`. Every call reads the file again; callers that show one art often keep their own
/// copy. base defaults to rt().bundleRoot; the dropped-file viewer passes a full path as name and "" as base.
/// scale: the art and its boxes are scaled by 0.5 * r_scale (stored as the group's base transform).
/// stroke: white quads get smoothed edges when r_scale > 1.
/// Returns null, after printing "file not found: " and the name, when the file is not a regular
/// file of at most kMaxSvgBytes, cannot be read as XML or has no "svg" element; bad content inside the file is skipped
/// (see readSvgArt).
[[nodiscard]] std::shared_ptr<ObjectGroup> SvgLoader(const std::string& name, bool scale = false,
                                                     const std::optional<std::string>& base = std::nullopt,
                                                     bool stroke = false);
/// SvgLoader with scale on, at 0.5 * unitScale in place of 0.5 * r_scale (art sized by barScale()).
[[nodiscard]] std::shared_ptr<ObjectGroup> SvgLoaderAtScale(const std::string& name, double unitScale);

/// Fills a quad group from read art: one quad per shape with the tiles atlas's "white.png" or "circle.png",
/// the boxes moved into `id`. Needs a runtime (the tiles sheet and sprites may be absent: the group then draws
/// nothing and the quads use empty sprites).
void fillObjectGroup(ObjectGroup& group, SvgArt art);

/// A screen's named operations, by box id: a press on the panel region of box id calls the function stored for
/// id (the screen's `<id>_callback`).
using SvgCallbacks = std::map<std::string, std::function<void()>, std::less<>>;

/// An invisible touch region over one box of a panel, fixed to the screen.
struct SvgTouchRegion {
    std::string id;
    double x = 0.0; ///< window pixels
    double y = 0.0;
    double w = 0.0;
    double h = 0.0;
    /// Never empty: the screen's operation for id, or nothing at all when it has none.
    std::function<void()> press;
};

/// One region per box of a panel drawn at (x, y) with the given scale: at the box's corner times the scale
/// plus the position, sized by the box times the scale. The operations are looked up now, so register them
/// before asking for the regions.
std::vector<SvgTouchRegion> svgTouchRegions(const std::map<std::string, IdBox>& boxes, double x, double y, double scale,
                                            const SvgCallbacks& callbacks);

} // namespace zm
