// The library's error box.
#include "window/window_data.h"

// With NULL text the box shows the system's message for the calling thread's last error, so no
// other API call should come in between.
void showerrorbox(const char* text) {
    if (text != NULL) {
        MessageBoxA(NULL, text, "Error", MB_ICONERROR);
        return;
    }
    char* message = NULL;
    // The system allocates the text and stores its address in message, hence the cast; LocalFree
    // releases it and accepts NULL.
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   NULL, GetLastError(), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                   reinterpret_cast<LPSTR>(&message), 0, NULL);
    MessageBoxA(NULL, message != NULL ? message : "", "Error", MB_ICONERROR);
    LocalFree(message);
}
