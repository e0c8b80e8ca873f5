#pragma once

#include "core/Object.hpp"

#include <functional>
#include <map>
#include <memory>

namespace zm {

class quibSprite;

/// A touch handler of the buttons and drag areas, called with the touch position (window pixels) and the
/// touch id. Returning false stops the owning group's touch walk. A handler that captures its own button must
/// capture a plain or weak pointer, never a shared one.
using TouchHandler = std::function<bool(double x, double y, int id)>;

/// A touchable box that commits a press when a finger that went down inside its world box comes up inside it:
/// it then plays the click and calls onPress. Fingers are tracked independently by touch id.
class Button : public Object {
public:
    /// Touch ids whose finger went down inside and has not come up.
    std::map<int, bool> fingerDown;
    /// Fingers held: always the number of marked ids.
    int fingerCount = 0;
    /// True: a touch down inside stops the touch walk, so buttons below never see it.
    bool noBubble = false;
    /// Called on a committed press, just after the click; its result is the touch walk's.
    TouchHandler onPress;
    /// Hover state; no hover events reach buttons, so it stays false.
    bool mouseNowOver = false;

    /// sprite: the face, or null for a plain box drawn in the tint. Buttons draw on layer 2.
    Button(double x, double y, double w, double h, std::shared_ptr<quibSprite> sprite = nullptr);

    bool touchDown(double x, double y, int id) override;
    bool touchUp(double x, double y, int id) override;
    /// With a sprite or SVG art, the object drawing; otherwise "white.png" stretched over the box in the tint
    /// (nothing at all when the tint's alpha is 0: an invisible hot region).
    void draw() override;
    /// Forgets touch ids 0 to 11.
    void clearTouches();

protected:
    /// Marks the finger; counts it when it was not marked yet.
    void markFinger(int id);
    /// Unmarks the finger; true when it was marked.
    bool unmarkFinger(int id);
    bool isMarked(int id) const;
    /// Sends the click to the audio patch (when there is a link) and calls onPress.
    bool commitPress(double x, double y, int id);
    /// Calls the handler, or gives true when it is not set. Nothing of this object is touched afterwards, so
    /// a handler may free it.
    static bool call(const TouchHandler& handler, double x, double y, int id);
    /// This button's box at its on-screen position under the camera, without zoom.
    Rectangle screenBox(const Camera& camera) const;
    /// The touches of a button hit-tested on screen under the main camera: a touch down inside marks the
    /// finger (uncounted) and never stops the walk; a release inside of a marked finger commits.
    bool cameraTouchDown(double x, double y, int id);
    bool cameraTouchUp(double x, double y, int id);
};

} // namespace zm
