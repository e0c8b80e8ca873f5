#pragma once

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>
#include <string>

namespace zm::atlas {

/// A font file opened through FreeType for cairo, for the lifetime of the object. Throws when the
/// file cannot be loaded.
struct FontFace {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    cairo_font_face_t* cairoFace = nullptr;

    explicit FontFace(const std::string& file) {
        if (FT_Init_FreeType(&library) != 0) {
            throw std::runtime_error("cannot start FreeType");
        }
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
            FT_Done_FreeType(library);
            throw std::runtime_error("cannot load the font " + file);
        }
        cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    }
    ~FontFace() {
        cairo_font_face_destroy(cairoFace);
        FT_Done_Face(face);
        FT_Done_FreeType(library);
    }
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
};

} // namespace zm::atlas
