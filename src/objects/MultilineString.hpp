#pragma once

#include "core/Group.hpp"
#include "objects/StringObject.hpp"

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace zm {

/// A block of text wrapped greedily into lines no wider than w, one StringObject per line, each sharing the
/// block's tint and scroll factor. pos is the top-left of the first line; h the sum of the line heights.
class MultilineString : public Object {
public:
    std::string string;
    std::string font;
    /// Handed unchanged to each line (see StringObject).
    double multiplier;
    /// Line advance in line heights.
    double lineheight;
    std::shared_ptr<Group> lines = std::make_shared<Group>();

    /// w: the wrap width in pixels. A word that does not fit on a line of its own leaves the block empty and
    /// prints "<word> is too long. Hyphenate.".
    MultilineString(double x, double y, double w, std::string text, std::string font = std::string(kDefaultFont),
                    double multiplier = 1.0, double lineheight = 1.0);

    /// Wraps the text and builds the lines at the current position. Gives the word that did not fit on a line
    /// by itself (the lines then stay as they were), or nothing.
    std::optional<std::string> createLines();
    /// Each line centred across the block's width, keeping its y.
    void center();
    /// Moves the lines by (x, y) minus the position of the previous call, by (x, y) itself on the first call.
    void setPosition(double x, double y) override;
    void setColor(double r, double g, double b, double a = 255.0) override;
    void setScrollFactor(std::shared_ptr<Vec2> v) override;
    void setLayer(int newLayer) override;
    /// Wraps the new text at the current position; a word that does not fit keeps the previous lines.
    void setValue(std::string value);
    void setValue(double value) { setValue(numberText(value)); }
    /// Applies a tint or position written directly since the last call, then updates the lines.
    void update() override;
    void draw() override;

private:
    std::optional<Vec2> rememberedPos_;
    std::optional<Tint> rememberedTint_;
};

} // namespace zm
