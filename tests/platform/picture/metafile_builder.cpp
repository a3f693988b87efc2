/*
 * Writes test metafiles and bitmaps byte by byte in little-endian order. Emf and Wmf append padded
 * records to a buffer while keeping the totals that their headers need; bytes() then puts the
 * header in front and the end record behind. It changes nothing in the object, so it can be called
 * at any point.
 */
#include "metafile_builder.h"

#include <cstring>

Bytes& Bytes::f32(float f) {
    uint32_t v;
    std::memcpy(&v, &f, sizeof v);
    return u32(v);
}

std::vector<uint8_t> Dib24(int w, int h, const std::vector<uint32_t>& pixels) {
    Bytes b;
    b.u32(40).i32(w).i32(h).u16(1).u16(24).u32(0).u32(0).u32(0).u32(0).u32(0).u32(0);
    // Rows are padded to a multiple of 4 bytes: two pixels take 6 bytes, and (6 + 3) / 4 * 4 = 8.
    const int row = (w * 3 + 3) / 4 * 4;
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t p = pixels[static_cast<size_t>(y) * w + x];
            // u8 keeps the low 8 bits, so 0x00RRGGBB comes out as blue, green, red, the order a
            // DIB wants.
            b.u8(p).u8(p >> 8).u8(p >> 16);
        }
        for (int pad = w * 3; pad < row; ++pad)
            b.u8(0);
    }
    return b.data();
}

Emf::Emf(int w, int h) : w_(w), h_(h) {}

Emf& Emf::rec(uint32_t type, std::initializer_list<int32_t> fields) {
    Bytes b;
    for (int32_t f : fields)
        b.i32(f);
    return rec(type, b);
}

Emf& Emf::rec(uint32_t type, const Bytes& payload) {
    Bytes padded = payload;
    while (padded.size() % 4)
        padded.u8(0);
    // The stored size includes the padding and the 8 bytes of type and size, as a player steps by
    // it to the next record.
    records_.u32(type).u32(static_cast<uint32_t>(8 + padded.size())).bytes(padded.data());
    ++count_;
    return *this;
}

std::vector<uint8_t> Emf::bytes() const {
    constexpr int kDevice = 1000, kMm = 250; // 4 pixels per millimetre
    // A frame of 2500 gives 2500 * 1000 / 25000 = 100 pixels; the bounds below are inclusive and
    // so end at 99.
    const int px_w = w_ * kDevice / (kMm * 100), px_h = h_ * kDevice / (kMm * 100);
    Bytes eof;
    eof.u32(14).u32(20).u32(0).u32(16).u32(20);
    Bytes h;
    const uint32_t total = 88 + static_cast<uint32_t>(records_.size() + eof.size());
    h.u32(1).u32(88);
    h.i32(0).i32(0).i32(px_w - 1).i32(px_h - 1); // bounds, device pixels
    h.i32(0).i32(0).i32(w_).i32(h_);             // frame, 0.01 mm
    // `count_` starts at 1 for the header itself, and the end record adds one more.
    h.u32(0x464D4520u).u32(0x10000).u32(total).u32(count_ + 1);
    h.u16(16).u16(0).u32(0).u32(0).u32(0);         // handles, description, palette
    h.i32(kDevice).i32(kDevice).i32(kMm).i32(kMm); // device size, millimetres
    return Bytes(h).bytes(records_.data()).bytes(eof.data()).data();
}

Wmf::Wmf(int l, int t, int r, int b, int inch) : l_(l), t_(t), r_(r), b_(b), inch_(inch) {}

Wmf& Wmf::rec(uint16_t function, std::initializer_list<int> params) {
    Bytes b;
    for (int p : params)
        b.i16(p);
    return rec(function, b);
}

Wmf& Wmf::rec(uint16_t function, const Bytes& payload) {
    Bytes padded = payload;
    if (padded.size() % 2) padded.u8(0);
    // Sizes are in 16-bit words: two for the size, one for the function, then the parameters.
    const uint32_t words = 3 + static_cast<uint32_t>(padded.size() / 2);
    records_.u32(words).u16(function).bytes(padded.data());
    if (words > max_words_) max_words_ = words;
    return *this;
}

std::vector<uint8_t> Wmf::bytes() const {
    Bytes p;
    p.u32(0x9AC6CDD7u).u16(0).i16(l_).i16(t_).i16(r_).i16(b_).u16(inch_).u32(0);
    uint16_t sum = 0;
    // The placeable header's checksum is the XOR of its first ten words.
    for (size_t i = 0; i < 20; i += 2)
        sum ^= static_cast<uint16_t>(p.data()[i] | p.data()[i + 1] << 8);
    p.u16(sum);
    // 9 words of header, the records, and 3 words for the end record, which is also why
    // `max_words_` starts at 3.
    const uint32_t words = 9 + static_cast<uint32_t>(records_.size() / 2) + 3;
    p.u16(1).u16(9).u16(0x0300).u32(words).u16(16).u32(max_words_).u16(0);
    p.bytes(records_.data());
    p.u32(3).u16(0); // end of file
    return p.data();
}
