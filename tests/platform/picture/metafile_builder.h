// Small EMF and WMF files written record by record for the tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class Bytes {
  public:
    Bytes& u8(uint32_t v) {
        b_.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    Bytes& u16(uint32_t v) { return u8(v).u8(v >> 8); }
    Bytes& u32(uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
    Bytes& i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
    Bytes& i16(int v) { return u16(static_cast<uint32_t>(v) & 0xFFFF); }
    Bytes& f32(float f);
    Bytes& bytes(const std::vector<uint8_t>& v) {
        b_.insert(b_.end(), v.begin(), v.end());
        return *this;
    }
    const std::vector<uint8_t>& data() const { return b_; }
    size_t size() const { return b_.size(); }

  private:
    std::vector<uint8_t> b_;
};

// A BITMAPINFOHEADER and 24-bit bits of `pixels` (0x00RRGGBB, rows top
// down), stored bottom-up.
std::vector<uint8_t> Dib24(int w, int h, const std::vector<uint32_t>& pixels);

// Enhanced metafile: a frame in hundredths of a millimetre on a reference
// device of 4 pixels per millimetre (a frame of 2500 is 100 pixels).
class Emf {
  public:
    Emf(int frame_w_himetric, int frame_h_himetric);
    // One record of `type` with 32-bit fields.
    Emf& rec(uint32_t type, std::initializer_list<int32_t> fields);
    Emf& rec(uint32_t type, const Bytes& payload);
    std::vector<uint8_t> bytes() const; // with the end-of-file record

  private:
    int w_, h_;
    Bytes records_;
    uint32_t count_ = 1;
};

// Classic metafile with a placeable header: bounding box and units per inch.
class Wmf {
  public:
    Wmf(int left, int top, int right, int bottom, int inch);
    Wmf& rec(uint16_t function, std::initializer_list<int> params);
    Wmf& rec(uint16_t function, const Bytes& payload); // payload of whole words
    std::vector<uint8_t> bytes() const;

  private:
    int l_, t_, r_, b_, inch_;
    Bytes records_;
    uint32_t max_words_ = 3;
};

// EMF record types and WMF functions used in the tests.
namespace emr {
enum : uint32_t {
    polygon16 = 86,
    polyline16 = 87,
    polypolygon16 = 91,
    set_window_ext = 9,
    set_window_org = 10,
    set_viewport_ext = 11,
    set_viewport_org = 12,
    set_map_mode = 17,
    set_bk_mode = 18,
    set_text_color = 24,
    move_to = 27,
    intersect_clip = 30,
    save_dc = 33,
    restore_dc = 34,
    select_object = 37,
    create_pen = 38,
    create_brush = 39,
    delete_object = 40,
    ellipse = 42,
    rectangle = 43,
    round_rect = 44,
    arc = 45,
    chord = 46,
    pie = 47,
    line_to = 54,
    stretch_dibits = 81,
    create_font = 82,
    text_out_w = 84,
    set_world_transform = 35,
};
}
namespace wmr {
enum : uint16_t {
    set_map_mode = 0x0103,
    set_window_org = 0x020B,
    set_window_ext = 0x020C,
    select_object = 0x012D,
    delete_object = 0x01F0,
    create_pen = 0x02FA,
    create_brush = 0x02FC,
    rectangle = 0x041B,
    ellipse = 0x0418,
    polygon = 0x0324,
    polyline = 0x0325,
    round_rect = 0x061C,
    pie = 0x081A,
    chord = 0x0830,
    arc = 0x0817,
    move_to = 0x0214,
    line_to = 0x0213,
    stretch_dib = 0x0F43,
    save_dc = 0x001E,
    restore_dc = 0x0127,
    poly_polygon = 0x0538,
};
}
