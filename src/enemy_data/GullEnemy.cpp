/*
 * Plays a whole family of fliers and ground runners from one table, whose rows supply the settings
 * prefix, animation, tint and trail offset. The constructor sizes the body, starts the smoke and
 * sets a velocity that nothing here steers afterwards. Touching a room or being shot leads to
 * kill, which passes the picture to effects in the world. The dead enemy stays on without a body
 * so that its smoke can drift, until update sees deathEnd_ and ends it.
 */
#include "enemy_data/GullEnemy.hpp"

#include "core/Camera.hpp"
#include "core/PdLink.hpp"
#include "core/PdVocabulary.hpp"
#include "core/Runtime.hpp"
#include "core/TileSprites.hpp"
#include "core/Tweener.hpp"
#include "core/quibGlobal.hpp"
#include "data/ParticlePreset.hpp"
#include "enemy_data/EnemyFrames.hpp"
#include "enemy_data/EnemyRegistry.hpp"
#include "enemy_data/EnemyWorld.hpp"
#include "engine/quibSprite.hpp"
#include "objects/ParticleHandler.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace zm {

namespace {

constexpr Tint kWhite{};
constexpr Tint kAngry{255.0, 100.0, 100.0, 255.0};
constexpr Tint kZombie{100.0, 255.0, 100.0, 255.0};

// Ground runners without an own start draw once; the four level classes draw their side twice.
constexpr std::array<GullOptions, 16> kClasses{{
    {"GullEnemy", "gull_", "gulAnimation", kWhite, 80, 0.75, false, 23, 73, 0},
    {"GullAngryEnemy", "gull_angry_", "gulAngryAnimation", kWhite, 40, 0.75, false, 23, 73, 0},
    {"GullZombieEnemy", "gull_zombie_", "gulAnimation", kZombie, 80, 0.75, false, 23, 73, 0},
    {"BalloonEnemy", "balloon_", "balloonAnimation", kWhite, 80, 0.75, true, 54, 65, 0},
    {"BalloonAngryEnemy", "balloon_angry_", "balloonAnimation", kAngry, 80, 0.75, true, 54, 65, 0},
    {"BalloonZombieEnemy", "balloon_zombie_", "balloonAnimation", kZombie, 80, 0.75, true, 54, 65, 0},
    {"DinoEnemy", "dino_", "dinoAnimation", kWhite, 60, 0.75, true, 53, 153, 0},
    {"DinoAngryEnemy", "dino_angry_", "dinoAnimation", kAngry, 40, 0.75, true, 53, 153, 0},
    {"DinoZombieEnemy", "dino_zombie_", "dinoAnimation", kZombie, 80, 0.75, true, 53, 153, 0},
    {"PlaneEnemy", "plane_", "planeAnimation", kWhite, 45, 1, false, 23, 73, 0},
    {"PlaneAngryEnemy", "plane_angry_", "planeAnimation", kAngry, 30, 1, false, 23, 73, 0},
    {"GroundEnemy", "snake_", "snakeBlueAnimation", kWhite, 80, 1, true, 26, 6, 1},
    {"GroundMountainEnemy", "snake_orange_", "snakeOrangeAnimation", kWhite, 41, 1, true, 26, 6, 2},
    {"GroundMarsEnemy", "snake_green_", "snakeGreenAnimation", kWhite, 41, 1, true, 26, 6, 2},
    {"GroundRatEnemy", "rat_", "ratAnimation", kWhite, 41, 1, true, 46, 50, 2},
    {"GroundRatGreenEnemy", "rat_green_", "ratGreenAnimation", kWhite, 41, 1, true, 46, 50, 2},
}};

TuningFamily familyOf(const GullOptions& options) {
    // A positive groundDraws is the one mark of a ground runner: it also decides which class
    // registration builds and where the constructor places it.
    return options.groundDraws > 0 ? TuningFamily::Ground : TuningFamily::Gull;
}

/// The size of the first frame of the list, in pixels: untrimmed size × r_scale / 2 × sizeScale, whole.
Vec2 bodySize(const GullOptions& options) {
    const auto& frames = enemyFrames(options.animation);
    // At r_scale 2 and sizeScale 0.75 the factor is 0.75, so a frame 100 pixels wide gives a body
    // 75 wide.
    const double k = rt().screen.r_scale / 2.0 * options.sizeScale;
    // Without a usable first frame the body is a square of 40 units under the same factor, so it
    // still has a size to collide with.
    if (frames.empty() || !frames.front()) {
        return {std::floor(40.0 * k), std::floor(40.0 * k)};
    }
    return {std::floor(frames.front()->getWidth() * k), std::floor(frames.front()->getHeight() * k)};
}

} // namespace

std::span<const GullOptions> gullClasses() {
    return kClasses;
}

const GullOptions* findGullClass(std::string_view className) {
    return findFamilyClass(gullClasses(), className);
}

