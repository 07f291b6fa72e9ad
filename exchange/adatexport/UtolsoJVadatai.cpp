// The last data of the relationships alive in the open year (kind 2 of the
// data export; see AdatExportXLSX.h): one row per relationship, employee-file
// order and within an employee relationship-file order, with the work data
// stored last, its base wage and the declared family allowance.
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "exchange/adatexport/AdatExportXLSX.h"
#include "exchange/frame/XLSkeret.h"
#include "exchange/torzsadat/TorzsadatCellak.h"
#include "platform/Paths.h"
#include "platform/Workbook.h"

namespace lbx::adatexport {

namespace {

// Joins five record sets into one row per relationship. UtolsoJVbeolvasas reads them, and
// UtolsoJVadataiLap builds lookup tables from them before it walks the employees and calls
// UtolsoJVsor. The tables differ on duplicates: for work data the last record wins, for base wages
// and family sums the first. Most of them point into the data read, which must outlive the filling
// of the sheet.
constexpr int JV_UTOLSO_OSZLOP = 19;  // T

// A value that is neither of the two given ones counts as not stated, so each caller has to pass
// the codes of its own field.
const char* jvIgenNem(long long ertek, long long igen, long long nem) {
    return ertek == igen ? "IGEN" : ertek == nem ? "NEM" : "Nincs megadva";
}

// Packs the two numbers into one key, a in the upper and b in the lower 32 bits: 1 and 2 give
// 4294967298. Going through the unsigned 32-bit type keeps a negative b from spreading its sign
// over the upper half.
std::uint64_t jvKulcs(Integer a, Integer b) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) |
           static_cast<std::uint32_t>(b);
}

}  // namespace

UtolsoJVadatok UtolsoJVbeolvasas() {
    UtolsoJVadatok a;
    a.bertabla =
        protokollRekordok<JRtype>(pathJoin({adatEvKonyvtar(EvSzam), "BERTABLA.DTA"}), IOHiba);
    a.dolgozok = protokollRekordok<DRtype>(DOLGADATfile.path(), IOHiba);
    a.jogviszonyok = protokollRekordok<JVtype>(JOGVISZfile.path(), IOHiba);
    a.munkaadatok = protokollRekordok<JVMtype>(JOGVMUNKfile.path(), IOHiba);
    a.csaladok = protokollRekordok<SZABtype>(CSALSZABfile.path(), IOHiba);
    return a;
}

bool UtolsoJVkell(const JVtype& jv) {
    const std::string kilep = jv.kilep.get();
    // Dates are compared as text, which works because they run year, month, day with leading
    // zeros. An end on 1 January of the open year is kept, one on 31 December before it is
    // dropped, and an empty end date means still running.
    return kilep == URES_DATUM || kilep >= EvSzam + ".01.01";
}

bool AlapberJogcim(const JRtype& jr) {
    const std::string kod = jr.kod.get();
    // rfind with position 0 matches only at the start, so these are prefix tests: longer codes
    // beginning with the four digits count too.
    return jr.egyseg == 0 &&
           (kod.rfind("1101", 0) == 0 || kod.rfind("1201", 0) == 0 || kod.rfind("1202", 0) == 0);
}

void UtolsoJVfejlec(Workbook& wb) {
    fejlecSor(wb,
              {"Dolgozó ssz.",
               "Jogviszony ssz.",
               "Adóazonosító",
               "Kezdete",
               "Vége",
               "Jogviszonykód",
               "EFO kód",
               "FEOR",
               "Szakképzettséget igényel",
               "Heti munkaidő",
               "Havi keret",
               "Munkarend",
               "Alapbér",
               "Bérelszámolás módja",
               "Költséghely",
               "Személyi kedvezmény",
               "Első házas kedv. kezdete",
               "Első házas kedv. vége",
               "Családi kedv. nyilatkozott összege",
               "Folytonos TB bizt. kezdete"},
              {12, 15, 15, 12, 12, 20, 12, 10, 24, 14, 14, 12, 15, 20, 15, 20, 25, 25, 32, 25});
}

