/*
 * Builds the two import dialogs once, at registration, and hands each to an opener that reuses it,
 * so a dialog's controls keep their state until an activation resets them.
 */
#include "exchange/ui/ImportUrlapok.h"

#include "exchange/ui/DListaImportForm.h"
#include "exchange/ui/XLSimportForm.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

void importUrlapokRegisztralasa(QWidget* szulo) {
    auto* dlista = new TDListaImportForm(szulo);
    urlapNyitoRegisztralas("TDListaImportForm", [dlista](const UrlapKeres& k) {
        UrlapValasz v;
        v.megnyilt = true;
        dlista->FormActivate();
        if (k.mutat) dlista->exec();
        return v;
    });
    auto* xls = new TXLSimportForm(szulo);
    urlapNyitoRegisztralas("TXLSimportForm", [xls](const UrlapKeres& k) {
        UrlapValasz v;
        v.megnyilt = true;
        // No FormActivate here: the dialog runs it from its own showEvent.
        if (k.mutat) xls->exec();
        return v;
    });
}

}  // namespace lbx
