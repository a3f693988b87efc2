// The page's side of the web backend (page.js), called from the program's
// threads; each runs on the page's thread. The sync ones wait for it, so
// their pointers need only live through the call.
#pragma once

#include <cstdint>

extern "C" {
// 1 when the program runs in a web page (not under node).
int tw_page_present();
// A window of client size w x h whose pixels the page copies through the
// present block at `block` (web_window.h). (x, y): outer corner; frame and
// caption as the window service counts them; no caption: no title bar.
void tw_page_open(int id, void* block, const char* title, int x, int y, int w, int h, int frame_x,
                  int frame_y, int caption);
void tw_page_close(int id);
void tw_page_show(int id, int visible);
void tw_page_move(int id, int x, int y);
void tw_page_title(int id, const char* title);
void tw_page_minimize(int id, int minimized);
// Drags the window while the button that is down stays down.
void tw_page_drag(int id);
// A menu at the client area's corner: lines "flags<TAB>id<TAB>text".
void tw_page_menu(int id, const char* items);
// A box over the page: `buttons` lines "id<TAB>label". The page stores the
// id of the answer at `answer` and wakes its waiter (futex).
void tw_page_message_box(const char* text, const char* caption, const char* buttons, int default_id,
                         int dismissal_id, int32_t* answer);
// The screen's size: width << 16 | height.
int tw_page_screen_size();
}
