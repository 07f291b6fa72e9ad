// Commands that look at the chosen or the stored legal relationships: the
// leaver and school-start certificates, the income certificate for
// health-insurance benefits, the monthly transfer list, the KIVA table and
// the two tables of a lump-sum-taxed sole trader.
#include <cstdio>
#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/legal/Jogviszonyok.h"
#include "core/records/Config.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/sort/Rendezesek.h"
#include "core/print/NyomtatFajl.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/menu/ParancsSegedek.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/AEVexportXLSX.h"
#include "shell/registry/szerzodes/MHVU.h"
#include "shell/registry/szerzodes/MHVUform.h"

namespace lbx::parancs {
namespace {

// A date counts as missing in two cases: when its raw text is empty and when it equals the
// blank-date constant.
bool uresDatum(const Datum& d) { return d.raw().empty() || d.raw() == URES_DATUM; }

// The relationship chosen into JVrek is such a one.
bool valasztottAtalanyadozo() { return EgyeniVallalkozo() && atalanyadozoAzEvben(JVrek); }

// Looks for such a relationship whose employee exists; each pair found is
// loaded into JVrek and DRrek. True when there was one.
bool atalanyadozoKereses() {
    // Both global records are cleared first, so a search without a result does not leave an
    // earlier person in them.
    DRnullazas();
    JVnullazas();
    JOGVISZfile.assign(szintUtvonal(Szint::Y, "JOGVISZ.DTA"));
    JOGVISZnyitas();
    std::vector<JVtype> jv = JOGVISZfile.readAll<JVtype>();
    JOGVISZfile.close();
    DOLGADATfile.assign(szintUtvonal(Szint::Y, "DOLGADAT.DTA"));
    DOLGADATnyitas();
    std::vector<DRtype> dr = DOLGADATfile.readAll<DRtype>();
    DOLGADATfile.close();
    bool van = false;
    for (const JVtype& j : jv) {
        if (!atalanyadozoEV(j)) continue;
        for (const DRtype& d : dr)
            if (d.ssz == j.ssz) {
                // The break ends only the employee loop, so the search goes on and the last
                // matching pair stays loaded: with matches for employees 3 and 8, in that order,
                // JVrek and DRrek end up with 8. A relationship without an employee record is
                // passed over.
                JVrek = j;
                DRrek = d;
                van = true;
                break;
            }
    }
    return van;
}

void Kilpigazolsoknyomtatsa1Click() {
    if (!jogviszonyValasztas()) return;
    if (!uresDatum(JVrek.kilep))
        mutat("TKilepoForm");
    else
        ui().message("Adja meg a jogviszony adatainál a kilépés dátumát!");
}

void Munkltatiigazolsiskolnak1Click() {
    if (!jogviszonyValasztas()) return;
    // A type below 1 means it was never set on the relationship, and the certificate is refused
    // before any further form opens.
    if (JVrek.JVtipus < 1) {
        ui().message(
            "Nincs beállítva a jogviszony lapon a típus (határozott/határozatlan), így igazolás "
            "nem adható ki.\nJavítsa a jogviszony adatait!");
        return;
    }
    // The file gets its path before TJVMform is shown, and the certificate form follows only if
    // that one closes with OK.
    JOGVMUNKfile.assign(szintUtvonal(Szint::Y, "JOGVMUNK.DTA"));
    if (mutat("TJVMform", {{"ok", "0"}}).ok) mutat("TMunkigForm");
}

void Jvedelemigazolsegbiztelltoshoz1Click() {
    if (!jogviszonyValasztas()) return;
    haviFajlok({{&BERJfile, "BERJ"}, {&BERDfile, "BERD"}, {&HMIDfile, "HMID"}});
    NyomtatasKezdes();

    JOGVISZfile.assign(szintUtvonal(Szint::Y, "JOGVISZ.DTA"));
    JOGVISZnyitas();
    std::vector<JVtype> osszes = JOGVISZfile.readAll<JVtype>();
    JOGVISZfile.close();
    // The chosen relationship goes in first, so the list is never empty and its first element is
    // the one the operator picked.
    std::vector<JVtype> egybe{JVrek};
    // For `jelleg` 47 and 48 the chosen relationship stays alone. Otherwise the same employee's
    // other relationships join it when the first 13 characters of `fkod` agree; whatever follows
    // them is ignored. The test on `jvssz` keeps the chosen one from being added twice.
    if (JVrek.jelleg != 47 && JVrek.jelleg != 48) {
        const std::string kod = JVrek.fkod.raw().substr(0, 13);
        for (const JVtype& j : osszes)
            if (j.ssz == JVrek.ssz && j.jvssz != JVrek.jvssz && j.fkod.raw().substr(0, 13) == kod)
                egybe.push_back(j);
    }
    EGYBEJVfile.assign(pathJoin({ProgramKonyvtar, CegKonyvtar, "egybeJV.dta"}));
    IOEredmeny r{};
    nyitasProtokoll(EGYBEJVfile, r);
    // The whole content is replaced, so nothing remains from an earlier certificate, and the file
    // is closed before the routines below start.
    EGYBEJVfile.replaceAll(egybe);
    EGYBEJVfile.close();

    RutinFuttatas("TMNL2010Form.AlapbertKeres");
    RutinFuttatas("TKilepoForm.UjEgbiztIgazolas", {{"mit", "1"}});
    // The print begun above has to be ended before the preview opens.
    NyomtatasVege();
    mutat("TNyomt");
}

void Mithovautaljak1Click() {
    UrlapValasz d = mutat("TMHVUform");
    if (!d.ok) return;
    szerzodes::MHVUertekek e = szerzodesKi<szerzodes::MHVUform>(d);
    // Without a struct from the form the month is taken from its text field; std::atoi turns a
    // text that is no number into 0.
    if (!d.ki.has_value()) e.CBHonap = std::atoi(d.mezok["CBHonap"].c_str());
    const int ho = e.CBHonap;
    // refused before the month's results are checked or sorted
    if (HonapNullaTiltas(ho)) return;
    // Declining the check leaves `ok` true and the work goes on. After a failed check the operator
    // decides, and a second no ends the command.
    bool ok = true;
    if (ui().ask("Előtte lefuttassunk egy hibaellenőrzést?")) ok = mutat("THibaEllForm").ok;
    if (!ok) ok = ui().ask("Hibát találtam. Ennek ellenére folytassuk?");
    if (!ok) return;
    // Applies to quarter-end months only: for month 6, months 4 and 5 are recalculated. The order
    // of the conditions matters, since the search reads two files and overwrites JVrek and DRrek,
    // and the question makes sense only when it found someone.
    if (ho % 3 == 0 && ho >= 3 && ho <= 12 && atalanyadozoKereses() &&
        ui().ask("Van átalányadózó EV az adatbázisban. Ezért célszerű lenne újraszámolni a "
                 "negyedéves adatokat. Újraszámolhatom?"))
        for (int h : {ho - 2, ho - 1})
            mutat("THaviTenyUtalasForm.TablaFeltoltes",
                  {{"honap", szam(h)}, {"alapra", "0"}, {"munkaszam", ""}, {"iranyitoszam", ""}});
    // The sorting comes after the recalculation and before the list that uses the month.
    BJRendezes(ho, BJsorrend::Nevsor);
    RutinFuttatas<szerzodes::MHVU>(e);
}

void KIVAtblzatkedvezmnyekkel1Click() {
    // The first four characters of the raw date are the year; four-digit years compare correctly
    // as text.
    const std::string kezd = CONFIGrek.kivakezd.raw().substr(0, 4);
    const std::string vege = CONFIGrek.kivavege.raw().substr(0, 4);
    auto ures = [](const std::string& ev) {
        return ev.find_first_not_of(' ') == std::string::npos;
    };
    // A blank start or end leaves that side open. With 2026 open, a start of 2022 and a blank end
    // pass, while an end of 2025 fails.
    if (CONFIGrek.adomod == 1 && (ures(kezd) || kezd <= EvSzam) && (ures(vege) || vege >= EvSzam))
        mutat("TKIVAform");
    else
        ui().message("A táblázat KIVÁ-s cégeknél jeleníthető meg.");
}

// The chooser over the found sole trader's relationships; true when a valid
// one was chosen (left in JVrek).
bool atalanyadozoValasztas() {
    if (!atalanyadozoKereses()) {
        ui().message("Nem találtam érvényes átalányadózó EV jogviszonyt!");
        return false;
    }
    // The search left the employee number in JVrek, and it serves as the chooser's filter. The
    // choice then replaces JVrek, and the employee may have relationships of other kinds, hence
    // the second test.
    return jogviszonyValasztas(JVrek.ssz) && valasztottAtalanyadozo();
}

void talnyadzEVteljestblaXLSXbe1Click() {
    if (!ui().ask("Figyelem! Ehhez a listához szükséges aktivált Microsoft Excel a "
                  "számítógépen. Folytathatjuk?"))
        return;
    if (!atalanyadozoKereses()) {
        ui().message("Nem találtam érvényes átalányadózó EV jogviszonyt!");
        return;
    }
    const std::string cel = szintUtvonal(Szint::C, "AEV_eves_tabla.xlsx");
    const std::string meglevo = findPath(cel);
    // An earlier export is deleted before the chooser opens, so a workbook that can't be removed
    // stops the command before anything is chosen.
    if (fileExists(meglevo) && std::remove(meglevo.c_str()) != 0) {
        ui().message("Nem tudtam törölni a korábbi fájlt, így nem tudok exportálni.");
        return;
    }
    if (jogviszonyValasztas(JVrek.ssz) && valasztottAtalanyadozo())
        if (!RutinFuttatas<szerzodes::AEVexportXLSX>({.fajlnev = cel, .generaljontablat = true}))
            ui().message(NEM_ELERHETO);
}

}  // namespace

void jogviszonyParancsok(Tabla& t) {
    t["Kilpigazolsoknyomtatsa1Click"] = Kilpigazolsoknyomtatsa1Click;
    t["Munkltatiigazolsiskolnak1Click"] = Munkltatiigazolsiskolnak1Click;
    t["Jvedelemigazolsegbiztelltoshoz1Click"] = Jvedelemigazolsegbiztelltoshoz1Click;
    t["Mithovautaljak1Click"] = Mithovautaljak1Click;
    t["KIVAtblzatkedvezmnyekkel1Click"] = KIVAtblzatkedvezmnyekkel1Click;
    // Cancelling the chooser or picking another kind of relationship ends the command without a
    // message; only a failed search gives one.
    t["talnyadzEVvestbla1Click"] = [] {
        if (atalanyadozoValasztas()) mutat("TNyomtatasok.AEVtablaNyomt");
    };
    t["talnyadzEVteljestblaXLSXbe1Click"] = talnyadzEVteljestblaXLSXbe1Click;
}

}  // namespace lbx::parancs
