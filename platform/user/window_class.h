// Registered window classes.
#pragma once

#include "tw/types.h"

#include <optional>
#include <string>

namespace tw::user {

struct WindowClass {
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
};

// The class named by `name` (a string, compared without case, or an atom).
std::optional<WindowClass> find_class(LPCSTR name);

} // namespace tw::user
