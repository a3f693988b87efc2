// Logical fonts: creation, stock fonts and reading them back.
#include <algorithm>
#include <cstring>
#include <mutex>

#include "gdi/font_service.h"
#include "text/font_api.h"
#include "text/sized_face.h"
#include "tw/gdi.h"

namespace tw::text {

namespace {

// The object is filled in completely before handle_insert makes it reachable through a handle, so
// no lookup can find a font without its logfont or stock mark.
HFONT make_font(const LOGFONTA& lf, bool stock) {
    auto* font = new Font;
    font->logfont = lf;
    // A caller's structure may use all LF_FACESIZE bytes without a terminator; cutting the last
    // byte lets the name be read as a C string.
    font->logfont.lfFaceName[LF_FACESIZE - 1] = '\0';
    font->stock = stock;
    return static_cast<HFONT>(handle_insert(font));
}

LOGFONTA system_logfont(const char* face, BYTE pitch_family) {
    LOGFONTA lf{};
    lf.lfHeight = 16;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfPitchAndFamily = pitch_family;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

} // namespace

// The first call resolves the face and the result is kept for the font's life, so logfont must not
// change afterwards. call_once makes concurrent first callers wait for one lookup. The pointer is
// valid as long as the font object.
const SizedFace* Font::face() const {
    std::call_once(resolved_, [this] { sized_ = sized_face_for(logfont); });
    return sized_.get();
}

Font* font_from(HFONT h) {
    return handle_get<Font>(h, ObjKind::Font);
}

HFONT stock_font(int which) {
    static HFONT fixed = nullptr, variable = nullptr;
    static std::once_flag once;
    // Both fonts are made together on the first call, whatever the index, so later calls and other
    // threads get the same two handles.
    std::call_once(once, [] {
        fixed = make_font(system_logfont("System", FIXED_PITCH | FF_MODERN), true);
        variable = make_font(system_logfont("MS Shell Dlg", VARIABLE_PITCH | FF_SWISS), true);
    });
    switch (which) {
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FONT:
    case SYSTEM_FIXED_FONT:
        return fixed;
    case ANSI_VAR_FONT:
    case DEVICE_DEFAULT_FONT:
    case DEFAULT_GUI_FONT:
        return variable;
    default:
        return nullptr;
    }
}

int font_get_object(HFONT h, int size, void* out) {
    const Font* font = font_from(h);
    if (!font) return 0;
    if (!out) return static_cast<int>(sizeof(LOGFONTA));
    // A negative size copies nothing and returns 0; a size of 1000 copies and returns
    // sizeof(LOGFONTA).
    const int n = std::clamp(size, 0, static_cast<int>(sizeof(LOGFONTA)));
    std::memcpy(out, &font->logfont, static_cast<size_t>(n));
    return n;
}

namespace {

// The drawing contexts get their fonts from here as soon as this file is
// linked in: every program that draws text links it, and so does every
// module test that links the text service.
const gdi::FontService service{stock_font, font_get_object};
// The comma expression runs set_font_service during static initialisation and yields true just to
// initialise the constant. Only the address of stock_font is passed on, so no font is made at this
// point.
[[maybe_unused]] const bool registered = (gdi::set_font_service(&service), true);

} // namespace

} // namespace tw::text

HFONT WINAPI tw::CreateFontA(int cHeight, int cWidth, int cEscapement, int cOrientation,
                             int cWeight, DWORD bItalic, DWORD bUnderline, DWORD bStrikeOut,
                             DWORD iCharSet, DWORD iOutPrecision, DWORD iClipPrecision,
                             DWORD iQuality, DWORD iPitchAndFamily, LPCSTR pszFaceName) {
    LOGFONTA lf{};
    lf.lfHeight = cHeight;
    lf.lfWidth = cWidth;
    lf.lfEscapement = cEscapement;
    lf.lfOrientation = cOrientation;
    lf.lfWeight = cWeight;
    // Any nonzero DWORD becomes 1; a plain cast to BYTE would turn 0x100 into 0.
    lf.lfItalic = bItalic ? 1 : 0;
    lf.lfUnderline = bUnderline ? 1 : 0;
    lf.lfStrikeOut = bStrikeOut ? 1 : 0;
    lf.lfCharSet = static_cast<BYTE>(iCharSet);
    lf.lfOutPrecision = static_cast<BYTE>(iOutPrecision);
    lf.lfClipPrecision = static_cast<BYTE>(iClipPrecision);
    lf.lfQuality = static_cast<BYTE>(iQuality);
    lf.lfPitchAndFamily = static_cast<BYTE>(iPitchAndFamily);
    if (pszFaceName) std::strncpy(lf.lfFaceName, pszFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectA(&lf);
}

HFONT WINAPI tw::CreateFontIndirectA(const LOGFONTA* lplf) {
    if (!lplf) return nullptr;
    return tw::text::make_font(*lplf, false);
}
