/*
 * Tests how a group walks, changes and searches its list of members. Probes write each call into a
 * shared log, so a test can compare the order of calls as well as their effect. Two flags steer
 * most of it: a member that does not exist is passed over and its slot may be reused, while one
 * that is merely not alive is still updated and drawn but left out of overlaps and searches. Walks
 * have to stand up to members that edit the list from inside a callback.
 */
#include "core/Group.hpp"

#include "core/Object.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zm {
namespace {

/// A node that logs what the group asks of it and answers touches as told.
class Probe : public SceneNode {
public:
    // The log is held by reference and must outlive the probe. An empty answer counts as true in
    // touchDown.
    Probe(std::string name, std::vector<std::string>& log, std::optional<bool> answer = true)
        : name(std::move(name)), log(log), answer(answer) {}

    bool touchDown(double, double, int) override {
        log.push_back(name);
        // Runs after the log entry, so the touch is on record even when the callback empties the
        // group.
        if (onTouch) {
            onTouch();
        }
        return answer.value_or(true);
    }
    void update() override { log.push_back("update " + name); }
    void draw() override { log.push_back("draw " + name); }
    void afterRemove() override { log.push_back("removed " + name); }

    std::string name;
    std::vector<std::string>& log;
    std::optional<bool> answer;
    std::function<void()> onTouch;
};

// Counts into an int owned by the test, so the number can still be read once the group has let go
// of the body.
class CountingBody : public BodyLink {
public:
    explicit CountingBody(int& destroyed) : destroyed(destroyed) {}
    void destroy() override { ++destroyed; }
    int& destroyed;
};

// x and y are the top left corner, so the default 10 x 10 box has its centre 5 further along each
// axis.
std::shared_ptr<Object> objectAt(double x, double y, double w = 10, double h = 10) {
    return std::make_shared<Object>(x, y, w, h);
}

} // namespace

TEST(Group, TouchWalkRunsFromTheLastMemberAndStopsAtFalse) {
    std::vector<std::string> log;
    Group g;
    g.add(std::make_shared<Probe>("A", log));
    g.add(std::make_shared<Probe>("B", log, false));
    g.add(std::make_shared<Probe>("C", log));
    EXPECT_FALSE(g.touchDown(1, 2, 0));
    // B's false ends the walk before A is asked.
    EXPECT_EQ(log, (std::vector<std::string>{"C", "B"}));
}

TEST(Group, TouchWalkSkipsMembersThatDoNotExistAndGoesOnOtherwise) {
    std::vector<std::string> log;
    Group g;
    g.add(std::make_shared<Probe>("A", log));
    // B would answer false and stop the walk; since it does not exist it is never asked, and A is
    // reached.
    g.add(std::make_shared<Probe>("B", log, false))->exists = false;
    EXPECT_TRUE(g.touchDown(0, 0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"A"}));
}

TEST(Group, TouchWalkSurvivesMembersRemovingOthers) {
    std::vector<std::string> log;
    Group g;
    g.add(std::make_shared<Probe>("A", log));
    g.add(std::make_shared<Probe>("B", log));
    auto c = g.add(std::make_shared<Probe>("C", log));
    // The walk is at index 2 when the list becomes empty, so the indexes still to come no longer
    // hold members and must be passed over.
    c->onTouch = [&g] { g.clear(); };
    EXPECT_TRUE(g.touchDown(0, 0, 0));
    // Clearing the list does not call afterRemove, or the log would hold removals too.
    EXPECT_EQ(log, (std::vector<std::string>{"C"}));
}

TEST(Group, MembersChangingTheListDuringUpdateAndDrawNeverMakeItReadPastTheEnd) {
    std::vector<std::string> log;
    Group g;
    /// Removes itself and its neighbours when updated, adds two members when drawn.
    class Meddler : public SceneNode {
    public:
        explicit Meddler(Group& g) : g(g) {}
        void update() override {
            // Works on a copy because remove edits g.members, which would upset a loop running
            // over it. The copy also keeps the members alive until the loop ends.
            const auto members = g.members;
            for (const auto& m : members) {
                g.remove(m);
            }
        }
        void draw() override {
            g.add(std::make_shared<SceneNode>());
            g.add(std::make_shared<SceneNode>());
        }
        Group& g;
    };
    g.add(std::make_shared<Probe>("A", log));
    auto meddler = g.add(std::make_shared<Meddler>(g));
    g.add(std::make_shared<Probe>("C", log));
    g.update();
    EXPECT_TRUE(g.members.empty());
    // C was removed before its turn, so it is never updated. The meddler removes itself as well
    // but leaves no entry, as it does not log.
    EXPECT_EQ(log, (std::vector<std::string>{"update A", "removed A", "removed C"}));
    g.add(meddler);
    g.draw(); // members drawn while the list grows
    // The meddler plus the two members it adds while being drawn.
    EXPECT_GE(g.members.size(), 3u);
}

