/*
 * Runs the hovering shooters, whose classes differ only in the rows of one option table. On each
 * beat sync counts towards an upward kick and towards the next shot; a shot starts the attack
 * animation and queues a wait in timeWaits. On each unfrozen frame update takes the picture, moves
 * the shooter, advances those waits, which end in launch, and then bounces it off the ground and
 * the rooms. The shot joins the world's enemy bullets and a death's puff joins its effects, so
 * both carry on after the shooter is gone.
 */
#include "enemy_data/CloudEnemy.hpp"

#include "core/PdVocabulary.hpp"
#include "core/Runtime.hpp"
#include "core/TileSprites.hpp"
#include "core/TimeWait.hpp"
#include "data/ParticlePreset.hpp"
#include "enemy_data/EnemyFrames.hpp"
#include "enemy_data/EnemyRegistry.hpp"
#include "enemy_data/EnemyWorld.hpp"
#include "enemy_data/LightningEnemy.hpp"
#include "objects/Effects.hpp"
#include "objects/ParticleHandler.hpp"

#include <algorithm>
#include <array>

namespace zm {

namespace {

constexpr Tint kWhite{};
constexpr Tint kAngry{255.0, 100.0, 100.0, 255.0};
constexpr Tint kZombie{100.0, 255.0, 100.0, 255.0};

/// A shooter class of the table: the box size is always the default.
constexpr CloudOptions shooter(std::string_view className, std::string_view settingName, std::string_view idle,
                               std::string_view attack, double shootTime, std::string_view shot, Tint tint) {
    return {.className = className,
            .settingName = settingName,
            .animation = idle,
            .attackAnimation = attack,
            .shootTime = shootTime,
            .shootEnemy = shot,
            .tint = tint,
            .w = std::nullopt,
            .h = std::nullopt};
}

// The fly, bee and saucer variants share one set of frames and differ by tint, while the angry
// cloud has frames of its own and stays white. The saucers name the same list for idle and attack,
// so a shot changes only how that list is played.
constexpr std::array<CloudOptions, 11> kClasses{{
    shooter("CloudEnemy", "cloud_", "cloudAnimation", "cloudAttackAnimation", 0.369, "LightningEnemy", kWhite),
    shooter("CloudAngryEnemy", "cloud_angry_", "cloudAngryAnimation", "cloudAngryAttackAnimation", 0.369,
            "LightningEnemy", kWhite),
    shooter("FlyEnemy", "fly_", "flyAnimation", "flyAttackAnimation", 0.615, "PollenEnemy", kWhite),
    shooter("FlyAngryEnemy", "fly_angry_", "flyAnimation", "flyAttackAnimation", 0.615, "PollenEnemy", kAngry),
    shooter("FlyZombieEnemy", "fly_zombie_", "flyAnimation", "flyAttackAnimation", 0.615, "PollenEnemy", kZombie),
    shooter("BeeEnemy", "bee_", "beeAnimation", "beeAttackAnimation", 0.615, "BeePollenEnemy", kWhite),
    shooter("BeeAngryEnemy", "bee_angry_", "beeAnimation", "beeAttackAnimation", 0.615, "BeePollenEnemy", kAngry),
    shooter("BeeZombieEnemy", "bee_zombie_", "beeAnimation", "beeAttackAnimation", 0.615, "BeePollenEnemy", kZombie),
    shooter("UfoEnemy", "ufo_", "ufoAnimation", "ufoAnimation", 0.615, "UfoBallEnemy", kWhite),
    shooter("UfoAngryEnemy", "ufo_angry_", "ufoAnimation", "ufoAnimation", 0.615, "UfoBallEnemy", kAngry),
    shooter("UfoZombieEnemy", "ufo_zombie_", "ufoAnimation", "ufoAnimation", 0.615, "UfoBallEnemy", kZombie),
}};

/// Box side in design units.
constexpr double kSide = 50.0;
/// Frame rates in milliseconds.
constexpr double kIdleRate = 120.0;
// The shoot times are whole numbers of these frames: 0.369 s is 9 × 41 ms and 0.615 s is 15 × 41
// ms. The launch runs on its own timer, so a change of this rate needs the table's times changed
// with it.
constexpr double kAttackRate = 41.0;
/// Motion in world units, not scaled with the screen: the small gravity, the sideways drag and the kick.
constexpr double kGravity = 20.0;
constexpr double kDrag = 10.0;
constexpr double kKick = -40.0;
/// Distance from the tower in world units, not scaled with the screen.
constexpr int kNearest = 100;
constexpr int kFarthest = 200;
/// Launch speed of a projectile in design units per second.
constexpr double kLaunchSpeed = 80.0;

} // namespace

std::span<const CloudOptions> cloudClasses() {
    return kClasses;
}

const CloudOptions* findCloudClass(std::string_view className) {
    return findFamilyClass(cloudClasses(), className);
}

void registerCloudEnemies(EnemyRegistry& registry) {
    registry.addFamily(cloudClasses(), [](const CloudOptions& o, double x, double y, EnemyWorld& world) {
        return std::static_pointer_cast<Enemy>(CloudEnemy::create<CloudEnemy>(x, y, world, o));
    });
}

// shootEnemy stays a view of the option's text, so that text must outlive the shooter; the table's
// string literals do. shootCount starts full: with a shoot_rate of 3 the first shot comes on the
// fourth unfrozen beat, then on every fourth after it.
CloudEnemy::CloudEnemy(double x, double y, EnemyWorld& world, const CloudOptions& options)
    : Enemy(x, y, options.w.value_or(kSide * rt().screen.r_scale), options.h.value_or(kSide * rt().screen.r_scale),
            world, std::string(options.settingName), options.family),
      shootTime(options.shootTime), shootEnemy(options.shootEnemy),
      idleAnimation(enemyFrames(options.animation), {.rate = kIdleRate}),
      shootAnimation(enemyFrames(options.attackAnimation), {.rate = kAttackRate, .loop = false}),
      currentAnimation(&idleAnimation), dirChange(2 * randomWhole(2, 8)),
      shootRate(static_cast<int>(setting("shoot_rate"))), shootCount(shootRate) {
    shootAnimation.endCallback = [this] { currentAnimation = &idleAnimation; };
    sheet = findSheet("enemies");
    drawType = DrawType::Stretched;
    *tint = options.tint;
    // Opaque at the start, whatever alpha the options carry.
    tint->a = 255.0;
    setHealth(setting("health"));
    velocity = {0.0, 0.0};
    acceleration = {0.0, kGravity};
    drag = {kDrag, 0.0};
}

void CloudEnemy::initialPosition() {
    const TowerLimits box = world->spawnLimits();
    // y grows downwards, so this is the higher of the tower's foot and the ground, but no higher
    // than the tower's top, which keeps the range below from turning over. With minY 100, maxY 600
    // and the ground at 500, y is drawn from 100 to 500.
    const double bottom = std::max(box.minY, std::min(box.maxY, world->groundPlane().pos.y));
    const bool left = rt().random01() < 0.5;
    const double d = randomWhole(kNearest, kFarthest);
    if (left) {
        pos.x = box.minX - d;
    } else {
        pos.x = box.maxX + d;
        flip = 1;
    }
    pos.y = rt().randomRange(box.minY, bottom);
    // Keeps the placement from counting as a movement from the constructor's position.
    last = pos;
}

void CloudEnemy::sync() {
    if (!syncFreeze() || !alive) {
        return;
    }
    ++moveCount;
    // Counted before the test, so with a dirChange of 6 the kicks fall on beats 6, 12 and 18. A
    // shooter already above the tower's top gets none and sinks back under gravity.
    if (moveCount % dirChange == 0 && pos.y > world->spawnLimits().minY) {
        // Set and not added, so a fast fall turns into the same rise as a slow one: against a
        // gravity of 20 it lasts about 2 seconds and gains about 40 units.
        velocity.y = kKick;
    }
    if (shootCount > 0) {
        --shootCount;
    } else {
        shootCount = shootRate;
        fire();
    }
}

void CloudEnemy::fire() {
    shootAnimation.startAnimation();
    currentAnimation = &shootAnimation;
    // The wait lives in this shooter's own group, so it never outlives the shooter.
    timeWaits->addRecycle(std::make_shared<TimeWait>([this] { launch(); }, shootTime));
}

void CloudEnemy::launch() {
    if (!alive) {
        return;
    }
    const auto shot = makeProjectileNamed(shootEnemy, pos.x, pos.y, *world);
    // Without a projectile for the name, the attack animation plays and nothing is thrown.
    if (!shot) {
        return;
    }
    world->enemyBullets().addRecycle(shot);
    // The vector runs from the root room to the shot, and the negative speed below turns it round.
    // A shot 300 left of and 400 above the room gives (-0.6, -0.8), then (-1.2, -0.8) with x
    // doubled, and at an r_scale of 1 a velocity of (96, 64), right and down.
    Vec2 aim(shot->pos.x + shot->w / 2.0, shot->pos.y + shot->h / 2.0);
    aim.sub(world->rootRoom().center()).normalize();
    aim.x *= 2.0; // twice the sideways speed of a plain aim: the gravity bends the path down onto the tower
    shot->velocity = aim.mult(-kLaunchSpeed * rt().screen.r_scale);
    sendFlag(pdmsg::lightning_shoot);
}

void CloudEnemy::takeFrame() {
    // When the animation yields no frame, the previous sprite stays on show.
    if (auto frame = currentAnimation->getSprite()) {
        sprite = std::move(frame);
    }
}

void CloudEnemy::update() {
    if (isFrozen()) {
        return;
    }
    // The waits advance after the motion, so a shot leaves from where the shooter has just moved
    // to.
    takeFrame();
    Enemy::update();
    timeWaits->update();
    bounce();
}

void CloudEnemy::bounce() {
    const Object& ground = world->groundPlane();
    if (pos.y + h >= ground.pos.y) {
        cloudBounce(ground, *this);
    }
    const Group& rooms = world->rooms();
    for (std::size_t i = 0; i < rooms.members.size(); ++i) {
        SceneNode& member = *rooms.members[i];
        const Object* room = member.asObject();
        // Dead rooms are passed by, so a shooter can drift through the gap that a destroyed room
        // leaves.
        if (room && member.alive && doesRectangleTouch(*room)) {
            cloudBounce(*room, *this);
        }
    }
}

void CloudEnemy::draw() {
    if (alive) {
        drawPicture();
    }
}

// Every death looks the same, whatever killed it. The test of alive keeps a second hit from adding
// another puff and another sound.
void CloudEnemy::kill(bool) {
    if (!alive) {
        return;
    }
    puff();
    sendFlag(pdmsg::cloud_kill);
    SceneNode::kill();
}

void CloudEnemy::puff() {
    const Vec2 c = center();
    world->addEffect(
        std::make_shared<ParticleHandler>(c.x, c.y, particlePresetFileName("cloudExplosion"), "circle.png",
                                          ParticleOptions{.lifetime = 0.1, .cooldown = 2.0, .preroll = 0.25}));
}

// No speed is lost: a fall at 30 becomes a rise at 30. The shooter is lifted to b's top whatever
// side it came from, so one that drifts into a room's flank ends up on its roof.
void cloudBounce(const Object& b, Object& cloud) {
    cloud.velocity.y = -cloud.velocity.y;
    cloud.pos.y = b.pos.y - cloud.h;
}

} // namespace zm
