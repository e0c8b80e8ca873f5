#pragma once

#include "engine/quibComponentManager.hpp"

#include <functional>
#include <memory>

namespace zm {

/// Receives the data objects of two bodies that began or stopped touching. Either may be null when its object
/// has gone. Called on the game thread, after the world's step, never while the world is locked.
using ContactCallback = std::function<void(const std::shared_ptr<void>& a, const std::shared_ptr<void>& b)>;

/// A physics world used only to report contacts: every body is a sensor that its owner moves by hand; no
/// force, motion or collision response is used. One per play screen, stepped by the component manager.
///
/// Reports. Every pair of a kind-1 body with a body of kind 0 or 2 is reported once when it begins touching and
/// once when it stops, also when one of the two is destroyed while touching. No other pair is reported: two
/// enemies, two still things or two of the player's shots never make a contact.
/// Reports are gathered during the step and dispatched after it, in the order they arose; bodies asked to be
/// destroyed are destroyed only after the dispatch (and their end reports dispatched in the same step).
///
/// Units are window pixels; the world keeps its own scale inside.
class QuibBox2d : public quibComponent {
public:
    QuibBox2d();
    ~QuibBox2d() override;
    QuibBox2d(const QuibBox2d&) = delete;
    QuibBox2d& operator=(const QuibBox2d&) = delete;

    void setStartCallback(ContactCallback f);
    void setEndCallback(ContactCallback f);

    /// Destroys the bodies asked for since the last step, finds contacts at the bodies' current places,
    /// dispatches the reports, then destroys the bodies asked for during the dispatch. seconds may be 0.
    void step(double seconds) override;

    /// Bodies in the world, destroyed ones not counted.
    int bodyCount() const;

private:
    friend class QuibBox2dRect;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Body kinds: 0 rooms and mines, 1 enemies and their projectiles, 2 the player's shots.
inline constexpr int kBodyKinds = 3;

/// How a body moves: rooms stand still; everything that moves is dynamic, or it would report nothing
/// against rooms.
enum class BodyMotion { Static, Dynamic };

/// A rectangular sensor body. Holds its world weakly: once the world is gone every call does nothing.
class QuibBox2dRect {
public:
    /// A body centred on (cx, cy) with half extents hw and hh (pixels). kind 0 for rooms and mines, 1 for
    /// enemies and their projectiles, 2 for the player's shots (any other value counts as 0). The game makes every body
    /// a sensor (sensor true): density and friction then only give a dynamic body its mass.
    QuibBox2dRect(const std::shared_ptr<QuibBox2d>& world, double cx, double cy, double hw, double hh, int kind,
                  double density = 0.4, double friction = 0.4, bool sensor = true,
                  BodyMotion motion = BodyMotion::Dynamic);
    /// Asks for destruction, as destroy() does.
    ~QuibBox2dRect();
    QuibBox2dRect(const QuibBox2dRect&) = delete;
    QuibBox2dRect& operator=(const QuibBox2dRect&) = delete;

    /// The object named in this body's reports, held weakly.
    void setData(std::weak_ptr<void> data);
    /// Moves the body's centre (pixels) at once; ignored after destroy().
    void setPosition(double cx, double cy);
    /// Ends the body: it is destroyed at the next point of the step where that is safe. Calls after the
    /// first do nothing.
    void destroy();
    bool isDestroyed() const { return destroyRequested_; }
    int kind() const { return kind_; }

private:
    std::weak_ptr<QuibBox2d> world_;
    void* record_ = nullptr; // owned by the world
    int kind_ = 0;
    bool destroyRequested_ = false;
};

} // namespace zm