TEST(Group, AddRecycleTakesTheHighestFreeSlot) {
    std::vector<std::string> log;
    Group g;
    auto a = g.add(std::make_shared<Probe>("A", log));
    g.add(std::make_shared<Probe>("B", log))->exists = false;
    auto c = g.add(std::make_shared<Probe>("C", log));
    g.add(std::make_shared<Probe>("D", log))->exists = false;
    auto e = g.addRecycle(std::make_shared<Probe>("E", log));
    ASSERT_EQ(g.members.size(), 4u);
    // Slots 1 and 3 are free; the search takes 3, and the list stays at four members.
    EXPECT_EQ(g.members[3], e);

    Group full;
    full.add(a);
    full.add(c);
    auto f = full.addRecycle(std::make_shared<Probe>("F", log));
    // With no free slot, addRecycle appends like add.
    ASSERT_EQ(full.members.size(), 3u);
    EXPECT_EQ(full.members[2], f);

    Group waits; // records kept only to be counted do not exist, so each new one takes the last slot
    for (int i = 0; i < 3; ++i) {
        auto wait = std::make_shared<SceneNode>();
        wait->exists = false;
        waits.addRecycle(wait);
    }
    EXPECT_EQ(waits.members.size(), 1u);
}

TEST(Group, AddRecycleReleasesTheBodyOfTheSlotItTakes) {
    int destroyed = 0;
    Group g;
    auto dead = g.add(objectAt(0, 0));
    dead->b2d = std::make_shared<CountingBody>(destroyed);
    dead->kill();
    // No update runs between kill and this call, so addRecycle itself has to destroy the marked
    // body; otherwise it would be lost with the object that is replaced.
    g.addRecycle(objectAt(1, 1));
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(dead->killb2d);
}

TEST(Group, RemoveDeletesEverySlotAndCallsAfterRemoveEachTime) {
    std::vector<std::string> log;
    Group g;
    auto a = g.add(std::make_shared<Probe>("A", log));
    auto b = g.add(std::make_shared<Probe>("B", log));
    // The same member may be added twice. It now holds slots 0 and 2, and remove must clear both,
    // with one afterRemove for each.
    g.add(a);
    g.remove(a);
    EXPECT_EQ(g.members, (std::vector<std::shared_ptr<SceneNode>>{b}));
    EXPECT_EQ(log, (std::vector<std::string>{"removed A", "removed A"}));
}

TEST(Group, KilledMemberKeepsItsSlotAndItsBodyIsDestroyedOnce) {
    int destroyed = 0;
    Group g;
    auto o = g.add(objectAt(0, 0));
    o->b2d = std::make_shared<CountingBody>(destroyed);
    o->kill();
    // The member no longer exists, yet its body is still released here. The second update must
    // find nothing left to destroy.
    g.update();
    g.update();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(g.members.size(), 1u);
    EXPECT_EQ(g.countLiving(), 0);
}

TEST(Group, UpdateAndDrawSkipMembersThatDoNotExistButNotTheDying) {
    std::vector<std::string> log;
    Group g;
    g.add(std::make_shared<Probe>("A", log))->alive = false;
    g.add(std::make_shared<Probe>("B", log))->exists = false;
    g.update();
    g.draw();
    EXPECT_EQ(log, (std::vector<std::string>{"update A", "draw A"}));
    // Neither member is both alive and existing, so a count of 1 shows that countLiving does not
    // ask for both flags.
    EXPECT_EQ(g.countLiving(), 1);
}

TEST(Group, KillEndsEveryMemberAndTheGroup) {
    Group g;
    auto inner = g.add(std::make_shared<Group>());
    auto o = inner->add(objectAt(0, 0));
    // Goes down through the nested group: o is reached although it is not a direct member of g.
    g.kill();
    EXPECT_FALSE(o->alive);
    EXPECT_FALSE(inner->exists);
    EXPECT_FALSE(g.alive);
    EXPECT_FALSE(g.exists);
}

