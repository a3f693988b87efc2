// mciGetErrorString: the texts of MCI's error codes.
#include <cstring>

#include "mmsystem.h"

namespace {

// One row of the table: a code and the static text for it, which is copied out, never handed over
// by pointer.
struct ErrorText {
    MCIERROR code;
    const char* text;
};

// Searched from the top, so the first row with a code wins and the order is otherwise free. Code
// 0, success, has a text as well. A code without a row gets an empty string and FALSE, so a new
// error code needs its row here.
const ErrorText texts[] = {
    {0, "The specified command was carried out."},
    {MCIERR_INVALID_DEVICE_ID, "Invalid MCI device ID. Use the ID returned when opening the "
                               "MCI device."},
    {MCIERR_UNRECOGNIZED_KEYWORD, "The driver cannot recognize the specified command parameter."},
    {MCIERR_UNRECOGNIZED_COMMAND, "The driver cannot recognize the specified command."},
    {MCIERR_HARDWARE, "There is a problem with your media device."},
    {MCIERR_INVALID_DEVICE_NAME, "The specified device is not open or is not recognized by MCI."},
    {MCIERR_OUT_OF_MEMORY, "Not enough memory is available for this task."},
    {MCIERR_DEVICE_OPEN, "The device name is already being used as an alias by this "
                         "application. Use a unique alias."},
    {MCIERR_MISSING_COMMAND_STRING, "No MCI command was specified."},
    {MCIERR_PARAM_OVERFLOW, "The output string was too large to fit in the return buffer."},
    {MCIERR_MISSING_STRING_ARGUMENT, "The specified command requires a character-string "
                                     "parameter."},
    {MCIERR_BAD_INTEGER, "The specified integer is invalid for this command."},
    {MCIERR_MISSING_PARAMETER, "The specified command requires a parameter."},
    {MCIERR_UNSUPPORTED_FUNCTION, "The MCI device you are using does not support the specified "
                                  "command."},
    {MCIERR_FILE_NOT_FOUND, "Cannot find the specified file. Make sure the path and filename are "
                            "correct."},
    {MCIERR_DEVICE_NOT_READY, "The device driver is not ready."},
    {MCIERR_INTERNAL, "A problem occurred in initializing MCI."},
    {MCIERR_CANNOT_USE_ALL, "The device name \"all\" is not allowed for this command."},
    {MCIERR_OUTOFRANGE, "The specified parameter is out of range for the specified command."},
    {MCIERR_DUPLICATE_ALIAS, "The specified alias is already being used in this application. "
                             "Use a unique alias."},
    {MCIERR_BAD_CONSTANT, "The specified parameter value is unknown."},
    {MCIERR_BAD_TIME_FORMAT, "The specified time format is invalid."},
    {MCIERR_NO_CLOSING_QUOTE, "A closing quotation mark is missing from the parameter value."},
    {MCIERR_DUPLICATE_FLAGS, "A parameter or value was specified twice. Only specify it once."},
    {MCIERR_INVALID_FILE, "The specified file cannot be played on the specified MCI device. The "
                          "file may be corrupt, or not in the correct format."},
    {MCIERR_EXTRA_CHARACTERS, "You must enclose a text string in quotation marks."},
    {MCIERR_NO_INTEGER, "The parameter for this MCI command must be an integer value."},
};

} // namespace

// Returns TRUE for a code in the table even when there is no buffer to fill, so the result tells
// whether the code is known, not whether the text fitted.
extern "C" BOOL mciGetErrorStringA(MCIERROR mcierr, LPSTR pszText, UINT cchText) {
    for (const ErrorText& t : texts) {
        if (t.code != mcierr) continue;
        // The size test also keeps cchText - 1 from wrapping round at 0.
        if (pszText != nullptr && cchText > 0) {
            // A long text is cut, not refused: with cchText 8, seven characters are copied and the
            // zero is set by hand at index 7, as strncpy adds none when it cuts. For a shorter
            // text strncpy fills the rest with zeros, so the buffer must really have cchText
            // bytes.
            std::strncpy(pszText, t.text, cchText - 1);
            pszText[cchText - 1] = '\0';
        }
        return TRUE;
    }
    if (pszText != nullptr && cchText > 0) pszText[0] = '\0';
    return FALSE;
}
