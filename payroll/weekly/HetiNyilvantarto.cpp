// The weekly pay register and the browse list (see HetiNyilvantarto.h).
#include "payroll/weekly/HetiNyilvantarto.h"

#include <cstdint>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/people/Nevek.h"
#include "core/print/Nyconf.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "core/relations/Ervenyesseg.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/sort/Rendezesek.h"
#include "core/text/Szovegek.h"
#include "payroll/weekly/HetiBer.h"
#include "payroll/weekly/HetiFajlok.h"
#include "payroll/weekly/HetiListak.h"
#include "platform/Codepage.h"
#include "platform/CsikFutas.h"
#include "platform/Ui.h"

namespace lbx::heti {

namespace {

// One-character codes set between the blocks of a print line. C20 stands in the text rows; the
// other three go into the rules of `vonalsor`, at the same two positions.
const std::string C20 = "\x14";
const std::string C24 = "\x18";
const std::string C25 = "\x19";
const std::string C28 = "\x1c";

// Every amount column is 10 wide; the block widths 61, 56 and 22 used below depend on it.
std::string A(double x) { return OsszegFormaz(10, 0, x); }

// Cut to n characters (code page 1250) and padded to n, leading blanks kept.
std::string vagTolt(const std::string& s, int n) {
    // The cut is made on the single-byte text, so an accented letter counts as one character and
    // is never split in half.
    std::string b = fromUtf8(s);
    if (b.size() > static_cast<std::size_t>(n)) b.resize(static_cast<std::size_t>(n));
    return JobbraTolt(toUtf8(b), n);
}

// A rule with the same block widths as the rows. `a` and `b` fall exactly where the rows have C20,
// so a changed column width has to be changed here too.
std::string vonalsor(const std::string& a, const std::string& b) {
    return "  " + vonal(61) + a + vonal(56) + b + vonal(22);
}

// Totals since the start of the register, not of the page: with 100000 on page one and 50000 on
// page two, the second foot shows 150000.
struct Osszegek {
    double elszam = 0, levonas = 0, utalva = 0, kp = 0, visszavonva = 0;
};

// Closes a page with the totals so far and a page feed. The caller must then set its line count to
// 0, which makes the next record print a new header.
void lablec(const Osszegek& o) {
    NyomtatFile.writeln(vonalsor(C28, C28));
    // The 12 blanks cover the date column with its two spaces; with four amounts of 10 and four
    // spaces they fill the block of 56.
    NyomtatFile.writeln("  " + JobbraTolt("Összesen:", 61) + C20 + std::string(12, ' ') +
                        A(o.elszam) + " " + A(o.levonas) + " " + A(o.utalva) + " " + A(o.kp) + " " +
                        C20 + " " + A(o.visszavonva));
    NyomtatFile.writeln(vonalsor(C24, C24));
    NyomtatFile.write(NyPica + NyLapdobas);
}

// The last day of the date's month.
std::string honapUtolsoNapja(const std::string& datum) {
    // Works on the form "2025.02.11": the first 8 characters "2025.02." are kept and the month's
    // day count is appended, giving "2025.02.28".
    return resz(datum, 0, 8) + ketJegy(HonapNapjai(szamResz(datum, 0, 4), szamResz(datum, 5, 2)));
}

}  // namespace

std::pair<std::string, std::string> TolIgAlapDatumok() {
    return {resz(MaiDatum, 0, 8) + "01", honapUtolsoNapja(MaiDatum)};
}

// The count 14 is assigned, not measured, so a line added to the header or removed from it has to
// be followed here. Being non-zero, it also stops the loop from printing the header again.
void HBElszamoloFejlec(int oldal, int& sorok, const std::string& tol, const std::string& ig) {
    NyomtFejlec();
    NyomtatFile.writeln(NySzelesBe + "  Heti bér(előleg) elszámolás " + tol + " - " + ig +
                        " időszakban" + NySzelesKi);
    NyomtatFile.writeln();
    NyomtatFile.writeln(NyElite + std::string(110, ' ') + " Nyomtatva: " + MaiDatum +
                        " Oldal: " + BalraTolt(szam(oldal), 2));
    NyomtatFile.writeln(vonalsor(C25, C25));
    NyomtatFile.writeln("                         Dolgozó adatai                        " + C20 +
                        "               Adott havi tételek adatai                " + C20 +
                        "       Visszavonva    ");
    NyomtatFile.writeln("  SSz NySz Név                            FEOR és munkakör     " + C20 +
                        " Kifizetés   Elszámolt    Levonás     Utalva    Pénztár " + C20 +
                        "     Összeg   Dátuma  ");
    NyomtatFile.writeln(vonalsor(C28, C28));
    sorok = 14;
}

// Walks all weekly payments in sorted order and prints those of the period. Header and foot are
// printed inside the loop, so an empty pay file gives neither.
void ElszamoloTabla(const std::string& tol, const std::string& ig) {
    // A global switch: set before the job starts and cleared after the preview, otherwise later
    // print jobs would inherit it.
    NyomtElforgatas = true;
    NyomtatasKezdes();
    const std::vector<JVtype> jvk = evMasolat<JVtype>("JOGVISZ.DTA");
    const std::vector<DRtype> drk = evMasolat<DRtype>("DOLGADAT.DTA");
    const std::vector<DBtype> dbk = evMasolat<DBtype>("DOLGBANK.DTA");
    // The order matters: refresh the copy, sort it, then read it. A refresh after the sort would
    // bring back the unsorted order.
    FileHelyire(evAdatUtvonal("HETIBER.DTA"), false);
    HetiberRendezes();
    const std::vector<HBtype> hb =
        protokollRekordok<HBtype>(evMasolatUtvonal("HETIBER.DTA"), IOHiba);
    JVMmasolatra jvm;
    CsikFutas rendezes(RENDEZES_SZOVEG, 0);
    const int lapSorok = NYCONFrek.maxsor;
    int oldal = 1, sorok = 0;
    long long sorszam = 1;
    Osszegek o;
    for (std::size_t i = 0; i < hb.size(); ++i) {
        const HBtype& r = hb[i];
        HBrek = r;
        if (sorok == 0) HBElszamoloFejlec(oldal, sorok, tol, ig);
        const std::string datum = r.datum.raw();
        bool megszakitva = false;
        // Plain text comparison is enough because the dates run year, month, day with leading
        // zeros. Both ends belong to the period.
        if (datum >= tol && datum <= ig) {
            const JVtype* jv = nullptr;
            for (const JVtype& j : jvk)
                if (j.ssz == r.ssz && j.jvssz == r.jvssz) {
                    jv = &j;
                    break;
                }
            // The employee is looked up only once the relationship is found, so the two failures
            // get separate messages.
            const DRtype* dr = jv ? sszSzerint(drk, r.ssz) : nullptr;
            if (!jv) {
                // "Yes" skips this payment, which then is missing from the totals as well; "no"
                // ends the register after a last page foot.
                if (!ui().ask("Súlyos hiba! Nem találom a jogviszonyt (" + szam(r.ssz) + "/" +
                              szam(r.jvssz) + ")! Ennek ellenére folytassam?")) {
                    ui().message("A művelet megszakítva!");
                    megszakitva = true;
                }
            } else if (!dr) {
                ui().message("Súlyos hiba! Nem találom a dolgozó alap adatait (" + szam(r.ssz) +
                             ")! Hívja az ügyfélszolgálatot!");
            } else {
                // The shared buffers come first: the work data load gets only the date, and
                // `DolgozoNeve()` gets no argument at all.
                JVrek = *jv;
                DRrek = *dr;
                JVMbetoltesDatumra(datum);
                // The part left for cash: 100000 computed, 20000 deductions in all and 50000
                // transferred leave 30000. The withdrawn amount is not subtracted.
                const double kp = r.elszam - r.levonasok - r.levonas - r.utalva;
                NyomtatFile.writeln(
                    "  " + BalraTolt(szam(sorszam), 3) + " " + BalraTolt(szam(r.ssz), 4) + " " +
                    BalLevagJobbraTolt(DolgozoNeve(), 30) + " " +
                    BalLevagJobbraTolt(Levag(JVMrek.FEOR.get()) + " " + JVMrek.MKor.get(), 20) +
                    " " + C20 + " " + r.datum.get() + " " + A(r.elszam) + " " +
                    A(r.levonasok + r.levonas) + " " + A(r.utalva) + " " + A(kp) + " " + C20 + " " +
                    A(r.visszavonva) + " " + r.vvdatum.get());
                ++sorok;
                ++sorszam;
                o.elszam += r.elszam;
                o.levonas += r.levonasok + r.levonas;
                o.utalva += r.utalva;
                o.kp += kp;
                o.visszavonva += r.visszavonva;
                // Only a payment with a transferred amount lists bank accounts, and each account
                // valid on the last day of the payment's month gets its own line.
                if (r.utalva != 0 && !JVrek.banktilt) {
                    const std::string utolso = honapUtolsoNapja(datum);
                    for (const DBtype& db : dbk) {
                        if (db.ssz != JVrek.ssz) continue;
                        // The validity check receives no account, so the one to be tested has to
                        // be in DBrek first.
                        DBrek = db;
                        if (!BankszamlaErvenyes(utolso, true)) continue;
                        // The 11 blanks put the account number under the employee's name; 51 is
                        // the name, a space and the job column together.
                        NyomtatFile.writeln(
                            std::string(11, ' ') + BalLevagJobbraTolt(db.szla.get(), 51) + " " +
                            C20 + vagTolt(db.bnev.get(), 56) + C20 + std::string(22, ' '));
                        ++sorok;
                    }
                }
            }
        }
        // Tested after the whole record, so bank lines may run past the limit: at 59 of 60 lines,
        // a payment with two accounts ends at 62. The last record closes the page even when it
        // lies outside the period.
        if (megszakitva || sorok >= lapSorok || i + 1 == hb.size()) {
            lablec(o);
            ++oldal;
            sorok = 0;
        }
        if (megszakitva) break;
    }
    NyomtatasVege();
    rendezes.zaras();
    NyomtMegmutatas();
    NyomtElforgatas = false;
}

// The number in brackets is the record's zero-based position in the data file, the value
// `HBlDolgozoNev` expects.
std::vector<std::string> HBlListaSorok() {
    std::vector<std::string> sorok;
    const std::vector<HBtype> hb = protokollRekordok<HBtype>(hetiberAdatUtvonal(), IOHiba);
    for (std::size_t i = 0; i < hb.size(); ++i) {
        const HBtype& r = hb[i];
        sorok.push_back(
            BalraTolt(szam(r.ssz), 4) + " " + BalraTolt(szam(r.jvssz), 2) + " " + r.datum.get() +
            " " + OsszegFormaz(9, 0, r.elszam) + " " + OsszegFormaz(7, 0, r.levonasok + r.levonas) +
            " " + OsszegFormaz(7, 0, r.utalva) + " " + OsszegFormaz(7, 0, r.visszavonva) + " " +
            JobbraTolt(r.vvdatum.get(), 10) + " " + JobbraTolt(r.megjegyz.get(), 30) + " [" +
            szam(static_cast<long long>(i)) + "]");
    }
    return sorok;
}

// Reads the file again, so the number must come from a list of the same file state. Out of range,
// HBrek stays as it was; with a missing employee it is already replaced although the result is
// empty.
std::string HBlDolgozoNev(int rekordszam) {
    const std::vector<HBtype> hb = protokollRekordok<HBtype>(hetiberAdatUtvonal(), IOHiba);
    if (rekordszam < 0 || static_cast<std::size_t>(rekordszam) >= hb.size()) return "";
    HBrek = hb[static_cast<std::size_t>(rekordszam)];
    const std::vector<DRtype> drk =
        protokollRekordok<DRtype>(evAdatUtvonal("DOLGADAT.DTA"), IOHiba);
    const DRtype* dr = sszSzerint(drk, HBrek.ssz);
    return dr ? DolgozoNeve(*dr) : "";
}

}  // namespace lbx::heti
