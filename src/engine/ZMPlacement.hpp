#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace zm {

/// Where a new piece may go: its top-left corner and the registered piece it joins there.
struct PlacementResult {
    double x = 0.0;
    double y = 0.0;
    std::shared_ptr<void> parent;
};

/// The placement board: the rectangles of the tower's rooms, and the search for a free place next to them.
/// One per play screen. Pieces are keyed by their owner object, held weakly; units are window pixels with y
/// downward.
///
/// The search. Candidates lie along each registered piece's four sides, flush with it: above and below at
/// the piece's left edge, then in steps of the new piece's width, and at its right edge; left and right the
/// same down the sides. A candidate is free when it overlaps no registered piece (a shared edge is no overlap)
/// and its bottom is not below the ground line. The result is the free candidate whose corner is nearest the
/// asked corner; on equal distances the earlier parent (in registration order), then the side (top, right,
/// bottom, left), then the earlier step wins, so the same board always answers the same.
class ZMPlacement {
public:
    /// groundY: the ground line; no piece may reach below it.
    explicit ZMPlacement(double groundY = std::numeric_limits<double>::infinity()) : groundY_(groundY) {}

    /// Registers a rectangle for owner. Registering an owner again replaces its rectangle.
    void AddPiece(double left, double top, double width, double height, const std::shared_ptr<void>& owner);
    /// Unregisters owner's rectangle; nothing happens when it has none.
    void RemovePiece(const std::shared_ptr<void>& owner);
    /// The free place nearest (left, top) for a piece of width x height that shares an edge with a registered
    /// piece, and that piece. Nothing when no registered piece whose owner still lives has a free side.
    std::optional<PlacementResult> FindPositionForPiece(double left, double top, double width, double height) const;

    std::size_t pieceCount() const { return pieces_.size(); }
    double groundY() const { return groundY_; }

private:
    struct Piece {
        double left, top, width, height;
        const void* key;
        std::weak_ptr<void> owner;
    };
    bool isFree(double left, double top, double width, double height) const;

    double groundY_;
    std::vector<Piece> pieces_;
};

} // namespace zm
