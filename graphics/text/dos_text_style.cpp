#include "text/dos_text_style.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "graphics.h"
#include "text/stroke_faces.h"

namespace {

// The factors of character sizes 1 to 10 over the design size (size 4).
struct Ratio {
    int mult, div;
};
constexpr Ratio size_factor[11] = {{1, 1}, {3, 5}, {2, 3}, {3, 4}, {1, 1}, {4, 3},
                                   {5, 3}, {2, 1}, {5, 2}, {3, 1}, {4, 1}};

// A user factor as a real quotient; a zero divisor counts as 1 and signs
// are dropped, as the Windows display does. Bounded, so that sizes stay
// within the int range.
double user_factor(int mult, int div) {
    if (div == 0) return 1.0;
    return std::min(std::fabs(static_cast<double>(mult) / div), 1.0e6);
}

int size_index(int charsize) {
    return std::clamp(charsize, 1, 10);
}

int to_int(double v) {
    return static_cast<int>(std::clamp(std::round(v), 0.0, static_cast<double>(INT_MAX)));
}

} // namespace

DosTextStyle DosTextStyleFor(int font, int charsize, int mult_x, int div_x, int mult_y, int div_y) {
    DosTextStyle style;
    double fx, fy;
    if (charsize == USER_CHAR_SIZE) {
        fx = user_factor(mult_x, div_x);
        fy = user_factor(mult_y, div_y);
    } else {
        const Ratio r = size_factor[size_index(charsize)];
        fx = fy = static_cast<double>(r.mult) / r.div;
    }
    style.stroke = BgiStrokeFont(font);
    if (!style.stroke) {
        // Whole multiples of the 8 x 8 cell: the size itself, or the user
        // factors rounded (at least 1).
        if (charsize == USER_CHAR_SIZE) {
            style.multiple_x = std::max(1, to_int(std::min(fx, 1.0e4)));
            style.multiple_y = std::max(1, to_int(std::min(fy, 1.0e4)));
        } else {
            style.multiple_x = style.multiple_y = size_index(charsize);
        }
        style.height = 8 * style.multiple_y;
        return style;
    }
    const double design = BgiStrokeDesignHeight(font);
    const int extent = std::max(1, style.stroke->bottom - style.stroke->top);
    style.height = to_int(design * fy);
    style.unit_x = design * fx / extent;
    // The strokes' highest point on the first row of the height and their
    // lowest on its last.
    style.unit_y = style.height > 1 ? (style.height - 1.0) / extent : 0.0;
    return style;
}

double DosStrokeOffset(const DosTextStyle& style, double advance) {
    return advance * style.unit_x;
}

int DosTextWidth(const DosTextStyle& style, std::string_view text) {
    if (!style.stroke) {
        const double w = 8.0 * style.multiple_x * static_cast<double>(text.size());
        return static_cast<int>(std::min(w, static_cast<double>(INT_MAX)));
    }
    double advance = 0.0;
    for (unsigned char c : text) {
        const StrokeGlyph& g = style.stroke->glyph(c);
        advance += g.right - g.left;
    }
    return to_int(DosStrokeOffset(style, advance));
}
