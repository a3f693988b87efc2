// Metafiles as pictures: enhanced (EMF) and classic (WMF, with or without
// the placeable header) files played record by record onto the context.
#pragma once

#include "picture/metafile/byte_view.h"
#include "picture/metafile/playback.h"
#include "tw/picture.h"

namespace tw::picture {

HRESULT load_emf(const uint8_t* data, size_t size, IPicture** out);
HRESULT load_wmf(const uint8_t* data, size_t size, IPicture** out);

// The picture's frame and how to play it, read from the file's header.
struct MetafileFrame {
    // Frame in the playback's reference coordinates (EMF: reference device
    // pixels; WMF: logical units of the bounding box).
    double left = 0, top = 0, width = 1, height = 1;
    LONG himetric_w = 1, himetric_h = 1;
    PointD pixels_per_mm{96 / 25.4, 96 / 25.4};
};

bool read_emf_frame(ByteView file, MetafileFrame& out);
bool read_wmf_frame(ByteView file, MetafileFrame& out);
void play_emf(ByteView file, Playback& p);
void play_wmf(ByteView file, const MetafileFrame& frame, Playback& p);

// Text of the records as the platform's code page: UTF-16 units below 256
// as they are, others as '?'.
std::string cp1252_from_utf16(ByteView text, size_t units);

// The DIB of a bitmap record: its header at `info`, its bits at `bits`
// (offsets in `record`). False when it cannot be read.
bool record_dib(ByteView record, uint64_t info, uint64_t bits, Image& out, bool& top_down);

} // namespace tw::picture
