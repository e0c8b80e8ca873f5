/*
 * Lays the worlds out as pages one camera width apart and moves between them by scrolling the main
 * camera. setup builds the backdrop, pictures, names, locks and buttons; after that a change of
 * page goes through browsedTo, which sets currentWorld and lets scrollToWorld start the scroll,
 * the colour fades and a due unlocking. The hotels, names and locks lists share the world table's
 * index, so each world must add exactly one entry to each. Whether a world is open, and whether
 * its lock has already been blown off, is kept in the player's unlocks under two separate keys.
 */
#include "states/WorldSelectState.hpp"

#include "core/Camera.hpp"
#include "core/GradientObject.hpp"
#include "core/PdLink.hpp"
#include "core/PdVocabulary.hpp"
#include "core/Runtime.hpp"
#include "core/SvgLoader.hpp"
#include "core/Tweener.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "data/GameData.hpp"
#include "data/SvgArtNames.hpp"
#include "engine/quibSprite.hpp"
#include "models/PlayerModel.hpp"
#include "objects/FancyButton.hpp"
#include "objects/ParticleHandler.hpp"
#include "objects/StringObject.hpp"
#include "states/LevelSelectState.hpp"
#include "states/TitleScreenState.hpp"

#include <algorithm>
#include <sstream>
#include <string>

