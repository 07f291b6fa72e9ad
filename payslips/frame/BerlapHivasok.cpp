/*
 * Connects the payslip to its two callers: the registry opener runs it in the print job its caller
 * began, while the print button's hook begins, ends and previews a job of its own, in Hungarian.
 */
#include "payslips/frame/BerlapHivasok.h"

#include "core/files/Fajlok.h"
#include "core/files/Masolas.h"
#include "core/print/NyomtatFajl.h"
#include "payroll/engine/NormSZ.h"
#include "payslips/frame/Berlap.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/BerszamfejtoLap.h"

namespace lbx {

void BerlapSzamitasbol(NormSZ& f) {
    if (!TARTKOTMOZGfile.path().empty()) FileHelyire(TARTKOTMOZGfile.path(), false);
    NyomtatasKezdes();
    BerszamfejtoLap(f.allapot.urlap.honap, 1, f.v.RogzitesGomb, f.allapot.urlap.tervUtalasNap);
    NyomtatasVege();
    NyomtMegmutatas();
}

void berlapHivasokRegisztralasa() {
    urlapNyitoRegisztralas<szerzodes::BerszamfejtoLap>(
        [](const szerzodes::BerszamfejtoLap::Be& be, bool) {
            SzerzodesValasz<szerzodes::BerszamfejtoLap> v;
            v.megnyilt = true;
            v.ki.nyomtatva = BerszamfejtoLap(be.honap, be.nyelv, be.betekinto, be.TervUtalasNap);
            // ok repeats nyomtatva, so a payslip that printed nothing is a failed call although
            // the routine did open.
            v.ok = v.ki.nyomtatva;
            return v;
        });
    normSZhorgok().nyomtatas = BerlapSzamitasbol;
}

}  // namespace lbx
