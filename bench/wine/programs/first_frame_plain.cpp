// Windows program: the same first frame as a plain Win32 program draws it
// (a window class, a window of a 640 x 480 client area, a bar in a 32-bit
// buffer drawn with SetDIBitsToDevice); prints the seconds.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kW = 640, kH = 480;

LRESULT CALLBACK proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return DefWindowProcW(hwnd, msg, wp, lp);
}

} // namespace

int main() {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    WNDCLASSW wc{};
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"PlainFirstFrame";
    RegisterClassW(&wc);
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT r{0, 0, kW, kH};
    AdjustWindowRect(&r, style, FALSE);
    HWND hwnd = CreateWindowExW(0, wc.lpszClassName, L"first frame", style, 0, 0, r.right - r.left,
                                r.bottom - r.top, nullptr, nullptr, wc.hInstance, nullptr);
    ShowWindow(hwnd, SW_SHOW);
    std::vector<uint32_t> pixels(static_cast<size_t>(kW) * kH, 0);
    for (int y = 10; y < 471; y++)
        for (int x = 10; x < 631; x++)
            pixels[static_cast<size_t>(y) * kW + x] = 0x5454FC;
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = kW;
    bi.bmiHeader.biHeight = -kH;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    HDC dc = GetDC(hwnd);
    SetDIBitsToDevice(dc, 0, 0, kW, kH, 0, 0, 0, kH, pixels.data(), &bi, DIB_RGB_COLORS);
    GdiFlush();
    ReleaseDC(hwnd, dc);
    // Its queue emptied, as the library's window thread is when idle.
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&m);
    const double s = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%.9f\n", s);
    std::fflush(stdout);
    DestroyWindow(hwnd);
    return 0;
}
