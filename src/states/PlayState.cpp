/*
 * Builds one playable level and drives it by frame and by beat. Set-up runs in a fixed order,
 * because later steps read what earlier ones made: the world id picks the art, and the board and
 * room group must exist before the root room joins them. Each frame tests for loss, then for a
 * win, before the members run. Each beat reaches enemies and rooms first, then the root room's
 * pending pulse, and ends by sending the notes collected on the way. Rooms are entered in several
 * registers at once, and a placed room's death callback takes it off the placement board.
 */
#include "states/PlayState.hpp"

#include "core/Camera.hpp"
#include "core/MultiStopGradient.hpp"
#include "core/ParticleSystems.hpp"
#include "core/PdLink.hpp"
#include "core/PdVocabulary.hpp"
#include "core/Runtime.hpp"
#include "core/ScreenInfo.hpp"
#include "core/SvgLoader.hpp"
#include "core/TileSprites.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "data/GameData.hpp"
#include "data/LevelRecord.hpp"
#include "data/SvgArtNames.hpp"
#include "engine/QuibBox2d.hpp"
#include "engine/ZMPlacement.hpp"
#include "engine/quibComponentManager.hpp"
#include "engine/quibGraphics.hpp"
#include "models/PlayerModel.hpp"
#include "objects/ContactHandler.hpp"
#include "objects/DragArea.hpp"
#include "objects/MoneyController.hpp"
#include "objects/ParticleHandler.hpp"
#include "objects/PhysicsBody.hpp"
#include "objects/Pulsers.hpp"
#include "room_types/PulseWait.hpp"
#include "room_types/RoomRoot.hpp"
#include "states/Backdrop.hpp"
#include "states/PlayWorld.hpp"
#include "states/WaveDisplay.hpp"

#include <cstdio>

