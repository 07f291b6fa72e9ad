// The Export button of the return export form and its dispatch table.
#include "returns/abeve/ABEVeExport.h"

#include "core/files/Globalis.h"
#include "core/files/KimenoFajl.h"
#include "core/files/Masolas.h"
#include "core/gates/Kapuk.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Ui.h"
#include "returns/abeve/ABEVeAllapot.h"
#include "returns/abeve/T1011U.h"
#include "returns/abeve/T1041.h"
#include "returns/abeve/T1042E.h"
#include "returns/anyk/ABEVeVezerlok.h"
#include "returns/anyk/ImportFajl.h"
#include "returns/m2508/Export2508.h"
#include "returns/m30/ExportM30.h"
#include "returns/m30/M30Nyomtatas.h"
#include "returns/r2558/Export2558.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/szerzodes/HibaEllForm.h"
#include "shell/registry/szerzodes/T1011form.h"

namespace lbx::abeve {

// Turns a press of the Export button into one builder run. ExportGombClick gets an ExportMuvelet
// from ExportDiszpecser, which decides from its arguments alone, and then passes gates that can
// each end the run: the ticked lines, the export folder and the data check. Only after them does
// it call the matching member of the ExportEpitok it was given, so the caller decides which
// builders are behind the dispatch. The builders work on the control values in a.v by reference.
ExportMuvelet ExportDiszpecser(const std::string& nyomtatvany, const std::string& evSzam,
                               int cbhonap, const std::string& maiDatum, bool fejleszto) {
    // The two year digits are dropped, so "25T1041" is matched as "T1041"; the year itself is
    // judged by evSzam. A name of two characters or fewer leaves an empty kind and ends as Nincs.
    const std::string fajta = nyomtatvany.size() > 2 ? nyomtatvany.substr(2) : std::string();
    if (nyKezdodik(fajta, "T1011U")) return ExportMuvelet::T1011U;
    if (nyKezdodik(fajta, "T1041")) return ExportMuvelet::T1041;
    if (nyKezdodik(fajta, "T1042")) return ExportMuvelet::T1042E;
    if (nyKezdodik(fajta, "08"))
        return evSzam == EV_2508 ? ExportMuvelet::Havi2508 : ExportMuvelet::NemEzAzEv;
    if (nyKezdodik(fajta, "58")) {
        if (evSzam != EV_2558) return ExportMuvelet::NemEzAzEv;
        // Choices 13 (whole year) and 14-17 (quarters) go to the quarterly builder; 12 and below,
        // 0 included, go to the monthly one.
        return cbhonap > 12 ? ExportMuvelet::Negyedeves2558 : ExportMuvelet::Havi2558;
    }
    if (nyKezdodik(fajta, "M30")) {
        if (evSzam != EV_M30) return ExportMuvelet::NemEzAzEv;
        // Dates in yyyy.mm.dd order correctly as text: with evSzam "2025" the day "2025.12.31" is
        // still refused and "2026.01.01" is the first accepted. The refusal is Nincs, which
        // ExportGombClick ends without a message.
        if (!(maiDatum > evSzam + ".12.31" || fejleszto)) return ExportMuvelet::Nincs;
        return nyKezdodik(fajta, "M30 (nyomtatás)") ? ExportMuvelet::M30Nyomtatas
                                                    : ExportMuvelet::M30Export;
    }
    return ExportMuvelet::Nincs;
}

int kezdoSzamlalo(ExportMuvelet m) {
    return m == ExportMuvelet::Havi2558 || m == ExportMuvelet::Negyedeves2558 ? 1 : 0;
}

std::string nemEzAzEvUzenet(const std::string& nyomtatvany) {
    return nyomtatvany + ": ehhez az évhez nem készíthető export.";
}

// Every member is filled here, so NEM_ELERHETO can appear only with a table that a caller put
// together with a gap.
ExportEpitok ExportEpitokAlap() {
    ExportEpitok e;
    e.UjExport2508 = [](ABEVeVezerlok& v) { lbx::UjExport2508(v); };
    e.Export2558 = [](ABEVeVezerlok& v) { lbx::Export2558(v); };
    e.ExportNegyedeves2558 = [](ABEVeVezerlok& v) { lbx::ExportNegyedeves2558(v); };
    e.ExportM30 = [](ABEVeVezerlok& v) { lbx::ExportM30(v); };
    e.M30nyomt = [](ABEVeVezerlok& v) { lbx::M30nyomt(v); };
    e.Lap21T1011U = [](ABEVeVezerlok& v, int k, const std::string& kezd, const std::string& vege,
                       const std::string& kelt, const std::string& helyseg) {
        Lap21T1011U(v, k, kezd, vege, kelt, helyseg);
    };
    e.Lap25T1041 = [](ABEVeVezerlok& v) { Lap25T1041(v); };
    e.Lap25T1042E = [](ABEVeVezerlok& v) { Lap25T1042E(v); };
    return e;
}

namespace {
// A run that failed: the operator is told how many of its files were placed
// (none, when a file could not be written), which file failed and why.
template <class Fn>
void kimenoFutasban(Fn&& fn) {
    // Only KimenoFutasHiba is turned into a message; any other exception passes on to the caller
    // of ExportGombClick.
    try {
        fn();
    } catch (const KimenoFutasHiba& h) {
        ui().message(kimenoFutasUzenet(h));
    }
}

// The returns made of the ticked lines of the list: with none ticked they
// are refused before anything is asked.
bool kijeloltekbol(ExportMuvelet m) {
    switch (m) {
        case ExportMuvelet::T1011U:
        case ExportMuvelet::T1041:
        case ExportMuvelet::T1042E:
        case ExportMuvelet::Havi2508:
        case ExportMuvelet::M30Export:
            return true;
        // The 58 forms and the M30 printing run without a ticked line, and the two results that
        // start no builder need none.
        default:
            return false;
    }
}
}  // namespace

void ExportGombClick(ABEVeAllapot& a, const ExportEpitok& epitok) {
    ABEVeVezerlok& v = a.v;
    const ExportMuvelet m =
        ExportDiszpecser(v.nyomtatvany, EvSzam, v.CBhonap, MaiDatum, FejlesztoiKornyezet());
    if (kijeloltekbol(m) && !vanKijelolt(v)) {
        ui().message(NINCS_KIJELOLT_EXPORT);
        return;
    }
    // The normalised folder is written back into v before the check, so the check and the builders
    // work with the same text, ending in "/".
    v.Eutvonal = ExportMappa(Levag(utf8Substr(v.Eutvonal, 0, 255)));
    if (!KonyvtarEllenorzes(v.Eutvonal, false)) return;

    const std::string& ny = v.nyomtatvany;
    bool ok = true;
    // The check is not offered for T1011 and M30 forms or for choices above 12. When it is not
    // offered or is declined, ok stays true and the export goes on.
    if (ny.find("T1011") == std::string::npos && ny.find("M30") == std::string::npos &&
        v.CBhonap <= 12 && ui().ask("Előtte lefuttassunk egy hibaellenőrzést?")) {
        const SzerzodesValasz<szerzodes::HibaEllForm> h =
            UrlapMegnyitas<szerzodes::HibaEllForm>({.CBhonap = v.CBhonap});
        ok = h.ki.ok;
    }
    // Reached with false only when the check ran and reported a problem; a yes here sets ok back
    // to true and lets the export continue.
    if (!ok) ok = ui().ask("Hibát találtam. Ennek ellenére folytassuk?");
    if (!ok) return;

    auto futtat = [&](const ExportEpitok::Epito& e) {
        if (!e) {
            ui().message(NEM_ELERHETO);
            return;
        }
        // The counter lives in v, which outlasts the click, so it is set again before each run;
        // otherwise a second export would go on from the number the first one left.
        v.szamlalo = kezdoSzamlalo(m);
        kimenoFutasban([&] { e(v); });
    };
    switch (m) {
        case ExportMuvelet::Nincs:
            return;
        case ExportMuvelet::NemEzAzEv:
            ui().message(nemEzAzEvUzenet(ny));
            return;
        case ExportMuvelet::T1011U: {
            // The builder is tested before the form opens, so nobody fills in the notice data for
            // a run that cannot start.
            if (!epitok.Lap21T1011U) {
                ui().message(NEM_ELERHETO);
                return;
            }
            const SzerzodesValasz<szerzodes::T1011form> t = UrlapMegnyitas<szerzodes::T1011form>();
            if (!t.ok) return;
            v.szamlalo = 0;
            kimenoFutasban([&] {
                epitok.Lap21T1011U(v, t.ki.CBjellege, t.ki.Ekezd, t.ki.EVege, t.ki.EKelt,
                                   t.ki.EHelyseg);
            });
            return;
        }
        case ExportMuvelet::T1041:
            return futtat(epitok.Lap25T1041);
        case ExportMuvelet::T1042E:
            return futtat(epitok.Lap25T1042E);
        case ExportMuvelet::Havi2508:
            return futtat(epitok.UjExport2508);
        case ExportMuvelet::Havi2558:
            return futtat(epitok.Export2558);
        case ExportMuvelet::Negyedeves2558:
            return futtat(epitok.ExportNegyedeves2558);
        case ExportMuvelet::M30Export:
            return futtat(epitok.ExportM30);
        case ExportMuvelet::M30Nyomtatas:
            if (!epitok.M30nyomt) {
                ui().message(NEM_ELERHETO);
                return;
            }
            // This branch does not go through futtat: szamlalo keeps its value, and the reminder
            // is shown once the builder has returned.
            epitok.M30nyomt(v);
            ui().message(M30_NYOMTATAS_UZENET);
            return;
    }
}

}  // namespace lbx::abeve
