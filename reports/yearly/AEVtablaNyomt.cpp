// The sole trader's yearly table (see AEVtablaNyomt.h).
#include "reports/yearly/AEVtablaNyomt.h"

#include <string>

#include "core/aev/AevTabla.h"
#include "core/files/Globalis.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "reports/host/RiportFutas.h"

namespace lbx {

namespace {

// A reference, not a copy: AEVtablaNyomt fills the global table first and the helpers below then
// read the fresh values. Cells 1-12 are the months, 13-16 the quarters.
const AEVevesTablaTipus& T = AEVevesTabla;

// Five separate allowances share one printed column, so they are added up for the cell, which may
// be a month or a quarter.
Double kedvezmenyek(int i) {
    return T.Anya4Kedv[i] + T.SZJA25Kedv[i] + T.SZJA30Kedv[i] + T.SzemKedv[i] + T.EHKedv[i];
}

// Builds the year from the quarter cells. It suits per-period amounts only; adding cumulative
// cells would count the earlier months again.
Double negyedevek(const AEVsor& s) { return s[13] + s[14] + s[15] + s[16]; }

Double negyedevekKedvezmeny() {
    return kedvezmenyek(13) + kedvezmenyek(14) + kedvezmenyek(15) + kedvezmenyek(16);
}

std::string o12(Double x) { return OsszegFormaz(12, 2, x); }

// The eleven values of the first table at cell i.
std::string elsoTablaErtekek(int i) {
    // The order must follow the column heads in nyomtatas. A 5-character label, eleven 12-wide
    // amounts and ten blanks come to 5 + 132 + 10 = 147, the width of the rule.
    const Double v[11] = {T.Jovedelem[i],    T.SZJAalap[i],     T.GongySZJAalap[i],
                          kedvezmenyek(i),   T.TenySZJAalap[i], T.ElviTBalap[i],
                          T.TenyTBalap[i],   T.GongyTBalap[i],  T.ElviSzocAlap[i],
                          T.TenySzocAlap[i], T.GongySzocAlap[i]};
    std::string s;
    for (int k = 0; k < 11; ++k) s += (k ? " " : "") + o12(v[k]);
    return s;
}

void sor(const std::string& s) { NyomtatFile.writeln("  " + s); }

void felkover(const std::string& s) { sor(NyKiemelBe + s + NyKiemelKi); }

// Labels are 15 characters, so a line is 15 + 12 * 10 + 12 = 147 wide. The last column comes from
// cells 13-16, not from the months just printed.
void havi(const char* cimke, const AEVsor& s) {
    std::string t = cimke;
    for (int m = 1; m <= 12; ++m) t += OsszegFormaz(9, 0, s[m]) + " ";
    sor(t + OsszegFormaz(12, 0, negyedevek(s)));
}

void negyedeves(const char* cimke, const AEVsor& s) {
    // A 9-wide amount and 21 blanks make 30, the width of three month columns of 9 + 1. With a
    // 35-character label the first amount ends at 44, where March ends in a monthly line (15 + 3 *
    // 10 - 1).
    const std::string koz(21, ' ');
    felkover(std::string(cimke) + OsszegFormaz(9, 0, s[13]) + koz + OsszegFormaz(9, 0, s[14]) +
             koz + OsszegFormaz(9, 0, s[15]) + koz + OsszegFormaz(9, 0, s[16]) + " " +
             OsszegFormaz(12, 0, negyedevek(s)));
}

void nyomtatas() {
    const std::string vonal = KarakterIsmetles(27, 147);
    const std::string kotojel(147, '-');
    NyomtFejlec();
    NyomtatFile.writeln(NyElite);
    NyomtatFile.writeln(Kozepre(DolgozoNeve(), 147));
    NyomtatFile.writeln();
    sor("Hó      Jövedelem    SZJA alap  Göngyölített  SZJA  alap    Tényleges    Elvi TB    "
        "Tényleges   Göngyölített      Elvi     Tényleges   Göngyölített");
    sor("                                 SZJA  alap   kedvezmény    SZJA alap      alap    "
        "havi TB alap    TB alap   szocadó alap szocadó alap szocadó alap");
    sor(vonal);
    static const char* const NEGYEDEV[4] = {"  I. ", " II. ", "III. ", " IV. "};
    for (int m = 1; m <= 12; ++m) {
        sor(BalraTolt(std::to_string(m), 3) + ". " + elsoTablaErtekek(m));
        if (m % 3 == 0) {
            sor(kotojel);
            // For m = 6 the label is NEGYEDEV[1] and the cell is 12 + 2 = 14, the second quarter.
            felkover(NEGYEDEV[m / 3 - 1] + elsoTablaErtekek(12 + m / 3));
            sor(kotojel);
        }
    }
    sor(kotojel);
    // The cumulative columns show December and the fourth quarter; the others
    // the sum of the four quarters.
    felkover(std::string(5, ' ') + o12(T.GongyJovedelem[12]) + " " + std::string(12, ' ') + " " +
             o12(T.GongySZJAalap[12]) + " " + o12(negyedevekKedvezmeny()) + " " +
             o12(negyedevek(T.TenySZJAalap)) + " " + o12(negyedevek(T.ElviTBalap)) + " " +
             o12(negyedevek(T.TenyTBalap)) + " " + o12(T.GongyTBalap[16]) + " " +
             o12(negyedevek(T.ElviSzocAlap)) + " " + o12(negyedevek(T.TenySzocAlap)) + " " +
             o12(T.GongySzocAlap[16]));
    sor(vonal);
    NyomtatFile.writeln();
    sor("Adónem            Január    Február  Március   Április     Május    Június    Július "
        "Augusztus Szeptember  Október  November  December     Összesen");
    sor(vonal);
    havi("SZJA alap      ", T.TenySZJAalap);
    havi("SZJA           ", T.SzamSZJA);
    negyedeves("SZJA n.év                          ", T.SzamSZJA);
    havi("TB jár. alap   ", T.TenyTBalap);
    havi("Bevallásban    ", T.BevallottTBalap);
    havi("TB járulék     ", T.TBjarulek);
    havi("TB jár.kedv.   ", T.TenyJarKedv);
    negyedeves("TB járulék n.év                    ", T.TBfizetendo);
    havi("Szocadó alap   ", T.TenySzocAlap);
    havi("Bevallásban    ", T.BevallottSzocAlap);
    havi("Szocadó        ", T.SzamSzocAdo);
    havi("Szocadó kedv.  ", T.SzocAdoKedv);
    negyedeves("Szocadó n.év                       ", T.SzocFizetendo);
    sor(vonal);
    // Elite pitch was switched on at the top; pica is restored before the page feed so that it
    // does not carry over.
    NyomtatFile.write(NyPica + NyLapdobas);
}

}  // namespace

void AEVtablaNyomt() {
    RiportFutas futas(true);
    bool kesz = false;
    // kesz starts false, and nothing is printed unless the fill sets it; vege() is reached only
    // after the page has been written.
    AEVevesTablaFeltoltes(JVrek.ssz, JVrek.jvssz, 12, 0, 0, kesz);
    if (!kesz) return;
    nyomtatas();
    futas.vege();
}

}  // namespace lbx
