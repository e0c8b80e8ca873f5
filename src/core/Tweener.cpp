/*
 * Moves numbers to their goals over time along named easing curves. addTween records where each
 * field starts and how far it has to go; each update advances the tweens' clocks and writes the
 * curve's value into the fields. Once a clock passes its duration, the exact goals are written and
 * the completion action runs. Removal only unlists a tween until update sweeps the list, so
 * actions may add and remove tweens during a pass. The curves take elapsed time t, start b, change
 * c and duration d.
 */
#include "core/Tweener.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

namespace zm {

namespace {

// The curves were tuned against this value of pi, not the exact one.
constexpr double kPi = 3.14159265;

/// The oscillation of the elastic curves at time t of d seconds: period 0.3 d, phase a quarter period.
double elasticWave(double t, double d) {
    const double p = 0.3 * d;
    const double s = p / 4.0;
    // At t = 0 this is sin(-pi/2) = -1, the value the elastic curves rely on to join their start,
    // end or middle without a jump.
    return std::sin((t - s) * 2.0 * kPi / p);
}

} // namespace

namespace easing {

double easeNone(double t, double b, double c, double d) {
    return b + c * t / d;
}

double outExpo(double t, double b, double c, double d) {
    if (t == d) {
        return b + c;
    }
    // The factor 1.001 makes up for 1 - 2^-10 falling short of 1: near the end the curve reaches
    // about b + 1.00002c, and the test above lands it exactly.
    return b + 1.001 * c * (1.0 - std::pow(2.0, -10.0 * t / d));
}

double inExpo(double t, double b, double c, double d) {
    if (t == 0.0) {
        return b;
    }
    return b + c * std::pow(2.0, 10.0 * (t / d - 1.0)) - 0.001 * c;
}

double outSine(double t, double b, double c, double d) {
    return b + c * std::sin((t / d) * kPi / 2.0);
}

double easeInOutSine(double t, double b, double c, double d) {
    return b - (c / 2.0) * (std::cos(kPi * t / d) - 1.0);
}

double outBounce(double t, double b, double c, double d) {
    // 7.5625 is 2.75 squared, so each arc meets the next at b + c: at u = 2 / 2.75 the second
    // gives 0.25 + 0.75 = 1. Between them the value dips to 0.75, 0.9375 and 0.984375 of the
    // change.
    double u = t / d;
    if (u < 1.0 / 2.75) {
        return b + c * 7.5625 * u * u;
    }
    if (u < 2.0 / 2.75) {
        u -= 1.5 / 2.75;
        return b + c * (7.5625 * u * u + 0.75);
    }
    if (u < 2.5 / 2.75) {
        u -= 2.25 / 2.75;
        return b + c * (7.5625 * u * u + 0.9375);
    }
    u -= 2.625 / 2.75;
    return b + c * (7.5625 * u * u + 0.984375);
}

double outElastic(double t, double b, double c, double d) {
    if (t == 0.0) {
        return b;
    }
    if (t == d) {
        return b + c;
    }
    return b + c + c * std::pow(2.0, -10.0 * t / d) * elasticWave(t, d);
}

double inElastic(double t, double b, double c, double d) {
    if (t == 0.0) {
        return b;
    }
    if (t == d) {
        return b + c;
    }
    const double u = t / d - 1.0;
    return b - c * std::pow(2.0, 10.0 * u) * elasticWave(u * d, d);
}

double inOutElastic(double t, double b, double c, double d) {
    if (t == 0.0) {
        return b;
    }
    const double u = 2.0 * t / d;
    if (u == 2.0) {
        return b + c;
    }
    // v runs from -1 to 1; both halves give b + c / 2 at v = 0, where the wave is -1.
    const double v = u - 1.0;
    if (v < 0.0) {
        return b - 0.5 * c * std::pow(2.0, 10.0 * v) * elasticWave(v * d, d);
    }
    return b + c + 0.5 * c * std::pow(2.0, -10.0 * v) * elasticWave(v * d, d);
}

} // namespace easing

const std::map<std::string, EasingFunction, std::less<>>& Tweener::equations() {
    static const std::map<std::string, EasingFunction, std::less<>> table = {
        {"easeNone", easing::easeNone},
        {"outExpo", easing::outExpo},
        {"inExpo", easing::inExpo},
        {"outSine", easing::outSine},
        {"easeInOutSine", easing::easeInOutSine},
        {"outBounce", easing::outBounce},
        {"outElastic", easing::outElastic},
        {"inElastic", easing::inElastic},
        {"inOutElastic", easing::inOutElastic},
    };
    return table;
}

EasingFunction Tweener::equation(std::string_view name) {
    const auto& table = equations();
    // The table's transparent comparison lets a string_view be looked up without building a
    // string.
    if (auto found = table.find(name); found != table.end()) {
        return found->second;
    }
    std::printf("Tweener: unknown easing \"%.*s\", using outExpo\n", static_cast<int>(name.size()), name.data());
    assert(!"unknown easing name");
    return easing::outExpo;
}

std::shared_ptr<Tween> Tweener::addTween(std::shared_ptr<const void> keepAlive, const std::vector<TweenGoal>& goals,
                                         TweenOptions options) {
    auto tween = std::make_shared<Tween>();
    tween->object = std::move(keepAlive);
    tween->fields.reserve(goals.size());
    for (const TweenGoal& goal : goals) {
        // The start is read now, not at the first update: a field at 10 with goal 30 stores start
        // 10 and change 20.
        tween->fields.push_back({goal.target, *goal.target, goal.goal - *goal.target});
    }
    tween->time = options.time;
    tween->func = equation(options.func);
    tween->onComplete = std::move(options.onComplete);
    running_.push_back(tween);
    return tween;
}

Tweener::~Tweener() {
    // Callers may still hold tweens from addTween, so the object and action are released here
    // rather than with the last handle. No action runs.
    for (const std::shared_ptr<Tween>& tween : running_) {
        tween->listed_ = false;
        tween->object.reset();
        tween->onComplete = nullptr;
    }
}

void Tweener::removeTween(const std::shared_ptr<Tween>& tween) {
    // Null and already finished or removed tweens are ignored, so an action may remove its own
    // tween. Removal leaves the fields where they are and does not run the action.
    if (!tween || !tween->listed_) {
        return;
    }
    tween->listed_ = false;
    tween->object.reset();
    hasRemovals_ = true;
}

void Tweener::update(double elapsed) {
    if (inPass_) {
        assert(!"Tweener::update called from inside a pass");
        return;
    }
    inPass_ = true;
    // Tweens added by a completion action land past `count` and wait for the next pass; removals only
    // unlist during the pass and are swept at its end, so indices stay valid throughout.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, because an action that adds a tween can reallocate running_ while this one is
        // still in use.
        std::shared_ptr<Tween> tween = running_[i];
        if (tween->listed_) {
            advance(*tween, elapsed);
        }
    }
    if (hasRemovals_) {
        std::erase_if(running_, [](const std::shared_ptr<Tween>& tween) { return !tween->listed_; });
        hasRemovals_ = false;
    }
    inPass_ = false;
}

