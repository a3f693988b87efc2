// PrintDlgA: the default printer without a dialog, or a dialog listing the
// CUPS destinations (answered by the test controls or the desktop).
#include "dialogs/desktop_dialog.h"
#include "dialogs/own_dialog.h"
#include "dialogs/dialog_observer.h"
#include "dialogs/extended_error.h"

#include "print/destinations.h"
#include "print/page_printer.h"
#include "print/printer_dc.h"

#include "tw/dialogs.h"
#include "tw/kernel.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace tw::dialogs {

namespace {

using print::Device;

// Fills a PRINTDLGA record with a printer, either the default at once or one picked through a test
// answer or a desktop tool. print_dialog checks the record, obtains a name, turns it into a Device
// with find_device and passes that to choose, which writes the DEVNAMES and DEVMODE blocks and, on
// request, a printer context. Reasons from a failed lookup go to stderr beside the extended error
// code, whereas a cancelled dialog leaves that code at 0.
void say_why(const std::string& why) {
    std::fprintf(stderr, "tarnwick: cannot print: %s\n", why.c_str());
    std::fflush(stderr);
}

// The printer named in a DEVNAMES block, empty when none.
std::string device_name_of(HGLOBAL names) {
    if (!names) return {};
    const size_t size = GlobalSize(names);
    const auto* p = static_cast<const char*>(GlobalLock(names));
    std::string name;
    if (p && size > sizeof(DEVNAMES)) {
        DEVNAMES dn;
        std::memcpy(&dn, p, sizeof dn);
        // The offset is tested against the block's real size and strnlen stops at its end, so a
        // name without a terminator is still read within the block.
        if (dn.wDeviceOffset < size)
            name.assign(p + dn.wDeviceOffset,
                        strnlen(p + dn.wDeviceOffset, size - dn.wDeviceOffset));
    }
    GlobalUnlock(names);
    return name;
}

HGLOBAL make_devnames(const std::string& device, bool is_default) {
    static const char driver[] = "CUPS";
    // The 2 covers the name's terminator and one zero byte, an empty output name. With an 8-byte
    // header and the device "Laser", the offsets are 8, 13 and 19, and the size is 20.
    const size_t size = sizeof(DEVNAMES) + sizeof driver + device.size() + 2;
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    auto* p = h ? static_cast<char*>(GlobalLock(h)) : nullptr;
    if (!p) return h;
    DEVNAMES dn;
    dn.wDriverOffset = sizeof(DEVNAMES);
    dn.wDeviceOffset = static_cast<WORD>(dn.wDriverOffset + sizeof driver);
    dn.wOutputOffset = static_cast<WORD>(dn.wDeviceOffset + device.size() + 1);
    dn.wDefault = is_default ? DN_DEFAULTPRN : 0;
    std::memcpy(p, &dn, sizeof dn);
    std::memcpy(p + dn.wDriverOffset, driver, sizeof driver);
    std::memcpy(p + dn.wDeviceOffset, device.c_str(), device.size() + 1);
    GlobalUnlock(h);
    return h;
}

HGLOBAL make_devmode(const Device& d) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVMODEA));
    auto* dm = h ? static_cast<DEVMODEA*>(GlobalLock(h)) : nullptr;
    if (!dm) return h;
    // The block starts zeroed and its last byte is left alone, so a long name is cut but stays
    // terminated; the DEVNAMES block keeps the full name.
    std::strncpy(reinterpret_cast<char*>(dm->dmDeviceName), d.name.c_str(), CCHDEVICENAME - 1);
    dm->dmSize = sizeof(DEVMODEA);
    dm->dmFields =
        DM_ORIENTATION | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_PRINTQUALITY | DM_YRESOLUTION;
    dm->dmOrientation = DMORIENT_PORTRAIT;
    // DEVMODE counts tenths of a millimetre and Device hundredths, so Letter's 21590 becomes 2159.
    // The cap keeps a very long page from wrapping in a SHORT.
    dm->dmPaperWidth = static_cast<SHORT>(std::min(d.page_width / 10, 32767));
    dm->dmPaperLength = static_cast<SHORT>(std::min(d.page_length / 10, 32767));
    dm->dmPrintQuality = static_cast<SHORT>(d.dpi_x);
    dm->dmYResolution = static_cast<SHORT>(d.dpi_y);
    dm->dmCopies = 1;
    GlobalUnlock(h);
    return h;
}