namespace zm {

namespace {

/// The camera's start: the ground line 97 bar units above the bottom of the screen, clear of the buttons.
constexpr double kStartScrollY = 97.0;
/// The hotel's corner: half a room left of the middle, two rooms above the ground line.
constexpr double kRootOffsetX = 30.0;
constexpr double kRootOffsetY = 120.0;

// A static object, so the reference that world() hands out stays valid after the call.
const World& fallbackWorld() {
    static const World none{};
    return none;
}

// The player's current world wins even if the level is listed under another one; the data tables
// are asked next, and the first known id is the last resort, so the result never depends on a
// player or data being present.
std::string worldIdOf(const LevelRecord& record) {
    Runtime& runtime = rt();
    if (runtime.player && runtime.player->currentWorld) {
        return runtime.player->currentWorld->id;
    }
    if (runtime.data) {
        if (const World* w = runtime.data->worlds.worldOfLevel(record.baseName)) {
            return w->id;
        }
    }
    return std::string(svgart::kWorldIds[0]);
}

// The one key form for the placement board: adding and removing must both use it to name the same
// piece. The type is lost in the void pointer, so reading it back has to go through the scene node
// type first, as findPlacement does; a direct cast to Room could yield a wrong address.
std::shared_ptr<void> pieceKey(Room& room) {
    return std::static_pointer_cast<void>(room.shared_from_this());
}

} // namespace

void BulletGroup::countShot() {
    if (rt().player) {
        rt().player->addShot();
    }
}

// Two steps, because setUp() calls self(), and shared_from_this() works only once a shared_ptr
// owns the object. Calling setUp() from the constructor would throw.
std::shared_ptr<PlayState> PlayState::create(std::shared_ptr<LevelRecord> waveData, LevelScreens screens) {
    std::shared_ptr<PlayState> state(new PlayState(std::move(waveData), std::move(screens)));
    state->setUp();
    return state;
}

PlayState::PlayState(std::shared_ptr<LevelRecord> record, LevelScreens levelScreens)
    : waveData(std::move(record)), screens(std::move(levelScreens)) {}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions.
PlayState::~PlayState() = default;

std::shared_ptr<PlayState> PlayState::self() {
    return std::static_pointer_cast<PlayState>(shared_from_this());
}

const World& PlayState::world() const {
    if (rt().data) {
        if (const World* w = rt().data->worlds.find(worldId)) {
            return *w;
        }
    }
    return fallbackWorld();
}

void PlayState::setUp() {
    Runtime& runtime = rt();
    const LevelRecord& record = *waveData;
    worldId = worldIdOf(record);
    // Tempo 0 goes out before anything is built; the level's own tempo follows after levelStart,
    // halved, so a record tempo of 120 is sent as 60.
    runtime.pd->send(pdmsg::bpm, {0});
    loadPauseArt();
    setupBackground();
    setupPhysics();
    roomSounds.clear();
    setupCamera();
    enemyBullets = add(std::make_shared<Group>());
    enemies = add(std::make_shared<Group>());
    rooms = add(std::make_shared<Group>());
    placement = std::make_unique<ZMPlacement>(runtime.quibG->camera->h);
    addRootRoom();
    addDragArea();
    loadRoomButtons(record.rooms);
    // Made after the root room and before the wave display, which takes it by reference. buildRoom
    // checks this pointer for null.
    enemyWorld = std::make_unique<PlayWorld>(*this);
    waveController = add(std::make_shared<WaveDisplay>(waveData->waves, *enemies, *enemyWorld));
    moneyController = add(std::make_shared<MoneyController>(record.money, this));
    // The wave display is made before the money controller, so it gets the controller and its
    // background in this second step.
    waveController->setup(moneyController->waveBg, moneyController.get());
    // Needs the root room and the money controller: the fit reads the tower's box and the bottom
    // of the top bar.
    showWholeHotelAtStart();
    pulsers = add(std::make_shared<Pulsers>());
    bullets = add(std::make_shared<BulletGroup>());
    runtime.pd->send(pdmsg::levelStart, {1});
    if (runtime.player) {
        runtime.player->resetShotCount();
        runtime.player->resetDestroyCount();
    }
    runtime.pd->send(pdmsg::bpm, {record.tempo() / 2.0});
    setupParticles();
    checkCustomDraft();
    // Both an empty factory and a factory that returns null leave the level without a card.
    if (screens.storyCard) {
        if ((storyCard = screens.storyCard(self()))) {
            add(storyCard);
        }
    }
    if (runtime.player) {
        runtime.player->lastLevel = record.filename;
    }
}

void PlayState::loadPauseArt() {
    pauseSvg = SvgLoader(std::string(svg_root) + svgart::pauseMenu(worldId));
    pauseSvgData = pauseSvg ? pauseSvg->id : std::map<std::string, IdBox>{};
}

void PlayState::setupBackground() {
    const World& w = world();
    const Camera& main = *rt().quibG->camera;
    ensureUnderBg(w);
    rt().bg->setBackgroundColor(w.bgColor.r, w.bgColor.g, w.bgColor.b);
    bgLayers = std::make_shared<Group>();
    // Put at the front instead of appended, so the layers come ahead of whatever the group already
    // holds.
    members.insert(members.begin(), bgLayers);
    for (const auto& stops : w.bgGradients) {
        std::vector<MultiStopGradient::Stop> bands;
        for (const GradientStop& s : stops) {
            bands.push_back({s.p, quibColor(s.c.r, s.c.g, s.c.b, s.c.a)});
        }
        auto sky = bgLayers->add(std::make_shared<MultiStopGradient>(0.0, 0.0, main.w, main.h, std::move(bands)));
        // Scroll factor 0 on both axes pins the sky to the screen while the camera moves.
        sky->setScrollFactor(std::make_shared<Vec2>(0.0, 0.0));
    }
    // With an 800 x 600 camera the plane spans x from -800 to 800 and y from 600 to 1800. It
    // ignores sideways scrolling but follows the vertical scroll, so its top edge stays at the
    // tower's foot; groundUnder() deepens it when the view reaches lower.
    groundPlane = bgLayers->add(std::make_shared<Object>(-main.w, main.h, 2.0 * main.w, 2.0 * main.h));
    groundPlane->drawType = DrawType::Stretched;
    groundPlane->sprite = findSprite("tiles", "white.png");
    groundPlane->setColor(w.groundColor.r, w.groundColor.g, w.groundColor.b);
    groundPlane->setScrollFactor(std::make_shared<Vec2>(0.0, 1.0));
    addBaseTops(*bgLayers, worldId);
}

void PlayState::setupPhysics() {
    Runtime& runtime = rt();
    if (!runtime.zmComponentManager) {
        runtime.zmComponentManager = std::make_shared<quibComponentManager>();
    }
    // The runtime holds one physics world at a time. The previous level's must leave the component
    // manager before the pointer is overwritten, or it would stay registered beside the new one.
    if (runtime.box2d) {
        runtime.zmComponentManager->removeComponent(runtime.box2d);
    }
    box2d = std::make_shared<QuibBox2d>();
    runtime.box2d = box2d;
    runtime.zmComponentManager->addComponent(box2d);
    // Reports must never reach a play screen that has gone.
    const std::weak_ptr<PlayState> weak = self();
    // A strong capture would also close an ownership cycle, since the screen owns box2d and box2d
    // keeps the callback.
    box2d->setStartCallback([weak](const std::shared_ptr<void>& a, const std::shared_ptr<void>& b) {
        if (const auto state = weak.lock()) {
            state->collisionStarted(a, b);
        }
    });
    box2d->setEndCallback([weak](const std::shared_ptr<void>& a, const std::shared_ptr<void>& b) {
        if (const auto state = weak.lock()) {
            state->collisionEnded(a, b);
        }
    });
}

// The tween is cancelled first, as a fit still running from an earlier level would go on moving
// the scroll set here. With both scales at 1 and a height of 960, the root room's corner at y 840
// appears at 840 - 97 = 743.
void PlayState::setupCamera() {
    Camera& camera = *rt().quibG->camera;
    camera.cancelTween();
    camera.scroll.set(0.0, kStartScrollY * barScale());
    camera.scale = 1.0;
}

// The root room does not go through buildRoom(): it has no parent and gets no death callback here,
// since its death ends the level. It must be the first room added, as rooms promises it as first
// member.
void PlayState::addRootRoom() {
    const Camera& main = *rt().quibG->camera;
    const double r = rt().screen.r_scale;
    rootRoom = rooms->add(std::make_shared<RoomRoot>(main.w / 2.0 - kRootOffsetX * r, main.h - kRootOffsetY * r, this));
    rootRoom->typecount = 0;
    rootRoom->addBox2d();
    placement->AddPiece(rootRoom->pos.x, rootRoom->pos.y, rootRoom->w, rootRoom->h, pieceKey(*rootRoom));
}

void PlayState::setupParticles() {
    WrapperState& holder = *rt().mainState;
    // The slots belong to the main state and outlast a play screen, so a handler left by an
    // earlier level is removed before the new one takes its slot.
    const auto replace = [&](std::shared_ptr<SceneNode>& slot, const std::string& preset, const char* sprite) {
        if (slot) {
            holder.particles->remove(slot);
        }
        ParticleOptions forever;
        forever.immortal = true;
        slot = holder.particles->addRecycle(
            std::make_shared<ParticleHandler>(0.0, 0.0, preset + std::string(kDataExtension), sprite, forever));
    };
    replace(holder.bulletParticles, "particle_data_bullet_explode_" + worldId, "circle.png");
    replace(holder.moneyParticles, "particle_data_money", "money_particle.png");
}

// One handler serves all rooms: it is moved to the point first, and then emits a single particle
// there.
void PlayState::emitMoneyParticle(const Vec2& at) {
    if (const auto handler = std::static_pointer_cast<ParticleHandler>(rt().mainState->moneyParticles)) {
        handler->setPosition(at.x, at.y);
        handler->particles()->add(1);
    }
}

void PlayState::checkCustomDraft() {
    const LevelRecord& record = *waveData;
    const auto file = LevelRecord::load(rt().bundleRoot, levelBaseName(record.filename));
    if (!file) {
        // Nothing to compare with: the record stands as given.
        std::printf("custom draft check: %s\n", file.error.c_str());
        return;
    }
    if (!file.value->offersSameRooms(record)) {
        customDraft = true;
    }
}

std::shared_ptr<PauseState> PlayState::makePauseScreen() {
    return screens.pause ? screens.pause(self()) : nullptr;
}

// Dead rooms can linger in the group until their slot is reused, so they are skipped. Rooms at (0,
// 0) sized 60 x 60 and (60, -40) sized 60 x 40 give minX 0, minY -40, maxX 120, maxY 60. Callers
// get a copy, so towerFit() can stretch its box for a boss without touching limits.
std::optional<TowerLimits> PlayState::getTowerLimits() {
    std::optional<TowerLimits> box;
    for (const auto& member : rooms->members) {
        const Object* room = member->asObject();
        if (!room || !member->alive) {
            continue;
        }
        if (!box) {
            box = TowerLimits{room->pos.x, room->pos.y, room->pos.x + room->w, room->pos.y + room->h};
            continue;
        }
        box->minX = std::min(box->minX, room->pos.x);
        box->minY = std::min(box->minY, room->pos.y);
        box->maxX = std::max(box->maxX, room->pos.x + room->w);
        box->maxY = std::max(box->maxY, room->pos.y + room->h);
    }
    limits = box;
    return box;
}

void PlayState::addRoomSound(int typecount, double note) {
    roomSounds.emplace_back(typecount, note);
}

void PlayState::update() {
    // A test may replace this screen; it stays alive until its update is done.
    const std::shared_ptr<PlayState> keep = self();
    // A lost level is not tested for a win in the same frame, so a root room that dies along with
    // the last enemy counts as a loss. The members still run once more either way.
    if (!loseTest()) {
        winTest();
    }
    Group::update();
    updatePriceDisplays();
    if (skyToFit) {
        // Cleared before the fit, so several requests in one frame lead to a single camera move.
        skyToFit = false;
        fixCameraPosition();
    }
}

bool PlayState::loseTest() {
    if (rootRoom->alive) {
        return false;
    }
    moneyController->unsubscribeKeyInput();
    changeScreen(screens.lose);
    return true;
}

// Won once the waves are over and no enemy lives; over is checked first, so the unlocks and the
// screen change happen only once. The unlocks are granted before the win screen is made, which
// lets that screen read them.
void PlayState::winTest() {
    if (over || !waveController->setOver() || enemies->countLiving() > 0) {
        return;
    }
    Runtime& runtime = rt();
    if (runtime.player && runtime.data) {
        for (const std::string& key : runtime.data->unlocks.grants(waveData->filename)) {
            runtime.player->unlocks.set(key, true);
        }
    }
    over = true;
    moneyController->unsubscribeKeyInput();
    changeScreen(screens.win);
}

// With an empty factory, or one that returns null, the current screen simply stays.
void PlayState::changeScreen(const LevelScreens::Factory& factory) {
    if (!factory) {
        return;
    }
    if (auto next = factory(self())) {
        rt().mainState->changeState(std::move(next));
    }
}

void PlayState::sync() {
    // Indexing with the size read anew each round stays valid should a sync append members, which
    // could invalidate iterators; the appended ones are then synced in the same beat.
    for (std::size_t i = 0; i < enemies->members.size(); ++i) {
        enemies->members[i]->sync();
    }
    for (std::size_t i = 0; i < rooms->members.size(); ++i) {
        rooms->members[i]->sync();
    }
    beatRootQueue();
    sendBeatMessage();
}

// Either runs the pending pulse or decides whether to queue one, never both in one beat. With only
// the root room alive, one beat queues the pulse and the next one beats it; once it is spent, the
// beat after that can queue another.
void PlayState::beatRootQueue() {
    if (pulseQueue) {
        // This extra reference keeps the wait object alive through beat(), even if its callback
        // leads to pulseQueue being replaced.
        const std::shared_ptr<PulseWait> queued = pulseQueue;
        queued->beat();
        if (!queued->alive) {
            pulseQueue.reset();
        }
        return;
    }
    bool waiting = false;
    int living = 0;
    for (const auto& member : rooms->members) {
        if (member->alive) {
            ++living;
            waiting = waiting || static_cast<const Room&>(*member).waitingToFinish;
        }
    }
    // A lone living room never blocks the pulse, even while it is waiting to finish; with more
    // rooms, a single waiting one holds back the next pulse.
    if (living == 1 || !waiting) {
        pulseQueue = std::make_shared<PulseWait>([this] { rootRoom->pulse(); }, 1);
    }
}

// Flattens the pairs: (2, 60) and (3, 64) become 2, 60, 3, 64. A beat without pulses still sends
// an empty list. Clearing afterwards keeps notes from being repeated on the next beat.
void PlayState::sendBeatMessage() {
    PdList args;
    args.reserve(roomSounds.size() * 2);
    for (const auto& [typecount, note] : roomSounds) {
        args.emplace_back(static_cast<double>(typecount));
        args.emplace_back(note);
    }
    rt().pd->send(pdmsg::monoMode, args);
    roomSounds.clear();
}

// Both nodes are held by shared pointers for the whole call, so the second party still exists if
// the first one's handler removes it. A party without a node, or one that handles no contacts, is
// passed over.
void PlayState::collisionStarted(const std::shared_ptr<void>& a, const std::shared_ptr<void>& b) {
    const std::shared_ptr<SceneNode> na = bodyNode(a);
    const std::shared_ptr<SceneNode> nb = bodyNode(b);
    if (auto* handler = dynamic_cast<ContactHandler*>(na.get())) {
        handler->handleCollision(nb.get());
    }
    if (auto* handler = dynamic_cast<ContactHandler*>(nb.get())) {
        handler->handleCollision(na.get());
    }
}

void PlayState::collisionEnded(const std::shared_ptr<void>& a, const std::shared_ptr<void>& b) {
    const std::shared_ptr<SceneNode> na = bodyNode(a);
    const std::shared_ptr<SceneNode> nb = bodyNode(b);
    if (auto* handler = dynamic_cast<ContactHandler*>(na.get())) {
        handler->handleCollisionEnd(nb.get());
    }
    if (auto* handler = dynamic_cast<ContactHandler*>(nb.get())) {
        handler->handleCollisionEnd(na.get());
    }
}

std::optional<RoomPlacement> PlayState::findPlacement(double left, double top, double w, double h) const {
    const auto found = placement->FindPositionForPiece(left, top, w, h);
    if (!found) {
        return std::nullopt;
    }
    // Every piece on the board is keyed by its room as a scene node.
    auto parent = std::static_pointer_cast<Room>(std::static_pointer_cast<SceneNode>(found->parent));
    return RoomPlacement{found->x, found->y, std::move(parent)};
}

// Parent must not be null, and the room must already stand at its final position, because the
// board entry is taken from it here. No money is charged in this method.
std::shared_ptr<Room> PlayState::buildRoom(std::shared_ptr<Room> room, const std::shared_ptr<Room>& parent) {
    rooms->addRecycle(room);
    if (enemyWorld) {
        enemyWorld->roomsChanged();
    }
    room->parent = parent;
    parent->addChild(room);
    room->addBox2d();
    placement->AddPiece(room->pos.x, room->pos.y, room->w, room->h, pieceKey(*room));
    // The callback holds the screen weakly, as the screen owns the rooms that carry it. It frees
    // the dead room's space on the board, under the same key it was added with.
    room->killCallback = [weak = std::weak_ptr<PlayState>(self())](Room& dead) {
        if (const auto state = weak.lock()) {
            state->placement->RemovePiece(pieceKey(dead));
        }
    };
    rt().pd->send(pdmsg::roomAdded, {1});
    refreshLimits = true;
    getTowerLimits();
    return room;
}

} // namespace zm
