#pragma once

#include "core/HealthBar.hpp"
#include "engine/ObjectGroup.hpp"

#include <memory>
#include <string_view>

namespace zm {

/// The boss's bar at the top of the screen, under its frame art for the current world. A boss adds it to the
/// play screen, sets it to 1, and each hit sets it to the boss's health over its health at creation. Nothing
/// removes it when the boss dies: it stays, empty.
class BossHealthBar : public HealthBar {
public:
    /// Reads the current world from the player model (the first world without one).
    BossHealthBar();

    /// The frame art; null when its file is missing (the bar then draws alone).
    std::shared_ptr<ObjectGroup> svg;
    /// Horizontal shift that centres the art on the screen.
    double nx = 0.0;
    /// The art's box "bosshealth": where the bar lies, before the shift.
    IdBox position;
    /// The bar's top-left.
    Vec2 op;

    /// The bar, then the art at (nx, 0) tinted with the bar's tint.
    void draw() override;

private:
    struct Layout;
    explicit BossHealthBar(Layout layout);
    static Layout layoutFor(std::string_view worldId);
};

} // namespace zm
