// Where the test controls (libtarnwick-test) meet the dialogs and the
// printers: the calls and observers of BGI__GetDialogTestHooks.
#include "dialogs/dialog_observer.h"
#include "dialogs/own_dialog.h"
#include "print/cups_printers.h"
#include "print/test_printers.h"

#include "tw/test_hooks.h"

namespace {

void use_own_dialogs(int on) {
    tw::dialogs::use_own_dialogs(on != 0);
}

void observe_dialogs(tw::dialogs::DialogObserver o) {
    tw::dialogs::set_dialog_observer(o);
}

void observe_printed_jobs(tw::print::PrintedObserver o) {
    tw::print::set_printed_observer(o);
}

} // namespace

extern "C" const BGI__DialogTestHooks* BGI__GetDialogTestHooks(void) {
    static const BGI__DialogTestHooks hooks = {
        .use_own_dialogs = use_own_dialogs,
        .observe_dialogs = observe_dialogs,
        .set_print_server_timeout = tw::print::set_server_timeout,
        .set_test_printers = tw::print::set_test_printers,
        .observe_printed_jobs = observe_printed_jobs,
    };
    return &hooks;
}
