/*
 * Breaks a text into lines by measured glyph widths and keeps one StringObject per line in step
 * with the block. createLines wraps the string and replaces the whole group of lines; the setters
 * change both the block and its lines. setPosition and setColor also remember what they applied,
 * and update compares that with the public position and tint to catch values written directly. New
 * lines start at the block's left edge, so center has to be called again after the text changes.
 */
#include "objects/MultilineString.hpp"

#include "core/Runtime.hpp"
#include "engine/quibSprite.hpp"

#include <cstdio>
#include <vector>

namespace zm {

namespace {

// A newline parts words just as a space does; it does not force a new line.
bool isSeparator(unsigned char c) {
    return c == ' ' || c == '\n';
}

/// Greedy wrap of text into lines of at most width pixels; every line ends with a space. Gives the lines, or
/// the word that does not fit on a line by itself.
struct Wrap {
    std::vector<std::string> lines;
    std::optional<std::string> tooLong;
};

Wrap wrapText(const std::string& text, const std::string& font, double multiplier, double width) {
    Wrap wrap;
    if (text.empty()) {
        return wrap;
    }
    // Measured at the scale StringObject draws at, so a line never runs past the width it was wrapped in.
    const double m = multiplier * rt().screen.r_scale * 0.5;
    const auto x = findGlyph('X', font);
    const double separatorWidth = x ? x->getWidth() * m : 0.0;
    std::string line;
    std::string word;
    double lineWidth = 0.0;
    std::size_t wordStart = 0;
    int failures = 0;
    for (std::size_t i = 0; i + 1 < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The glyph test comes first, so a space is a separator only in a font that has no glyph
        // for it. A character that is neither glyph nor separator is skipped here.
        if (const auto glyph = findGlyph(c, font)) {
            lineWidth += glyph->getWidth() * m;
            word += text[i];
        } else if (isSeparator(c)) {
            // The comparison is strict: a word that ends exactly at width already moves to the
            // next line.
            if (lineWidth < width) {
                lineWidth += separatorWidth;
                line += word + ' ';
                wordStart = i + 1;
                failures = 0;
            } else {
                // The line goes out without the current word, which is read again from wordStart.
                // With glyphs and separators 10 wide and width 100, "aaaa bbbb cccc dd" measures
                // 140 after cccc, so "aaaa bbbb " is stored and cccc starts the next line.
                wrap.lines.push_back(line);
                line.clear();
                lineWidth = 0.0;
                // A second failure with no fitting word in between means the word was measured
                // alone on an empty line and still did not fit. Going back again would never end.
                if (++failures == 2) {
                    wrap.tooLong = word;
                    return wrap;
                }
                word.clear();
                i = wordStart;
                continue;
            }
            word.clear();
        }
        ++i;
    }
    word += text.back();
    line += word + ' ';
    wrap.lines.push_back(line);
    return wrap;
}

} // namespace

MultilineString::MultilineString(double x, double y, double w, std::string text, std::string font, double multiplier,
                                 double lineheight)
    : Object(x, y, w, 0.0), string(std::move(text)), font(std::move(font)), multiplier(multiplier),
      lineheight(lineheight) {
    if (const auto word = createLines()) {
        std::printf("%s is too long. Hyphenate.\n", word->c_str());
    }
}

std::optional<std::string> MultilineString::createLines() {
    Wrap wrap = wrapText(string, font, multiplier, w);
    if (wrap.tooLong) {
        return wrap.tooLong;
    }
    auto built = std::make_shared<Group>();
    double y = pos.y;
    h = 0.0;
    for (std::string& text : wrap.lines) {
        auto line = std::make_shared<StringObject>(pos.x, y, std::move(text), font, multiplier);
        line->tint = tint;
        line->setScrollFactor(scrollFactor);
        line->setLayer(layer);
        line->setColor(tint->r, tint->g, tint->b, tint->a);
        y += line->h * lineheight;
        h += line->h;
        built->add(line);
    }
    lines = built;
    return std::nullopt;
}

void MultilineString::center() {
    lines->forEach([this](SceneNode& node) {
        // The cast relies on lines holding nothing but StringObjects, which is what createLines
        // puts there.
        auto& line = static_cast<StringObject&>(node);
        line.setPosition(pos.x + w / 2.0 - line.w / 2.0, line.pos.y);
    });
}

void MultilineString::setPosition(double x, double y) {
    // Lines move by a difference, so the offsets center gave them survive: going from x = 10 to x
    // = 30 adds 20 to each.
    const Vec2 from = rememberedPos_.value_or(Vec2(0.0, 0.0));
    lines->forEach([&](SceneNode& node) {
        auto& line = static_cast<StringObject&>(node);
        line.setPosition(line.pos.x + x - from.x, line.pos.y + y - from.y);
    });
    Object::setPosition(x, y);
    rememberedPos_ = Vec2(x, y);
}

void MultilineString::setColor(double r, double g, double b, double a) {
    Object::setColor(r, g, b, a);
    lines->forEach([&](SceneNode& node) { static_cast<StringObject&>(node).setColor(r, g, b, a); });
    rememberedTint_ = *tint;
}

void MultilineString::setScrollFactor(std::shared_ptr<Vec2> v) {
    Object::setScrollFactor(std::move(v));
    // v has been moved from by now, so the lines take the stored member.
    lines->forEach([this](SceneNode& node) { static_cast<StringObject&>(node).setScrollFactor(scrollFactor); });
}

void MultilineString::setLayer(int newLayer) {
    Object::setLayer(newLayer);
    lines->forEach([newLayer](SceneNode& node) { static_cast<StringObject&>(node).setLayer(newLayer); });
}

void MultilineString::setValue(std::string value) {
    string = std::move(value);
    createLines();
}

void MultilineString::update() {
    // An empty rememberedTint_ differs from any tint, so the first update passes the colour on
    // unless setColor already ran.
    if (rememberedTint_ != *tint) {
        setColor(tint->r, tint->g, tint->b, tint->a);
    }
    // The lines already stand at the position they were built at: the first update only remembers it.
    if (!rememberedPos_) {
        rememberedPos_ = pos;
    } else if (*rememberedPos_ != pos) {
        setPosition(pos.x, pos.y);
    }
    lines->update();
}

void MultilineString::draw() {
    lines->draw();
}

} // namespace zm
