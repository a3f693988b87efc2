// Menus: the model behind system menus.
#pragma once

#include "backend/backend.h"
#include "kernel/object.h"

#include <mutex>
#include <vector>

namespace tw::user {

struct Menu final : Object {
    Menu() : Object(ObjKind::Menu) {}
    std::mutex m;
    std::vector<backend::MenuItem> items;
};

// A new system menu with the platform's own items.
HMENU create_system_menu();
// Back to the platform's own items only.
void reset_system_menu(HMENU h);
std::vector<backend::MenuItem> menu_items(HMENU h);

} // namespace tw::user
