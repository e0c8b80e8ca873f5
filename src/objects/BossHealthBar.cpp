/*
 * Works out where a boss's health bar lies from a named box in the world's frame art, then draws
 * the bar with that art over it. layoutFor runs before the base class is built, because HealthBar
 * needs the finished box in its constructor. The art is placed by hand in draw, shifted by the
 * same nx as the bar so the two stay lined up.
 */
#include "objects/BossHealthBar.hpp"

#include "core/Camera.hpp"
#include "core/Runtime.hpp"
#include "core/ScreenInfo.hpp"
#include "core/SvgLoader.hpp"
#include "core/quibGlobal.hpp"
#include "data/SvgArtNames.hpp"
#include "models/PlayerModel.hpp"

#include <cstdio>
#include <string>

namespace zm {

struct BossHealthBar::Layout {
    std::shared_ptr<ObjectGroup> art;
    double nx = 0.0;
    IdBox box;
};

BossHealthBar::Layout BossHealthBar::layoutFor(std::string_view worldId) {
    BossHealthBar::Layout layout;
    const double width = rt().quibG->camera->w;
    // Sized as the play screen's other bars: on wide windows by the height, so it does not cover the sky.
    const double r = barScale();
    layout.art = SvgLoaderAtScale(std::string(svg_root) + svgart::bossHealthBar(worldId, rt().screen.ipad), r);
    const IdBox* box = nullptr;
    if (layout.art) {
        if (const auto it = layout.art->id.find(std::string(svgart::box::bosshealth)); it != layout.art->id.end()) {
            box = &it->second;
        }
    }
    if (!box) {
        // Without its art the bar still shows, across the middle of the top edge.
        std::printf("boss health bar art for %.*s lacks its box\n", static_cast<int>(worldId.size()), worldId.data());
        layout.box = {width / 4.0, 10.0 * r, width * 3.0 / 4.0, 20.0 * r};
        return layout;
    }
    layout.box = *box;
    const double artWidth = layout.art->getMaxX() - layout.art->getMinX();
    // Centres the art even when it does not start at 0: on a 1000 pixel wide screen, art from 100
    // to 700 gives 500 - 300 - 100 = 100 and then spans 200 to 800.
    layout.nx = width / 2.0 - artWidth / 2.0 - layout.art->getMinX();
    return layout;
}

BossHealthBar::BossHealthBar() : BossHealthBar(layoutFor(playedWorldId())) {}

// Only layout.art is moved from, so nx and box can still be read after it.
BossHealthBar::BossHealthBar(Layout layout)
    : HealthBar(layout.box.minX + layout.nx, layout.box.minY, layout.box.maxX - layout.box.minX,
                layout.box.maxY - layout.box.minY),
      svg(std::move(layout.art)), nx(layout.nx), position(layout.box), op(pos) {
    setScrollFactor(0.0, 0.0);
    if (svg) {
        svg->setScrollFactor(0.0, 0.0);
    }
}

void BossHealthBar::draw() {
    HealthBar::draw();
    if (!svg) {
        return;
    }
    const Camera& main = *rt().quibG->camera;
    const Tint c = tint->clamped();
    svg->setPosition(nx, 0.0);
    svg->setColor(c.r, c.g, c.b, c.a);
    svg->draw(main.scroll.x, main.scroll.y, main.scale);
}

} // namespace zm
