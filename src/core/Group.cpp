/*
 * Holds scene nodes in order and passes updates, drawing, touches and overlap tests on to them. It
 * also searches its members by distance and can file them in a grid of cells, which lets a
 * group-against-group overlap skip distant pairs. The grid stores member indexes, so it must be
 * rebuilt after members move or the list changes and before the next hashed overlap. Walks that
 * run member code go by index and hold a shared pointer to the current member, because that code
 * may change the list.
 */
#include "core/Group.hpp"

#include "core/Object.hpp"
#include "core/Runtime.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

namespace zm {

void Group::addNode(std::shared_ptr<SceneNode> o) {
    // The walks dereference members without a null test, so a null must never get into the list.
    if (!o) {
        std::fprintf(stderr, "nil group member added\n");
        assert(!"nil group member added");
        return;
    }
    members.push_back(std::move(o));
}

void Group::recycleNode(std::shared_ptr<SceneNode> o) {
    if (!o) {
        addNode(std::move(o));
        return;
    }
    for (std::size_t i = members.size(); i-- > 0;) {
        SceneNode& slot = *members[i];
        if (!slot.exists) {
            // Has to happen before the slot is overwritten: afterwards this group's update no
            // longer reaches the old member to release its body.
            slot.releaseBodyIfMarked();
            members[i] = std::move(o);
            return;
        }
    }
    members.push_back(std::move(o));
}

void Group::remove(const std::shared_ptr<SceneNode>& o) {
    const std::shared_ptr<SceneNode> keep = o; // o may be a reference into members
    for (std::size_t i = members.size(); i-- > 0;) {
        // The index is tested again because afterRemove may itself have shortened the list.
        if (i < members.size() && members[i] == keep) {
            members.erase(members.begin() + static_cast<std::ptrdiff_t>(i));
            keep->afterRemove();
        }
    }
}

int Group::countLiving() const {
    return static_cast<int>(std::count_if(members.begin(), members.end(), [](const auto& m) { return m->alive; }));
}

void Group::forEach(const std::function<void(SceneNode&)>& fn) {
    for (std::size_t i = 0; i < members.size(); ++i) {
        // The copy keeps the member alive even if fn removes it from the list. Members appended by
        // fn are still visited in this walk.
        const std::shared_ptr<SceneNode> member = members[i];
        fn(*member);
    }
}

void Group::update() {
    for (std::size_t i = 0; i < members.size(); ++i) {
        const std::shared_ptr<SceneNode> member = members[i];
        // Comes before the exists test, since a member that has stopped existing may still hold a
        // marked body.
        member->releaseBodyIfMarked();
        if (member->exists) {
            member->update();
        }
    }
}

void Group::draw() {
    for (std::size_t i = 0; i < members.size(); ++i) {
        const std::shared_ptr<SceneNode> member = members[i];
        if (member->exists) {
            member->draw();
        }
    }
}

bool Group::touchWalk(const std::function<bool(SceneNode&)>& call) {
    for (std::size_t i = members.size(); i-- > 0;) {
        if (i >= members.size()) {
            continue; // the list shrank under the walk
        }
        const std::shared_ptr<SceneNode> member = members[i];
        // With members A, B and C, if C answers true and B false, A is not asked and the group
        // answers false, which in turn stops the walk of a group containing it.
        if (member->exists && !call(*member)) {
            return false;
        }
    }
    return true;
}

bool Group::touchDown(double x, double y, int id) {
    return touchWalk([&](SceneNode& m) { return m.touchDown(x, y, id); });
}

bool Group::touchMoved(double x, double y, int id) {
    return touchWalk([&](SceneNode& m) { return m.touchMoved(x, y, id); });
}

bool Group::touchUp(double x, double y, int id) {
    return touchWalk([&](SceneNode& m) { return m.touchUp(x, y, id); });
}

bool Group::mouseMoved(double x, double y) {
    return touchWalk([&](SceneNode& m) { return m.mouseMoved(x, y); });
}

void Group::kill() {
    forEach([](SceneNode& m) { m.kill(); });
    alive = false;
    exists = false;
}

bool Group::overlap(SceneNode& other, const OverlapCallback& notify, const OverlapCallback& process) {
    Group* otherGroup = other.asGroup();
    const bool otherIsObject = other.asObject() != nullptr;
    bool result = false;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const std::shared_ptr<SceneNode> v = members[i];
        if (otherGroup != nullptr) {
            for (std::size_t j = 0; j < otherGroup->members.size(); ++j) {
                const std::shared_ptr<SceneNode> w = otherGroup->members[j];
                // alive is read again for each pair because a callback may have killed v. The
                // result is only recorded, never used to leave early, so later pairs still get
                // their callbacks.
                if (v->alive && v->overlap(*w, notify, process)) {
                    result = true;
                }
            }
        } else if (otherIsObject && v->alive && v->overlap(other, notify, process)) {
            result = true;
        }
    }
    return result;
}

