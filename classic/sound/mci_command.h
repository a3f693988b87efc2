// An MCI command string split into words: quoted words ("C:\My Music\a.mp3")
// are one word without their quotes.
#pragma once

#include <string>
#include <vector>

namespace tw::classic {

// False when a quote is not closed.
bool split_mci_command(const std::string& command, std::vector<std::string>* words);

} // namespace tw::classic
