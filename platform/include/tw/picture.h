/* Pictures decoded from whole image files: BMP, GIF (first frame), JPEG,
 * PNG, icons (ICO) and metafiles (EMF, WMF).
 *
 * A picture reports its size in HIMETRIC units (hundredths of a
 * millimetre): a raster picture counts 96 pixels per inch, a metafile its
 * own frame. Render draws a source rectangle of the picture, given in
 * HIMETRIC with y counting up from the picture's bottom edge, stretched into
 * a rectangle of a drawing context (logical coordinates, clipped as any
 * drawing). The source (0, height) with extent (width, -height) is the whole
 * picture upright. Enlarged pixels keep hard edges; shrunk pictures are
 * averaged. Transparent pixels (GIF, icons) leave the context as it was;
 * PNG alpha is blended onto it. A metafile plays its records onto the
 * context and never draws outside the rectangle. */
#ifndef TW_PICTURE_H
#define TW_PICTURE_H

#include "tw/types.h"

#include <stddef.h>

typedef LONG HRESULT;
#define S_OK ((HRESULT)0)
#define E_FAIL ((HRESULT)0x80004005L)
#define E_POINTER ((HRESULT)0x80004003L)
#define E_INVALIDARG ((HRESULT)0x80070057L)
#define E_OUTOFMEMORY ((HRESULT)0x8007000EL)
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)

typedef LONG OLE_XPOS_HIMETRIC;
typedef LONG OLE_YPOS_HIMETRIC;
typedef LONG OLE_XSIZE_HIMETRIC;
typedef LONG OLE_YSIZE_HIMETRIC;

#ifdef __cplusplus
struct IPicture {
    virtual HRESULT get_Width(OLE_XSIZE_HIMETRIC* width) = 0;
    virtual HRESULT get_Height(OLE_YSIZE_HIMETRIC* height) = 0;
    /* `bounds` (metafile bounds) is not used and may be null. A zero width
     * or height in either rectangle draws nothing. */
    virtual HRESULT Render(HDC hdc, LONG x, LONG y, LONG cx, LONG cy, OLE_XPOS_HIMETRIC xSrc,
                           OLE_YPOS_HIMETRIC ySrc, OLE_XSIZE_HIMETRIC cxSrc,
                           OLE_YSIZE_HIMETRIC cySrc, LPCRECT bounds) = 0;
    virtual ULONG AddRef() = 0;
    /* Frees the picture when the last reference goes. */
    virtual ULONG Release() = 0;

  protected:
    ~IPicture() = default;
};
namespace tw {
#else
typedef struct IPicture IPicture;
#endif

/* Decodes `size` bytes of a whole image file (the bytes are not kept).
 * S_OK with *picture set; otherwise *picture is null: E_FAIL for a file that
 * is not understood, truncated or malformed, E_OUTOFMEMORY for one whose
 * pixels cannot be held. */
HRESULT WINAPI LoadPictureFromMemory(const void* data, size_t size, IPicture** picture);

/* Whether a file of `file_size` bytes whose first `head_size` bytes are
 * `head` may be a picture, before the rest is read: S_OK for a format the
 * service decodes, E_FAIL for any other or an empty file, E_OUTOFMEMORY for
 * a file larger than any picture it may hold (TW_MAX_PICTURE_FILE). The
 * first TW_PICTURE_HEAD_SIZE bytes (or the whole of a shorter file) are
 * enough. */
#define TW_PICTURE_HEAD_SIZE 64
#define TW_MAX_PICTURE_FILE ((unsigned long long)512 << 20)
HRESULT WINAPI CheckPictureHeader(const void* head, size_t head_size, unsigned long long file_size);

#ifdef __cplusplus
}
#endif

#endif
