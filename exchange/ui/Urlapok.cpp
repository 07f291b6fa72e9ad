// One call per family of spreadsheet exports.
#include "exchange/ui/Urlapok.h"

#include <QLineEdit>

#include "exchange/XLSexportErtekek.h"
#include "exchange/aev/AEVexport.h"
#include "exchange/form/AlapExportMinta.h"
#include "exchange/tanari/TanariXLSX.h"
#include "exchange/ui/ImportUrlapok.h"
#include "exchange/ui/XLSexportForm.h"
#include "exchange/ui/XLStablak.h"
#include "exchange/ui/adatexport/AdatExportForm.h"
#include "exchange/ugyfel/UgyfelTabla.h"
#include "exchange/ugyfel/UgyfelTorzsadat.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/szerzodes/AEVexportXLSX.h"

namespace lbx {

namespace {

// The Excel export form: shown modally; without showing, the folder and the
// file name are set (the company-year opening empties them).
void xlsExportUrlapRegisztralasa(QWidget* szulo) {
    // Built once, with szulo as its Qt owner. The lambda keeps the bare pointer, so the opener
    // must not be called after szulo is destroyed.
    auto* f = new TXLSexportForm(szulo);
    urlapNyitoRegisztralas("TXLSexportForm", [f](const UrlapKeres& k) {
        UrlapValasz v;
        // A field absent from the request leaves the control as it is; one present but empty
        // clears it.
        if (k.mezok.count("EUtvonal"))
            f->EUtvonal->setText(QString::fromStdString(k.mezok.at("EUtvonal")));
        if (k.mezok.count("Efilenev"))
            f->Efilenev->setText(QString::fromStdString(k.mezok.at("Efilenev")));
        if (!k.mutat) return v;
        v.megnyilt = true;
        // Reads the remembered folder only when EUtvonal is empty, so a folder set from the
        // request survives. The file name is replaced by the proposal for the first kind.
        f->FormActivate();
        f->exec();
        return v;
    });
    xlsLepes("Atalanyadozo", Atalanyadozo);
    xlsLepes("AlapExportMintaXLSX", AlapExportMintaXLSX);
    xlsLepes("TanariXLSXbe", TanariXLSXbe);
    xlsLepes("UgyfelTorzsadatXLSX", UgyfelTorzsadatXLSX);
    xlsLepes("UgyfelTablaXLSX", UgyfelTablaXLSX);
    urlapNyitoRegisztralas<szerzodes::AEVexportXLSX>(
        [](const szerzodes::AEVexportXLSX::Be& be, bool mutat) {
            SzerzodesValasz<szerzodes::AEVexportXLSX> v;
            v.megnyilt = true;
            // Without mutat the writer is not called and ok keeps its initial value, though
            // megnyilt is true.
            if (mutat) v.ok = AEVexportXLSX(be.fajlnev, be.generaljontablat);
            return v;
        });
}

}  // namespace

void exchangeUrlapokRegisztralasa(QWidget* szulo) {
    // Takes szulo only for a uniform signature: it registers plain writer functions and creates no
    // widget.
    xlsTablakRegisztralasa(szulo);
    xlsExportUrlapRegisztralasa(szulo);
    adatExportUrlapokRegisztralasa(szulo);
    importUrlapokRegisztralasa(szulo);
}

}  // namespace lbx
