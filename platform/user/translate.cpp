// TranslateMessage: key presses that produce a character post WM_CHAR (or
// WM_SYSCHAR with Alt) right after themselves.
#include "user/key_record.h"
#include "user/window.h"

#include "tw/kernel.h"
#include "tw/user.h"

namespace {

// Character of a key message made by hand (not retrieved from the queue):
// the unshifted US layout.
int plain_character(WPARAM vk) {
    if (vk >= 'A' && vk <= 'Z') return static_cast<int>(vk - 'A' + 'a');
    if (vk >= '0' && vk <= '9') return static_cast<int>(vk);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<int>(vk - VK_NUMPAD0 + '0');
    switch (vk) {
    case VK_SPACE:
        return ' ';
    case VK_RETURN:
        return '\r';
    case VK_BACK:
        return '\b';
    case VK_TAB:
        return '\t';
    case VK_ESCAPE:
        return 27;
    case VK_MULTIPLY:
        return '*';
    case VK_ADD:
        return '+';
    case VK_SUBTRACT:
        return '-';
    case VK_DECIMAL:
        return '.';
    case VK_DIVIDE:
        return '/';
    default:
        return -1;
    }
}

bool same_message(const MSG& a, const MSG& b) {
    return a.hwnd == b.hwnd && a.message == b.message && a.wParam == b.wParam &&
           a.lParam == b.lParam && a.time == b.time;
}

} // namespace

using namespace tw::user;

BOOL WINAPI tw::TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    const KeyRecord& k = last_key();
    const int ch = k.valid && same_message(k.msg, *msg) ? k.ch : plain_character(msg->wParam);
    if (ch < 0 || ch > 255) return FALSE;
    QueuedMessage qm;
    qm.msg = *msg;
    qm.msg.message = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    qm.msg.wParam = static_cast<WPARAM>(ch);
    // The character comes next, before any later input.
    post_to(this_queue(), qm, true);
    return TRUE;
}