// Stores the choice of `d` in the record, replacing the previous one.
BOOL choose(PRINTDLGA& pd, const Device& d, bool is_default) {
    // The record's old handles are dead from here on, which is why print_dialog copies the
    // previous name out first. The new ones are stored before the context is made and remain in
    // the record if that step fails.
    if (pd.hDevNames) GlobalFree(pd.hDevNames);
    if (pd.hDevMode) GlobalFree(pd.hDevMode);
    pd.hDevNames = make_devnames(d.name, is_default);
    pd.hDevMode = make_devmode(d);
    if (pd.Flags & PD_RETURNDC) {
        pd.hDC = print::printer_dc_create(d);
        if (!pd.hDC) {
            set_error(PDERR_CREATEICFAILURE);
            return FALSE;
        }
    }
    set_error(0);
    return TRUE;
}

std::vector<std::string> zenity_args(const std::vector<std::string>& names,
                                     const std::string& selected) {
    std::vector<std::string> a = {
        "zenity",          "--list",    "--radiolist",      "--title=Print",
        "--text=Printer:", "--column=", "--column=Printer", "--hide-header"};
    // Cells fill the two columns in turn, radio state then name, so the two pushes must stay
    // paired and in this order.
    for (const std::string& n : names) {
        a.push_back(n == selected ? "TRUE" : "FALSE");
        a.push_back(n);
    }
    return a;
}

std::vector<std::string> kdialog_args(const std::vector<std::string>& names,
                                      const std::string& selected) {
    std::vector<std::string> a = {"kdialog", "--title", "Print", "--radiolist", "Printer:"};
    for (const std::string& n : names) {
        // kdialog takes a tag, a label and a state per entry and prints the chosen tag, so using
        // the name as the tag returns it unchanged.
        a.push_back(n);
        a.push_back(n);
        a.push_back(n == selected ? "on" : "off");
    }
    return a;
}

// The printer chosen in the dialog, nullopt on cancel or failure.
std::optional<std::string> ask(const std::string& current, const std::optional<Answer>& answer) {
    // A test answer settles the choice without listing destinations or opening a tool;
    // print_dialog still looks its text up.
    if (answer) {
        if (answer->cancel) return std::nullopt;
        return answer->text;
    }
    const print::Destinations dests = print::list_destinations();
    if (dests.names.empty()) {
        say_why(dests.why);
        set_error(PDERR_NODEFAULTPRN);
        return std::nullopt;
    }
    // A previous printer that is no longer listed gives way to the default as the preselected
    // entry.
    const bool known =
        std::find(dests.names.begin(), dests.names.end(), current) != dests.names.end();
    const std::string selected = known ? current : dests.default_name;
    switch (desktop_tool()) {
    case Tool::Zenity:
        return run_dialog(zenity_args(dests.names, selected));
    case Tool::Kdialog:
        return run_dialog(kdialog_args(dests.names, selected));
    case Tool::Own:
        return run_own_dialog("Print", selected, dests.names);
    case Tool::System: // file dialogs, and the browser's print in a web page
        // No chooser opens here: the preselected name is accepted at once, and the browser's own
        // print comes when the job is submitted.
        if (print::page_printer()) return selected;
        break;
    case Tool::None:
        break;
    }
    return std::nullopt;
}

BOOL print_dialog(LPPRINTDLGA pd) {
    if (!pd || (pd->lStructSize != PRINTDLG_SIZE_CLASSIC && pd->lStructSize != sizeof(PRINTDLGA))) {
        set_error(CDERR_STRUCTSIZE);
        return FALSE;
    }
    if (pd->Flags & PD_RETURNDEFAULT) {
        // This mode creates both handles itself, so a record that already has one is refused and
        // its handles are left untouched.
        if (pd->hDevMode || pd->hDevNames) {
            set_error(PDERR_RETDEFFAILURE);
            return FALSE;
        }
        const print::Destinations dests = print::list_destinations();
        // Starts with the listing's reason, so there is a message even when no default name exists
        // to look up.
        std::string why = dests.why;
        std::optional<Device> d;
        if (!dests.default_name.empty()) d = print::find_device(dests.default_name, &why);
        if (!d) {
            say_why(why);
            set_error(PDERR_NODEFAULTPRN);
            return FALSE;
        }
        return choose(*pd, *d, true);
    }
    const std::string current = device_name_of(pd->hDevNames);
    const std::optional<Answer> answer = dialog_asked(Kind::Print, pd->Flags, "", current);
    // Cleared before ask, not after, because ask sets its own code when there is no destination.
    set_error(0);
    std::optional<std::string> chosen = ask(current, answer);
    if (!chosen || chosen->empty()) return FALSE;
    std::string why;
    std::optional<Device> d = print::find_device(*chosen, &why);
    if (!d) {
        say_why(why);
        set_error(PDERR_PRINTERNOTFOUND);
        return FALSE;
    }
    return choose(*pd, *d, false);
}

} // namespace

} // namespace tw::dialogs

BOOL WINAPI tw::PrintDlgA(LPPRINTDLGA pd) {
    return tw::dialogs::print_dialog(pd);
}
