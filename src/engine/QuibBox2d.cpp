#include "engine/QuibBox2d.hpp"

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace zm {

namespace {

// Box2D is tuned for bodies of 0.1 to 10 m; rooms are some 150 px.
constexpr double kPixelsPerMeter = 32.0;

float meters(double pixels) {
    return static_cast<float>(pixels / kPixelsPerMeter);
}

// Kind 0 (still things) and kind 2 (the player's shots) meet only kind 1 (enemies and their shots); two enemies
// never meet, so a crowd of them costs the broad phase nothing.
constexpr std::uint16_t kCategory[kBodyKinds] = {0x0001, 0x0002, 0x0004};
constexpr std::uint16_t kMask[kBodyKinds] = {0x0002, 0x0005, 0x0002};

struct BodyRecord {
    b2Body* body = nullptr;
    std::weak_ptr<void> data;
};

struct Report {
    bool begin = true;
    std::weak_ptr<void> a;
    std::weak_ptr<void> b;
};

class Collector : public b2ContactListener {
public:
    std::vector<Report> reports;

    void BeginContact(b2Contact* contact) override { collect(contact, true); }
    void EndContact(b2Contact* contact) override { collect(contact, false); }

private:
    void collect(b2Contact* contact, bool begin) {
        const auto* a = reinterpret_cast<const BodyRecord*>(contact->GetFixtureA()->GetBody()->GetUserData().pointer);
        const auto* b = reinterpret_cast<const BodyRecord*>(contact->GetFixtureB()->GetBody()->GetUserData().pointer);
        reports.push_back({begin, a ? a->data : std::weak_ptr<void>{}, b ? b->data : std::weak_ptr<void>{}});
    }
};

} // namespace

struct QuibBox2d::Impl {
    b2World world{b2Vec2(0.0f, 0.0f)};
    Collector collector;
    ContactCallback onStart;
    ContactCallback onEnd;
    std::unordered_map<BodyRecord*, std::unique_ptr<BodyRecord>> records;
    std::vector<BodyRecord*> doomed;

    Impl() {
        // A body moved only by SetTransform would fall asleep and stop reporting.
        world.SetAllowSleeping(false);
        world.SetContactListener(&collector);
    }

    // What a world step does for bodies that are all sensors moved by SetTransform: pairs for the boxes moved or
    // made since the last step, then the touch tests that report. The solver that a step runs next would move
    // nothing here and costs more than the rest, with a timer read for every body.
    void findContacts() {
        auto& contacts = const_cast<b2ContactManager&>(world.GetContactManager());
        contacts.FindNewContacts();
        contacts.Collide();
    }

    void destroyDoomed() {
        std::vector<BodyRecord*> now;
        now.swap(doomed);
        for (BodyRecord* record : now) {
            world.DestroyBody(record->body); // reports the end of its contacts at once
            records.erase(record);
        }
    }

    void dispatch() {
        std::vector<Report> now;
        now.swap(collector.reports);
        for (const Report& r : now) {
            const ContactCallback& f = r.begin ? onStart : onEnd;
            if (f) {
                f(r.a.lock(), r.b.lock());
            }
        }
    }
};

QuibBox2d::QuibBox2d() : impl_(std::make_unique<Impl>()) {}

QuibBox2d::~QuibBox2d() {
    // Tearing the world down reports nothing.
    impl_->world.SetContactListener(nullptr);
}

void QuibBox2d::setStartCallback(ContactCallback f) {
    impl_->onStart = std::move(f);
}

void QuibBox2d::setEndCallback(ContactCallback f) {
    impl_->onEnd = std::move(f);
}

void QuibBox2d::step(double seconds) {
    (void)seconds; // nothing moves by velocity, so the time step changes no contact
    impl_->destroyDoomed();
    impl_->findContacts();
    impl_->dispatch();
    // Callbacks may destroy bodies, whose end reports may destroy more.
    while (!impl_->doomed.empty() || !impl_->collector.reports.empty()) {
        impl_->destroyDoomed();
        impl_->dispatch();
    }
}

int QuibBox2d::bodyCount() const {
    return static_cast<int>(impl_->records.size() - impl_->doomed.size());
}

QuibBox2dRect::QuibBox2dRect(const std::shared_ptr<QuibBox2d>& world, double cx, double cy, double hw, double hh,
                             int kind, double density, double friction, bool sensor, BodyMotion motion)
    : world_(world), kind_(kind >= 0 && kind < kBodyKinds ? kind : 0) {
    if (!world) {
        destroyRequested_ = true;
        return;
    }
    QuibBox2d::Impl& impl = *world->impl_;
    auto record = std::make_unique<BodyRecord>();
    b2BodyDef def;
    def.type = motion == BodyMotion::Static ? b2_staticBody : b2_dynamicBody;
    def.position.Set(meters(cx), meters(cy));
    def.gravityScale = 0.0f;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(record.get());
    record->body = impl.world.CreateBody(&def);

    b2PolygonShape box;
    box.SetAsBox(meters(hw), meters(hh));
    // Without the skin a gap is a gap; a shared edge still touches.
    box.m_radius = 0.0f;
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = static_cast<float>(density);
    fixture.friction = static_cast<float>(friction);
    fixture.isSensor = sensor;
    fixture.filter.categoryBits = kCategory[kind_];
    fixture.filter.maskBits = kMask[kind_];
    record->body->CreateFixture(&fixture);

    record_ = record.get();
    impl.records.emplace(record.get(), std::move(record));
}

QuibBox2dRect::~QuibBox2dRect() {
    destroy();
}

void QuibBox2dRect::setData(std::weak_ptr<void> data) {
    if (world_.lock() && !destroyRequested_) {
        static_cast<BodyRecord*>(record_)->data = std::move(data);
    }
}

void QuibBox2dRect::setPosition(double cx, double cy) {
    if (world_.lock() && !destroyRequested_) {
        b2Body* body = static_cast<BodyRecord*>(record_)->body;
        body->SetTransform(b2Vec2(meters(cx), meters(cy)), 0.0f);
    }
}

void QuibBox2dRect::destroy() {
    if (destroyRequested_) {
        return;
    }
    destroyRequested_ = true;
    if (const std::shared_ptr<QuibBox2d> world = world_.lock()) {
        world->impl_->doomed.push_back(static_cast<BodyRecord*>(record_));
    }
}

} // namespace zm
