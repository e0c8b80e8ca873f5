#pragma once

#include <functional>
#include <memory>

namespace zm {

class Group;
class Object;

/// Called for each overlapping pair found by an overlap test, as (member or tested object, other object).
using OverlapCallback = std::function<void(Object&, Object&)>;

/// What a scene node knows of its physics body. The physics world implements it; destroy() is called at
/// most once, outside the world's step.
class BodyLink {
public:
    virtual ~BodyLink() = default;
    virtual void destroy() = 0;
};

/// The scene graph's node: every object, group and screen derives from it and is held by shared_ptr.
/// Groups update and draw members that exist, offer them touches, and reuse the slots of members that
/// no longer exist. Nodes are never freed by a walk: they are marked dead and dropped later.
class SceneNode : public std::enable_shared_from_this<SceneNode> {
public:
    virtual ~SceneNode() = default;

    /// A living node acts, is counted by countLiving and is found by overlaps and nearest searches.
    bool alive = true;
    /// An existing node is updated, drawn and offered touches by its group. A record kept in a group only to
    /// be counted there (a pending timed wait) sets it false: the group then leaves it alone, and addRecycle
    /// may reuse its slot.
    bool exists = true;

    /// The node's physics body, if it has one; killb2d asks the owning group to destroy it on its next
    /// update.
    std::shared_ptr<BodyLink> b2d;
    bool killb2d = false;

    /// Once per frame, through the owning group.
    virtual void update() {}
    /// Once per frame after update; only queues drawing.
    virtual void draw() {}
    /// Once per beat of the music.
    virtual void sync() {}

    /// Touch handlers, window pixels; id is the pointer button or finger. Returning false stops the
    /// owning group's walk: members below get nothing.
    virtual bool touchDown(double x, double y, int id);
    virtual bool touchMoved(double x, double y, int id);
    virtual bool touchUp(double x, double y, int id);
    virtual bool mouseMoved(double x, double y);

    /// Ends the node at once: alive and exists false, and its body marked for release.
    virtual void kill();
    /// Called by Group::remove after each slot holding this node is deleted.
    virtual void afterRemove() {}

    /// Overlap of this node with an object or a group: process and then notify run for every overlapping
    /// pair of objects. True when any pair overlapped. A plain node overlaps nothing.
    virtual bool overlap(SceneNode& other, const OverlapCallback& notify = {}, const OverlapCallback& process = {});

    /// This node as an object or a group, or null: the overlap tests ask these on every pair.
    virtual Object* asObject() { return nullptr; }
    virtual Group* asGroup() { return nullptr; }

    /// Destroys the body when it is marked for release, and clears the mark. Safe to call every frame.
    void releaseBodyIfMarked();
};

} // namespace zm