TEST(Group, NullMemberIsRefused) {
    Group g;
#ifdef NDEBUG
    // With assertions off the null is reported on stderr and dropped, so the list holds no null.
    // With them on, the same call ends the process, which needs a death test.
    testing::internal::CaptureStderr();
    g.add(std::shared_ptr<Object>());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "nil group member added\n");
    EXPECT_TRUE(g.members.empty());
#else
    EXPECT_DEATH(g.add(std::shared_ptr<Object>()), "nil group member added");
#endif
}

TEST(Group, OverlapCallsBackOncePerOverlappingLivingMemberWithTheMemberFirst) {
    Group enemies;
    auto e1 = enemies.add(objectAt(0, 0));
    auto e2 = enemies.add(objectAt(5, 5));
    auto e3 = enemies.add(objectAt(8, 0));
    enemies.add(objectAt(100, 100));
    // This box does cover part of mine (2 to 12 against 6 to 10), so being dead is the sole reason
    // it is missing from the calls.
    enemies.add(objectAt(2, 2))->alive = false;
    const auto mine = objectAt(6, 6, 4, 4);

    std::vector<std::pair<Object*, Object*>> calls;
    const OverlapCallback notify = [&](Object& a, Object& b) { calls.emplace_back(&a, &b); };
    EXPECT_TRUE(enemies.overlap(*mine, notify));
    EXPECT_EQ(calls, (std::vector<std::pair<Object*, Object*>>{
                         {e1.get(), mine.get()}, {e2.get(), mine.get()}, {e3.get(), mine.get()}}));

    calls.clear();
    EXPECT_TRUE(mine->overlap(enemies, notify)); // object against group: same pairs
    EXPECT_EQ(calls.size(), 3u);
}

TEST(Group, OverlapOfGroupsTestsEveryPair) {
    Group left;
    Group right;
    left.add(objectAt(0, 0));
    left.add(objectAt(50, 0));
    right.add(objectAt(5, 5));
    right.add(objectAt(55, 5));
    right.add(objectAt(200, 0));
    int processed = 0;
    // The notify callback is left empty, which is allowed. The process callback here returns
    // nothing and still counts as agreeing; it runs for the 2 overlapping pairs out of 6.
    EXPECT_TRUE(left.overlap(right, {}, [&](Object&, Object&) { ++processed; }));
    EXPECT_EQ(processed, 2);
}

TEST(Group, DeadObjectAgainstAGroupStillOverlapsButNeverAgainstAnObject) {
    Group rooms;
    rooms.add(objectAt(0, 0));
    auto dead = objectAt(2, 2);
    dead->alive = false;
    // Against a group the life of the members is tested, not that of the object asking; between
    // two objects a dead one never overlaps.
    EXPECT_TRUE(dead->overlap(rooms));
    EXPECT_FALSE(dead->overlap(*rooms.members[0]));
}

TEST(Group, FindNearestPrefersTheEarlierOnEqualDistancesAndSkipsTheDead) {
    Group list;
    EXPECT_FALSE(findNearest(list, {0, 0}));
    auto dead = list.add(objectAt(-5, -5));
    dead->alive = false;
    EXPECT_FALSE(findNearest(list, {0, 0}));

    auto a = list.add(objectAt(15, -5));  // centre (20, 0)
    auto b = list.add(objectAt(-25, -5)); // centre (-20, 0)
    auto c = list.add(objectAt(5, -5));   // centre (10, 0)
    // c is nearer than the others, so the filter hides it to leave a and b tied at 20. The one
    // added first wins.
    const auto nearestOfEqual = findNearest(list, {0, 0}, [&](const Object& o) { return &o != c.get(); });
    ASSERT_TRUE(nearestOfEqual);
    EXPECT_EQ(nearestOfEqual->member, a);
    EXPECT_DOUBLE_EQ(nearestOfEqual->distance, 20.0);
    EXPECT_EQ(findNearest(list, {0, 0})->member, c);
}

TEST(Group, FindOrderDistanceSortsTheLivingByDistance) {
    Group list;
    auto far = list.add(objectAt(95, -5));
    auto dead = list.add(objectAt(0, 0));
    dead->alive = false;
    auto near = list.add(objectAt(5, -5));
    const auto ordered = findOrderDistance(list, {0, 0});
    // The dead object's centre (5, 5) is nearest of the three, about 7.1 away, yet it is left out
    // rather than sorted to the end.
    ASSERT_EQ(ordered.size(), 2u);
    EXPECT_EQ(ordered[0].member, near);
    EXPECT_DOUBLE_EQ(ordered[0].distance, 10.0);
    EXPECT_EQ(ordered[1].member, far);
    EXPECT_DOUBLE_EQ(ordered[1].distance, 100.0);
}

