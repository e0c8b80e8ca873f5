#include "Art.hpp"
#include "FontFace.hpp"

#include <cmath>
#include <string_view>

namespace zm::atlas {

namespace {

// Every glyph cell is this tall; the text layout advances lines by it.
constexpr int kCellHeight = 67;
// The face is drawn tall and narrow, the art-deco poster look. The narrow widths are also what lets the
// title's first word fit its 60-unit line at the scale where the wrap measures glyphs twice as wide.
constexpr double kFontSize = 54;
constexpr double kCondense = 0.62;
constexpr double kBaseline = 53.0;
// Half the stroke added around each letter, and the extra advance that lets the narrow face breathe.
constexpr double kEmbolden = 0.6;
constexpr double kTracking = 1;
// The face's underscore is a hairline that small texts shrink away: it is drawn as a bar this tall, its foot
// on the face's descent line.
constexpr double kUnderscoreHeight = 12;
constexpr double kUnderscoreFoot = 65;
constexpr int kUnderscore = '_';
// The face's pointed letters reach past the lines the others share: the tips of N, V and W hang 4 or 5 pixels
// below the baseline, the apexes of A, M and N above the capitals. Their tips are cut at those lines, so a word
// sits level.
constexpr std::string_view kPointedFeet = "NVWvw";
constexpr std::string_view kPointedHeads = "AMN";

/// The lines a glyph's ink keeps within: the capitals' height (from H) and the baseline (from x), in cell pixels.
struct InkLines {
    double capTop;
    double baseline;
};

void clipPointedTips(cairo_t* cr, char c, double width, const InkLines& lines) {
    const bool foot = kPointedFeet.find(c) != std::string_view::npos;
    const bool head = kPointedHeads.find(c) != std::string_view::npos;
    if (foot || head) {
        const double top = head ? lines.capTop : 0.0;
        const double bottom = foot ? lines.baseline : kCellHeight;
        cairo_rectangle(cr, 0, top, width, bottom - top);
        cairo_clip(cr);
    }
}

void setFont(cairo_t* cr, const FontFace& font) {
    cairo_set_font_face(cr, font.cairoFace);
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, kFontSize * kCondense, kFontSize);
    cairo_set_font_matrix(cr, &matrix);
}

} // namespace

std::vector<LooseImage> drawGlyphs(const std::string& fontFile) {
    FontFace font(fontFile);
    const auto measure = [&](const char* text) {
        cairo_text_extents_t extents;
        Canvas probe(1, 1);
        setFont(probe.cr(), font);
        cairo_text_extents(probe.cr(), text, &extents);
        return extents;
    };
    const cairo_text_extents_t h = measure("H");
    const cairo_text_extents_t x = measure("x");
    const InkLines lines{kBaseline + h.y_bearing - kEmbolden, kBaseline + x.y_bearing + x.height + kEmbolden};
    std::vector<LooseImage> glyphs;
    for (int code = 33; code <= 126; ++code) {
        const char text[2] = {static_cast<char>(code), 0};
        const cairo_text_extents_t extents = measure(text);
        // Keep the face's own side bearings, so letters space evenly; widen the cell only where ink would
        // poke out of it.
        const double pen = kTracking / 2 + std::max(0.0, kEmbolden - extents.x_bearing);
        const double inkRight = pen + extents.x_bearing + extents.width + kEmbolden;
        const int advance =
            static_cast<int>(std::ceil(std::max(pen + extents.x_advance + kTracking / 2, inkRight + 0.5)));
        Canvas canvas(advance, kCellHeight);
        setFont(canvas.cr(), font);
        clipPointedTips(canvas.cr(), static_cast<char>(code), advance, lines);
        if (code == kUnderscore) {
            cairo_rectangle(canvas.cr(), pen + extents.x_bearing, kUnderscoreFoot - kUnderscoreHeight, extents.width,
                            kUnderscoreHeight);
        } else {
            cairo_move_to(canvas.cr(), pen, kBaseline);
            cairo_text_path(canvas.cr(), text);
        }
        canvas.setColor({1, 1, 1});
        cairo_fill_preserve(canvas.cr());
        // The narrowed face's stems get a little weight back. Round joins: mitred ones grew spikes out of the
        // sharp corners, so V, W and N reached below the baseline and A and M above the capitals.
        cairo_set_line_width(canvas.cr(), 2 * kEmbolden);
        cairo_set_line_join(canvas.cr(), CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(canvas.cr());
        glyphs.push_back(canvas.finish(std::to_string(code) + "_market_deco_60.png"));
    }
    return glyphs;
}

} // namespace zm::atlas
