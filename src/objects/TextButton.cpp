/*
 * Updates and draws the button's box first and its label second, and centres the label again after
 * a move through setPosition.
 */
#include "objects/TextButton.hpp"

namespace zm {

TextButton::TextButton(double x, double y, double w, double h, const std::string& text, double r, double g, double b)
    : Button(x, y, w, h), label(std::make_shared<StringObject>(x, y, text)) {
    setColor(r, g, b);
    label->setLayer(layer);
    centreLabel();
}

void TextButton::setPosition(double x, double y) {
    Button::setPosition(x, y);
    if (label) {
        centreLabel();
    }
}

void TextButton::centreLabel() {
    // An 80 wide label in a 200 wide box at x 10 lands at 70.
    label->setPosition(pos.x + (w - label->w) / 2, pos.y + (h - label->h) / 2);
}

void TextButton::update() {
    Button::update();
    label->update();
}

void TextButton::draw() {
    Button::draw();
    label->draw();
}

} // namespace zm
