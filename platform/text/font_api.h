// Font objects as the rest of the platform sees them: the handle's object,
// the stock fonts and what GetObjectA reads from a font.
#pragma once

#include <memory>
#include <mutex>

#include "kernel/object.h"
#include "tw/text.h"

namespace tw::text {

class SizedFace;

// A logical font (ObjKind::Font) and the face size it resolves to: the
// built-in face when no font is installed at all. The face is looked up when
// text first needs it, so that fontconfig starts only then.
struct Font : Object {
    Font() : Object(ObjKind::Font) {}
    LOGFONTA logfont{};
    const SizedFace* face() const;

  private:
    mutable std::once_flag resolved_;
    mutable std::shared_ptr<const SizedFace> sized_;
};

// The font object of a live font handle, or null.
Font* font_from(HFONT h);

// Stock fonts for GetStockObject: OEM_FIXED_FONT, ANSI_FIXED_FONT,
// SYSTEM_FONT and SYSTEM_FIXED_FONT give the fixed-pitch system font (16 px
// cell), which every new drawing context starts with; ANSI_VAR_FONT,
// DEVICE_DEFAULT_FONT and DEFAULT_GUI_FONT a proportional one. Any other
// index gives null. Stock fonts are made once and never deleted.
HFONT stock_font(int which);

// GetObjectA for fonts: copies up to `size` bytes of the LOGFONTA into `out`
// and returns the number copied; with `out` null returns sizeof(LOGFONTA);
// 0 for a handle that is not a font.
int font_get_object(HFONT h, int size, void* out);

} // namespace tw::text
