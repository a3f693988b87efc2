// Code page 437, the PC's character set: the character each byte shows
// (the symbols of the control bytes included, as the screen drew them).
#pragma once

#include <array>

const std::array<char32_t, 256>& CodePage437();
