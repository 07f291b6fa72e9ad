// Scripted dialogs and absence-fee operations for tests of computation
// steps: answers are set in advance, every call is counted.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "payroll/engine/SzamfejtesUi.h"
#include "payroll/engine/TavolletiDij.h"

namespace lbx::test {

class SzkriptSzamfejtesUi final : public SzamfejtesUi {
  public:
    // Multiplier answers in order; with none left a prompt is a test failure.
    std::deque<double> szorzok;
    // Fills the working time of the worked-days dialog; unset: a failure.
    std::function<void(int, HMItype&)> hmi;
    // The daily average earnings answered; negative: a prompt is a failure.
    double atlagNapi = -1;
    // Acts on the absence-fee dialog and answers its fee; unset: a failure.
    std::function<double(TavolletiSzamolas&)> tavolleti;
    int szorzoKerdesek = 0, hmiKerdesek = 0, atlagKerdesek = 0, tavolletiKerdesek = 0;
    // The question labels of the multiplier prompts, in order.
    std::vector<std::string> szorzoCimkek;

    double Szorzo(const std::string& szoveg, double) override {
        ++szorzoKerdesek;
        if (szorzok.empty()) {
            ADD_FAILURE() << "unexpected multiplier prompt: " << szoveg;
            return 0;
        }
        double v = szorzok.front();
        szorzok.pop_front();
        return v;
    }
    double SzorzoKerdes(const std::string& szoveg, const std::string& kerdes,
                        double szorzo) override {
        szorzoCimkek.push_back(kerdes);
        return Szorzo(szoveg, szorzo);
    }
    void HMIbekeres(int honap, HMItype& h) override {
        ++hmiKerdesek;
        if (!hmi) {
            ADD_FAILURE() << "unexpected working-time prompt";
            return;
        }
        hmi(honap, h);
    }
    double AtlagKereset(int, int, int, int) override {
        ++atlagKerdesek;
        if (atlagNapi < 0) {
            ADD_FAILURE() << "unexpected average-earnings prompt";
            return 0;
        }
        return atlagNapi;
    }
    double TavolletiDijMegerosites(TavolletiSzamolas& sz) override {
        ++tavolletiKerdesek;
        if (!tavolleti) {
            ADD_FAILURE() << "unexpected absence-fee dialog";
            return 0;
        }
        return tavolleti(sz);
    }
};

// Absence-fee operations giving fixed fees.
class RogzitettTavolletiDij final : public TavolletiDijSzamito {
  public:
    double megerosites = 0, orakbol = 0, alap = 0;
    int megerositesek = 0, orakbolHivasok = 0, alapHivasok = 0;
    double utolsoOrak = 0;

    double Megerosites(SzamfejtesAllapot&, int) override {
        ++megerositesek;
        return megerosites;
    }
    double Orakbol(SzamfejtesAllapot&, int, double orak) override {
        ++orakbolHivasok;
        utolsoOrak = orak;
        return orakbol;
    }
    double Alap(SzamfejtesAllapot&, int) override {
        ++alapHivasok;
        return alap;
    }
};

}  // namespace lbx::test
