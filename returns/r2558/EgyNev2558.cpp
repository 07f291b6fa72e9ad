// The quarterly sheet of the 2558 of a flat-rate taxpayer.
#include "core/aev/AevTabla.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/people/Nevek.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "platform/Ui.h"
#include "returns/anyk/Masolatok.h"
#include "returns/r2558/Adatok2558.h"
#include "returns/r2558/Egy2558.h"
#include "returns/r2558/Mezok2558.h"

namespace lbx {

namespace {

// One month block of the quarter: month m is month k (1-3) of the quarter.
// utolsoJVM: the work data of the last search.
void honapBlokk(MezoSorok& s, int k, int m, std::optional<JVMtype>& utolsoJVM) {
    // The table must already be filled by the tolto of EgyNev2558. Its arrays are indexed by the
    // month, 1 to 12, while the quarter totals stand at 13 to 16.
    const AEVevesTablaTipus& t = AEVevesTabla;
    const auto i = static_cast<std::size_t>(m);
    // Row numbers are the same for all three months; negyedevesMezo turns the row and the block k
    // into the field.
    auto mezo = [&s, k](int sor, std::string ertek) { s.mezo(negyedevesMezo(sor, k), ertek); };
    auto osszeg = [&mezo](int sor, double x) { mezo(sor, osszegErtek(x)); };

    // Both the mark and a nonzero remaining allowance are needed here, while the last block of
    // this function looks at the remaining allowance alone.
    const bool F = JVrek.csalkedv == 1 && t.MaradekCsaladiKedv[i] != 0;
    const auto [S, E] = jvIdoszak2558(datumErtek(honapElso2558(m)), datumErtek(honapUtolso2558(m)));
    mezo(1, S);
    mezo(2, E);
    mezo(3, fkodResz2558(1, 2));
    mezo(4, fkodResz2558(4, 3));
    mezo(5, fkodResz2558(16, 2));
    mezo(6, F ? JEL_IGEN : JEL_NEM);

    BJtype bj{};
    // The summed result decides whether the middle rows are written and leads to the work data;
    // the amounts themselves come from the yearly table.
    const bool vanEredmeny = haviEredmeny2558(m, JVrek.ssz, JVrek.jvssz, bj);
    BJrek = bj;
    if (!vanEredmeny) {
        ui().message(std::string(NINCS_OSSZESITO_2558) + "\n" + DolgozoNeve());
    } else {
        // Overwritten even when the search finds nothing, but left alone in a month without a
        // result. After the quarter it thus holds the outcome of the last month that had one.
        utolsoJVM = eredmenyMunkaadata2558(bj);
        if (utolsoJVM) JVMrek = *utolsoJVM;
        if (auto jel = vegzettsegJel2558(utolsoJVM)) mezo(7, *jel);
        const bool no = DRrek.neme == 2;
        if (F) {
            osszeg(8, t.SZJA25Kedv[i]);
            mezo(9, t.SZJA25Kedv[i] != 0 ? JEL_IGEN : JEL_NEM);
            osszeg(10, t.SZJA30Kedv[i]);
            if (no) mezo(11, t.SZJA30Kedv[i] != 0 ? JEL_IGEN : JEL_NEM);
        }
        if (no) mezo(12, anya4Jel2558(DRrek.ssz));
        osszeg(13, t.BevallottSzocAlap[i]);
        osszeg(14, t.SzamSzocAdo[i]);
        osszeg(15, t.BevallottTBalap[i]);
        osszeg(16, t.TBjarulek[i]);
    }

    // The month's pay items from the refreshed read copy of its file.
    const auto [A, B] =
        kod4404Osszeg2558(masolatEvUtvonal("BERD" + ketJegy(m) + ".DTA"), JVrek.ssz, JVrek.jvssz);
    // Either sum being nonzero brings all four rows, with the period already cut to the
    // relationship.
    if (A != 0 || B != 0) {
        osszeg(17, A);
        osszeg(18, B);
        mezo(19, S);
        mezo(20, E);
    }
    // The values come from the yearly table, so these rows do not depend on the month having a
    // summed result.
    if (t.MaradekCsaladiKedv[i] != 0) {
        osszeg(21, t.SzemKedv[i]);
        osszeg(22, t.EHKedv[i]);
        osszeg(23, t.Jovedelem[i]);
        if (t.Adomentes[i] != 0) osszeg(24, t.Adomentes[i]);
        // Rounded to whole forints before it is formatted, as the family allowance of the monthly
        // sheet is.
        osszeg(25, Kerekit(0, t.CsaladiKedvBeirt[i]));
        osszeg(26, t.SzamSZJA[i]);
        osszeg(27, t.TenyJarKedv[i]);
    }
}

}  // namespace

// The default filler of EgyNev2558. It hands kesz on by reference, so the builder learns from it
// whether the table can be used.
void AEVtablaEvre(Integer ssz, Integer jvssz, bool& kesz) {
    AEVevesTablaFeltoltes(ssz, jvssz, 12, 0, 0, kesz);
}

// Goes through the quarter twice: first the month blocks of the fixed page, then the dynamic
// pages. The order matters, since the first pass leaves in utolsoJVM the work data that the second
// one tests.
void EgyNev2558(ABEVeVezerlok& v, int honap, int dlap, Lapok2558& e, const AEVtablaTolto& tolto) {
    // Emptied before the checks, so that each early return leaves kesz false and no lines behind.
    e = {};
    if (honap < 14 || honap > 17) return;
    // Starts as false, so a filler that does not touch it counts as having failed.
    bool kesz = false;
    tolto(JVrek.ssz, JVrek.jvssz, kesz);
    if (!kesz) return;
    const int negyedev = honap - 13;
    static constexpr const char* INFO[] = {"I. név.", "II. név.", "III. név.", "IV. név."};
    e.info1 = INFO[negyedev - 1];
    // Item 15 is quarter 2, which begins with month 4 and ends with month 6.
    const int elso = 3 * (negyedev - 1) + 1;
    const std::string negyedevElso = honapElso2558(elso),
                      negyedevUtolso = honapUtolso2558(elso + 2);
    MezoSorok& s = e.sorok;
    fejFutam2558(s, v, true);

    std::optional<JVMtype> utolsoJVM;
    // A month without data is skipped but keeps its place: if only the second month has data, it
    // still goes into block 2.
    for (int k = 1; k <= 3; ++k)
        if (AEVevesTabla.VanAdat[static_cast<std::size_t>(elso + k - 1)])
            honapBlokk(s, k, elso + k - 1, utolsoJVM);
    // The quarter totals follow the twelve months in the table, so quarter 2 is at index 14.
    s.mezo(NEGYEDEV_JOVEDELEM,
           osszegErtek(AEVevesTabla.Jovedelem[static_cast<std::size_t>(12 + negyedev)]));
    s.mezo(NEGYEDEV_ADOMENTES,
           osszegErtek(AEVevesTabla.Adomentes[static_cast<std::size_t>(12 + negyedev)]));

    // The dynamic pages: one a month with payroll, more on an overflow.
    const std::vector<KIESOtype> futamok = kiesoFutamok2558(JVrek.ssz, JVrek.jvssz);
    // n is the page being written and irtLap the last one counted. Starting one below dlap makes
    // the first page count as new.
    int n = dlap, irtLap = dlap - 1;
    // Called after every row, yet it counts a page once: 15 runs in one month call it 15 times and
    // add 2 to dlapok.
    auto irtam = [&n, &irtLap, &e] {
        if (n != irtLap) ++e.dlapok;
        irtLap = n;
    };
    for (int k = 1; k <= 3; ++k) {
        const int m = elso + k - 1;
        if (!AEVevesTabla.VanAdat[static_cast<std::size_t>(m)]) continue;
        const std::string tol = honapElso2558(m), ig = honapUtolso2558(m);
        // The next free row. It restarts with each month, because months do not share a page.
        int r = 1;
        bool G = false;
        for (const KIESOtype& f : futamok) {
            if (!kiesoFutamJo2558(f, tol, ig)) continue;
            // Checked before writing, so a full page is left only when another run follows; r is
            // then above 1 again after the write.
            if (r == KIESO_SOROK_2558_DB + 1) {
                ++n;
                r = 1;
                ui().message(TOBB_KIESO_2558);
            }
            kiesoSor2558(s, r, n, f);
            irtam();
            ++r;
        }
        if (utolsoJVM) {
            const JVMtype& w = *utolsoJVM;
            // The period must cover the whole quarter, not just month m, so a benefit starting in
            // its second month is not written for any of the three.
            if (egeszIdoszak2558(w.GYEDkezd, w.GYEDvege, negyedevElso, negyedevUtolso)) {
                s.mezo(lap2558::GYED_KEZD, n, datumErtek(negyedevElso));
                s.mezo(lap2558::GYED_VEGE, n, datumErtek(negyedevUtolso));
                G = true;
            }
            if (egeszIdoszak2558(w.GYESkezd, w.GYESvege, negyedevElso, negyedevUtolso)) {
                s.mezo(lap2558::GYES_KEZD, n, datumErtek(negyedevElso));
                s.mezo(lap2558::GYES_VEGE, n, datumErtek(negyedevUtolso));
                G = true;
            }
        }
        // True when the month has a run or a child-care period. Otherwise n stays, and the next
        // month takes the same page.
        if (r > 1 || G) {
            const auto [S, E] = jvIdoszak2558(datumErtek(tol), datumErtek(ig));
            s.mezo(lap2558::KEZD, n, S);
            s.mezo(lap2558::VEGE, n, E);
            s.mezo(lap2558::FKOD_NY, n, fkodResz2558(1, 2));
            s.mezo(lap2558::FKOD_K, n, fkodResz2558(4, 3));
            s.mezo(lap2558::FKOD_T, n, fkodResz2558(16, 2));
            // Needed for a page that holds only a child-care period, which no run has counted yet.
            irtam();
            ++n;
        }
    }
    mlistaIras2558(s);
    e.kesz = true;
}

}  // namespace lbx