namespace {

template <class Visit> void forEachCandidate(const Group& list, const MemberFilter& fn, Visit visit) {
    for (std::size_t i = 0; i < list.members.size(); ++i) {
        const std::shared_ptr<SceneNode>& member = list.members[i];
        Object* object = member->asObject();
        if (object != nullptr && object->alive && (!fn || fn(*object))) {
            // Shares ownership with the member's pointer but points at its Object part, so the
            // result keeps the node alive.
            visit(std::shared_ptr<Object>(member, object));
        }
    }
}

} // namespace

std::optional<Nearest> findNearest(const Group& list, const Vec2& point, const MemberFilter& fn) {
    std::shared_ptr<Object> best;
    double bestSq = 0.0;
    forEachCandidate(list, fn, [&](std::shared_ptr<Object> object) {
        const double dSq = point.distanceSq(object->center());
        // Squared distances rank the same as real ones, so one root at the end is enough: an
        // offset of (3, 4) compares as 25 and is returned as 5. The strict comparison keeps the
        // earlier member on a tie.
        if (!best || dSq < bestSq) {
            best = std::move(object);
            bestSq = dSq;
        }
    });
    if (!best) {
        return std::nullopt;
    }
    return Nearest{best, std::sqrt(bestSq)};
}

std::vector<Nearest> findOrderDistance(const Group& list, const Vec2& point, const MemberFilter& fn) {
    std::vector<Nearest> found;
    forEachCandidate(list, fn, [&](std::shared_ptr<Object> object) {
        const double d = point.distance(object->center());
        found.push_back({std::move(object), d});
    });
    // A stable sort leaves members at equal distance in list order.
    std::stable_sort(found.begin(), found.end(),
                     [](const Nearest& a, const Nearest& b) { return a.distance < b.distance; });
    return found;
}

namespace {

/// The box an object may cover: its pos as top-left corner or as centre, whichever kind it is.
struct Extent {
    double left, top, right, bottom;
};

Extent extentOf(const Object& o) {
    // With pos.x 100 and w 40 this spans 80 to 140, which holds both the top-left reading (100 to
    // 140) and the centred one (80 to 120).
    return {o.pos.x - o.w / 2, o.pos.y - o.h / 2, o.pos.x + o.w, o.pos.y + o.h};
}

long cellOf(double v, double cell) {
    // Rounds down rather than toward zero, so with cells of 120 the value -5 falls in cell -1 and
    // 5 in cell 0.
    return static_cast<long>(std::floor(v / cell));
}

} // namespace

void Group::updateSpatialHash() {
    // Without a runtime the scale counts as 1, giving cells of 120 pixels.
    updateSpatialHash(120.0 * (hasRuntime() ? rt().screen.r_scale : 1.0));
}

// cellSize must be above 0: cellOf divides by it, and hashCandidates finds nothing otherwise.
void Group::updateSpatialHash(double cellSize) {
    hashCell_ = cellSize;
    spatialHash_.clear();
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Object* object = members[i]->asObject();
        if (object == nullptr || !object->exists) {
            continue;
        }
        const Extent e = extentOf(*object);
        // Both ends are included: a box from 80 to 140 with cells of 120 is filed in columns 0 and
        // 1, so one member may appear in several cells.
        for (long cx = cellOf(e.left, cellSize); cx <= cellOf(e.right, cellSize); ++cx) {
            for (long cy = cellOf(e.top, cellSize); cy <= cellOf(e.bottom, cellSize); ++cy) {
                spatialHash_[{cx, cy}].push_back(i);
            }
        }
    }
}

