/*
 * Cuts a command into words in a single left-to-right pass, replacing the contents of `words`; on
 * an unclosed quote the words found before it stay there.
 */
#include "mci_command.h"

namespace tw::classic {

bool split_mci_command(const std::string& command, std::vector<std::string>* words) {
    words->clear();
    size_t i = 0;
    const size_t n = command.size();
    while (i < n) {
        const char c = command[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
        } else if (c == '"') {
            const size_t end = command.find('"', i + 1);
            if (end == std::string::npos) return false;
            words->push_back(command.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            // A quote counts only where a word starts, so a"b stays one word, quote included.
            size_t end = i;
            while (end < n && command[end] != ' ' && command[end] != '\t' && command[end] != '\r' &&
                   command[end] != '\n')
                ++end;
            words->push_back(command.substr(i, end - i));
            i = end;
        }
    }
    return true;
}

} // namespace tw::classic
