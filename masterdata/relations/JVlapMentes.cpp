// The legal-relationship sheet's checks before a save and the save itself.
#include <string>

#include "core/files/Globalis.h"
#include "core/log/HasznalatiNaplo.h"
#include "core/records/Dolgozo.h"
#include "core/records/Munkaadat.h"
#include "core/text/Bevitel.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "masterdata/relations/JVlap.h"
#include "platform/Ui.h"
#include "shell/startup/Programadatok.h"

namespace lbx {
namespace {

// Gives -1 when the two characters hold no whole number, so an empty or unreadable code shows up
// as a mismatch against a pension status of 0.
long long kodElsoKetJegy(const std::string& kod) {
    std::string s;
    for (char c : kod.substr(0, 2))
        if (c != '-') s += c;
    long long n = 0;
    if (!EgeszSzam(SzamBeolvas(s), n)) return -1;
    return n;
}

// A text SzamErtek throws on becomes 0, which lets the caller treat an unreadable percentage like
// a missing one.
double szam(const std::string& s) {
    try {
        return SzamErtek(s);
    } catch (...) {
        return 0;
    }
}

// The stored-data check of a period; false after its message.
bool idoszakRendben(const std::string& kezd, const std::string& vege, const char* eleje) {
    // JVidoszakEllenorzes reports through these variables what it found outside the period; they
    // are used only when it returns false. The relationship is identified by DRrek, JVrek and
    // JVMrek, so those must still hold the opened records.
    bool szamfejtes = false, munkaido = false;
    int honap = 0;
    if (JVidoszakEllenorzes(kezd, vege, DRrek.ssz, JVrek.jvssz, JVMrek.JVMssz, szamfejtes, munkaido,
                            honap))
        return true;
    std::string r;
    if (munkaido) r = "tárolt munkaidő";
    // Overwrites the text set above, since the payroll wording already names the working time as
    // well.
    if (szamfejtes) r = "bérszámfejtés és tárolt munkaidő";
    if (honap > 0) r += " " + std::to_string(honap) + ". hónapban)";
    ui().message(std::string(eleje) + r + ")! \rA javítás módja: állítsa a belépés dátumot " +
                 EvSzam + ".01.01-re, a kilépést " + EvSzam + ".12.31-re. " +
                 "Ezután már látni fogja a korábban téves időszakra rögzített adatokat. Törölje "
                 "ezeket a munkaidő adattal együtt, majd írja vissza a helyes belépés/kilépés "
                 "dátumot. NE FELEJTSE EL A JOGVISZONY KIEGÉSZÍTŐ ADATOT IS A JAVÍTÁS IDEJÉRE "
                 "UGYANEERE A TELJES ÉVET FELÖLELŐ IDŐINTERVALLUMRA ÁTÁLLÍTANI, MAJD A JAVÍTÁS "
                 "VÉGÉVEL OTT IS MEGADNI A HELYES DÁTUMOKAT!");
    return false;
}

using JVB = JVlapAdatok;

constexpr BevitelSzabaly<JVB> jvDatum(const char* nev, std::string JVB::*mezo) {
    return bevittDatum<JVB>(nev, mezo);
}

// Each row ties the name shown in a message to the member it checks. The text limits come from the
// fields of JVtype, so changing a field's size there moves its limit here too. A new text or date
// control is checked only after it gets a row in this table.
const BevitelSzabaly<JVB> JV_SZABALYOK[] = {
    jvDatum("Belépés", &JVB::belep),
    jvDatum("Kilépés", &JVB::kilep),
    bevittSzoveg<JVB>("Megszűnés mód", &JVB::mszmod, mezoKapacitas(&JVtype::mszmod)),
    jvDatum("Érvényesség kezdete", &JVB::jvKezd),
    jvDatum("Érvényesség vége", &JVB::jvVege),
    bevittSzoveg<JVB>("Máshol fizet járulékot: adószám", &JVB::jarFizASZ,
                      mezoKapacitas(&JVtype::JarFizASZ)),
    bevittSzoveg<JVB>("Máshol fizet járulékot: név", &JVB::jarFizNev,
                      mezoKapacitas(&JVtype::JarFizNev)),
    jvDatum("25 év alatti kedvezmény kezdete", &JVB::szja25kezd),
    jvDatum("25 év alatti kedvezmény vége", &JVB::szja25vege),
    jvDatum("30 év alatti anyák kedvezményének kezdete", &JVB::szja30kezd),
    jvDatum("30 év alatti anyák kedvezményének vége", &JVB::szja30vege),
    bevittSzoveg<JVB>("Első házas társ neve", &JVB::ehTarsNev, mezoKapacitas(&JVtype::EHtarsNev)),
    bevittSzoveg<JVB>("Első házas társ adóazonosítója", &JVB::ehTarsAzon,
                      mezoKapacitas(&JVtype::EHtarsazon)),
    jvDatum("Első házas kedvezmény kezdete", &JVB::ehKezd),
    jvDatum("Első házas kedvezmény vége", &JVB::ehVege),
};

}  // namespace

JVlapBevittMezo JVlapBevitelEllenorzes(const JVlapAdatok& a,
                                       const std::vector<JVlapBevittMezo>& kihagyva) {
    const BevitelHiba<JVB> h = bevitelHiba(a, JV_SZABALYOK, kihagyva);
    // A null member means the table found nothing to refuse. Otherwise the member pointer itself
    // is returned, which tells the sheet which control to focus.
    if (h.mezo) {
        ui().message(h.uzenet);
        return h.mezo;
    }
    // Reached only when the single values passed, so the texts can be compared as yyyy.mm.dd: an
    // exit of 2025.02.28 against an entry of 2025.03.01 is refused, the same day for both is
    // accepted. A relationship still open has no exit date and is skipped.
    if (!uresDatumSzoveg(a.belep) && !uresDatumSzoveg(a.kilep) && a.kilep < a.belep) {
        ui().message("Kilépés: a kilépés dátuma (" + a.kilep + ") korábbi a belépésénél (" +
                     a.belep + ")!");
        return &JVB::kilep;
    }
    return nullptr;
}

// Mixes two sorts of rule: those that return a control stop the save, the others only show their
// message and go on. One call can therefore show several warnings and still end in a refusal. The
// order decides which control is named when more than one rule blocks.
JVlapMezo AdatokRendben(const JVlapAdatok& a) {
    if (a.jelleg < 0) {
        ui().message("A foglalkoztatás jellegét mindenképpen ki kell választania!");
        return JVlapMezo::CBjelleg;
    }
    if (a.ekhos < 0) {
        ui().message("A foglalkoztatás módját mindenképpen ki kell választania!");
        return JVlapMezo::CBEKHOs;
    }
    // Catches zero, blank and unreadable text alike, as szam turns what it cannot read into 0.
    // Other percentages pass here.
    if (szam(a.tavdij) == 0) {
        ui().message("A távolléti díj százalékát meg kell adni");
        return JVlapMezo::Etavdij;
    }
    const int ny = DRrek.ny_fajta;
    const int j = a.jelleg;
    // Pension status 1 goes without a warning only with kinds 4, 5, 6 and 52. The operator is told
    // but may save.
    if (ny == 1 && j != 4 && j != 5 && j != 6 && j != 52)
        ui().message(
            "Nyugdíjas a magánszemély, de nem ilyen jogviszony van beállítva! Biztosan jó lesz "
            "így?");
    // Compared as numbers, so "0 " and "00" both agree with status 0.
    if (kodElsoKetJegy(a.fkod) != ny)
        ui().message(
            "A dolgozó alapadatainak nem felel meg a jogviszonykód nyugdíjas státusza (első két "
            "karakter)! Biztosan jó lesz így?");
    // The opposite direction: kinds 5, 6 and 52 expect status 1, 2, 7 or 8. Kind 4 is not in this
    // list, so it raises no warning here whatever the status.
    if (ny != 1 && ny != 2 && ny != 7 && ny != 8 && (j == 5 || j == 6 || j == 52))
        ui().message(
            "Nem nyugdíjas a magánszemély, de nyugdíjas jogviszony van beállítva! Biztosan jó "
            "lesz így?");
    if (j == 19 && !(a.belep < "2025.12.31"))
        ui().message("Tanulószerződés csak 2020.08.31-ig választható! Biztos, hogy jó lesz így?");
    if (j == 60 && a.belep < "2020.06.01") {
        ui().message("Hallgató munkaszerződés csak 2020.09.01-től választható!");
        return JVlapMezo::CBjelleg;
    }
    if (a.nincsMinTBJalap == 1) {
        ui().message("A minimum TBJ alap mentesítés mezőben ez az érték nem választható!");
        return JVlapMezo::CBnincsMinTBJalap;
    }
    // The choice is demanded only while its control is enabled; a kind that disables it could
    // otherwise never be saved.
    if (a.jvTipusEngedelyezve && a.jvTipus < 1) {
        ui().message("Állítsa be, hogy a jogviszony határozott vagy határozatlan idejű!");
        return JVlapMezo::CBJVtipus;
    }
    return JVlapMezo::nincs;
}

JVlapMentes jvLapRogzites(std::int64_t pozicio, JVtype megnyitott, const JVlapAdatok& a,
                          const JVtype& uj, JVlapMezo* hibas) {
    const std::string evEleje = EvSzam + ".01.01", evVege = EvSzam + ".12.31";
    // The validity is cut to the open year for the check only; what gets stored comes from uj.
    // With 2025 open, 2024.03.01 to 2026.06.30 is checked as 2025.01.01 to 2025.12.31. An empty
    // end is passed on as empty.
    std::string kezd = a.jvKezd < evEleje ? evEleje : a.jvKezd;
    std::string vege = a.jvVege > evVege && a.jvVege != URES_DATUM ? evVege : a.jvVege;
    // Only a relationship already stored is checked for data falling outside its periods; a new
    // one (-1) goes straight to the other rules. This has to run before JVrek is replaced, because
    // idoszakRendben takes the relationship number from it.
    if (pozicio != -1) {
        if (!idoszakRendben(kezd, vege,
                            "FIGYELEM! Az érvényesség időszak eleje/vége így nem menthető, mivel "
                            "van rögzítve kívül eső időszakra adat ("))
            return JVlapMentes::maradt;
        // The entry and exit dates go in as typed, not cut to the open year like the validity.
        if (!idoszakRendben(a.belep, a.kilep,
                            "FIGYELEM! A belépés/kilépés dátum így nem menthető, mivel van "
                            "rögzítve kívül eső időszakra adat ("))
            return JVlapMentes::maradt;
    }
    const JVlapMezo m = AdatokRendben(a);
    // Set to nincs too when the rules pass. A refusal by the period checks above returns earlier
    // and leaves it untouched, so the caller should give it a starting value.
    if (hibas) *hibas = m;
    if (m != JVlapMezo::nincs) return JVlapMentes::maradt;
    // Kept so that a refused store can put the global record back.
    const JVtype elotte = JVrek;
    JVrek = uj;
    // Advice only; the save goes on.
    if (JVrek.EvesSzoc != 0)
        ui().message(
            "A max éves szoc.hozzájárulási adó beállításához kérjük, olvassa el a kézikönyv "
            "vonatkozó leírását (Jogviszonyok kezelése pontban)!");
    // The switch must come after JVrek has been filled, since that is the record being stored.
    // Only the two outcomes that wrote something break out of it and reach mentve.
    switch (jvTarolas(pozicio, megnyitott, ProgramDatum)) {
        case JVTarolas::Eltunt:
            // Nothing was written, so JVrek returns to its earlier content; the sheet stays open
            // and must not go on with values the file does not hold.
            JVrek = elotte;
            ui().message(JV_ELTUNT_MENTES);
            return JVlapMentes::maradt;
        case JVTarolas::MarLetezik:
            ui().message("Már létezik ez a jogviszonykód a listában és aktív!");
            return JVlapMentes::marVolt;
        // Logged after the store has succeeded, so the usage log names no relationship that was
        // refused. The numbers are read from JVrek as they stand after storing.
        case JVTarolas::Felveve:
            HNiras("Jogviszony felvitele: (" + std::to_string(JVrek.ssz) + "/" +
                   std::to_string(JVrek.jvssz) + ") " + JVrek.fkod.get());
            break;
        case JVTarolas::Modositva:
            HNiras("Jogv. módosítás: (" + std::to_string(JVrek.ssz) + "/" +
                   std::to_string(JVrek.jvssz) + ") " + JVrek.fkod.get());
            break;
    }
    return JVlapMentes::mentve;
}

}  // namespace lbx
