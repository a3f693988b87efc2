// Failures of image files told on stderr and kept as the window's error code.
#pragma once

#include "window/window_data.h"

#include <string>

// The system's text for an error code (GetLastError), without its final
// full stop and starting in lower case, to follow a colon.
std::string BGI__ErrorReason(DWORD error);

// Writes "tarnwick: cannot <doing> <name>: <reason>" as one line on stderr
// and, when there is a window, makes `code` its error code for graphresult.
void BGI__ReportFileFailure(WindowData* data, int code, const char* doing, const std::string& name,
                            const std::string& reason);
