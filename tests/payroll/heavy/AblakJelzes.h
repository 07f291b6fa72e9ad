// The signal files of the two-workstation rounds of a storing beside a
// deletion: the process held in its window says so and waits for the other
// one's end, each wait bounded.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/files/EviEredmenyek.h"
#include "tests/payroll/RogzitesTeszt.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {

// How long a process held in its window waits for the other one to finish.
constexpr auto ABLAK = std::chrono::milliseconds(400);

// The folder of the signal files of the round (set before its processes
// start).
inline std::string jelzesMappa;

inline std::string jelzes(const char* nev) { return jelzesMappa + "/" + nev; }
inline void jelez(const char* nev) { writeFile(jelzes(nev), "1"); }
// Waits for the signal at most `meddig`; true when it came.
inline bool var(const char* nev, std::chrono::milliseconds meddig) {
    const auto vege = std::chrono::steady_clock::now() + meddig;
    while (!std::filesystem::exists(jelzes(nev))) {
        if (std::chrono::steady_clock::now() >= vege) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
// Held in the window: says so, then waits for the other process's end (or
// for as long as a window lasts when the other one cannot get on).
inline void ablakban() {
    jelez("ablakban");
    var("masik-kesz", ABLAK);
}

// A storing beside a deletion on two workstations: process 0 stores
// employee 5's computation of `sorok` (after employee 6's, so its series has
// read the master files before and finds the deletion by looking again),
// process 1 runs `torles` (true: deleted); the process `rogzitesVar` names
// is held in its window. What each told goes to the signal files
// "rogzites" and "torles".
class TarolasTorlesMellett : public RogzitesAlap {
  protected:
    MemoriaMappa memoria;

    void verseny(bool rogzitesVar, const std::vector<JRtype>& sorok,
                 const std::function<bool()>& torles) {
        ASSERT_TRUE(parhuzamosan(2, [&](int p) {
            AllandoValaszUi valasz(true);
            setUi(&valasz);
            std::string k;
            RogzitesMunkamenet m(ROGZ_HONAP);
            if (p == 0) {
                SzamfejtesAllapot hatos = allapot({sor("1101", 400000)});
                hatos.DR.ssz = hatos.JV.ssz = hatos.JVM.ssz = hatos.BJ.ssz = 6;
                if (!SzamfejtesRogzites(hatos, m, ROGZ_PROGRAMDATUM).tarolva)
                    throw std::runtime_error("employee 6 not stored");
            }
            const bool tartott = (p == 0) == rogzitesVar;
            if (tartott) {
                (p == 0 ? rogzitesZarElott : torlesEllenorzesUtan) = ablakban;
            } else if (!var("ablakban", std::chrono::seconds(10))) {
                throw std::runtime_error("the other process never reached its window");
            }
            if (p == 0) {
                SzamfejtesAllapot a = allapot(sorok);
                k = SzamfejtesRogzites(a, m, ROGZ_PROGRAMDATUM).tarolva ? "R" : "-";
            } else {
                k = torles() ? "T" : "-";
            }
            for (const std::string& u : valasz.uzenetek) k += "[" + u + "]";
            writeFile(jelzes(p == 0 ? "rogzites" : "torles"), k);
            if (!tartott) jelez("masik-kesz");
        }));
    }
};

}  // namespace lbx::test
