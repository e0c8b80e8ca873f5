#pragma once

namespace zm {

/// A colour with channels 0 to 255, stored as real numbers so that tweens can move them smoothly.
/// Whether the channels are premultiplied by alpha is up to the call that receives the colour.
class quibColor {
public:
    quibColor() = default;
    quibColor(double r, double g, double b, double a = 255.0) : r(r), g(g), b(b), a(a) {}

    /// Writes the four channels into the given references.
    void get(double& outR, double& outG, double& outB, double& outA) const;
    void set(double newR, double newG, double newB, double newA = 255.0);

    /// The colour with r, g and b multiplied by a / 255, for the sheets' premultiplied blending.
    quibColor premultiplied() const;

    bool operator==(const quibColor&) const = default;

    double r = 255.0;
    double g = 255.0;
    double b = 255.0;
    double a = 255.0;
};

} // namespace zm