// A hashed overlap must report exactly the pairs and order of the full walk, across cell borders too.
TEST(Group, HashedOverlapFindsTheSamePairsInTheSameOrder) {
    Group shots;
    Group enemies;
    for (int i = 0; i < 12; ++i) {
        shots.add(objectAt(i * 37.0, (i % 3) * 41.0, 6, 6));
        enemies.add(objectAt(i * 29.0 + 3, (i % 4) * 33.0 + 2, 10, 10));
    }
    // It spans 118 to 128 on both axes and so crosses the border at 120 twice. Found through
    // several cells, it must still be reported once.
    enemies.add(objectAt(118, 118, 10, 10)); // straddles four cells of 120
    shots.add(objectAt(121, 121, 4, 4));
    using Pairs = std::vector<std::pair<Object*, Object*>>;
    const auto pairsOf = [&](bool hashed) {
        Pairs calls;
        const OverlapCallback notify = [&](Object& a, Object& b) { calls.emplace_back(&a, &b); };
        // Built after the last enemy was added and before the overlap that reads it; members added
        // or moved later would not be in their cells.
        enemies.updateSpatialHash(120);
        shots.overlap(enemies, notify, {}, hashed);
        return calls;
    };
    const Pairs full = pairsOf(false);
    EXPECT_GE(full.size(), 3u);
    // Compares vectors of addresses, so a repeated pair or a changed order fails as much as a
    // missing one.
    EXPECT_EQ(pairsOf(true), full);
}

TEST(Group, CollidePushesOverlappingMembersApart) {
    Group walls;
    walls.add(objectAt(0, 0, 20, 20));
    Group crates;
    auto crate = crates.add(objectAt(15, 2, 10, 10));
    crate->immovable = false;
    // The crate covers x 15 to 25 and the wall ends at 20. Coming from the right, it has to go
    // back to x 20 or more.
    crate->last = Vec2(25, 2); // moving left into the wall
    EXPECT_TRUE(crates.collide(walls));
    EXPECT_GE(crate->pos.x, 20.0);
}

TEST(Group, MembershipCountsAndNearestByPosition) {
    Group outer;
    auto a = outer.add(objectAt(0, 0));
    auto inner = outer.add(std::make_shared<Group>());
    inner->add(objectAt(50, 0));
    inner->add(objectAt(60, 0))->exists = false;
    auto gone = outer.add(objectAt(5, 5));
    gone->exists = false;
    EXPECT_TRUE(outer.inGroup(*a));
    // Membership is direct: a member of a nested group does not belong to the outer one.
    EXPECT_FALSE(outer.inGroup(*inner->members[0]));
    // Counts a and the one existing member of inner, not inner itself. Counting also prunes both
    // lists, so it must not be taken for a plain read.
    EXPECT_EQ(outer.countAll(), 2);
    EXPECT_EQ(outer.members.size(), 2u); // the member that no longer exists was dropped
    EXPECT_EQ(inner->members.size(), 1u);

    Group list;
    auto left = list.add(objectAt(-10, 0));
    auto right = list.add(objectAt(10, 0));
    ASSERT_TRUE(list.findNearest({4, 0}));
    // This search measures to pos, not to the centre: right is at 10 - 4 = 6. By centres, (-5, 5)
    // and (15, 5), left would have won.
    EXPECT_EQ(list.findNearest({4, 0})->member, right);
    EXPECT_DOUBLE_EQ(list.findNearest({4, 0})->distance, 6.0);
    EXPECT_EQ(list.getNearest(*right)->member, left); // never itself
    EXPECT_FALSE(Group().findNearest({0, 0}));
}

TEST(Group, EdgeOrderingMeasuresToEachBoxsNearestPoint) {
    Group list;
    auto wide = list.add(objectAt(0, 20, 100, 10));   // centre far away, edge 20 below the point
    auto small = list.add(objectAt(40, -15, 10, 10)); // edge 5 above
    const auto ordered = findOrderDistanceEdge(list, {50, 0});
    ASSERT_EQ(ordered.size(), 2u);
    EXPECT_EQ(ordered[0].member, small);
    // The box covers x 40 to 50 and y -15 to -5, so its nearest point to (50, 0) is the corner
    // (50, -5).
    EXPECT_DOUBLE_EQ(ordered[0].distance, 5.0);
    EXPECT_EQ(ordered[1].member, wide);
    EXPECT_DOUBLE_EQ(ordered[1].distance, 20.0);
}

} // namespace zm