void registerGullEnemies(EnemyRegistry& registry) {
    registry.addFamily(gullClasses(),
                       [](const GullOptions& o, double x, double y, EnemyWorld& world) -> std::shared_ptr<Enemy> {
                           if (o.groundDraws > 0) {
                               return std::make_shared<GroundEnemy>(x, y, world, o);
                           }
                           return std::make_shared<GullEnemy>(x, y, world, o);
                       });
}

GullEnemy::GullEnemy(double x, double y, EnemyWorld& world, const GullOptions& options)
    : Enemy(x, y, bodySize(options).x, bodySize(options).y, world, std::string(options.settingName), familyOf(options)),
      options(options), particles(std::make_shared<ParticleSystem>(
                            findSprite("tiles", "circle.png"), findSheet("tiles"), 60, [] { return rt().random01(); })),
      animation_(enemyFrames(options.animation), {.rate = options.rate}) {
    const double half = rt().screen.r_scale * 0.5;
    sheet = findSheet("enemies");
    drawType = DrawType::Stretched;
    *tint = options.tint;
    tint->a = 255.0;
    setHealth(setting("health"));
    // Must be read before the start methods run, since they build the velocity from it.
    speed = setting("speed");
    damage = setting("damage");
    // Offsets scale by half of r_scale: (23, 73) becomes (11.5, 36.5) at r_scale 1. They do not
    // depend on sizeScale.
    particleOffsetPosition = {options.trailX * half, options.trailY * half};
    if (const auto& frames = enemyFrames(options.animation); !frames.empty()) {
        sprite = frames.front(); // so that a death before the first update still leaves a frame to spin
    }

    ParticleSystem& trail = *particles;
    trail.setRscale(rt().screen.r_scale);
    trail.setEmissionRate(20.0);
    trail.setStartColor(255.0, 120.0, 40.0, 60.0);
    trail.setEndColor(255.0, 255.0, 255.0, 0.0);
    trail.setParticleLife(2.0, 3.0);
    trail.setSpeed(10.0, 30.0);
    trail.setDirection(270.0 * std::numbers::pi / 180.0);
    trail.setRotation(39.0 * std::numbers::pi / 180.0, 82.0 * std::numbers::pi / 180.0);
    trail.setSpread(5.0);
    trail.setSize(0.01, 0.3); // the emitter scales sizes by r_scale / 2
    trail.setSpin(1.0, 2.0, 1.0);
    trail.setTangentialAcceleration(0.0, 0.0);
    const Camera& main = *rt().quibG->camera;
    // A placeholder; placeTrail moves the emitter to the body during updates.
    trail.setPosition(main.w / 2.0, main.h / 2.0);
    trail.start();

    // Runs for ground runners as well. It draws one random angle, and startOnGround then replaces
    // the position, velocity and flip it set, so skipping it would shift the random numbers that
    // follow.
    startInTheAir();
    if (options.groundDraws > 0) {
        for (int i = 0; i < options.groundDraws; ++i) {
            startOnGround();
        }
    }
}

void GullEnemy::startInTheAir() {
    canHit = false;
    const Vec2 c = world->rootRoom().center();
    const double d = world->spawnLimits().diagonal();
    // y grows downward, so angles from 180 to 360 degrees have a sine of zero or less and start
    // level with the root room's centre or above it. With d = 500, an angle of 270 starts 1000
    // pixels straight above.
    const double theta = rt().randomRange(180.0, 360.0) * std::numbers::pi / 180.0;
    pos = {c.x + 2.0 * d * std::cos(theta), c.y + 2.0 * d * std::sin(theta)};
    // The line runs from the top-left corner, not the body's middle, to the room's centre.
    // Normalizing first makes the speed independent of the starting distance.
    velocity = c.copy().sub(pos).normalize().mult(speed * rt().screen.r_scale * 0.5);
    flip = velocity.x < 0.0 ? 1 : 0;
}

void GullEnemy::startOnGround() {
    const Object& root = world->rootRoom();
    const double d = world->spawnLimits().diagonal();
    // Puts the bottom of the body level with the bottom of the root room, so the run is horizontal
    // along that line.
    pos.y = root.pos.y + root.h - h;
    pos.x = rt().random01() < 0.5 ? 2.0 * d : -2.0 * d;
    // Any start left of the room's right edge runs right. With d = 500 and a room ending at 400, a
    // start at -1000 runs right and one at 1000 runs left.
    const bool right = pos.x < root.pos.x + root.w;
    flip = right ? 0 : 1;
    velocity = {(right ? speed : -speed) * rt().screen.r_scale * 0.5, 0.0};
}

void GullEnemy::placeTrail() {
    const Vec2& o = particleOffsetPosition;
    if (flip == 0) {
        particles->setPosition(pos.x + o.x, pos.y + o.y);
    } else {
        // Mirrors the offset across the body when the picture is flipped: with w = 60 and an
        // offset of 23, the smoke leaves 37 pixels from the left edge.
        particles->setPosition(pos.x + w - o.x, pos.y + o.y);
    }
}

