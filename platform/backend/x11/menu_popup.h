// A window's system menu as a popup: the menu model's items, chosen with
// the arrow keys and Enter or with the mouse; Escape or a click outside
// closes it without a choice.
#pragma once

#include "backend/backend.h"
#include "backend/x11/connection.h"
#include "backend/x11/core_font.h"

#include <optional>
#include <vector>

namespace tw::x11 {

class MenuPopup {
  public:
    // Opens at root point (x, y) and takes the keyboard and the pointer.
    MenuPopup(Connection& conn, const CoreFont& font, const std::vector<backend::MenuItem>& items,
              int x, int y);
    ~MenuPopup();
    MenuPopup(const MenuPopup&) = delete;
    MenuPopup& operator=(const MenuPopup&) = delete;

    xcb_window_t id() const { return win_; }

    // What an event did to the menu.
    struct Outcome {
        bool done = false;              // the menu is to be closed
        std::optional<UINT_PTR> chosen; // the identifier picked, if any
    };
    Outcome key(unsigned vk);
    // Pointer events in popup coordinates.
    Outcome button(bool down, int x, int y);
    void motion(int x, int y);
    void expose();

  private:
    int item_at(int y) const;
    bool selectable(int i) const;
    void step(int dir);
    void draw();

    Connection& conn_;
    const CoreFont& font_;
    std::vector<backend::MenuItem> items_;
    std::vector<int> tops_; // top of each item, plus the bottom of the last
    int width_ = 0;
    int current_ = -1;
    bool pressed_inside_ = false;
    xcb_window_t win_ = 0;
    xcb_gcontext_t gc_ = 0;
};

} // namespace tw::x11
