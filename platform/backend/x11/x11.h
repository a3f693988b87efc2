// The X11 backend (XCB). Its presence tells the window service that
// tw::backend::x11_try_open() is defined.
#pragma once

#include "backend/backend.h"
