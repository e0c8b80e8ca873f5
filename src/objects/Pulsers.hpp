#pragma once

#include "core/Group.hpp"
#include "core/Object.hpp"

#include <memory>
#include <vector>

namespace zm {

class Tween;

/// The white squares that flash over a room when it pulses: each grows by 5 r_scale on every side while it
/// fades out over 0.4 s. Markers are reused once their fade has ended.
class Pulsers : public Group {
public:
    /// Seconds of a marker's fade.
    static constexpr double kFadeTime = 0.4;
    static constexpr double kStartAlpha = 170.0;

    Pulsers();

    /// The markers, shown and spent.
    std::shared_ptr<Group> pulsers = std::make_shared<Group>();

    /// Shows a marker over object's box, with its scroll factor.
    void addPulse(const Object& object);

private:
    class Marker;
};

} // namespace zm
