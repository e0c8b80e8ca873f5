#pragma once

#include <chrono>

namespace zm {

/// The engine's millisecond clock. The host calls beginFrame once at the start of every frame; now() is the
/// time the frame's update receives.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual void beginFrame() = 0;
    /// Milliseconds since the clock was made.
    virtual double now() const = 0;
};

/// Wall-clock time.
class RealClock final : public FrameClock {
public:
    RealClock() : start_(std::chrono::steady_clock::now()) {}
    void beginFrame() override {}
    double now() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

/// A clock that advances exactly one step (1/60 s by default) at each frame: frame n sees n steps.
class FixedStepClock final : public FrameClock {
public:
    explicit FixedStepClock(double stepMs = 1000.0 / 60.0) : stepMs_(stepMs) {}
    void beginFrame() override { ++frames_; }
    double now() const override { return static_cast<double>(frames_) * stepMs_; }
    double stepMs() const { return stepMs_; }

private:
    double stepMs_;
    long long frames_ = 0;
};

} // namespace zm
