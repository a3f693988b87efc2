// Mouse: the window thread records positions per message kind and calls
// handlers; the program's thread reads and clears the queues.
#include "window/window_internal.h"

void BGI__MouseStep(WindowData* data, UINT message, LPARAM lparam) {
    const int kind = static_cast<int>(message - WM_MOUSEMOVE);
    const POINTS where = {static_cast<SHORT>(LOWORD(lparam)), static_cast<SHORT>(HIWORD(lparam))};
    if (data->click_queue_all[kind])
        data->click_queues[kind].push(where);
    else
        data->click_queues[kind].replace(where);
    data->mouse_x = where.x;
    data->mouse_y = where.y;
    if (BGI__MouseHandler handler = data->click_handlers[kind]) handler(where.x, where.y);
}

// Index of a mouse message kind, or -1 for a number that is none.
static int kind_index(int kind) {
    if (kind < WM_MOUSEMOVE || kind > WM_MOUSEWHEEL) return -1;
    return kind - WM_MOUSEMOVE;
}

bool ismouseclick(int kind) {
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    const int index = kind_index(kind);
    return index >= 0 && !data->click_queues[index].empty();
}

// Takes the oldest position of the kind; (-1, -1) when there is none.
void getmouseclick(int kind, int* x, int* y) {
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    const int index = kind_index(kind);
    std::optional<POINTS> where;
    if (index >= 0) where = data->click_queues[index].pop();
    if (x != NULL) *x = where ? where->x : -1;
    if (y != NULL) *y = where ? where->y : -1;
}

void clearmouseclick(int kind) {
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    const int index = kind_index(kind);
    if (index >= 0) data->click_queues[index].clear();
}

int BGI__PointerX(void) {
    return BGI__GetWindowDataPtr(NULL)->mouse_x;
}
int BGI__PointerY(void) {
    return BGI__GetWindowDataPtr(NULL)->mouse_y;
}
int mousex(void) {
    return BGI__PointerX();
}
int mousey(void) {
    return BGI__PointerY();
}

void registermousehandler(int kind, void (*handler)(int x, int y)) {
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    const int index = kind_index(kind);
    if (index >= 0) data->click_handlers[index] = handler;
}

void setmousequeuestatus(int kind, bool queue) {
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    const int index = kind_index(kind);
    if (index >= 0) data->click_queue_all[index] = queue;
}
