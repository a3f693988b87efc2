// The window record's references and the release of what it holds.
#include "window/window_internal.h"

#include <algorithm>
#include <vector>

void BGI__RetainWindowData(WindowData* data) {
    data->references.fetch_add(1, std::memory_order_relaxed);
}

void BGI__ReleaseWindowData(WindowData* data) {
    if (data->references.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    // Pages left behind by a destruction that could not take the lock.
    BGI__ReleasePages(data);
    TwReleaseUpdateWatch(data->update_watch);
    if (data->key_event != NULL) CloseHandle(data->key_event);
    if (data->ready_event != NULL) CloseHandle(data->ready_event);
    delete data;
}

// The pages may share one font, so fonts go once every page has let go of
// them. Pages made only in part (a failed creation) hold stock objects where
// nothing was selected yet; deleting those does nothing.
void BGI__ReleasePages(WindowData* data) {
    std::vector<HGDIOBJ> fonts;
    data->pens_made = false;
    data->brushes_made = false;
    data->font_made = false;
    for (int page = 0; page < 4; ++page) {
        HDC dc = data->page_dc[page];
        if (dc == NULL) continue;
        DeleteObject(SelectObject(dc, GetStockObject(WHITE_PEN)));
        DeleteObject(SelectObject(dc, GetStockObject(WHITE_BRUSH)));
        if (data->page_bitmap[page] != NULL)
            DeleteObject(SelectObject(dc, data->page_bitmap[page]));
        HGDIOBJ font = SelectObject(dc, GetStockObject(SYSTEM_FONT));
        if (font != NULL && std::find(fonts.begin(), fonts.end(), font) == fonts.end())
            fonts.push_back(font);
        DeleteDC(dc);
        data->page_dc[page] = NULL;
        data->page_bitmap[page] = NULL;
        data->page_view[page] = {};
    }
    for (HGDIOBJ font : fonts)
        DeleteObject(font);
}
