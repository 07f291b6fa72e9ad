// Fixture pieces of the absence-fee and average-earnings tests: records of
// a month of either year built by hand (the 2025 calendar helpers only know
// the open year) and a computation state of one relationship.
#pragma once

#include <string>
#include <vector>

#include "core/files/HaviFajlok.h"
#include "payroll/engine/Szamfejtes.h"
#include "tests/support/CegFixture.h"

namespace lbx::test {

// A working-time record: cells 0.. get the kinds of `napok` ('1' worked
// with `ora` hours, 'T' kind 10, '7' sick pay, '.' rest day), the calendar
// and lost days as given.
inline HMItype tavHMI(Integer ssz, Integer jvssz, Integer JVMssz, Integer hanyadik,
                      const std::string& napok, double ora = 8, int naptari = 30, int kieso = 0) {
    HMItype h{};
    HMInullazas(h);
    h.ssz = ssz;
    h.jvssz = jvssz;
    h.JVMssz = JVMssz;
    h.hanyadik = hanyadik;
    h.munkanap = 21;
    for (std::size_t i = 0; i < napok.size() && i < 42; ++i) {
        h.nap[i].nap = static_cast<Integer>(i + 1);
        h.nap[i].kod = napok[i] == '1' ? 1 : napok[i] == 'T' ? 10 : napok[i] == '7' ? 7 : 9;
        h.ora[i].ora = napok[i] == '1' ? ora : 0;
    }
    h.szamlalo[hmiSzamlalo::naptari] = naptari;
    h.szamlalo[hmiSzamlalo::kieso] = kieso;
    return h;
}

inline JRtype tavSor(const std::string& kod, double szErt, double szorzo = 0, double erteke = 0) {
    JRtype r{};
    r.ssz = 1;
    r.jvssz = 1;
    r.JVMssz = 1;
    r.kod.set(kod);
    r.sz_ert = szErt;
    r.szorzo = szorzo;
    r.erteke = erteke;
    return r;
}

// A stored row of that relationship, carried by its month's result of serial
// `hanyadik`.
inline JRtype taroltSor(const std::string& kod, double szErt, double szorzo = 0,
                        Integer hanyadik = 1) {
    JRtype r = tavSor(kod, szErt, szorzo);
    r.hanyadik = hanyadik;
    return r;
}

// A state of employee 1, relationship 1, work data 1: pay mode `bermod`,
// 8 daily hours, 21 workdays, absence-fee percentage 100.
inline void tavAllapot(SzamfejtesAllapot& a, int bermod) {
    a.JV.ssz = 1;
    a.JV.jvssz = 1;
    a.JV.jelleg = 0;
    a.JV.tavdij = 100;
    a.JV.belep.set("2020.01.01");
    a.JVM.ssz = 1;
    a.JVM.jvssz = 1;
    a.JVM.JVMssz = 1;
    a.JVM.NapiOra = 8;
    a.JVM.bermod = bermod;
    a.HMI.munkanap = 21;
    a.CONFIG.fizunmod = 0;
    a.CONFIG.keretfizuntiltas = 0;
    a.CONFIG.specbeall = 0;
}

}  // namespace lbx::test
