/*
 * Runs PrintDlgA without a print server or a shown window: tests add virtual printers, queue the
 * answer for the next dialog, then check the returned handles, the extended error and the recorded
 * dialogs. The fixture keeps one PRINTDLGA for the whole test, so the device names and mode that
 * one call returns are the input of the next. The last test goes further and prints through the
 * returned device context, then reads the job back from the recorded items and from the PDF's text
 * and pixels.
 */
#include "pdf_tools.h"

#include "tarnwick_test.h"
#include "twplatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

class PrintDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        // No CUPS server: only virtual printers exist.
        setenv("CUPS_SERVER", "/nonexistent/tarnwick-cups.sock", 1);
        twtest_use_headless();
        twtest_dialog_reset();
        twtest_remove_virtual_printers();
        // The cleared handles carry meaning: TearDown frees just the non-null ones, and a
        // PD_RETURNDEFAULT query fails when hDevNames is already set.
        std::memset(&pd, 0, sizeof pd);
        pd.lStructSize = sizeof pd;
    }
    void TearDown() override {
        // A test that deletes the context itself must also set hDC to null, or it would be deleted
        // a second time here.
        if (pd.hDC) DeleteDC(pd.hDC);
        if (pd.hDevNames) GlobalFree(pd.hDevNames);
        if (pd.hDevMode) GlobalFree(pd.hDevMode);
    }
    std::string chosen() {
        auto* dn = static_cast<const DEVNAMES*>(GlobalLock(pd.hDevNames));
        // wDeviceOffset counts from the start of the DEVNAMES block, so the name is found by
        // adding it to the block's address. The name is copied before the unlock because the
        // pointer holds only while the block is locked. If the lock fails the result is an empty
        // string.
        std::string name = dn ? reinterpret_cast<const char*>(dn) + dn->wDeviceOffset : "";
        GlobalUnlock(pd.hDevNames);
        return name;
    }
    PRINTDLGA pd;
};

TEST_F(PrintDialog, DefaultPrinterSilentlyThenTheDialogOpensOnTheLastChoice) {
    ASSERT_TRUE(twtest_add_virtual_printer("first", 600, 300, 0, nullptr));
    ASSERT_TRUE(twtest_add_virtual_printer("second", 300, 300, 0, nullptr));
    pd.Flags = PD_RETURNDEFAULT;
    ASSERT_TRUE(PrintDlgA(&pd));
    EXPECT_EQ(chosen(), "first");
    EXPECT_EQ(pd.hDC, nullptr);
    EXPECT_EQ(twtest_dialog_count(), 0); // nothing was shown
    auto* dm = static_cast<const DEVMODEA*>(GlobalLock(pd.hDevMode));
    EXPECT_EQ(dm->dmPrintQuality, 600);
    EXPECT_EQ(dm->dmYResolution, 300);
    GlobalUnlock(pd.hDevMode);

    // Without PD_RETURNDEFAULT the call goes through the dialog. hDevNames still holds "first"
    // from the silent query.
    pd.Flags = PD_RETURNDC;
    twtest_answer_next_print_dialog("second");
    ASSERT_TRUE(PrintDlgA(&pd));
    EXPECT_EQ(chosen(), "second");
    ASSERT_NE(pd.hDC, nullptr);
    EXPECT_EQ(GetDeviceCaps(pd.hDC, LOGPIXELSX), 300);
    DeleteDC(pd.hDC);
    // Cleared so that the null check after the cancelled call means something, and so that
    // TearDown does not delete the context again.
    pd.hDC = nullptr;

    twtest_answer_next_print_dialog(nullptr); // cancel keeps the choice
    EXPECT_FALSE(PrintDlgA(&pd));
    // Cancel and failure both return FALSE; an extended error of 0 is what marks a cancel.
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_EQ(chosen(), "second");
    EXPECT_EQ(pd.hDC, nullptr);

    // The silent query is not counted, the cancelled dialog is. Record 0 opened on "first" and was
    // answered "second"; record 1 opened on "second", which is not the default printer, so the
    // name came from the earlier choice.
    ASSERT_EQ(twtest_dialog_count(), 2);
    twtest_dialog d{};
    twtest_dialog_get(0, &d);
    EXPECT_EQ(d.kind, TWTEST_PRINT_DIALOG);
    EXPECT_EQ(d.flags, unsigned(PD_RETURNDC));
    EXPECT_STREQ(d.printer, "first");
    twtest_dialog_get(1, &d);
    EXPECT_STREQ(d.printer, "second");
}

