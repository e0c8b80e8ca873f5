/*
 * Carries a room through its beats, pulses, damage and death. pulse() queues one PulseWait, sync()
 * counts it down, and passPulseToChildren() then pulses the living children, so a pulse climbs the
 * tower one generation at a time. hit() lowers the health through setHealth() and at zero calls
 * kill(), which walks the same tree at once but leaves the explosion and fall to tweens. Pulses
 * with living children and kills use shared_from_this(), so a shared_ptr must own the room by
 * then.
 */
#include "room_types/Room.hpp"

#include "core/Camera.hpp"
#include "core/HealthBar.hpp"
#include "core/PdLink.hpp"
#include "core/PdVocabulary.hpp"
#include "core/Runtime.hpp"
#include "core/TileSprites.hpp"
#include "core/Tweener.hpp"
#include "core/quibGlobal.hpp"
#include "data/SvgArtNames.hpp"
#include "data/Worlds.hpp"
#include "engine/ObjectGroup.hpp"
#include "models/PlayerModel.hpp"
#include "objects/PhysicsBody.hpp"
#include "objects/Pulsers.hpp"
#include "room_types/PulseWait.hpp"
#include "states/PlayState.hpp"

namespace zm {

Room::Room(double x, double y, PlayState* world, RoomOptions options)
    : Object(x, y, kSide * rt().screen.r_scale, kSide * rt().screen.r_scale), world(world), note(rt().random01()),
      healthSize(6.0 * rt().screen.r_scale) {
    drawType = DrawType::Stretched;
    sprite = findSprite("tiles", "room_basic.png");
    if (!options.noHealth) {
        // The bar's lower edge meets the room's: at r_scale 1 and y = 100 it starts at 100 + 60 -
        // 6 = 154.
        healthDisplay = std::make_shared<HealthBar>(x, y + h - healthSize, w, healthSize);
        healthDisplay->max = maxHealth;
        healthDisplay->setValue(health);
    }
}

Room::~Room() = default;

// The play screen's world comes first, then the player's current one, then the first world in the
// art list, so a button preview without a play screen still gets an id.
std::string Room::worldId() const {
    if (world) {
        return world->worldId;
    }
    if (rt().player && rt().player->currentWorld) {
        return rt().player->currentWorld->id;
    }
    return std::string(svgart::kWorldIds[0]);
}

void Room::addChild(const std::shared_ptr<Room>& child) {
    children->add(child);
}

void Room::addBox2d() {
    if (world && world->box2d) {
        const Vec2 c = center();
        b2d = PhysicsBody::attach(*this, world->box2d, c.x, c.y, w / 2.0, h / 2.0, 0, BodyMotion::Static);
    }
}

void Room::handleCollision(SceneNode*) {}

void Room::sync() {
    // A finished wait stays in the group until the next pulse clears it; its beat() does nothing
    // by then.
    for (std::size_t i = 0; i < pulseWaits->members.size(); ++i) {
        if (auto* wait = dynamic_cast<PulseWait*>(pulseWaits->members[i].get())) {
            wait->beat();
        }
    }
}

void Room::pulse() {
    playSound(note, typecount);
    if (world && world->pulsers) {
        world->pulsers->addPulse(*this);
    }
    waitingToFinish = false;
    if (children->countLiving() > 0) {
        waitingToFinish = true;
        // Dropping an unfinished wait means that a second pulse within two beats restarts the
        // count instead of reaching the children twice.
        pulseWaits->clear();
        // The room owns the group that owns this wait, so a strong pointer in the function would
        // keep the room in memory until the wait ran out.
        pulseWaits->add(std::make_shared<PulseWait>(
            [self = std::weak_ptr<Room>(std::static_pointer_cast<Room>(shared_from_this()))] {
                if (const auto room = self.lock()) {
                    room->passPulseToChildren();
                }
            },
            kPulseDelay));
    }
}

void Room::passPulseToChildren() {
    for (std::size_t i = 0; i < children->members.size(); ++i) {
        // Life is tested now, not when the wait was queued, so a child that died in between is
        // skipped. The copy holds the child through its own pulse, in which a one-shot room kills
        // itself.
        const std::shared_ptr<SceneNode> child = children->members[i];
        if (child->alive) {
            static_cast<Room&>(*child).pulse();
        }
    }
    waitingToFinish = false;
}

void Room::playSound(double soundNote, int soundType) {
    if (world) {
        world->addRoomSound(soundType, soundNote);
    }
}

void Room::update() {
    Object::update();
    releaseBodyIfMarked();
}

void Room::draw() {
    if (!exists) {
        return;
    }
    Object::draw();
    if (alive && healthDisplay) {
        healthDisplay->draw();
    }
}

void Room::setPosition(double x, double y) {
    Object::setPosition(x, y);
    if (svg) {
        svg->setPosition(x, y);
    }
    if (healthDisplay) {
        healthDisplay->setPosition(x, y + h - healthSize);
    }
}

void Room::setCenter(double x, double y) {
    setPosition(x - w / 2.0, y - h / 2.0);
}

void Room::setHealth(double newHealth, std::optional<double> newMax) {
    // Without a bar the health fields stay untouched as well, so hit() cannot lower the health of
    // such a room.
    if (!healthDisplay) {
        return;
    }
    // Nothing is clamped here: a hit can leave the health below zero, and a healer has to cap its
    // own sum.
    health = newHealth;
    if (newMax) {
        maxHealth = *newMax;
        healthDisplay->max = *newMax;
    }
    healthDisplay->setValue(health);
}

void Room::setScale(double s) {
    if (svg) {
        svg->scale(s, s);
    }
    w *= s;
    h *= s;
}

void Room::setColor(double r, double g, double b, double a) {
    Object::setColor(r, g, b, a);
    if (svg) {
        svg->setColor(r, g, b, a);
    }
}

void Room::setScrollFactor(std::shared_ptr<Vec2> v) {
    Object::setScrollFactor(std::move(v));
}

void Room::setScrollFactor(double x, double y) {
    setScrollFactor(std::make_shared<Vec2>(x, y));
}

void Room::hit(double amount) {
    setHealth(health - amount);
    if (health <= 0.0) {
        kill();
    }
}

void Room::kill() {
    // Forwarding to the virtual overload lets a subclass that overrides kill(double) catch deaths
    // from hit() too.
    kill(0.0);
}

void Room::kill(double deathWait) {
    // Makes death happen once: a further kill sends no second sound, destroy count or callback.
    if (!alive) {
        return;
    }
    Runtime& runtime = rt();
    // Only marks the body; update() has it released later.
    killb2d = true;
    runtime.pd->send(pdmsg::explosion, {note});
    runtime.quibG->camera->shake();
    if (runtime.player) {
        runtime.player->addDestroy();
    }
    for (std::size_t i = 0; i < children->members.size(); ++i) {
        const std::shared_ptr<SceneNode> child = children->members[i];
        if (child->alive) {
            // With a wait of 0 for this room, its children explode after 0.2 s and their children
            // after 0.4 s, though the sounds and shakes all go out now.
            static_cast<Room&>(*child).kill(deathWait + kCascadeDelay);
        }
    }
    alive = false;
    if (world) {
        world->refreshLimits = true;
    }
    const auto self = std::static_pointer_cast<Room>(shared_from_this());
    // A pure delay: it moves nothing and ends at the first tween pass past deathWait.
    runtime.tweener->addTween(self, {}, {deathWait, "easeNone", [weak = std::weak_ptr<Room>(self)] {
                                             if (const auto room = weak.lock()) {
                                                 room->explodeAndFall();
                                             }
                                         }});
    if (greeble) {
        greeble->kill();
    }
    if (killCallback) {
        killCallback(*this);
    }
}

void Room::explodeAndFall() {
    if (svg) {
        svg->explode();
    }
    const auto self = std::static_pointer_cast<Room>(shared_from_this());
    // exists stays true during the fall so that draw() goes on showing the room, without its bar.
    // A child one generation down is gone after 0.2 + 1.3 = 1.5 s.
    rt().tweener->addTween(self, {{&pos.y, pos.y + kFallDistance}},
                           {kFallTime, "inExpo", [weak = std::weak_ptr<Room>(self)] {
                                if (const auto room = weak.lock()) {
                                    room->exists = false;
                                }
                            }});
}

} // namespace zm
