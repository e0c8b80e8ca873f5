#pragma once

#include "objects/CameraButton.hpp"

#include <memory>

namespace zm {

class StringObject;
class Tween;
struct LevelRecord;

/// One level of the level selection: a 40 x 80 design-unit button whose body is the highlight of the chosen
/// level, a black box that shows a yellow mark once the level has a best score, and its position in the world's
/// list as a label. Sizes are design units times the button's unit (r_scale unless the screen needs it smaller);
/// the parts move with the button.
class LevelButton : public CameraButton {
public:
    /// The highlight and completion-mark colour.
    static constexpr Tint kYellow{234.0, 226.0, 78.0, 255.0};
    /// Seconds of a highlight fade.
    static constexpr double kFadeTime = 2.0;

    /// The level this button chooses; set by its screen.
    std::shared_ptr<const LevelRecord> levelData;
    /// The highlight: "white.png" stretched over the button in yellow, transparent until chosen.
    std::shared_ptr<Object> body;
    /// The black box of the completion mark.
    std::shared_ptr<Object> box;
    /// The yellow square in the box; null until setComplete.
    std::shared_ptr<Object> mark;
    /// The number, black, centred across the top.
    std::shared_ptr<StringObject> label;

    /// (x, y): the top-left corner in pixels; number: the label; unit: pixels per design unit, 0 for r_scale.
    LevelButton(double x, double y, int number, double unit = 0.0);

    /// Shows the completion mark.
    void setComplete();
    /// Fades the highlight's alpha to a (0 to 255) over 2 s, replacing its running fade.
    void setAlpha(double a);
    /// The highlight's alpha now.
    double highlightAlpha() const;

    void setPosition(double x, double y) override;
    void setScrollFactor(std::shared_ptr<Vec2> v) override;
    void update() override;
    /// Body, box, mark, label.
    void draw() override;

private:
    double unit_;
    std::shared_ptr<Tween> fade_;
};

/// A locked level: a 10 x 10 object that draws "interface/level_lock.svg". Every level is open in this game,
/// so the level selection makes one only for a level that the player has not unlocked while not every level
/// is open.
class LockButton : public Object {
public:
    LockButton(double x, double y);
};

} // namespace zm
