// The reference: cairo drawing a string with the same face file at the same
// pixel size, without antialiasing, on an image surface.
#pragma once

#include <string>

#include <cairo.h>

class CairoText {
  public:
    // `cell_height` and `avg_width` as CreateFontA takes them (width 0 keeps
    // the face's proportions).
    CairoText(const std::string& face_file, int cell_height, int avg_width, int w, int h);
    ~CairoText();
    CairoText(const CairoText&) = delete;
    CairoText& operator=(const CairoText&) = delete;

    bool ok() const { return cr_ != nullptr; }
    void draw(double x, double y, const char* utf8);
    double width(const char* utf8);

  private:
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    void* ft_face_ = nullptr;
    void* ft_lib_ = nullptr;
    cairo_font_face_t* font_face_ = nullptr;
};
