/*
 * Builds the reason text for a system error code and reports a failure on stderr, setting the
 * window's code only if there is one.
 */
#include "image/file_report.h"

#include <cctype>
#include <cstdio>

std::string BGI__ErrorReason(DWORD error) {
    char text[256] = {0};
    if (FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, NULL, error, 0, text, sizeof text, NULL) == 0)
        return "error " + std::to_string(error);
    std::string reason(text);
    // System messages end in a line break, so "Access is denied.\r\n" loses \n, \r and the stop in
    // turn.
    while (!reason.empty() && (reason.back() == '.' || std::isspace(uint8_t(reason.back()))))
        reason.pop_back();
    if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(uint8_t(reason[0])));
    return reason;
}

void BGI__ReportFileFailure(WindowData* data, int code, const char* doing, const std::string& name,
                            const std::string& reason) {
    std::fprintf(stderr, "tarnwick: cannot %s %s: %s\n", doing, name.c_str(), reason.c_str());
    std::fflush(stderr);
    if (data != NULL) data->error_code = code;
}