void Tweener::advance(Tween& tween, double elapsed) {
    // A paused tween keeps its clock but still writes its fields below.
    if (tween.running) {
        tween.currentTime += elapsed;
    }
    // Strictly greater, so a clock exactly at the duration shows the end of the curve and
    // completes a pass later: with time 1 and steps of 0.5, on the third update.
    if (tween.currentTime > tween.time) {
        finish(tween);
        return;
    }
    for (const TweenField& field : tween.fields) {
        const double goal = field.start + field.change;
        if (*field.target == goal) {
            continue;
        }
        // A zero-length tween would divide by zero on every curve; it shows its goal until it completes.
        *field.target = tween.time > 0.0 ? tween.func(tween.currentTime, field.start, field.change, tween.time) : goal;
    }
}

void Tweener::finish(Tween& tween) {
    for (const TweenField& field : tween.fields) {
        *field.target = field.start + field.change;
    }
    tween.complete = true;
    // Unlisted before the action runs, so the tween cannot be finished or removed a second time
    // from inside it.
    tween.listed_ = false;
    hasRemovals_ = true;
    // The action may drop the last outside reference to the object; keep it until the action is done.
    std::shared_ptr<const void> keepAlive = std::move(tween.object);
    if (tween.onComplete) {
        // Called through a copy, so the action may replace or clear onComplete while it runs.
        std::function<void()> action = tween.onComplete;
        action();
    }
}

} // namespace zm