void GullEnemy::update() {
    // Comes before the death and freeze tests, so the smoke keeps moving while the enemy is frozen
    // or already dead.
    particles->update(rt().quibG->elapsed);
    if (deathEnd_.happened()) {
        exists = false;
        return;
    }
    if (isFrozen()) {
        return;
    }
    Enemy::update();
    // After death the sprite and emitter stay as they were.
    if (alive) {
        sprite = animation_.getSprite();
        placeTrail();
    }
    // Set last, so a collision reported before the first unfrozen update has finished is ignored.
    canHit = true;
}

namespace {

/// The main camera's view in world pixels, widened by margin on every side (shake included).
ScreenBox worldView(const Camera& camera, double margin) {
    // A scale of zero or less counts as 1, which keeps the divisions below valid.
    const double scale = camera.scale > 0.0 ? camera.scale : 1.0;
    // The shake is in screen pixels and is divided by the scale to get world pixels: at r_scale 2
    // and scale 0.5 it adds 20.
    const double slack = margin + 5.0 * rt().screen.r_scale / scale; // the largest shake
    return {camera.scroll.x - slack, camera.scroll.y - slack, camera.w / scale + 2.0 * slack,
            camera.h / scale + 2.0 * slack};
}

/// True when any particle of the trail lies in the view. Most fliers start far off screen, and their trails
/// are most of what a busy level draws.
bool trailInView(const ParticleSystem& trail, const ScreenBox& view) {
    const ParticleSystem::Bounds& box = trail.bounds();
    // The bounds reject a distant trail without walking its particles. Overlapping bounds prove
    // nothing yet, as the particles may lie around the view, so each is then tested by its centre;
    // the margin in the view makes up for its size.
    if (box.maxX < view.x || box.minX > view.x + view.w || box.maxY < view.y || box.minY > view.y + view.h) {
        return false;
    }
    for (const ParticleSystem::Particle& p : trail.particles()) {
        if (p.x >= view.x && p.x <= view.x + view.w && p.y >= view.y && p.y <= view.y + view.h) {
            return true;
        }
    }
    return false;
}

} // namespace

void GullEnemy::draw() {
    const Camera& main = *rt().quibG->camera;
    // A smoke puff is at most a few design units across; the margin keeps puffs at the edge drawn.
    const ScreenBox view = worldView(main, 20.0 * rt().screen.r_scale);
    // The trail does not depend on alive, unlike the body below, so smoke stays visible after
    // death.
    if (trailInView(*particles, view)) {
        particles->draw(main.scroll.x, main.scroll.y, main.scale);
    }
    if (alive && doesBoxTouch(view.x, view.y, view.w, view.h)) {
        drawPicture();
    }
}

void GullEnemy::handleCollision(SceneNode* other) {
    if (!other || !canHit || !alive || !world->isRoom(*other)) {
        return;
    }
    if (rt().pd) {
        rt().pd->send(pdmsg::enemyHit, {"GullEnemy"});
    }
    // Damage is dealt before kill, and kill clears alive, so touching several rooms in one frame
    // still hurts only the first.
    world->hitRoom(*other, damage);
    kill(false);
}

void GullEnemy::kill(bool bulletKill) {
    if (!alive) {
        return;
    }
    if (b2d) {
        killb2d = true;
    }
    alive = false;
    velocity = {0.0, 0.0};
    moves = false;
    particles->stop();
    const Vec2 c = center();
    if (bulletKill) {
        sendFlag(pdmsg::gull_bullet_kill);
        world->addEffect(std::make_shared<Explosion>(c.x, c.y, 0.3));
    } else {
        sendFlag(pdmsg::gull_hit_building);
        world->addEffect(std::make_shared<Explosion>(c.x, c.y));
    }
    if (!options.noFeathers) {
        for (int i = 0; i < 2; ++i) {
            world->addEffect(std::make_shared<ParticleHandler>(
                c.x, c.y, particlePresetFileName("feathers_start"), "feather_" + std::to_string(i + 1) + ".png",
                ParticleOptions{.lifetime = 0.1, .cooldown = 2.0, .preroll = 0.25}));
        }
    }
    // From here draw skips the body, and this effect shows the last sprite with its colour and
    // facing.
    world->addEffect(std::make_shared<DeathSpin>(c.x, c.y, sprite, *tint, sheet, flip));
    // No property is listed, so this tween serves as a one-second timer that raises deathEnd_.
    rt().tweener->addTween(tint, {}, {.time = 1.0, .onComplete = deathEnd_.signal()});
}

// Adds no behaviour: the base constructor does the ground placement, and only when
// options.groundDraws is positive.
GroundEnemy::GroundEnemy(double x, double y, EnemyWorld& world, const GullOptions& options)
    : GullEnemy(x, y, world, options) {}

} // namespace zm
