// The monthly sheet of the 2558.
#include "returns/r2558/Egy2558.h"

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/text/Szovegek.h"
#include "core/people/Nevek.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "platform/Ui.h"
#include "returns/anyk/Masolatok.h"
#include "returns/r2558/Adatok2558.h"
#include "returns/r2558/Mezok2558.h"

namespace lbx {

// Builds the monthly sheet from the records in JVrek and DRrek: the fixed page first, then the
// absence runs and child-care periods of the dynamic page. A missing payroll result or missing
// work data brings a message and leaves fields out, but does not stop the sheet. On the way BJrek
// is overwritten, and JVMrek too when work data is found.
void Egy2558(ABEVeVezerlok& v, int honap, int dlap, Lapok2558& e) {
    namespace h = havi2558;
    e = {};
    e.info1 = std::to_string(honap) + ". hónap";
    MezoSorok& s = e.sorok;
    fejFutam2558(s, v, false);

    // The cut period is used three times: here, for the 4404 items and on the dynamic page.
    const auto [kezd, vege] = jvIdoszak2558(datumErtek(v.Ekezd), datumErtek(v.Evege));
    s.mezo(h::KEZD, kezd);
    s.mezo(h::VEGE, vege);
    s.mezo(h::FKOD_NY, fkodResz2558(1, 2));
    s.mezo(h::FKOD_K, fkodResz2558(4, 3));
    s.mezo(h::FKOD_T, fkodResz2558(16, 2));
    const bool csalkedv = JVrek.csalkedv == 1;
    s.mezo(h::CSALKEDV, csalkedv ? JEL_IGEN : JEL_NEM);

    BJtype bj{};
    const bool vanEredmeny = haviEredmeny2558(honap, JVrek.ssz, JVrek.jvssz, bj);
    // haviEredmeny2558 has reset BJrek, so the sum is put back; with no result this is the reset
    // record.
    BJrek = bj;
    std::optional<JVMtype> jvm;
    if (!vanEredmeny) {
        ui().message(std::string(NINCS_OSSZESITO_2558) + "\n" + DolgozoNeve());
    } else {
        // jvm is kept beyond this branch, because the child-care test at the end needs it too.
        jvm = eredmenyMunkaadata2558(bj);
        if (jvm) JVMrek = *jvm;
        if (auto jel = vegzettsegJel2558(jvm)) s.mezo(h::VEGZETTSEG, *jel);
        const bool no = DRrek.neme == 2;
        if (csalkedv) {
            s.mezo(h::SZJA25, osszegErtek(bj.SZJA25));
            s.mezo(h::SZJA25_JEL, bj.SZJA25 != 0 ? JEL_IGEN : JEL_NEM);
            s.mezo(h::SZJA30, osszegErtek(bj.SZJA30a));
            // The amount is written for everyone with the family allowance, the mark only where
            // neme is 2.
            if (no) s.mezo(h::SZJA30_JEL, bj.SZJA30a != 0 ? JEL_IGEN : JEL_NEM);
        }
        if (no) s.mezo(h::ANYA4, anya4Jel2558(DRrek.ssz));
        // The COV amounts are added to the base and to the tax alike, so that the two fields stay
        // comparable.
        s.mezo(h::SZOC_ALAP, osszegErtek(bj.SzocAlap + bj.COVSzocKedvAlap));
        s.mezo(h::SZOC_ADO, osszegErtek(bj.SzocAdo + bj.COVSzocKedv));
        s.mezo(h::TB_ALAP, osszegErtek(bj.TBalapUj));
        s.mezo(h::TB_JARULEK, osszegErtek(bj.TBjarUj));
    }

    // This stands outside the branch above, so the 4404 items are reported even when the month has
    // no summed result.
    const auto [a, b] = kod4404Osszeg2558(masolatEvUtvonal("BERDMUNKA" + ketJegy(honap) + ".DTA"),
                                          JVrek.ssz, JVrek.jvssz);
    // One nonzero sum is enough for all four fields: a base of 1000 with a value of 0 is still
    // written with its period.
    if (a != 0 || b != 0) {
        s.mezo(h::K4404_ALAP, osszegErtek(a));
        s.mezo(h::K4404_ERTEK, osszegErtek(b));
        s.mezo(h::K4404_KEZD, kezd);
        s.mezo(h::K4404_VEGE, vege);
    }

    // A nonzero csalkedvjar_a opens this block even when the relationship itself has no csalkedv
    // mark.
    if (csalkedv || bj.csalkedvjar_a != 0) {
        s.mezo(h::EH_KEDV, osszegErtek(bj.EHkedv));
        s.mezo(h::SZEM_KEDV, osszegErtek(bj.szemkedva));
        s.mezo(h::BRUTTO, osszegErtek(bj.brutto));
        // The sum is rounded, not its parts: 1000.4 and 2000.4 give 3001, where rounding each
        // first would give 3000.
        s.mezo(h::CSALADI_KEDV, osszegErtek(Kerekit(0, bj.csalkedv + bj.csalkedvjar_a)));
        s.mezo(h::SZJA_KULONBSEG, osszegErtek(bj.szjam - bj.szjakem));
        s.mezo(h::CSALKEDV_JAR, osszegErtek(bj.csalkedvjar_o));
    }

    // The dynamic page: absence runs starting in the period, written whole.
    int sor = 1, lap = dlap;
    bool vanSor = false;
    for (const KIESOtype& k : kiesoFutamok2558(JVrek.ssz, JVrek.jvssz)) {
        // The uncut Ekezd and Evege are passed, since the test compares raw date text; kezd and
        // vege have already gone through datumErtek.
        if (!kiesoFutamJo2558(k, v.Ekezd, v.Evege)) continue;
        // The page turns only when a further run really comes, so 14 runs fill one page and the
        // 15th opens row 1 of the next.
        if (sor > KIESO_SOROK_2558_DB) {
            ++lap;
            sor = 1;
            ui().message(TOBB_KIESO_2558);
        }
        kiesoSor2558(s, sor, lap, k);
        ++sor;
        vanSor = true;
    }
    // With dlap 1 and 15 runs lap ends at 2, which gives 2 pages.
    if (vanSor) e.dlapok = lap - dlap + 1;

    // Work beside the child-care benefits over the whole month; with no work
    // data of the month's result there is nothing to test.
    bool gyermek = false;
    if (jvm) {
        const std::string elso = honapElso2558(honap), utolso = honapUtolso2558(honap);
        if (egeszIdoszak2558(jvm->GYEDkezd, jvm->GYEDvege, elso, utolso)) {
            s.mezo(lap2558::GYED_KEZD, datumErtek(elso));
            s.mezo(lap2558::GYED_VEGE, datumErtek(utolso));
            gyermek = true;
        }
        // Not an alternative to the test above: both periods are written when both cover the
        // month.
        if (egeszIdoszak2558(jvm->GYESkezd, jvm->GYESvege, elso, utolso)) {
            s.mezo(lap2558::GYES_KEZD, datumErtek(elso));
            s.mezo(lap2558::GYES_VEGE, datumErtek(utolso));
            gyermek = true;
        }
    }
    // The period and the fkod parts go on the dynamic page only when something else was put there.
    if (vanSor || gyermek) {
        s.mezo(lap2558::KEZD, kezd);
        s.mezo(lap2558::VEGE, vege);
        s.mezo(lap2558::FKOD_NY, fkodResz2558(1, 2));
        s.mezo(lap2558::FKOD_K, fkodResz2558(4, 3));
        s.mezo(lap2558::FKOD_T, fkodResz2558(16, 2));
    }
    mlistaIras2558(s);
    // Set last, because the driver makes a file only from a sheet marked kesz.
    e.kesz = true;
}

}  // namespace lbx
