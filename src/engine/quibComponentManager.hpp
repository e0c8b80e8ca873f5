#pragma once

#include <memory>
#include <vector>

namespace zm {

/// Something the engine advances once per frame, after the frame's update.
class quibComponent {
public:
    virtual ~quibComponent() = default;
    /// One step of seconds of game time.
    virtual void step(double seconds) = 0;
};

/// The components the engine steps every frame, in the order added. One per run (`zmComponentManager` of the
/// runtime). Holds its components; a component removed while the manager steps is not stepped again.
class quibComponentManager {
public:
    /// Adds c once; adding a component already held does nothing.
    void addComponent(std::shared_ptr<quibComponent> c);
    /// Drops c; nothing happens when it is not held.
    void removeComponent(const std::shared_ptr<quibComponent>& c);
    /// Steps every component held.
    void step(double seconds);

    const std::vector<std::shared_ptr<quibComponent>>& components() const { return components_; }

private:
    std::vector<std::shared_ptr<quibComponent>> components_;
};

} // namespace zm
