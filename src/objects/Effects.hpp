#pragma once

#include "core/AnimationModel.hpp"
#include "core/CenteredObject.hpp"
#include "core/Object.hpp"
#include "objects/StringObject.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zm {

class ObjectGroup;
class Tween;

/// The end of a tween, as a flag its object reads in its own update. The tween holds only the flag, so an
/// effect that is dropped before its fade ends leaves nothing dangling.
class TweenEnd {
public:
    std::function<void()> signal() const {
        return [flag = flag_] { *flag = true; };
    }
    bool happened() const { return *flag_; }

private:
    std::shared_ptr<bool> flag_ = std::make_shared<bool>(false);
};

/// A whole number drawn uniformly from min to max, both included, from rt().random.
int randomWhole(int min, int max);

/// The expanding circle of a blast. Grows from scale 0 to its maximum over 0.5 s, starts fading once past two
/// thirds of it and kills itself when the fade is done (about 0.58 s). Needs the "tiles" sheet and a tweener.
class Explosion : public CenteredObject {
public:
    static constexpr double defaultSize = 1.5;
    /// (x, y): the centre in world pixels. maxSize is doubled when r_scale is exactly 4.
    Explosion(double x, double y, double maxSize = defaultSize);

    /// The scale reached at the end of the growth.
    double max;

    void update() override;

private:
    /// The scale the growth tween writes, held by the tween, so an explosion dropped early leaves nothing
    /// dangling; update() copies it to `scale`.
    std::shared_ptr<double> growth_ = std::make_shared<double>(0.0);
    bool fading_ = false;
};

/// A full-screen flash fixed to the screen whose alpha and green fade to 0 over `duration` seconds, after which
/// it stops existing. The default is white, turning magenta as it fades.
class Flash : public Object {
public:
    explicit Flash(double duration = 1.0, std::optional<Tint> color = std::nullopt);

    void update() override;

private:
    TweenEnd fadeEnd_;
};

/// The tumbling sprite a dead enemy leaves: thrown with a random velocity and spin, pulled down at 200 px/s²,
/// fading alpha and green to 0 over 2 s and then gone.
class DeathSpin : public CenteredObject {
public:
    /// (x, y): the centre. The tint's red, green and blue are copied; alpha is 255.
    DeathSpin(double x, double y, std::shared_ptr<quibSprite> sprite, const Tint& tint,
              std::shared_ptr<quibSpriteSheet> sheet, int flip);

    /// Degrees added to the rotation every frame.
    double rotVel;

    void update() override;

private:
    TweenEnd fadeEnd_;
};

/// A bolt from the centre of a toward the centre of b, stretched along its length, fading out over 0.5 s with
/// "inExpo" and then killed. The heal bolt loops its three frames at 100 ms; AlienLightning plays five once.
class PlayerLightning : public Object {
public:
    PlayerLightning(const Object& a, const Object& b);

    /// Length relative to the bolt length unit (the bottom of heal-bolt frame 3).
    double scale = 0.0;
    /// Turns the art, drawn along +y, to point from a to b; radians.
    double rot = 0.0;

    void update() override;
    void draw() override;

    /// The bolt length unit in pixels: getMaxY of heal-bolt frame 3 loaded at screen scale; 0 when it is missing.
    static double boltLengthUnit();

protected:
    PlayerLightning(const Object& a, const Object& b, bool alien);

private:
    AnimationModel<std::shared_ptr<ObjectGroup>> frames_;
    TweenEnd fadeEnd_;
};

class AlienLightning : public PlayerLightning {
public:
    AlienLightning(const Object& a, const Object& b) : PlayerLightning(a, b, true) {}
};

/// A straight line between two points that it holds (world pixels), so moving the points moves the line.
/// Drawn with its tint, `w` × r_scale pixels wide: the box width is the line width in design units (1 at first).
class PlayerLine : public Object {
public:
    /// fade: fade the alpha out over 1.5 s ("inExpo") and then kill the line.
    PlayerLine(std::shared_ptr<Vec2> a, std::shared_ptr<Vec2> b, bool fade = false);

    std::shared_ptr<Vec2> a;
    std::shared_ptr<Vec2> b;

    /// Replaces a running fade by a 3 s "outExpo" fade of the alpha to 0 that leaves the line alive.
    void fadeNoKill();

    void update() override;
    void draw() override;

private:
    std::shared_ptr<ObjectGroup> quads_;
    std::shared_ptr<Tween> fade_;
    TweenEnd fadeEnd_;
};

/// A black word that pops up at (x, y): its size bounces from 0.75 to 1.25 over 0.5 s, then settles to 1 over
/// 0.5 s while it fades out over 2 s, and the pop is killed. The text stays centred on pos.
class TextPop : public Object {
public:
    TextPop(double x, double y, std::string text);

    std::shared_ptr<StringObject> text;

    /// Lays the text out again at its current size, centred on pos.
    void update() override;
    void draw() override;

private:
    void settle();
    TweenEnd bounceEnd_;
    TweenEnd fadeEnd_;
    bool settled_ = false;
};

} // namespace zm
