/*
 * Runs the bosses that hover above the tower and attack from a mouth in their art. Their frames
 * are loaded before the base class is built, since the first idle frame sets the box. On each beat
 * sync counts down to a sideways push and to an attack; hover then steers the boss every update
 * and advances the waits that release the shots. takeFrame picks the picture that draw mirrors to
 * match the direction of travel. Death shatters that picture and hands the body to sinkDeadBoss.
 */
#include "enemy_data/CloudBossEnemy.hpp"

#include "core/Camera.hpp"
#include "core/PdVocabulary.hpp"
#include "core/Runtime.hpp"
#include "core/TimeWait.hpp"
#include "core/Tweener.hpp"
#include "core/quibGlobal.hpp"
#include "enemy_data/BossParts.hpp"
#include "enemy_data/DeathStarEnemy.hpp"
#include "enemy_data/EnemyRegistry.hpp"
#include "enemy_data/EnemyWorld.hpp"
#include "enemy_data/LightningEnemy.hpp"
#include "engine/ObjectGroup.hpp"

#include <optional>

namespace zm {

namespace {

constexpr double kFrameRate = 120.0; // milliseconds per frame of every boss animation
constexpr double kFadeInSeconds = 2.2;
constexpr double kPushSpeed = 100.0;   // design units per second
constexpr double kBrake = 60.0;        // pixels per second squared, doubled on retina screens
constexpr double kBand = 100.0;        // pixels, doubled on retina screens
constexpr double kHeightAbove = 100.0; // world units over the tower's top, not scaled
constexpr double kBombFall = 200.0;    // design units per second squared

std::vector<std::string> shootFrameNames() {
    std::vector<std::string> names;
    for (int n = 1; n <= svgart::kCloudBossShootFrames; ++n) {
        names.push_back(svgart::cloudBossShootFrame(n));
    }
    return names;
}

/// The counter counts down to 0; the beat after, it is reset and the action is due.
bool countDown(int& counter, int reset) {
    // With a reset of 3 the calls give false, false, false, true, so the action is due on every
    // fourth beat, not every third.
    if (counter > 0) {
        --counter;
        return false;
    }
    counter = reset;
    return true;
}

} // namespace

/// The art a boss loads before its shooter base is built, since its first frame sets the box.
struct CloudBossEnemy::Art {
    std::vector<std::shared_ptr<ObjectGroup>> idle;
    std::vector<std::shared_ptr<ObjectGroup>> shoot;
    Vec2 mouth;
    double w = 0.0;
    double h = 0.0;

    explicit Art(const CloudBossOptions& options)
        : idle(loadBossFrames(options.animation)), shoot(loadBossFrames(shootFrameNames())) {
        if (!idle.empty()) {
            w = idle.front()->getMaxX();
            h = idle.front()->getMaxY();
        }
        // The mouth frame, when its file was read, is the eighth of the ten.
        if (shoot.size() == static_cast<std::size_t>(svgart::kCloudBossShootFrames)) {
            // Files that cannot be read are left out of the list, which would shift the positions,
            // so the mouth is looked up only in a complete list. Frames are numbered from 1, hence
            // the subtraction.
            const auto& boxes = shoot[svgart::kCloudBossMouthFrame - 1]->id;
            if (const auto it = boxes.find(std::string(svgart::box::mouth)); it != boxes.end()) {
                mouth = Vec2((it->second.minX + it->second.maxX) / 2.0, (it->second.minY + it->second.maxY) / 2.0);
            }
        }
    }

