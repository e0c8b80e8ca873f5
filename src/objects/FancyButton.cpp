/*
 * Draws a button from SVG art, with an optional label laid into the art's text area and an
 * optional second art on top. The constructor takes the box size from the face art, so that art is
 * loaded before anything is placed against w and h. Later placement goes through setPosition,
 * which update repeats so that a direct change to pos also reaches the label and the overlay.
 */
#include "objects/FancyButton.hpp"

#include "data/SvgArtNames.hpp"

namespace zm {

namespace {

std::shared_ptr<ObjectGroup> interfaceSvg(const std::string& name) {
    return SvgLoader(std::string(svg_root) + svgart::interfaceArt(name), true);
}

const IdBox* findBox(const ObjectGroup* art, std::string_view name) {
    if (!art) {
        return nullptr;
    }
    const auto found = art->id.find(std::string(name));
    return found == art->id.end() ? nullptr : &found->second;
}

} // namespace

FancyButton::FancyButton(double x, double y, std::optional<std::string> text, const std::string& svgName, double mult,
                         std::optional<std::string> svgOverlay)
    : CameraButton(x, y, 20, 20) {
    svg = interfaceSvg(svgName);
    drawType = DrawType::Svg;
    setScrollFactor(std::make_shared<Vec2>(0.0, 0.0));
    if (svg) {
        w = svg->getMaxX();
        h = svg->getMaxY();
    }
    const IdBox* area = findBox(svg.get(), svgart::box::textarea);
    if (text && area) {
        stringY = area->minY;
        string = std::make_shared<StringObject>(0, pos.y + stringY, *text, std::string(kDefaultFont), mult);
        // Centring needs the label's width, known only once the text is built, hence the x of 0
        // until here.
        string->setPosition(pos.x + w / 2.0 - string->w / 2.0, string->pos.y);
        string->setColor(0, 0, 0);
        string->setScrollFactor(std::make_shared<Vec2>(0.0, 0.0));
    }
    if (svgOverlay) {
        overlay = std::make_shared<Object>(x, y, w, h);
        overlay->svg = interfaceSvg(*svgOverlay);
        overlay->drawType = DrawType::Svg;
    }
}

void FancyButton::setPosition(double x, double y) {
    CameraButton::setPosition(x, y);
    if (string) {
        string->setPosition(pos.x + w / 2.0 - string->w / 2.0, pos.y + stringY);
    }
    if (!overlay) {
        return;
    }
    if (centerOverlay_ && overlay->svg) {
        const ObjectGroup& art = *overlay->svg;
        // Subtracting the art's minimum cancels its inner margin. For art spanning x 10 to 30 on a
        // button 100 wide at 0, this gives 50 - 10 - 10 = 30, so the art lands on 40 to 60.
        overlay->setPosition(pos.x + w / 2.0 - (art.getMaxX() - art.getMinX()) / 2.0 - art.getMinX(),
                             pos.y + h / 2.0 - (art.getMaxY() - art.getMinY()) / 2.0 - art.getMinY());
    } else {
        overlay->setPosition(pos.x, pos.y);
    }
}

void FancyButton::setScrollFactor(std::shared_ptr<Vec2> v) {
    CameraButton::setScrollFactor(std::move(v));
    if (string) {
        // v has been moved from by now, so the label is given the member instead.
        string->setScrollFactor(scrollFactor);
    }
}

void FancyButton::update() {
    Object::update();
    otint = Tint{tint->r, tint->g, tint->b, otint.a};
    setPosition(pos.x, pos.y);
}

void FancyButton::draw() {
    if (svg) {
        Object::draw();
    }
    if (string) {
        string->draw();
    }
    if (overlay) {
        overlay->draw();
    }
}

void FancyButton::centerOverlay() {
    centerOverlay_ = true;
    setPosition(pos.x, pos.y);
}

} // namespace zm
