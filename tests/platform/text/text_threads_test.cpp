// Several threads drawing text at once, in faces and sizes no one has
// rendered yet, get the same pixels as one thread does.
#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <thread>
#include <vector>

#include "memory_page.h"

namespace {

// Draws on a page made beforehand: the threads share fonts and the glyph
// cache, not drawing contexts.
std::vector<uint32_t> draw(MemoryPage& page, HFONT font, const char* text) {
    SelectObject(page.dc(), font);
    TextOutA(page.dc(), 2, 2, text, int(std::char_traits<char>::length(text)));
    std::vector<uint32_t> px;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            px.push_back(page.at(x, y));
    SelectObject(page.dc(), GetStockObject(SYSTEM_FONT));
    return px;
}

TEST(TextThreads, ConcurrentFirstRenderingsAgree) {
    const char* faces[] = {"Arial", "Times New Roman", "Script", "Courier New"};
    const char* text = "Quick \xE9t\xE9 0123";
    constexpr int threads = 8;
    std::vector<HFONT> fonts;
    for (int i = 0; i < threads; ++i)
        fonts.push_back(CreateFontA(37 + i / 2, 0, (i % 4) * 900, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0,
                                    0, faces[i % 4]));
    std::vector<std::unique_ptr<MemoryPage>> pages;
    for (int t = 0; t < threads * 2; ++t)
        pages.push_back(std::make_unique<MemoryPage>(160, 60));
    std::vector<std::vector<uint32_t>> got(threads * 2);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads * 2; ++t)
        pool.emplace_back([&, t] { got[t] = draw(*pages[t], fonts[t % threads], text); });
    for (auto& th : pool)
        th.join();
    MemoryPage again(160, 60);
    for (int t = 0; t < threads * 2; ++t) {
        again.clear();
        EXPECT_EQ(got[t], draw(again, fonts[t % threads], text)) << "thread " << t;
    }
    pages.clear();
    for (HFONT f : fonts)
        DeleteObject(f);
}

} // namespace
