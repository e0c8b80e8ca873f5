// The play camera: fitting the tower after each placement, and panning with one finger.

#include "states/PlayState.hpp"

#include "enemy_data/Enemy.hpp"

#include "core/Camera.hpp"
#include "core/Runtime.hpp"
#include "core/ScreenInfo.hpp"
#include "core/Tweener.hpp"
#include "core/quibGlobal.hpp"
#include "engine/ObjectGroup.hpp"
#include "objects/BossHealthBar.hpp"
#include "objects/DragArea.hpp"
#include "objects/MoneyController.hpp"
#include "room_types/RoomRoot.hpp"

#include <algorithm>
#include <optional>

namespace zm {

double PlayState::topOfPlayArea() const {
    double top = moneyController ? moneyController->topBarBottom : 0.0;
    // A boss's bar hangs below the top bar while the boss lives.
    for (const auto& member : members) {
        if (const auto* bar = dynamic_cast<const BossHealthBar*>(member.get()); bar && bar->exists && bar->svg) {
            top = std::max(top, bar->svg->getMaxY());
        }
    }
    return top;
}

std::optional<PlayState::CameraView> PlayState::towerFit(double margin) {
    auto box = getTowerLimits();
    if (!box) {
        return std::nullopt;
    }
    // A boss hovering above the tower is fitted with it: out of view it would shoot from nowhere.
    for (const auto& member : enemies ? enemies->members : std::vector<std::shared_ptr<SceneNode>>{}) {
        if (const auto* enemy = dynamic_cast<const Enemy*>(member.get()); enemy && enemy->alive) {
            if (const std::optional<double> top = enemy->skyTop()) {
                box->minY = std::min(box->minY, *top);
            }
        }
    }
    const Camera& camera = *rt().quibG->camera;
    const double r = rt().screen.r_scale;
    const double m = margin * r;
    const double band = kInterfaceBand * barScale();
    const double w = box->maxX - box->minX + 2.0 * m;
    const double h = box->maxY - box->minY + 2.0 * m;
    // The widened box must fit across, and down together with an interface band above and below it.
    const double zoomAcross = camera.w / w;
    const double zoomDown = camera.h / (h + 2.0 * band * h / camera.h);
    double zoom = std::min(zoomAcross, zoomDown);
    // On wide windows the band above the tower is shorter than the top bar: the tower's top stays below it.
    const double topBar = topOfPlayArea();
    const double below = camera.h - band - topBar;
    const double tower = box->maxY - box->minY;
    if (below > 0.0 && tower > 0.0) {
        zoom = std::min(zoom, below / tower);
    }
    const double scrollX = (box->minX + box->maxX) / 2.0 - camera.w / (2.0 * zoom);
    // The tower's bottom a band's height above the bottom of the screen, clear of the buttons.
    const double scrollY = box->maxY - camera.h / zoom + band / zoom;
    return CameraView{{scrollX, scrollY}, zoom};
}

void PlayState::groundUnder(const CameraView& view) {
    // A tall tower zooms the view out past the ground's usual depth; the ground reaches down as far as the
    // view does, so no backdrop ever shows below it. Between two views a fit's scroll and zoom tweens show no
    // lower bottom than the deeper of the two. Two pixels more cover the rounding of drawn positions.
    const double viewBottom = view.scroll.y + (rt().quibG->camera->h + 2.0) / view.zoom;
    groundPlane->h = std::max(groundPlane->h, viewBottom - groundPlane->pos.y);
}

void PlayState::fixCameraPosition(double margin) {
    if (const auto view = towerFit(margin)) {
        groundUnder(*view);
        rt().quibG->camera->zoomTo(view->scroll.x, view->scroll.y, view->zoom);
    }
}

void PlayState::showWholeHotelAtStart() {
    Camera& camera = *rt().quibG->camera;
    if (rootRoom->pos.y - camera.scroll.y >= 0.0) {
        return;
    }
    // A window too short for the start view (wide ones) would cut the hotel's top off: start fitted instead.
    if (const auto view = towerFit(kFitMargin)) {
        groundUnder(*view);
        camera.scroll = view->scroll;
        camera.scale = view->zoom;
    }
}

void PlayState::panModeHandler(const DragArea& area, double x, double y, int id) {
    if (const auto it = nopan.find(id); id != 0 || (it != nopan.end() && it->second)) {
        return;
    }
    const auto last = area.lastPos.find(id);
    if (last == area.lastPos.end()) {
        return;
    }
    Camera& camera = *rt().quibG->camera;
    const Vec2 moved((x - last->second.x) / camera.scale, (y - last->second.y) / camera.scale);
    // The hand takes over the scroll from a running fit; the fit's zoom runs on.
    if (camera.tween) {
        rt().tweener->removeTween(camera.tween);
        camera.tween.reset();
    }
    camera.scroll.x -= moved.x;
    camera.scroll.y -= moved.y;
    const double groundBottom = groundPlane->pos.y + groundPlane->h;
    camera.scroll.y = std::min(camera.scroll.y, groundBottom - camera.h / camera.scale);
}

} // namespace zm
