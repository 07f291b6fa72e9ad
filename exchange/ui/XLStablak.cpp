/*
 * Turns workbook writers into openers that need no dialog. xlsLepes captures a writer's function
 * pointer in a lambda; on a request the lambda has xlsErtekek build the parameters from the
 * request's fields and passes them on.
 */
#include "exchange/ui/XLStablak.h"

#include <utility>

#include "exchange/XLSexportErtekek.h"
#include "exchange/tables/AesJTabla.h"
#include "exchange/tables/Berpotlekok.h"
#include "exchange/tables/EvesJogcim.h"
#include "exchange/tables/Jovedelemtabla.h"
#include "exchange/tables/KIVATabla.h"
#include "exchange/tables/MunkaidoAdatok.h"
#include "exchange/tables/SZJAkedvTabla.h"
#include "exchange/tables/SzocadoTabla.h"
#include "exchange/torzsadat/Csalad.h"
#include "exchange/torzsadat/Jogviszonyok.h"
#include "exchange/torzsadat/SzochoKedv.h"
#include "exchange/torzsadat/TeljesTorzsadat.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

void xlsLepes(const std::string& nev, bool (*iro)(const XLSexportErtekek&)) {
    urlapNyitoRegisztralas("TXLSexportForm." + nev, [iro](const UrlapKeres& k) {
        UrlapValasz v;
        v.megnyilt = true;
        // Without mutat no workbook is written and ok keeps its initial value.
        if (k.mutat) v.ok = iro(xlsErtekek(k));
        return v;
    });
}

XLSexportErtekek xlsErtekek(const UrlapKeres& k) {
    XLSexportErtekek p;
    p.EUtvonal = keresMezo(k, "EUtvonal");
    p.Efilenev = keresMezo(k, "Efilenev");
    // Only the exact text 1 counts as ticked; an empty text or "true" gives false.
    p.CBexcelLatszik = keresMezo(k, "CBexcelLatszik") == "1";
    // Hands over the struct's own initial value, so the default period is defined in
    // XLSexportErtekek alone.
    p.CBidoszak = keresEgesz(k, "CBidoszak", p.CBidoszak);
    return p;
}

// The parent is unused because these steps create no widget.
void xlsTablakRegisztralasa(QWidget*) {
    xlsLepes("AesJTablaXLSX", AesJTablaXLSX);
    xlsLepes("KIVATablaXLSX", KIVATablaXLSX);
    xlsLepes("SzocadoTablaXLSX", SzocadoTablaXLSX);
    xlsLepes("BerpotlekokXLSX", BerpotlekokXLSX);
    xlsLepes("JogviszonyokXLSX", JogviszonyokXLSX);
    xlsLepes("CsaladXLSX", CsaladXLSX);
    xlsLepes("SzochoKedvXLSX", SzochoKedvXLSX);
    xlsLepes("TeljesTorzsadatXLSX", TeljesTorzsadatXLSX);
    xlsLepes("MunkaidoAdatokXLSX", MunkaidoAdatokXLSX);
    xlsLepes("JovedelemtablaXLSX", JovedelemtablaXLSX);
    xlsLepes("SZJAkedvTablaXLSX", SZJAkedvTablaXLSX);
    xlsLepes("EvesJogcimXLSX", EvesJogcimXLSX);
}

}  // namespace lbx
