// The month of the benchmarks computed and stored through the computation's
// frame: a fully worked month of monthly pay 400 000 with all base shares
// 100, pension contribution 18.5 % (mode 21), income tax 15 % (mode 5),
// social contribution tax 13 % (mode 4) borne by the employer, split
// 100/0; the relationship (from 2020.01.01, absence fee 100 %, family
// allowance on) and work data (8 hours a day, 40 a week) it is computed for,
// its free working-time record, and the check of a stored result.
#pragma once

#include <string>
#include <vector>

#include "bench/Meres.h"
#include "core/dates/Datumok.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/storing/Rogzites.h"
#include "tests/payroll/NettoTeszt.h"
#include "tests/payroll/SzamfejtesTesztUi.h"
#include "tests/support/CegFixture.h"
#include "tests/support/RiportEv.h"

namespace lbx::bench {

struct SablonHonap {
    test::SzkriptSzamfejtesUi dialogok;
    test::RogzitettTavolletiDij dij;
    int honap;
    bool kulonbozoSorok = false;  // each relationship's first row named after it
    std::vector<JRtype> sablon;
    HMItype honapMinta{};

    explicit SablonHonap(int ho) : honap(ho) {
        JRtype alapber = test::nettoSor("1101", 0, 400000, 0);
        alapber.noveli = true;
        alapber.Szocalap = alapber.NYJalap = alapber.EGBalap = alapber.SZJAalp = 100;
        JRtype szocho = test::nettoSor("2121", 1, 13, 4);
        szocho.foglalk = true;
        sablon = {alapber, test::nettoSor("3151", 1, 18.5, 21), test::nettoSor("6101", 1, 15, 5),
                  szocho};
        honapMinta = test::hmiHonap(1, 1, 1, 0, honap);
    }

    static JVtype jogviszony(Integer ssz) {
        JVtype jv = test::jogviszonyRekord(ssz, 1, 0, "2020.01.01");
        jv.tavdij = 100;
        jv.csalkedv = 1;
        return jv;
    }
    static JVMtype munkaadat(Integer ssz) {
        JVMtype m = test::munkaadatRekord(ssz, 1, 1, "2020.01.01");
        m.NapiOra = 8;
        m.Hora = 40;
        return m;
    }
    // The calendar's working days of the month worked, 8 hours each.
    void nyolcOrasNapok() {
        for (int k = 0; k < 42; ++k)
            if (honapMinta.nap[k].nap > 0 && honapMinta.nap[k].kod == 1) honapMinta.ora[k].ora = 8;
    }
    // The pay items of the template's rows, for the year's pay-item file.
    static std::vector<JRtype> jogcimek() {
        return {test::jogcimRekord("1101", "Alapbér", 0, 0),
                test::jogcimRekord("3151", "Nyugdíjjárulék", 1, 18.5),
                test::jogcimRekord("6101", "Személyi jövedelemadó", 1, 15),
                test::jogcimRekord("2121", "Szociális hozzájárulási adó", 1, 13)};
    }

    // The month's free working-time record of relationship ssz.
    HMItype munkaido(Integer ssz) const {
        HMItype h = honapMinta;
        h.ssz = ssz;
        return h;
    }

    // The computation of the month for the records.
    SzamfejtesAllapot allapot(const DRtype& dr, const JVtype& jv, const JVMtype& jvm) {
        SzamfejtesAllapot a(dialogok);
        a.tavolleti = &dij;
        a.JV = jv;
        a.JVM = jvm;
        a.DR = dr;
        a.HMI = munkaido(dr.ssz);
        a.urlap.honap = honap;
        const std::string ho = (honap < 10 ? "0" : "") + std::to_string(honap);
        a.urlap.ervKezd = "2025." + ho + ".01";
        a.urlap.ervVege = "2025." + ho + "." + std::to_string(HonapHossza(honap));
        a.urlap.szocSzaz = 100;
        a.urlap.kivaSzaz = 0;
        for (const JRtype& r : sablon) a.sorok.push_back({r, true});
        if (kulonbozoSorok) a.sorok[0].jr.nev.set("Alapbér " + std::to_string(dr.ssz));
        return a;
    }

    // Computes and stores the computation in the session; true when it was
    // stored as the month's first with the template's amounts.
    static bool tarolas(SzamfejtesAllapot& a, RogzitesMunkamenet& m, const std::string& datum) {
        SzamfejtesFuttatas(a);
        const RogzitesEredmeny e = SzamfejtesRogzites(a, m, datum);
        return e.hanyadik == 1 && a.BJ.brutto == 400000 && a.BJ.TBjarUj == 74000 &&
               a.BJ.szjam == 60000 && a.BJ.SzocAdo == 52000;
    }

    // Computes and stores the month of every relationship of `ev` in one
    // session, a stop when one is not stored as the template says.
    void mindTarolasa(const test::CegEv& ev, const std::string& datum) {
        RogzitesMunkamenet m(honap);
        bool jo = true;
        for (std::size_t i = 0; i < ev.dolgozok.size(); ++i) {
            SzamfejtesAllapot a = allapot(ev.dolgozok[i], ev.jogviszonyok[i], ev.munkaadatok[i]);
            jo = tarolas(a, m, datum) && jo;
        }
        if (!jo) elteres("a relationship was not computed or stored as the template says");
    }
};

}  // namespace lbx::bench
