#pragma once

#include "core/SceneNode.hpp"
#include "core/Vec2.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zm {

/// The ordered container of scene nodes; screens and the play screen's layers are groups, and groups nest.
/// Update and draw run in member order; touches are offered from the last member to the first, so what
/// is drawn on top is asked first. Every walk re-reads the list at each step, so members added or removed
/// by a member's own code never make it read past the end.
struct Nearest;

class Group : public SceneNode {
public:
    /// In the order added; a slot whose member no longer exists may be reused by addRecycle.
    std::vector<std::shared_ptr<SceneNode>> members;

    /// Appends o and returns it. o must not be null: a null member is refused with a console line
    /// (and an assertion in debug builds).
    template <class T> std::shared_ptr<T> add(std::shared_ptr<T> o) {
        addNode(o);
        return o;
    }
    /// Puts o into the highest-numbered slot whose member does not exist (releasing a body that member
    /// still holds), else appends it. Returns o.
    template <class T> std::shared_ptr<T> addRecycle(std::shared_ptr<T> o) {
        recycleNode(o);
        return o;
    }
    /// Deletes every slot holding o, from the highest index down, calling o.afterRemove() after each.
    void remove(const std::shared_ptr<SceneNode>& o);
    void clear() { members.clear(); }
    /// Members whose alive is true.
    int countLiving() const;
    /// Calls fn on every member, in order.
    void forEach(const std::function<void(SceneNode&)>& fn);

    /// Releases marked bodies (also of members that no longer exist), then updates existing members.
    /// A dying member keeps updating until it stops existing.
    void update() override;
    void draw() override;
    /// Touch walk from the last member to the first; false when a member answered false (the members
    /// below it get nothing), else true.
    bool touchDown(double x, double y, int id) override;
    bool touchMoved(double x, double y, int id) override;
    bool touchUp(double x, double y, int id) override;
    bool mouseMoved(double x, double y) override;
    Group* asGroup() override { return this; }
    /// Kills every member, then the group itself.
    void kill() override;
    /// Each living member against other (an object, or each member of a group). Every pair is tested and
    /// every callback fires; the callbacks receive (member, other).
    bool overlap(SceneNode& other, const OverlapCallback& notify = {}, const OverlapCallback& process = {}) override;
    /// As overlap, but when `useSpatialHash` and other is a group, each member is tested only against the
    /// members of other that share a cell of other's spatial hash (other.updateSpatialHash() must have
    /// run since they last moved). The pairs that overlap and the order of the callbacks are the same.
    bool overlap(SceneNode& other, const OverlapCallback& notify, const OverlapCallback& process, bool useSpatialHash);
    /// Overlap with Object::separate as the process callback: overlapping members are pushed apart.
    bool collide(SceneNode& other, const OverlapCallback& notify = {});
    /// Files every existing object member under the square cells (of cellSize pixels; by default
    /// 120 * r_scale) that its box touches, for the hashed overlap.
    void updateSpatialHash();
    void updateSpatialHash(double cellSize);

    /// Whether o is a member (not searched through nested groups).
    bool inGroup(const SceneNode& o) const;
    /// Existing members, nested groups counted by their own members; members that no longer exist are
    /// dropped from the lists on the way. Not to be called while a walk of this group runs.
    int countAll();
    /// The living object member nearest by position (pos, not center) to `pos`; the earlier on ties.
    std::optional<Nearest> findNearest(const Vec2& pos) const;
    /// The living object member other than o nearest to o by position.
    std::optional<Nearest> getNearest(const Object& o) const;

private:
    void addNode(std::shared_ptr<SceneNode> o);
    void recycleNode(std::shared_ptr<SceneNode> o);
    bool touchWalk(const std::function<bool(SceneNode&)>& call);
    /// Indexes into members of the objects of other's cells that the box may touch, in member order.
    std::vector<std::size_t> hashCandidates(const Object& box) const;

    double hashCell_ = 0.0;
    std::map<std::pair<long, long>, std::vector<std::size_t>> spatialHash_;
};

/// A member picked by a nearest search and the distance from the point to its center().
struct Nearest {
    std::shared_ptr<Object> member;
    double distance = 0.0;
};

/// Filter of the nearest searches; an empty filter accepts every member.
using MemberFilter = std::function<bool(const Object&)>;

/// The living object member of list, passing fn, whose center() is nearest to point; on equal distances
/// the earlier member. Nothing when no member qualifies.
std::optional<Nearest> findNearest(const Group& list, const Vec2& point, const MemberFilter& fn = {});
/// Every living object member passing fn with its distance to point, nearest first.
std::vector<Nearest> findOrderDistance(const Group& list, const Vec2& point, const MemberFilter& fn = {});
/// As findOrderDistance, with each member's distance measured from point to the nearest point of its box.
std::vector<Nearest> findOrderDistanceEdge(const Group& list, const Vec2& point, const MemberFilter& fn = {});

} // namespace zm