void UtolsoJVsor(Workbook& wb, int sor, const DRtype& dr, const JVtype& jv, const JVMtype& jvm,
                 double alapber, double csaladiOsszeg) {
    static constexpr const char* BERMOD[4] = {"H", "O", "T", "K"};
    wb.setNumber(sor, 0, jv.ssz);
    wb.setNumber(sor, 1, jv.jvssz);
    aposztrofCella(wb, sor, 2, dr.adoazon.get(), 11);
    wb.setText(sor, 3, jv.belep.get());
    datumCella(wb, sor, 4, jv.kilep);
    // The limit of 26 includes the apostrophe, which leaves 25 characters of the code.
    aposztrofCella(wb, sor, 5, jv.fkod.get(), 26);
    wb.setText(sor, 7, jvm.FEOR.get());
    // Here 2 means yes and 1 no, so 0 shows as not stated; for SzemKedvTip below 1 is yes and 0 is
    // no.
    wb.setText(sor, 8, jvIgenNem(jvm.vegzIgeny, 2, 1));
    wb.setNumber(sor, 9, jvm.Hora);
    wb.setNumber(sor, 12, alapber);
    // The bounds test protects the four-entry table; with another value the cell stays empty.
    if (jvm.bermod >= 0 && jvm.bermod < 4) wb.setText(sor, 13, BERMOD[jvm.bermod]);
    wb.setText(sor, 14, jvm.ktsghely.get());
    wb.setText(sor, 15, jvIgenNem(jv.SzemKedvTip, 1, 0));
    if (jv.EHfajta == 1 || jv.EHfajta == 2) {
        wb.setText(sor, 16, jv.EHkezd.get());
        wb.setText(sor, 17, jv.EHvege.get());
    }
    wb.setNumber(sor, 18, csaladiOsszeg);
}

void UtolsoJVzaras(Workbook& wb, int utolsoSor) {
    wb.setHorizontalAlignment(0, 0, utolsoSor, JV_UTOLSO_OSZLOP, Workbook::HAlign::Left);
}

void UtolsoJVadataiLap(Workbook& wb, const UtolsoJVadatok& a) {
    UtolsoJVfejlec(wb);
    std::unordered_map<Integer, std::vector<const JVtype*>> jogviszonyok;
    for (const JVtype& jv : a.jogviszonyok)
        if (UtolsoJVkell(jv)) jogviszonyok[jv.ssz].push_back(&jv);
    std::unordered_map<std::uint64_t, const JVMtype*> utolsoMunkaadat;
    // Plain assignment lets a later record replace an earlier one with the same key, which is how
    // the work data stored last is chosen.
    for (const JVMtype& m : a.munkaadatok) utolsoMunkaadat[jvKulcs(m.ssz, m.jvssz)] = &m;
    std::map<std::tuple<Integer, Integer, Integer>, double> alapberek;
    // try_emplace keeps the first matching wage item of a work record and ignores later ones.
    for (const JRtype& jr : a.bertabla)
        if (AlapberJogcim(jr)) alapberek.try_emplace({jr.ssz, jr.jvssz, jr.JVMssz}, jr.erteke);
    std::unordered_map<Integer, double> csaladiOsszegek;
    for (const SZABtype& sz : a.csaladok) {
        double s = 0;
        for (const Double m : sz.mert) s += m;
        // Only the employee's first family record counts; the sums of further ones are dropped,
        // not added.
        csaladiOsszegek.try_emplace(sz.ssz, s);
    }
    // Stands in for the work data of a relationship that has none, so that it still gets its row.
    JVMtype ures;
    JVMnullazas(ures);
    int sor = 1;
    for (std::size_t i = 0; i < a.dolgozok.size(); ++i) {
        csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(a.dolgozok.size()));
        const DRtype& dr = a.dolgozok[i];
        const auto jv = jogviszonyok.find(dr.ssz);
        if (jv == jogviszonyok.end()) continue;
        const auto csalad = csaladiOsszegek.find(dr.ssz);
        const double csaladi = csalad == csaladiOsszegek.end() ? 0 : csalad->second;
        for (const JVtype* j : jv->second) {
            const auto m = utolsoMunkaadat.find(jvKulcs(j->ssz, j->jvssz));
            const JVMtype& jvm = m == utolsoMunkaadat.end() ? ures : *m->second;
            // The key comes from the work record, not the relationship, as its third number
            // decides which wage belongs to the data shown. Without a match the wage is 0.
            const auto ber = alapberek.find({jvm.ssz, jvm.jvssz, jvm.JVMssz});
            UtolsoJVsor(wb, sor++, dr, *j, jvm, ber == alapberek.end() ? 0 : ber->second, csaladi);
        }
    }
    // sor is one past the last row written; with no rows this gives 0, the header alone.
    UtolsoJVzaras(wb, sor - 1);
}

void UtolsoJVadataiXLSX(const std::string& utvonal, const std::string& fajlnev, bool& kesz,
                        bool& mentve) {
    adatMunkafuzet(utvonal, fajlnev, kesz, mentve,
                   [](Workbook& wb) { UtolsoJVadataiLap(wb, UtolsoJVbeolvasas()); });
}

}  // namespace lbx::adatexport
