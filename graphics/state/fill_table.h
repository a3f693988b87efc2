// The brushes of the predefined fill styles.
#pragma once

#include "twplatform.h"

enum class FillBrushKind { Background, Solid, Hatch, Pattern };

struct FillStyleBrush {
    FillBrushKind kind;
    int hatch;             // hatch style, for Hatch
    unsigned char rows[8]; // pattern bitmap rows, 0 bits in the fill colour, for Pattern
};

// Indexed by fill style number, EMPTY_FILL to CLOSE_DOT_FILL.
extern const FillStyleBrush FillStyleBrushes[12];
