#pragma once

#include "core/SceneNode.hpp"
#include "core/Vec2.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zm {

/// The ordered container of scene nodes; screens and the play screen's layers are groups, and groups nest.
/// Update and draw run in member order; touches are offered from the last member to the first, so what
/// is drawn on top is asked first. Every walk re-reads the list at each step, so members added or removed
/// by a member's own code never make it read past the end.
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

private:
    void addNode(std::shared_ptr<SceneNode> o);
    void recycleNode(std::shared_ptr<SceneNode> o);
    bool touchWalk(const std::function<bool(SceneNode&)>& call);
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

} // namespace zm