TEST_F(PrintDialog, NoServerAndNoPrinterFailsWithOneLine) {
    testing::internal::CaptureStderr();
    pd.Flags = PD_RETURNDEFAULT;
    EXPECT_FALSE(PrintDlgA(&pd));
    EXPECT_EQ(CommDlgExtendedError(), PDERR_NODEFAULTPRN);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("CUPS"), std::string::npos) << err;
    // The first newline is also the last character, so exactly one line was written. An empty
    // string would pass as well, since npos equals size() - 1 wrapped round, but the CUPS check
    // before it rules that out.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    EXPECT_EQ(pd.hDevNames, nullptr);

    // A printer the dialog was answered with that does not exist.
    pd.Flags = PD_RETURNDC;
    twtest_answer_next_print_dialog("nowhere");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(PrintDlgA(&pd));
    EXPECT_EQ(CommDlgExtendedError(), PDERR_PRINTERNOTFOUND);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("nowhere"), std::string::npos);
}

TEST_F(PrintDialog, BadRecords) {
    pd.lStructSize = 20;
    // No printer has been added yet, so this error also shows that the size is reported ahead of a
    // missing printer.
    EXPECT_FALSE(PrintDlgA(&pd));
    EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);
    // With a printer present the default query could succeed, which leaves the filled hDevNames as
    // the reason for the failure below.
    ASSERT_TRUE(twtest_add_virtual_printer("p", 300, 300, 0, nullptr));
    pd.lStructSize = PRINTDLG_SIZE_CLASSIC;
    pd.Flags = PD_RETURNDEFAULT;
    pd.hDevNames = GlobalAlloc(GMEM_MOVEABLE, 16); // the default query needs an empty record
    EXPECT_FALSE(PrintDlgA(&pd));
    EXPECT_EQ(CommDlgExtendedError(), PDERR_RETDEFFAILURE);
}

