/*
 * Turns the text of a Hershey font into glyphs and the vertical extent they share. A cursor walks
 * the text once: each header gives a number of coordinate pairs, further lines are joined until
 * that many are there, and the pairs become points and stroke ends. One bad glyph rejects the
 * whole font, with the line reached in the message.
 */
#include "text/stroke_font.h"

#include <algorithm>
#include <climits>

namespace {

// Coordinates are letters counted from 'R'.
int coordinate(char c) {
    return c - 'R';
}

// Blanks may only lead: "  9" gives 9, while "9  " and a blank field fail. The caller passes three
// characters, so the value cannot overflow.
bool parse_count(std::string_view field, int* out) {
    int value = 0;
    bool digits = false;
    for (char c : field) {
        if (c == ' ' && !digits) continue;
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        digits = true;
    }
    *out = value;
    return digits;
}

} // namespace

std::optional<StrokeFont> ParseStrokeFont(std::string_view text, std::string* error) {
    StrokeFont font;
    int top = INT_MAX, bottom = INT_MIN;
    size_t at = 0;
    int line_number = 0;
    const auto fail = [&](const char* why) {
        if (error) *error = "line " + std::to_string(line_number) + ": " + why;
        return std::nullopt;
    };
    // After a last line without a newline the cursor stands one past the text's end, where substr
    // would throw, so both callers test `at` first.
    const auto next_line = [&]() {
        const size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++line_number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    };
    for (StrokeGlyph& glyph : font.glyphs) {
        if (at >= text.size()) return fail("fewer glyphs than characters 32 to 126");
        std::string_view line = next_line();
        int pairs = 0;
        if (line.size() < 10 || !parse_count(line.substr(5, 3), &pairs) || pairs < 1)
            return fail("no glyph header");
        // The pairs (the bearings first) may go on over following lines.
        std::string data(line.substr(8));
        while (data.size() < static_cast<size_t>(pairs) * 2 && at < text.size())
            data += next_line();
        if (data.size() < static_cast<size_t>(pairs) * 2) return fail("glyph cut short");
        glyph.left = coordinate(data[0]);
        glyph.right = coordinate(data[1]);
        if (glyph.right < glyph.left) return fail("bearings out of order");
        for (int i = 1; i < pairs; ++i) {
            const char cx = data[2 * i], cy = data[2 * i + 1];
            // Read as a point, this pair would be (-50, 0). A repeated pen up adds no second end.
            if (cx == ' ' && cy == 'R') { // pen up
                if (glyph.stroke_ends.empty() || glyph.stroke_ends.back() != glyph.points.size())
                    glyph.stroke_ends.push_back(static_cast<uint32_t>(glyph.points.size()));
                continue;
            }
            if (cx < ' ' || cx > '~' || cy < ' ' || cy > '~') return fail("bad coordinate");
            const StrokePoint p{coordinate(cx), coordinate(cy)};
            glyph.points.push_back(p);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        // The last stroke may have no pen up after it, so its end is added here.
        if (glyph.stroke_ends.empty() || glyph.stroke_ends.back() != glyph.points.size())
            glyph.stroke_ends.push_back(static_cast<uint32_t>(glyph.points.size()));
        if (glyph.points.empty()) glyph.stroke_ends.clear();
    }
    // Still the starting values when no glyph had a point.
    if (top > bottom) return fail("no strokes at all");
    font.top = top;
    font.bottom = bottom;
    return font;
}
