/*
 * Derives a message box's buttons, and its answers without a click, from the type bits. Both
 * answers are looked up in the same button list, so a new set needs adding in one place.
 */
#include "backend/message_box_buttons.h"

#include "tw/user_codes.h"

namespace tw::backend {

std::vector<MessageButton> message_box_buttons(UINT type) {
    switch (type & 0xFu) {
    case MB_OKCANCEL:
        return {{"OK", IDOK}, {"Cancel", IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{"Abort", IDABORT}, {"Retry", IDRETRY}, {"Ignore", IDIGNORE}};
    case MB_YESNOCANCEL:
        return {{"Yes", IDYES}, {"No", IDNO}, {"Cancel", IDCANCEL}};
    case MB_YESNO:
        return {{"Yes", IDYES}, {"No", IDNO}};
    case MB_RETRYCANCEL:
        return {{"Retry", IDRETRY}, {"Cancel", IDCANCEL}};
    default:
        return {{"OK", IDOK}};
    }
}

// With MB_YESNO | MB_DEFBUTTON2 the bits 0x100 give index 1, so IDNO. An index past the end falls
// back to the first button, which every set has.
int message_box_default(UINT type) {
    const std::vector<MessageButton> buttons = message_box_buttons(type);
    const size_t chosen = (type & 0xF00u) >> 8;
    return buttons[chosen < buttons.size() ? chosen : 0].id;
}

int message_box_dismissal(UINT type) {
    const std::vector<MessageButton> buttons = message_box_buttons(type);
    for (const MessageButton& b : buttons)
        if (b.id == IDCANCEL) return IDCANCEL;
    return buttons.size() == 1 ? buttons[0].id : 0;
}

} // namespace tw::backend
