#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zm {

/// An easing curve: the value at time t (seconds) of a move from b by c over d seconds.
using EasingFunction = double (*)(double t, double b, double c, double d);

namespace easing {
double easeNone(double t, double b, double c, double d);
double outExpo(double t, double b, double c, double d);
double inExpo(double t, double b, double c, double d);
double outSine(double t, double b, double c, double d);
double easeInOutSine(double t, double b, double c, double d);
double outBounce(double t, double b, double c, double d);
double outElastic(double t, double b, double c, double d);
double inElastic(double t, double b, double c, double d);
double inOutElastic(double t, double b, double c, double d);
} // namespace easing

/// One field a tween moves: where it lives, its value when the tween was added, and goal minus start.
struct TweenField {
    double* target;
    double start;
    double change;
};

/// A goal for addTween: the field and the value it should reach.
struct TweenGoal {
    double* target;
    double goal;
};

/// Options of addTween. `func` names an easing curve of Tweener::equations().
struct TweenOptions {
    double time = 1.0; ///< seconds
    std::string func = "outExpo";
    std::function<void()> onComplete = nullptr;
};

/// A running tween. Callers keep the shared pointer when they may hold (`running`), cancel or re-target its
/// completion; everything else belongs to the runner.
class Tween {
public:
    /// Keeps the record that owns the fields alive while the tween runs; released when it ends or is removed.
    std::shared_ptr<const void> object;
    std::vector<TweenField> fields;
    double time = 1.0;
    EasingFunction func = nullptr;
    /// Called once when the tween completes; may be replaced after adding. Never called on removal.
    std::function<void()> onComplete;
    bool running = true; ///< false holds the tween: it stops advancing but still writes its fields
    double currentTime = 0.0;
    bool complete = false;

private:
    friend class Tweener;
    bool listed_ = true;
};

/// The game's one tween runner (`rt().tweener`). Moves double fields along easing curves, one pass per frame.
class Tweener {
public:
    Tweener() = default;
    /// Lets go of every running tween's object and action, so an owner that also holds its tween (a camera,
    /// a room) is not kept alive by it after the runner has gone.
    ~Tweener();
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    /// Captures the start values now and appends the tween. `keepAlive` is the owner of the fields (may be
    /// null when the fields outlive every tween). An empty goal list makes a timer. A tween added during a
    /// pass is first advanced in the next pass.
    std::shared_ptr<Tween> addTween(std::shared_ptr<const void> keepAlive, const std::vector<TweenGoal>& goals,
                                    TweenOptions options = {});
    /// Takes the tween out of the running list without completing it; nothing happens when it is not there.
    void removeTween(const std::shared_ptr<Tween>& tween);
    /// One pass over the running tweens in the order they were added; `elapsed` is the step in seconds. Once
    /// per frame from the frame loop; a call from inside a pass (a completion action) does nothing.
    void update(double elapsed);

    const std::vector<std::shared_ptr<Tween>>& runningTweens() const { return running_; }

    /// Every easing curve by name.
    static const std::map<std::string, EasingFunction, std::less<>>& equations();
    /// The curve of that name, or outExpo (with a console line) when there is none.
    static EasingFunction equation(std::string_view name);

private:
    void advance(Tween& tween, double elapsed);
    void finish(Tween& tween);

    std::vector<std::shared_ptr<Tween>> running_;
    bool hasRemovals_ = false;
    bool inPass_ = false;
};

} // namespace zm
