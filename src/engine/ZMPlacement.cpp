#include "engine/ZMPlacement.hpp"

#include <algorithm>
#include <cmath>

namespace zm {

namespace {

// Rooms stand on whole pixels at most screen sizes but not all; compare with a little slack.
constexpr double kEpsilon = 1e-6;

/// Offsets along a side of length span for a piece of length size: 0, size, 2 size... while the piece stays
/// on the side, and span - size, the far end (negative when the piece is the longer).
std::vector<double> stepsAlong(double span, double size) {
    std::vector<double> steps{0.0};
    for (double at = size; at + size <= span + kEpsilon; at += size) {
        steps.push_back(at);
    }
    const double end = span - size;
    if (std::abs(steps.back() - end) > kEpsilon) {
        steps.push_back(end);
    }
    return steps;
}

} // namespace

void ZMPlacement::AddPiece(double left, double top, double width, double height, const std::shared_ptr<void>& owner) {
    RemovePiece(owner);
    pieces_.push_back({left, top, width, height, owner.get(), owner});
}

void ZMPlacement::RemovePiece(const std::shared_ptr<void>& owner) {
    std::erase_if(pieces_, [key = owner.get()](const Piece& p) { return p.key == key; });
}

bool ZMPlacement::isFree(double left, double top, double width, double height) const {
    if (top + height > groundY_ + kEpsilon) {
        return false;
    }
    return std::none_of(pieces_.begin(), pieces_.end(), [&](const Piece& p) {
        return left < p.left + p.width - kEpsilon && p.left < left + width - kEpsilon &&
               top < p.top + p.height - kEpsilon && p.top < top + height - kEpsilon;
    });
}

std::optional<PlacementResult> ZMPlacement::FindPositionForPiece(double left, double top, double width,
                                                                 double height) const {
    std::optional<PlacementResult> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    const auto consider = [&](const Piece& parent, double x, double y) {
        const double d = std::hypot(x - left, y - top);
        if (d < bestDistance && isFree(x, y, width, height)) {
            if (std::shared_ptr<void> owner = parent.owner.lock()) {
                bestDistance = d;
                best = PlacementResult{x, y, std::move(owner)};
            }
        }
    };
    for (const Piece& p : pieces_) {
        const std::vector<double> across = stepsAlong(p.width, width);
        const std::vector<double> down = stepsAlong(p.height, height);
        for (double dx : across) {
            consider(p, p.left + dx, p.top - height);
        }
        for (double dy : down) {
            consider(p, p.left + p.width, p.top + dy);
        }
        for (double dx : across) {
            consider(p, p.left + dx, p.top + p.height);
        }
        for (double dy : down) {
            consider(p, p.left - width, p.top + dy);
        }
    }
    return best;
}

} // namespace zm