    CloudOptions shooter(const CloudBossOptions& options) const {
        return {.className = "CloudBossEnemy",
                .settingName = options.settingName,
                .family = options.family,
                .animation = "cloudAngryAnimation",
                .attackAnimation = "cloudAngryAttackAnimation",
                // Without its art the boss keeps a shooter's box: it must still be there to be shot.
                .w = w > 0.0 ? std::optional(w) : std::nullopt,
                .h = h > 0.0 ? std::optional(h) : std::nullopt};
    }
};

namespace {

template <class Boss> void addBoss(EnemyRegistry& registry, std::string name) {
    registry.add(std::move(name), {.make = [](double x, double y, EnemyWorld& world) -> std::shared_ptr<Enemy> {
                                       return CloudEnemy::create<Boss>(x, y, world);
                                   },
                                   .preload = nullptr});
}

} // namespace

void registerCloudBossEnemies(EnemyRegistry& registry) {
    addBoss<CloudBossEnemy>(registry, "CloudBossEnemy");
    addBoss<BomberBossEnemy>(registry, "BomberBossEnemy");
    addBoss<DeathStarEnemy>(registry, "DeathStarEnemy");
}

// Delegates so that the art exists before the base class needs its size. The second constructor
// moves the frame lists out only after the base has been built from them.
CloudBossEnemy::CloudBossEnemy(double x, double y, EnemyWorld& world, const CloudBossOptions& options)
    : CloudBossEnemy(x, y, world, options, Art(options)) {}

CloudBossEnemy::CloudBossEnemy(double x, double y, EnemyWorld& world, const CloudBossOptions& options, Art art)
    : CloudEnemy(x, y, world, art.shooter(options)), mouthPosition(art.mouth),
      idleArt(std::move(art.idle), {.rate = kFrameRate, .loop = false}),
      shootArt(std::move(art.shoot), {.rate = kFrameRate, .loop = false}) {
    // Remembers the size the base class settled on, with or without art; initialPosition restores
    // it and mouthPoint mirrors within it.
    boss_w = w;
    boss_h = h;
    if (!options.arrivalFlag.empty()) {
        sendFlag(options.arrivalFlag);
    }
    sendFlag(pdmsg::cloud_boss_on);
    drawType = DrawType::Svg;
    svg = idleArt.getSprite(); // a boss killed before its first frame still has a picture to shatter
    // The tint starts fully transparent and the tween brings the boss in over 2.2 seconds.
    acceleration = {0.0, 0.0};
    *tint = Tint{255.0, 255.0, 255.0, 0.0};
    rt().tweener->addTween(tint, {{&tint->a, 255.0}}, {.time = kFadeInSeconds});
    // During construction virtual calls stop at this class, so a derived boss's overrides play no
    // part in the announcement.
    announceBoss(*this);
}

void CloudBossEnemy::initialPosition() {
    const TowerLimits box = world->spawnLimits();
    w = boss_w;
    h = boss_h;
    // For a tower from x 0 to 400 with its top at 300 and a boss of 100 by 80, this gives x = 400
    // + 200 - 100 = 500 and y = 300 - 80 - 100 = 120, up and to the right of the tower.
    pos.x = box.maxX + (box.maxX - box.minX) / 2.0 - boss_w;
    pos.y = box.minY - boss_h - kHeightAbove;
    last = pos;
}

void CloudBossEnemy::sync() {
    if (!syncFreeze() || !alive) {
        return;
    }
    // The names cross over here: moveRate is the running counter and moveCount its reset value,
    // while for shooting shootCount runs and shootRate is the reset.
    if (countDown(moveRate, moveCount)) {
        move();
    }
    if (countDown(shootCount, shootRate)) {
        fire();
    }
}

void CloudBossEnemy::move() {
    if (!alive) {
        return;
    }
    const TowerLimits box = world->spawnLimits();
    const double speed = kPushSpeed * rt().screen.r_scale;
    // The velocity is set before the edge is tested, so a turn takes effect at the next push. The
    // boss turns once it is wholly past the tower: its left edge beyond the right side, or its
    // right edge beyond the left.
    if (moveDirection == Facing::right) {
        velocity.x = speed;
        if (pos.x > box.maxX) {
            moveDirection = Facing::left;
        }
    } else {
        velocity.x = -speed;
        if (pos.x + w < box.minX) {
            moveDirection = Facing::right;
        }
    }
    // The idle frames do not loop; each push plays them once.
    idleArt.startAnimation();
}

void CloudBossEnemy::fire() {
    shootArt.endCallback = [this] { currentArt = &idleArt; };
    shootArt.startAnimation();
    currentArt = &shootArt;
    // The shot leaves spitWait after the animation starts, so it can be matched to the mouth
    // frame. The wait advances only while hover runs.
    timeWaits->addRecycle(std::make_shared<TimeWait>([this] { shootCloud(); }, spitWait));
}

Vec2 CloudBossEnemy::mouthPoint() const {
    // The art is mirrored when moving left, so the mouth is too: in a box 200 wide, a mouth at 50
    // moves to 150.
    const double x = moveDirection == Facing::left ? boss_w - mouthPosition.x : mouthPosition.x;
    return Vec2(pos.x + x, pos.y + mouthPosition.y);
}

void CloudBossEnemy::shootCloud() {
    // The boss may have died between the start of the attack and this delayed call.
    if (!alive) {
        return;
    }
    auto minion = CloudEnemy::create<CloudEnemy>(0.0, 0.0, *world);
    world->enemies().addRecycle(minion);
    // Placed after creation, replacing whatever position creation chose; last is set as well, so
    // the two agree.
    minion->pos = mouthPoint();
    minion->last = minion->pos;
    if (minion->center().x > world->rootRoom().center().x) {
        minion->flip = 1;
    }
    sendFlag(pdmsg::cloud_boss_shoot);
}

void CloudBossEnemy::takeFrame() {
    // A dead boss keeps the picture that kill shattered instead of taking a whole one from the
    // animation.
    if (alive) {
        svg = currentArt->getSprite();
    }
}

void CloudBossEnemy::update() {
    if (world->over()) {
        return;
    }
    hover(true);
}

namespace {

double bounceDistance() {
    return kBand * (rt().screen.retina ? 2.0 : 1.0);
}

} // namespace

std::optional<double> CloudBossEnemy::skyTop() const {
    if (!alive) {
        return std::nullopt;
    }
    // This is the top of the box when the centre is two bands above the tower, the height beyond
    // which hover pushes down. With the tower's top at 1000, a band of 100 and a height of 80 it
    // is 1000 - 200 - 40 = 760. A dead boss claims no sky.
    return world->spawnLimits().minY - 2.0 * bounceDistance() - h / 2.0;
}

void CloudBossEnemy::hover(bool brakeSideways) {
    const double retina = rt().screen.retina ? 2.0 : 1.0;
    const double brake = kBrake * retina;
    const double band = bounceDistance();
    acceleration = {0.0, 0.0};
    if (brakeSideways) {
        // The brake opposes the last push: at scale 1 without retina, 60 per second squared uses
        // up a speed of 100 in about 1.7 s. A speed of exactly 0 counts as leftward.
        acceleration.x = velocity.x > 0.0 ? -brake : brake;
    }
    const double towerTop = world->spawnLimits().minY;
    const double middle = center().y;
    // Y grows downward. With the tower's top at 1000 and a band of 100, a centre at 900 is pushed
    // up and one at 780 is pushed down. Between 800 and 870 there is no vertical push and drag.y
    // keeps its last value.
    if (middle + 1.3 * band > towerTop) {
        acceleration.y = -2.0 * brake;
        drag.y = brake;
    } else if (towerTop - middle > 2.0 * band) {
        acceleration.y = 2.0 * brake;
        drag.y = brake;
    }
    // The steering must be set before the base update, which works with it.
    CloudEnemy::update();
    timeWaits->update();
}

void CloudBossEnemy::draw() {
    if (!svg) {
        return;
    }
    double shiftX = deathShiftX_;
    if (alive) {
        svg->resetTransform();
        shiftX = 0.0;
        if (moveDirection == Facing::left) {
            // Mirroring flips the picture about its own left edge, so a picture 200 wide would
            // cover -200 to 0; shifting by w puts it back over the box. The shift is undone after
            // drawing, so pos itself stays true.
            svg->scale(-1.0, 1.0);
            shiftX = w;
        }
    }
    pos.x += shiftX;
    Object::draw();
    pos.x -= shiftX;
}

void CloudBossEnemy::kill(bool) {
    if (!alive) {
        return;
    }
    if (svg) {
        // Clears the mirroring left by draw; otherwise the one in poseForDeath would cancel it.
        // The pose has to be set before the picture shatters.
        svg->resetTransform();
        poseForDeath();
        svg->explode();
    }
    announceDeath();
    alive = false;
    if (b2d) {
        killb2d = true;
    }
    sinkDeadBoss(*this);
    // Comes after alive is cleared, because skyTop reports nothing only for a dead boss.
    world->keepSkyInView(); // the sky it held is no longer fitted
}

void CloudBossEnemy::poseForDeath() {
    if (moveDirection == Facing::left) {
        svg->scale(-1.0, 1.0);
        // Kept for draw, which no longer touches the transform of a dead boss but still needs the
        // shift.
        deathShiftX_ = w;
    }
}

void CloudBossEnemy::announceDeath() {
    // At the picture's centre, which the mirrored drawing keeps over the box.
    puff();
    sendFlag(pdmsg::cloud_boss_kill);
}

BomberBossEnemy::BomberBossEnemy(double x, double y, EnemyWorld& world)
    : CloudBossEnemy(x, y, world,
                     {.settingName = "bomber_boss_",
                      .family = TuningFamily::BomberBoss,
                      .animation = {std::string(svgart::kBomberFrame)},
                      .arrivalFlag = pdmsg::bomber_boss_on}) {
    shootRate = static_cast<int>(setting("shoot_rate"));
    // Starting from the full count delays the first attack: at a rate of 8 it comes on the ninth
    // beat.
    shootCount = shootRate;
    rt().quibG->camera->shake(kBossShakeSeconds);
}

void BomberBossEnemy::update() {
    if (!alive || world->over()) {
        return;
    }
    // Without the sideways brake the bomber glides on at the speed of its last push.
    hover(false);
}

void BomberBossEnemy::shootBomb() {
    if (!alive) {
        return;
    }
    const Vec2 mouth = mouthPoint();
    auto bomb = makeProjectile<BombDropEnemy>(mouth.x, mouth.y, *world);
    // The bomb gathers speed from the mouth downward, at 400 pixels per second squared for a scale
    // of 2.
    bomb->acceleration.y = kBombFall * rt().screen.r_scale;
    world->enemyBullets().addRecycle(bomb);
    sendFlag(pdmsg::bomber_boss_shoot);
}

} // namespace zm
