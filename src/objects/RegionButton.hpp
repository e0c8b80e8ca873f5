#pragma once

#include "core/Object.hpp"

#include <functional>

namespace zm {

/// An invisible region fixed to the screen that answers a press: a finger that went down inside it and comes
/// up inside it plays the "click" effect and calls press (when set). The top bar's boxes are such regions.
class RegionButton : public Object {
public:
    RegionButton(double x, double y, double w, double h, std::function<void()> press);

    std::function<void()> press;

    bool touchDown(double x, double y, int id) override;
    bool touchUp(double x, double y, int id) override;
    void update() override {}
    void draw() override {}

private:
    int heldBy_ = -1;
};

} // namespace zm
