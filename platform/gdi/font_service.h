// Fonts are made by the text service, which sits above this layer. It
// registers its entry points here when it is linked in; until then drawing
// contexts start without a font and GetStockObject has no stock fonts.
#pragma once

#include "tw/gdi.h"

namespace tw::gdi {

struct FontService {
    // The stock font for a GetStockObject index, or null for other indexes.
    HFONT (*stock_font)(int which);
    // GetObjectA for a font handle.
    int (*get_object)(HFONT h, int size, void* out);
};

// `service` must stay valid for the rest of the process.
void set_font_service(const FontService* service);

} // namespace tw::gdi