// A 4 x 2 picture and a title printed on a virtual printer come back from
// the PDF at their place: pictures keep hard pixel edges.
TEST_F(PrintDialog, PrinterContextPagesBecomeAPdf) {
    if (!twt::have_pdf_tools()) GTEST_SKIP() << "poppler-utils not installed";
    // The process id keeps test processes running at the same time from writing to the same PDF.
    const std::string pdf = "/tmp/tw-print-" + std::to_string(getpid()) + ".pdf";
    ASSERT_TRUE(twtest_add_virtual_printer("v", 300, 300, 0, pdf.c_str()));
    // The two flags together give the default printer's context with no dialog, so no answer is
    // queued.
    pd.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
    ASSERT_TRUE(PrintDlgA(&pd));
    HDC p = pd.hDC;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(GetDeviceCaps(p, TECHNOLOGY), DT_RASPRINTER);
    EXPECT_TRUE(GetDeviceCaps(p, RASTERCAPS) & RC_BITBLT);
    EXPECT_EQ(GetDeviceCaps(p, HORZRES), 2550); // Letter at 300 dpi
    EXPECT_EQ(GetDeviceCaps(p, VERTRES), 3300);

    HDC mem = CreateCompatibleDC(nullptr);
    HBITMAP bm = CreateBitmap(4, 2, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(mem, bm);
    const COLORREF colours[8] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(0, 0, 0),
                                 RGB(0, 0, 0),   RGB(0, 0, 255), RGB(0, 255, 0), RGB(255, 0, 0)};
    // Fills the picture row by row: i = 5 is column 1 of row 1, blue.
    for (int i = 0; i < 8; ++i)
        SetPixelV(mem, i % 4, i / 4, colours[i]);

    EXPECT_EQ(StretchBlt(p, 0, 0, 10, 10, mem, 0, 0, 4, 2, SRCCOPY), FALSE); // no page yet
    DOCINFOA di{sizeof di, "Tarnwick", nullptr, nullptr, 0};
    ASSERT_GT(StartDocA(p, &di), 0);
    ASSERT_GT(StartPage(p), 0);
    // The length is in bytes: three letters, one byte for the accented e, a space and five letters
    // make 10. The PDF text is searched in UTF-8, where that e takes two bytes.
    EXPECT_TRUE(TextOutA(p, 150, 150, "Caf\xe9 title", 10));
    EXPECT_TRUE(StretchBlt(p, 300, 600, 1200, 600, mem, 0, 0, 4, 2, SRCCOPY));
    ASSERT_GT(EndPage(p), 0);
    ASSERT_GT(EndDoc(p), 0);
    // The old bitmap goes back first, because a bitmap must not be deleted while it is selected
    // into a context.
    SelectObject(mem, old);
    DeleteObject(bm);
    DeleteDC(mem);

    ASSERT_EQ(twtest_printed_job_count(), 1);
    char doc[64];
    int pages = 0;
    twtest_printed_job(0, nullptr, 0, doc, sizeof doc, &pages);
    EXPECT_STREQ(doc, "Tarnwick");
    EXPECT_EQ(pages, 1);
    // The text is item 0 and the picture item 1; the StretchBlt refused before StartPage left no
    // item.
    ASSERT_EQ(twtest_printed_item_count(0, 0), 2);
    twtest_printed_item it{};
    twtest_printed_item_get(0, 0, 1, &it);
    EXPECT_EQ(it.kind, TWTEST_PRINTED_PICTURE);
    EXPECT_EQ(it.x, 300);
    EXPECT_EQ(it.width, 1200);
    // The source size stays 4 x 2 although 1200 x 600 device pixels are covered, so the picture
    // was not scaled up before it was recorded.
    EXPECT_EQ(it.source_width, 4);
    EXPECT_EQ(it.source_height, 2);

    EXPECT_NE(twt::pdf_text(pdf).find("Caf\xc3\xa9 title"), std::string::npos);
    // At 100 dpi a picture pixel is a 100 x 100 block from (100, 200).
    twt::Raster r;
    ASSERT_TRUE(twt::pdf_raster(pdf, 100, &r));
    EXPECT_EQ(r.width, 850);
    EXPECT_EQ(r.height, 1100);
    for (int i = 0; i < 8; ++i) {
        // 1200 device pixels over 4 columns are 300 each, one inch, or 100 raster pixels. For i =
        // 6 the block starts at (300, 300).
        const int x = 100 + (i % 4) * 100, y = 200 + (i / 4) * 100;
        // COLORREF keeps red in its low byte while the raster values have it on top, so the
        // channels are put together in the other order.
        const uint32_t want =
            (GetRValue(colours[i]) << 16) | (GetGValue(colours[i]) << 8) | GetBValue(colours[i]);
        SCOPED_TRACE(i);
        EXPECT_EQ(r.at(x + 2, y + 2), want); // hard edges: corners too
        EXPECT_EQ(r.at(x + 97, y + 97), want);
    }
    // The picture covers columns 100 to 499, so columns 98 and 502 just beside it must still be
    // white paper.
    EXPECT_EQ(r.at(98, 250), 0xFFFFFFu);
    EXPECT_EQ(r.at(502, 250), 0xFFFFFFu);
    std::remove(pdf.c_str());
}

} // namespace
