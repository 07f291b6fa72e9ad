// A month of an employee with a health-fund membership, shared by the tests
// that follow its amounts from the computation into the payslip, the transfer
// table and the fund's transfer list. The employee (relationship 1, work data
// 1) earns a base wage of 700 000; the employer pays 5 % and the employee 2 %
// into fund "E001" (registration "EP-77"), one kind of payment a membership
// record, as the fund sheet stores them.
//
// Worked by hand: the employer's 5 % is 35 000 of income (3201), so the
// gross, the TB base and the tax base are 735 000; 66,5 % of it, 23 275, goes
// to the fund (3203) out of the net, with the employee's own 2 % of the gross
// before the fund rows, 14 000 (3202). TB contribution 18,5 % of 735 000 =
// 135 975, income tax 15 % = 110 250, social contribution tax 13 % = 95 550.
// Net 735 000 - 135 975 - 110 250 - 14 000 - 23 275 = 451 500. The fund is
// paid 14 000 + 23 275 = 37 275.
#pragma once

#include <string>
#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Kotelezettseg.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/worklist/Munkalista.h"
#include "tests/support/CegFixture.h"

namespace lbx::test::penztarhonap {

inline JRtype tetel(const std::string& kod, Integer szamol, Integer egyseg, double erteke) {
    JRtype r = berdSor(0, 0, 0, 0, kod, 0);
    r.nev.set(JobbraTolt("Tétel " + kod, 50));
    r.szamol = szamol;
    r.egyseg = egyseg;
    r.erteke = erteke;
    r.szorzo = 1;
    return r;
}

// The fund items of the company's list, as the shipped list has them.
inline std::vector<JRtype> jogcimek() {
    JRtype munkaltatoi = tetel("3201", 7, 1, 0);
    munkaltatoi.nev.set(JobbraTolt("Egészségpénztári munkáltatói hozzájárulás", 50));
    munkaltatoi.noveli = true;
    munkaltatoi.Szocalap = munkaltatoi.EGBalap = munkaltatoi.SZJAalp = 100;
    JRtype dolgozoi = tetel("3202", 7, 1, 0);
    dolgozoi.nev.set(JobbraTolt("Egészségpénztári tagdíj (dolgozói)", 50));
    JRtype utalando = tetel("3203", 8, 0, 0);
    utalando.nev.set(JobbraTolt("Egészségpénztárba utalandó munkáltatói hj.", 50));
    utalando.mibol = 1;
    return {munkaltatoi, dolgozoi, utalando};
}

// The employee's wage table: base wage, TB contribution, income tax and the
// social contribution tax.
inline std::vector<JRtype> bertabla(Integer ssz) {
    std::vector<JRtype> t = {tetel("1101", 0, 0, 700000), tetel("3151", 21, 1, 18.5),
                             tetel("6101", 5, 1, 15), tetel("2121", 4, 1, 13)};
    t[0].nev.set(JobbraTolt("Alapbér", 50));
    t[0].noveli = true;
    t[0].Szocalap = t[0].EGBalap = t[0].SZJAalp = 100;
    t[3].foglalk = true;
    for (JRtype& r : t) {
        r.ssz = ssz;
        r.jvssz = 1;
        r.JVMssz = 1;
    }
    return t;
}

inline NYPtype tagsag(Integer ssz, double djarsz, double mjarsz) {
    NYPtype t{};
    t.ssz = ssz;
    t.kod.set("E001");
    t.nysz.set("EP-77");
    t.kezd.set("2025.01.01");
    t.vege.setRaw(URES_DATUM);
    t.djarsz = djarsz;
    t.mjarsz = mjarsz;
    return t;
}

inline std::vector<NYPtype> tagsagok(Integer ssz) { return {tagsag(ssz, 0, 5), tagsag(ssz, 2, 0)}; }

// March computed from the work list over the real steps; a.JV, a.JVM and
// a.DR are the caller's.
inline void marcius(SzamfejtesAllapot& a) {
    a.JVM.NapiOra = 8;
    a.HMI = hmiHonap(a.JV.ssz, a.JV.jvssz, a.JVM.JVMssz, 1, 3);
    a.urlap.honap = 3;
    a.urlap.ervKezd = "2025.03.01";
    a.urlap.ervVege = "2025.03.31";
    a.urlap.szocSzaz = 100;
    JRmunkaFeltolt(a);
    SzamfejtesFuttatas(a);
    a.BJ.hanyadik = 1;
}

inline double ertek(const SzamfejtesAllapot& a, const std::string& kod) {
    for (const MunkaSor& s : a.sorok)
        if (Levag(s.jr.kod.get()) == kod) return s.jr.sz_ert;
    return -1;
}

}  // namespace lbx::test::penztarhonap
