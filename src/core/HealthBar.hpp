#pragma once

#include "core/Object.hpp"

#include <memory>

namespace zm {

/// A bar whose fill shrinks toward the left and turns from green to red as its value falls: a dark frame,
/// a darker inner field and the fill, each a stretched "white.png".
class HealthBar : public Object {
public:
    static constexpr Tint fullColor{173.0, 255.0, 95.0, 255.0};
    static constexpr Tint emptyColor{246.0, 60.0, 60.0, 255.0};

    /// 4 * r_scale / 2 pixels between the frame and the inner field.
    double padding;
    std::shared_ptr<Object> background;
    std::shared_ptr<Object> centerbg;
    std::shared_ptr<Object> valueobj;
    double min = 0.0;
    double max = 1.0;
    double value = 0.5;

    /// Reads r_scale from the installed runtime.
    HealthBar(double x, double y, double w, double h);

    /// Sets the value and colours the fill by its share f = max(0, (value - min) / max), not capped at 1:
    /// channels are blended as reals and clamped only when drawn.
    void setValue(double v);
    /// The share of the inner width the fill covers; 0 for values at or below min.
    double fraction() const;
    /// Frame, inner field, then the fill, (w - 2 * padding) * fraction() wide.
    void draw() override;
    /// Moves the frame to (x, y) and the inner field and fill inside it.
    void setPosition(double x, double y) override;
    /// The three parts share one new vector (x, y); the bar's own scroll factor is not used.
    void setScrollFactor(double x, double y);
    /// The three parts share v.
    void setScrollFactor(std::shared_ptr<Vec2> v) override;
};

} // namespace zm
