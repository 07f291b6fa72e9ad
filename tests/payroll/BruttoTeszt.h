// Fixture of the gross-income tests: a 2025 company year, one employee with
// a full-time relationship computed for March, scripted dialogs and fixed
// absence fees, and builders of work rows and working-time records.
#pragma once

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/gross/BruttoFutas.h"
#include "payroll/gross/BruttoJovedelem.h"
#include "tests/payroll/SzamfejtesTesztUi.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {

class BruttoTeszt : public AdatTeszt {
  protected:
    static constexpr int HONAP = 3;

    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        a.tavolleti = &dij;
        a.urlap.honap = HONAP;
        a.JV = jogviszonyRekord(1, 1, 0, "2020.01.01");
        a.JV.tavdij = 100;
        a.JVM = munkaadatRekord(1, 1, 1, "2020.01.01");
        a.JVM.NapiOra = 8;
        a.JVM.Hora = 40;
        a.JVM.vegzIgeny = 1;
        a.DR = dolgozoRekord(1);
        a.DR.betegszaz = 70;
        a.BJ.ssz = 1;
        a.BJ.jvssz = 1;
        a.HMI.ssz = 1;
        a.HMI.jvssz = 1;
        honap(21, 21);
        a.sorok.reserve(16);  // rows are held by reference while more are added
    }

    // Day counts of the month: workdays, worked days and the calendar days.
    void honap(int munkanap, int ledolgozott, int naptari = 31) {
        a.HMI.munkanap = munkanap;
        szamlalo(hmiSzamlalo::naptari) = naptari;
        szamlalo(hmiSzamlalo::ledolgozott) = ledolgozott;
    }
    Integer& szamlalo(int i) { return a.HMI.szamlalo[i]; }

    static JRtype sor(const char* kod, int szamol, double erteke) {
        JRtype r{};
        r.kod.set(JobbraTolt(kod, 8));  // codes are stored blank-padded
        r.nev.set("Próba");
        r.noveli = true;
        r.szamol = szamol;
        r.erteke = erteke;
        r.Szocalap = r.NYJalap = r.EGBalap = r.SZJAalp = 100;
        return r;
    }
    JRtype& hozzaad(JRtype r, bool jelolt = true) {
        a.sorok.push_back({r, jelolt});
        return a.sorok.back().jr;
    }
    void futtatas() { BruttoJovedelemSzamitas(a, true); }

    static std::string hmidFajl(int m) { return haviFajl(adatEvKonyvtar(EvSzam), "HMID", m); }

    SzkriptSzamfejtesUi dialogok;
    RogzitettTavolletiDij dij;
    SzamfejtesAllapot a{dialogok};
};

}  // namespace lbx::test