namespace zm {

namespace {

constexpr double kHotelScale = 0.8;
constexpr int kHotelLayer = 1;
/// The words scroll twice as fast as the pages across, and with them down.
constexpr double kNameScrollX = 2.0;
constexpr double kLockDarkening = 0.9;
constexpr double kLockDarkenTime = 0.5;
constexpr double kLockFadeTime = 1.0;
// Alpha after the first of the two fade steps, out of 255: the lock stays nearly solid for a
// second, then vanishes.
constexpr double kLockFadingAlpha = 230.0;
constexpr int kUnlockBursts = 4;
constexpr int kUnlockParticlesMin = 15;
constexpr int kUnlockParticlesMax = 25;

// The player's currentWorld and openLock's delayed callback keep addresses of entries in this
// table, so the entries must stay in place while those are in use.
const std::vector<World>& worlds() {
    return rt().data->worlds.all();
}

Camera& mainCamera() {
    return *rt().quibG->camera;
}

// Splits at any run of whitespace, so double spaces make no empty words and a blank name gives an
// empty list.
std::vector<std::string> wordsOf(const std::string& name) {
    std::istringstream in(name);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

/// The silhouette's scale on the pages, the same at every window width (1280-wide windows once drew it twice as
/// large as every other width, over the words above it).
double hotelScale() {
    return kHotelScale * rt().screen.r_scale * 0.5;
}

// The unlock key that says the world may be played: id "2" gives "world_2".
std::string worldKey(const World& world) {
    return "world_" + world.id;
}

// The unlock key that says the lock's removal has been started once, so later visits show no lock.
std::string animationKey(const World& world) {
    return worldKey(world) + "_animation";
}

/// One burst of the world's shot-explosion particles at (x, y) in the effects layer.
void burstParticles(const World& world, double x, double y) {
    ParticleOptions once;
    once.lifetime = 0.0;
    auto handler = std::make_shared<ParticleHandler>(x, y, "particle_data_bullet_explode_" + world.id + ".lua",
                                                     "circle.png", once);
    // The + 1 makes the upper bound reachable: a spread of 11 gives 0 to 10 on top of 15, so 15 to
    // 25 particles.
    const int spread = kUnlockParticlesMax - kUnlockParticlesMin + 1;
    handler->particles()->add(kUnlockParticlesMin + static_cast<int>(rt().random01() * spread));
    rt().mainState->particles->addRecycle(handler);
}

/// The lock goes: the bang, then its art fades out in two steps.
void explodeLock(const std::shared_ptr<Object>& lock) {
    rt().pd->send(pdmsg::explosion, {1});
    rt().tweener->addTween(lock, {{&lock->tint->a, kLockFadingAlpha}},
                           {.time = kLockFadeTime, .onComplete = [lock] {
                                rt().tweener->addTween(lock, {{&lock->tint->a, 0.0}}, {.time = kLockFadeTime});
                            }});
}

} // namespace

std::shared_ptr<WorldSelectState> WorldSelectState::create(const MenuScreen* lastState) {
    auto screen = std::make_shared<WorldSelectState>();
    screen->setup(lastState);
    return screen;
}

void WorldSelectState::setup(const MenuScreen* lastState) {
    Camera& camera = mainCamera();
    // A scroll still running from the screen before would go on moving the view after the reset.
    camera.cancelTween();
    camera.resetView();

    addMenuBackdrop(groundHeight(true));
    // A scroll factor of 0 pins the sky, and the ground below, to the window while the pages pass
    // in front.
    sky->setScrollFactor(std::make_shared<Vec2>(0.0, 0.0));
    ground->setScrollFactor(std::make_shared<Vec2>(0.0, 0.0));
    // The fades write into these copies, which replace the sky's tints, so the colours in c1 and
    // c2 stay as they were.
    skyTop_ = std::make_shared<Tint>(Tint{sky->c1->r, sky->c1->g, sky->c1->b, 255.0});
    skyBottom_ = std::make_shared<Tint>(Tint{sky->c2->r, sky->c2->g, sky->c2->b, 255.0});
    sky->tintTop = skyTop_;
    sky->tintBottom = skyBottom_;

    playButton = add(makeStandardPlayButton());
    playButtonY = playButton->pos.y;
    // The handler receives the screen as its base class; the cast holds because the handler is
    // registered on this screen's own button.
    onPress(*playButton, [](MenuScreen& s) { static_cast<WorldSelectState&>(s).playWorld(); });

    // A stray saved index opens on the nearest world rather than past the table.
    const int last = static_cast<int>(worlds().size()) - 1;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. A saved 9 with five worlds opens world 4; without a player or a saved index it is
    // world 0.
    currentWorld = std::clamp(rt().player ? rt().player->currentWorldCount.value_or(0) : 0, 0, std::max(last, 0));
    setupHotels(lastState);
    placeButtons();
    addBackButton(nullptr);

    if (currentWorld > 0) {
        show(*arrows.previous);
    }
    if (currentWorld < last) {
        show(*arrows.next);
    }
    // Comes after the building steps because it reads the lock list and fades the tints of both
    // the play and the back button.
    scrollToWorld(true);
    answerBackKey();
}

void WorldSelectState::setupHotels(const MenuScreen* lastState) {
    const Camera& camera = mainCamera();
    const std::shared_ptr<Object> handedOver = lastState ? lastState->hotel : nullptr;
    const double scale = hotelScale();
    for (int i = 0; i < static_cast<int>(worlds().size()); ++i) {
        // With a camera 1000 wide, world 2 is centred at 2500.
        const double pageCentre = i * camera.w + camera.w / 2.0;
        // Only the page that opens takes over the last screen's picture; the others start without
        // one.
        auto picture =
            makeHotelPicture(&worlds()[i], scale, pageCentre, i == currentWorld ? handedOver.get() : nullptr);
        picture->setLayer(kHotelLayer);
        hotels.push_back(add(picture));
        // The sprite reports its unscaled height, so it is scaled here; a picture without a sprite
        // counts as 0 and the words then stack up from the ground.
        addWorldName(i, picture->sprite ? picture->sprite->getHeight() * scale : 0.0);
        addLock(i);
    }
}

void WorldSelectState::addWorldName(int index, double hotelHeight) {
    const Camera& camera = mainCamera();
    const double pageLeft = index * camera.w;
    const std::vector<std::string> words = wordsOf(worlds()[index].name);
    const int n = static_cast<int>(words.size());
    // Added even for a name without words, which keeps the list in step with the world table. The
    // reference stays valid because names does not grow inside the loop.
    auto& line = names.emplace_back();
    for (int k = 1; k <= n; ++k) {
        auto word = add(std::make_shared<StringObject>(0.0, 0.0, words[k - 1], std::string(kDefaultFont), kNameSize));
        word->setColor(0.0, 0.0, 0.0);
        word->setScrollFactor(std::make_shared<Vec2>(kNameScrollX, 1.0));
        // At twice the scroll speed a word must sit twice as far along to be centred when its page
        // is. With a width of 1000, world 1's words centre on 2500; the camera at 1000 shifts them
        // by 2000, to 500. They start just above the window.
        word->setPosition(kNameScrollX * pageLeft + camera.w / 2.0 - word->w / 2.0, -word->h);
        // Words stack downwards towards the hotel and leave one line free above it: of two words,
        // the first has its top three word heights above the picture and the second two.
        const double top = ground->pos.y - hotelHeight - word->h * (n - k + 2);
        rt().tweener->addTween(word, {{&word->pos.y, top}}, {.time = kScrollTime, .func = "outBounce"});
        line.push_back(word);
    }
}

void WorldSelectState::addLock(int index) {
    const World& world = worlds()[index];
    const PlayerModel* player = rt().player.get();
    // Looks at the animation key, not the unlock itself: a world unlocked since the last visit
    // still gets its lock here, so that openLock can blow it off.
    if (!player || player->allLevelsUnlocked || player->unlocks.get(animationKey(world)).value_or(false)) {
        // The null keeps later locks at their world's index.
        locks.push_back(nullptr);
        return;
    }
    const Camera& camera = mainCamera();
    auto lock = std::make_shared<Object>(index * camera.w, 0.0, camera.w, camera.h);
    lock->svg = SvgLoader(std::string(svg_root) + svgart::levelLockLarge(rt().screen.ipad), true);
    lock->drawType = DrawType::Svg;
    lock->setColor(world.topColor.r, world.topColor.g, world.topColor.b);
    locks.push_back(add(lock));
}

void WorldSelectState::placeButtons() {
    const Camera& camera = mainCamera();
    arrows = makeArrowPair();
    const double arrowW = arrows.previous->w;
    // Both arrows start just below the bottom edge, centred at one fifth and four fifths of the
    // width.
    arrows.previous->setPosition(camera.w / 5.0 - arrowW / 2.0, camera.h);
    arrows.next->setPosition(camera.w * 4.0 / 5.0 - arrowW / 2.0, camera.h);
    add(arrows.previous);
    add(arrows.next);
    onPress(*arrows.previous, [](MenuScreen& s) { static_cast<WorldSelectState&>(s).previousWorld(); });
    onPress(*arrows.next, [](MenuScreen& s) { static_cast<WorldSelectState&>(s).nextWorld(); });
}

// Without this, quick browsing would leave several tweens writing the same scroll position and
// colour channels towards different worlds.
void WorldSelectState::cancelTweens() {
    Tweener& tweener = *rt().tweener;
    mainCamera().cancelTween();
    for (const auto& tween : colourTweens_) {
        tweener.removeTween(tween);
    }
    colourTweens_.clear();
}

void WorldSelectState::scrollToWorld(bool jump) {
    cancelTweens();
    Tweener& tweener = *rt().tweener;
    Camera& camera = mainCamera();
    const World& world = worlds()[currentWorld];
    const double time = jump ? 0.0 : kScrollTime;
    // Kept as the camera's own scroll tween, so the next screen's reset of the view stops it.
    camera.tween =
        tweener.addTween(camera.shared_from_this(), {{&camera.scroll.x, currentWorld * camera.w}}, {.time = time});
    // Fades red, green and blue only and leaves each tint's alpha alone.
    const auto fade = [&](const std::shared_ptr<Tint>& tint, const DataColor& to) {
        colourTweens_.push_back(tweener.addTween(tint, {{&tint->r, to.r}, {&tint->g, to.g}, {&tint->b, to.b}},
                                                 {.time = time, .func = "easeNone"}));
    };
    fade(skyTop_, world.topColor);
    fade(skyBottom_, world.bottomColor);
    fade(playButton->tint, world.bottomColor);
    fade(backButton->tint, world.bottomColor);

    const PlayerModel* player = rt().player.get();
    if (!isLocked(currentWorld)) {
        show(*playButton);
    } else {
        hide(*playButton);
    }
    // True on the first showing of a world that was unlocked while its lock was still on the page.
    // openLock empties the entry, so it cannot start twice.
    if (locks[currentWorld] && player && player->unlocks.get(worldKey(world)).value_or(false)) {
        openLock(currentWorld);
    }
}

// Without a player nothing is locked, which matches addLock making no lock art in that case.
bool WorldSelectState::isLocked(int index) const {
    const PlayerModel* player = rt().player.get();
    return player && !player->allLevelsUnlocked && !player->unlocks.get(worldKey(worlds()[index])).value_or(false);
}

void WorldSelectState::openLock(int index) {
    const World& world = worlds()[index];
    // Recorded before the animation starts, so leaving the screen halfway does not bring the lock
    // back. The player is known to exist, as scrollToWorld checks it before calling.
    rt().player->unlocks.set(animationKey(world), true);
    // Leaves null in the list; from here the callbacks hold the lock.
    std::shared_ptr<Object> lock = std::move(locks[index]);
    const auto burstsAndFade = [lock, world = &world] {
        for (int burst = 0; burst < kUnlockBursts; ++burst) {
            // Each burst lands at a random point of the lock, which covers its whole page.
            burstParticles(*world, lock->pos.x + rt().random01() * lock->w, lock->pos.y + rt().random01() * lock->h);
        }
        Tint& tint = *lock->tint;
        // Darkens each channel to nine tenths, so 200 becomes 180, before the bang.
        rt().tweener->addTween(lock,
                               {{&tint.r, tint.r * kLockDarkening},
                                {&tint.g, tint.g * kLockDarkening},
                                {&tint.b, tint.b * kLockDarkening}},
                               {.time = kLockDarkenTime, .onComplete = [lock] { explodeLock(lock); }});
    };
    // A tween without targets serves as a delay: the lock waits one scroll time, so the page has
    // arrived before it bursts.
    rt().tweener->addTween(lock, {}, {.time = kScrollTime, .onComplete = burstsAndFade});
}

void WorldSelectState::browsedTo(int index) {
    // Must be set first, as scrollToWorld takes its target, colours and lock from it.
    currentWorld = index;
    scrollToWorld(false);
    rt().pd->send(pdmsg::worldView, {static_cast<double>(currentWorld)});
    if (PlayerModel* player = rt().player.get()) {
        player->currentWorld = &worlds()[currentWorld];
        player->currentWorldCount = currentWorld;
    }
}

void WorldSelectState::previousWorld() {
    // The bound makes a press on the first world scroll to the same page again instead of leaving
    // the table.
    browsedTo(std::max(currentWorld - 1, 0));
    show(*arrows.next);
    if (currentWorld == 0) {
        hide(*arrows.previous);
    }
}

void WorldSelectState::nextWorld() {
    const int last = static_cast<int>(worlds().size()) - 1;
    // With five worlds, going on from world 3 shows world 4, the last, and hides the forward
    // arrow.
    browsedTo(std::min(currentWorld + 1, last));
    show(*arrows.previous);
    if (currentWorld == last) {
        hide(*arrows.next);
    }
}

void WorldSelectState::playWorld() {
    stopAnsweringKeys();
    if (PlayerModel* player = rt().player.get()) {
        // Repeated from browsedTo because the opening page never went through it: pressing "Play"
        // without browsing must still set the player's world.
        player->currentWorld = &worlds()[currentWorld];
        player->currentWorldCount = currentWorld;
    }
    // Set before the next screen is created, since that screen is given this one and reads the
    // picture from it.
    hotel = hotels[currentWorld];
    rt().mainState->changeState(LevelSelectState::create(this));
    rt().pd->send(pdmsg::worldSelect, {static_cast<double>(currentWorld)});
}

void WorldSelectState::buttonback_callback() {
    // Handed over as in playWorld, so it must also precede the creation of the title screen.
    hotel = hotels[currentWorld];
    rt().mainState->changeState(TitleScreenState::create(this));
    stopAnsweringKeys();
}

// The arrows have no colour tween of their own; copying the play button's tint makes them follow
// its fade.
void WorldSelectState::followPlayColour() {
    const Tint& play = *playButton->tint;
    for (const auto& arrow : {arrows.previous, arrows.next}) {
        arrow->setColor(play.r, play.g, play.b, play.a);
    }
}

void WorldSelectState::update() {
    followPlayColour();
    MenuScreen::update();
}

void WorldSelectState::draw() {
    // Copied again because the play button's tint may have changed between update and draw, which
    // would leave the arrows a step behind.
    followPlayColour();
    MenuScreen::draw();
}

} // namespace zm
