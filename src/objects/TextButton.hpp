#pragma once

#include "objects/Button.hpp"
#include "objects/StringObject.hpp"

#include <memory>
#include <string>

namespace zm {

/// A button drawn as a coloured box with a text centred on it; it presses as every Button does.
class TextButton : public Button {
public:
    /// The label, laid out at construction; nullptr never.
    std::shared_ptr<StringObject> label;

    /// (x, y) is the top-left corner; the box takes the tint (r, g, b), the text is white.
    TextButton(double x, double y, double w, double h, const std::string& text, double r, double g, double b);

    /// Moves the box and keeps the text centred on it.
    void setPosition(double x, double y) override;
    void update() override;
    void draw() override;

private:
    void centreLabel();
};

} // namespace zm
