#pragma once

#include "core/Object.hpp"
#include "engine/ObjectGroup.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zm {

class StringObject;

/// An object fixed on screen that draws art, already scaled by (sx, sy) about the art's origin; null art draws
/// nothing. The object's size is the scaled art's.
std::shared_ptr<Object> makePanelObject(std::shared_ptr<ObjectGroup> art, double sx, double sy);
/// A full-screen black rectangle fixed on screen, fully transparent: the screens over a level fade it in.
std::shared_ptr<Object> makeBlackout();
/// A text fixed on screen at (x, y) in the colour given.
std::shared_ptr<StringObject> makeFixedText(const std::string& text, double size, double x, double y, double r,
                                            double g, double b);
/// True while node is the current screen of rt().mainState.
bool isCurrentScreen(const SceneNode& node);

/// The win and lose panels are laid out for a screen this many pixels high.
inline constexpr double kEndPanelHeight = 1024.0;

/// The factor on the size of the text over the win and lose panels: 1 up to a 4:3 window, less on wider ones.
/// The panels scale with the window's height and text with its width, so without it a wide window's text would
/// outgrow the panel's plates and run off the bottom of the screen.
double endPanelTextScale();

/// The backdrop and the panel of the win and lose screens, waiting one screen height above the screen.
struct EndPanel {
    std::shared_ptr<Object> background; ///< screen width across, screen height / 1024 down
    std::shared_ptr<Object> panel;      ///< scaled by the panel scale, centred across
};
/// Loads both arts (names relative to the SVG root) at their own units and places them above the screen.
EndPanel makeEndPanel(std::string_view backgroundArt, std::string_view panelArt, double panelScale);
/// Tweens the blackout's alpha to 191 over 1 s, then calls done.
void fadeInBlackout(const std::shared_ptr<Object>& blackout, std::function<void()> done);
/// Slides the backdrop and the panel down to the top of the screen ("outElastic", 1 s), then calls done.
void slideDown(const std::shared_ptr<Object>& background, const std::shared_ptr<Object>& panel,
               std::function<void()> done);
/// A black title at size 0.8 (times endPanelTextScale) whose top is at y, entering from the left (its right edge at the
/// screen's left edge) to the horizontal centre over 1 s.
std::shared_ptr<StringObject> makeSlidingTitle(const std::string& text, double y);

} // namespace zm
