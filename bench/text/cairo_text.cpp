/*
 * Opens a face with FreeType, wraps it for cairo and prepares one context whose font matrix and
 * options serve both draw and width. The constructor returns early when FreeType or the face
 * fails, leaving the context null, so callers must test ok() first. Each FreeType handle is stored
 * as soon as it exists, so the destructor releases it after an early return too.
 */
#include "cairo_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cairo-ft.h>

CairoText::CairoText(const std::string& face_file, int cell_height, int avg_width, int w, int h) {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&lib) != 0) return;
    ft_lib_ = lib;
    if (FT_New_Face(lib, face_file.c_str(), 0, &face) != 0) return;
    ft_face_ = face;
    // The same pixel size the platform gives a font of this cell.
    const auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const double em = face->units_per_EM;
    const double total = os2 ? os2->usWinAscent + os2->usWinDescent : em;
    // With em 1000, ascent plus descent 1200 and cell height 18, ppem_y is 15. An average width of
    // 500 units is then 7.5 pixels, and asking for 13 stretches ppem_x to 26.
    const double ppem_y = cell_height * em / total;
    const double avg = os2 && os2->xAvgCharWidth ? os2->xAvgCharWidth * ppem_y / em : ppem_y / 2;
    const double ppem_x = avg_width ? ppem_y * avg_width / avg : ppem_y;

    font_face_ = cairo_ft_font_face_create_for_ft_face(face, 0);
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cr_ = cairo_create(surface_);
    cairo_set_font_face(cr_, font_face_);
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, ppem_x, ppem_y);
    cairo_set_font_matrix(cr_, &m);
    cairo_font_options_t* opt = cairo_font_options_create();
    cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr_, opt);
    cairo_font_options_destroy(opt);
    cairo_set_source_rgb(cr_, 1, 1, 0);
}

CairoText::~CairoText() {
    // The cairo font face borrows the FT_Face, so the cairo references go first, then the face,
    // then its library.
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
    if (font_face_) cairo_font_face_destroy(font_face_);
    if (ft_face_) FT_Done_Face(static_cast<FT_Face>(ft_face_));
    if (ft_lib_) FT_Done_FreeType(static_cast<FT_Library>(ft_lib_));
}

void CairoText::draw(double x, double y, const char* utf8) {
    cairo_move_to(cr_, x, y);
    cairo_show_text(cr_, utf8);
}

double CairoText::width(const char* utf8) {
    cairo_text_extents_t e;
    cairo_text_extents(cr_, utf8, &e);
    return e.x_advance;
}
