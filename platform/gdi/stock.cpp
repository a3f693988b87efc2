// Stock objects: made once, never deleted.
#include "gdi/font_service.h"
#include "gdi/objects.h"

#include "tw/kernel.h"

#include <atomic>
#include <mutex>

namespace tw::gdi {

HPEN pen_create(DWORD style, int64_t width, COLORREF color, const DWORD* entries, DWORD count,
                bool extended);
HBRUSH brush_create_solid(COLORREF color);
HBRUSH brush_create_null();

namespace {

// Null until set_font_service is called; the service is not owned here, and font requests fail
// quietly while there is none.
std::atomic<const FontService*> fonts{nullptr};

struct Stock {
    // Indexed by the stock number itself, since the brushes are numbered from 0 (WHITE_BRUSH) to 5
    // (NULL_BRUSH).
    HBRUSH brushes[NULL_BRUSH + 1] = {};
    HPEN pens[3] = {}; // WHITE_PEN, BLACK_PEN, NULL_PEN
    HBITMAP bitmap = nullptr;
    HPALETTE palette = nullptr;
};

// Sets the flag that exempts an object from per-context bookkeeping, as select_bitmap does for the
// stock bitmap. A handle that is not found is passed over.
void mark_stock(void* h) {
    if (Object* o = handle_lookup(h, ObjKind::None)) o->stock = true;
}

// The 20 static colours of a palette device.
HPALETTE make_default_palette() {
    static const BYTE colours[20][3] = {
        {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
        {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
        {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
        {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
    auto* pal = new PaletteObj;
    for (const auto& c : colours)
        pal->entries.push_back({c[0], c[1], c[2], 0});
    return static_cast<HPALETTE>(handle_insert(pal));
}

// Builds the whole set on the first call from any thread; the language lets one thread run the
// initialiser while others wait. The set is never freed, so the reference stays good until the
// process ends.
const Stock& stock() {
    static const Stock* s = [] {
        auto* st = new Stock;
        const COLORREF greys[] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0x000000};
        // The greys run from white to black in the order of the stock numbers 0 to 4; the null
        // brush follows separately as number 5.
        for (int i = 0; i <= BLACK_BRUSH; ++i)
            st->brushes[i] = brush_create_solid(greys[i]);
        st->brushes[NULL_BRUSH] = brush_create_null();
        st->pens[0] = pen_create(PS_SOLID, 1, 0xFFFFFF, nullptr, 0, false);
        st->pens[1] = pen_create(PS_SOLID, 1, 0x000000, nullptr, 0, false);
        st->pens[2] = pen_create(PS_NULL, 1, 0x000000, nullptr, 0, false);
        st->bitmap = bitmap_create(1, 1, 1);
        st->palette = make_default_palette();
        // Marking comes last but still inside the initialiser, so no caller gets a handle from
        // here before its flag is set.
        for (void* h : st->brushes)
            mark_stock(h);
        for (void* h : st->pens)
            mark_stock(h);
        mark_stock(st->bitmap);
        mark_stock(st->palette);
        return st;
    }();
    return *s;
}

} // namespace

HPEN stock_pen(int which) {
    if (which < WHITE_PEN || which > NULL_PEN) return nullptr;
    // The pens are numbered from WHITE_PEN = 6, so BLACK_PEN = 7 becomes index 1.
    return stock().pens[which - WHITE_PEN];
}

HBRUSH stock_brush(int which) {
    if (which < WHITE_BRUSH || which > NULL_BRUSH) return nullptr;
    return stock().brushes[which];
}

HBITMAP stock_bitmap() {
    return stock().bitmap;
}
HPALETTE stock_palette() {
    return stock().palette;
}

void set_font_service(const FontService* service) {
    fonts.store(service);
}

HFONT stock_font_or_null(int which) {
    // Loaded once, so the null test and the call see the same service even if another thread
    // replaces it in between.
    const FontService* f = fonts.load();
    return f ? f->stock_font(which) : nullptr;
}

int font_get_object_or_zero(HFONT h, int size, void* out) {
    const FontService* f = fonts.load();
    return f ? f->get_object(h, size, out) : 0;
}

} // namespace tw::gdi

using namespace tw::gdi;

// Brushes, pens and the palette are matched first; any other number is offered to the font
// service. Without a service, or if it has no such font, the call fails with
// ERROR_INVALID_PARAMETER.
HGDIOBJ WINAPI tw::GetStockObject(int i) {
    if (i >= WHITE_BRUSH && i <= NULL_BRUSH) return stock_brush(i);
    if (i >= WHITE_PEN && i <= NULL_PEN) return stock_pen(i);
    if (i == DEFAULT_PALETTE) return stock_palette();
    if (HFONT f = stock_font_or_null(i)) return f;
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
}