std::vector<std::size_t> Group::hashCandidates(const Object& box) const {
    std::vector<std::size_t> found;
    // The size is 0 until the first updateSpatialHash, and until then there are no candidates.
    if (hashCell_ <= 0.0) {
        return found;
    }
    const Extent e = extentOf(box);
    for (long cx = cellOf(e.left, hashCell_); cx <= cellOf(e.right, hashCell_); ++cx) {
        for (long cy = cellOf(e.top, hashCell_); cy <= cellOf(e.bottom, hashCell_); ++cy) {
            const auto cell = spatialHash_.find({cx, cy});
            if (cell != spatialHash_.end()) {
                found.insert(found.end(), cell->second.begin(), cell->second.end());
            }
        }
    }
    // A member sharing several cells with the box is collected more than once. Sorting brings the
    // copies together for unique and restores member order, so indexes 4, 1, 4 become 1, 4.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

bool Group::overlap(SceneNode& other, const OverlapCallback& notify, const OverlapCallback& process,
                    bool useSpatialHash) {
    Group* otherGroup = other.asGroup();
    if (!useSpatialHash || otherGroup == nullptr) {
        return overlap(other, notify, process);
    }
    bool result = false;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const std::shared_ptr<SceneNode> v = members[i];
        const Object* box = v->asObject();
        if (!v->alive || box == nullptr) {
            continue;
        }
        for (std::size_t j : otherGroup->hashCandidates(*box)) {
            // An earlier callback may have shortened the other list after the candidates were
            // gathered.
            if (j < otherGroup->members.size()) {
                const std::shared_ptr<SceneNode> w = otherGroup->members[j];
                // Sharing a cell only makes a pair worth testing; the member's own overlap still
                // decides.
                if (v->alive && v->overlap(*w, notify, process)) {
                    result = true;
                }
            }
        }
    }
    return result;
}

bool Group::collide(SceneNode& other, const OverlapCallback& notify) {
    return overlap(other, notify, [](SceneNode& a, SceneNode& b) {
        Object* first = a.asObject();
        Object* second = b.asObject();
        // The null tests come first, so separate is only called on two objects; for other nodes
        // the answer is false.
        return first != nullptr && second != nullptr && Object::separate(*first, *second);
    });
}

bool Group::inGroup(const SceneNode& o) const {
    return std::any_of(members.begin(), members.end(), [&o](const auto& m) { return m.get() == &o; });
}

int Group::countAll() {
    // Erasing shifts the later indexes, so a spatial hash built earlier no longer matches the
    // list.
    std::erase_if(members, [](const std::shared_ptr<SceneNode>& m) { return !m->exists; });
    int count = 0;
    for (const std::shared_ptr<SceneNode>& member : members) {
        Group* nested = member->asGroup();
        // A nested group adds its members but not itself: two objects and a group of three count
        // as 5, and an empty group adds 0.
        count += nested != nullptr ? nested->countAll() : 1;
    }
    return count;
}

namespace {

std::optional<Nearest> nearestByPosition(const Group& list, const Vec2& pos, const MemberFilter& fn) {
    std::optional<Nearest> best;
    double bestSq = 0.0;
    forEachCandidate(list, fn, [&](std::shared_ptr<Object> object) {
        const double dSq = pos.distanceSq(object->pos);
        if (!best || dSq < bestSq) {
            // The distance stays 0 while searching and is filled in once the winner is known.
            best = Nearest{std::move(object), 0.0};
            bestSq = dSq;
        }
    });
    if (best) {
        best->distance = std::sqrt(bestSq);
    }
    return best;
}

} // namespace

std::optional<Nearest> Group::findNearest(const Vec2& pos) const {
    return nearestByPosition(*this, pos, {});
}

std::optional<Nearest> Group::getNearest(const Object& o) const {
    // Leaves o out by address; as a member it would otherwise find itself at distance 0.
    return nearestByPosition(*this, o.pos, [&o](const Object& m) { return &m != &o; });
}

std::vector<Nearest> findOrderDistanceEdge(const Group& list, const Vec2& point, const MemberFilter& fn) {
    std::vector<Nearest> found;
    forEachCandidate(list, fn, [&](std::shared_ptr<Object> object) {
        // Measuring to the edge can change the order. From x = -10, a box spanning 0 to 200 is 10
        // away and one spanning -60 to -40 is 30 away, though their centres are 110 and 40 away.
        const double d = point.distance(object->nearestPointToPoint(point));
        found.push_back({std::move(object), d});
    });
    std::stable_sort(found.begin(), found.end(),
                     [](const Nearest& a, const Nearest& b) { return a.distance < b.distance; });
    return found;
}

} // namespace zm
