// The dispatch of the check form and its routines on the leave-and-family
// file and the relationships.
#include "maintenance/repair/Vegyes.h"

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/gates/Kapuk.h"
#include "core/records/Dolgozo.h"
#include "core/text/Szovegek.h"
#include "maintenance/repair/JavitoSegedek.h"
#include "platform/CsikFutas.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx::vegyes {

using namespace javito;

// Captions exist for 1 to 4 only; the numbers 5, 6, 7, 10, 11 and 12, which rutinFuttatas also
// runs, give nullopt here.
std::optional<std::string> FormActivateFelirat(int mit) {
    switch (mit) {
        case 1:
            return "Távolléti díj alapra állítás";
        case 2:
            return "Törölt dolgozók ellenőrzése";
        case 3:
            return "Tartási kötelezettségek";
        case 4:
            return "Hozott szabadság adatok alapra állítása";
        default:
            return std::nullopt;
    }
}

namespace {

// Maps the number to its routine and decides whether the form closes afterwards. A number without
// a case, such as 8 or 9, runs nothing and leaves the form open.
Utana rutinFuttatas(int mit) {
    switch (mit) {
        case 1:
            // A second question, after the one in RendbenGombClick. A no skips the routine, yet
            // the form still closes.
            if (ui().ask(
                    "Ez a parancs mindenkinél 100-ra állítja a távolléti díj százalékát. Mehet?"))
                TavolletiAlapra();
            return Utana::Bezar;
        case 2:
            HatteradatokTorlese();
            return Utana::Bezar;
        case 3:
            TartKotEll();
            return Utana::Bezar;
        case 4:
            SZABalapra();
            return Utana::Bezar;
        case 5:
            CsalTamEll();
            return Utana::Bezar;
        case 6:
            ToroltJVMrekHelyreall();
            return Utana::Marad;
        case 7:
            ErdekkepviseletJavitas();
            return Utana::Marad;
        case 10:
            SZABujraToltes2017rol();
            return Utana::Marad;
        case 11:
            FeleslegesJVesJVMtorles();
            return Utana::Bezar;
        case 12:
            CsalSzabFileTisztitas();
            return Utana::Bezar;
        default:
            return Utana::Marad;
    }
}

}  // namespace

Utana RendbenGombClick(int mit) {
    if (!ui().ask("Biztosan indíthatom?")) return Utana::Marad;
    // Created after the question, so a refusal shows no progress, and alive until the routine has
    // returned. The range is 400 for mit 2 and 100 for the rest.
    CsikFutas csik("Feldolgozás", mit == 2 ? 400 : 100);
    return rutinFuttatas(mit);
}

void TavolletiAlapra() {
    ui().progressStep(0);
    if (!biztonsagiMasolatok({"JOGVISZ.DTA"})) return;
    zaroltModositas<JVtype>(evFajl("JOGVISZ.DTA"), [](std::vector<JVtype>& jv) {
        for (std::size_t i = 0; i < jv.size(); ++i) {
            jv[i].tavdij = 100.0;
            // i + 1 makes the last record report the full count: with 3 records the calls are 1/3,
            // 2/3 and 3/3. An empty file makes no call.
            haladas(i + 1, jv.size());
        }
        return true;
    });
    ui().progressStep(0);
    ui().message("A távolléti díj százalékértékét alpra állítottam.");
}

// Zeroes three leave fields in every record of the year's file; the records themselves and their
// other fields stay.
void SZABalapra() {
    ui().progressStep(0);
    if (!biztonsagiMasolatok({"CSALSZAB.DTA"})) return;
    zaroltModositas<SZABtype>(evFajl("CSALSZAB.DTA"), [](std::vector<SZABtype>& szab) {
        for (std::size_t i = 0; i < szab.size(); ++i) {
            szab[i].nyito = 0;
            szab[i].kivettszab = 0;
            szab[i].kivettOra = 0;
            haladas(i + 1, szab.size());
        }
        return true;
    });
    ui().message("Végeztem.");
    ui().progressStep(0);
}

void SZABujraToltes2017rol() {
    ui().progressStep(0);
    // The source is the year before the current one, whatever the name says: in 2024 it reads the
    // folder of "2023".
    const std::string elozo = std::to_string(evSzamErtek() - 1);
    const std::vector<SZABtype> regi =
        beolvasHaVan<SZABtype>(pathJoin({adatEvKonyvtar(elozo), "CSALSZAB.DTA"}));
    // Must come before the replacement: a missing or empty source would otherwise wipe the current
    // year's file.
    if (regi.empty()) {
        ui().message("Az előző év (" + elozo +
                     ") szabadság és családi adat fájlja hiányzik vagy üres, ezért nem "
                     "változtattam semmit.");
        return;
    }
    if (!biztonsagiMasolatok({"CSALSZAB.DTA"})) return;
    // The whole content is replaced, not merged, so current-year records without a counterpart
    // last year survive only in the safety copy.
    csere(evFajl("CSALSZAB.DTA"), regi);
    ui().message("Végeztem.");
    ui().progressStep(0);
}

// Keeps the first record of each ssz. With ssz 5, 0, 5, 7 the file keeps 5 and 7, the second 5
// goes to the CSALSZABhibasak.DTA file, the 0 is dropped, and the ratio is 2 of 4, 50 %.
void CsalSzabFileTisztitas() {
    const std::string fajl = evFajl("CSALSZAB.DTA");
    if (!melleMasolat(fajl, datumIdoBelyeg())) return;
    std::size_t regiDb = 0, ujDb = 0;
    zaroltModositas<SZABtype>(fajl, [&](std::vector<SZABtype>& szab) {
        std::vector<SZABtype> marad, hibas;
        for (std::size_t i = 0; i < szab.size(); ++i) {
            const SZABtype& r = szab[i];
            // Stands before the skip below so that dropped records advance the progress too.
            haladas(i + 1, szab.size());
            // Records without a positive number go neither to the kept ones nor to the archive;
            // only the copy taken above still has them.
            if (r.ssz <= 0) continue;
            const bool volt = vanIlyen(marad, [&](const SZABtype& m) { return m.ssz == r.ssz; });
            (volt ? hibas : marad).push_back(r);
        }
        // The duplicates are archived before the shortened list is handed back, so an interruption
        // between the two leaves them in both files rather than in neither.
        hozzafuz(evFajl("CSALSZABhibasak.DTA"), hibas);
        // Counted before the move below replaces the content of szab; dropped records are
        // included.
        regiDb = szab.size();
        ujDb = marad.size();
        szab = std::move(marad);
        return true;
    });
    // An empty file stays as it was: nothing to compact, 100 %.
    const double arany =
        regiDb == 0 ? 100.0 : Kerekit(3, 100.0 * static_cast<double>(ujDb) / regiDb);
    if (FejlesztoiKornyezet())
        ui().message("Az adatfájl karbantartása során " + std::to_string(regiDb) + " rekordból " +
                     std::to_string(ujDb) + " rekord aktív (" + TizedesSzoveg(arany) +
                     "%-os tömörítési arány).");
    else
        ui().message("A karbantartás megtörtént (" + TizedesSzoveg(arany) +
                     "%-os tömörítési arány).");
}

}  // namespace lbx::vegyes
