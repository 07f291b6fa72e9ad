// The company year of the check, repair and restore tests: 2025, working
// date 2025.04.10 at 09:30:05, the files written straight as records, and a
// snapshot of every file of the data folder to show what a run changed.
#pragma once

#include <map>
#include <string>

#include "core/files/Globalis.h"
#include "platform/Clock.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/TorzsadatEv.h"

namespace lbx::test {

class JavitoTeszt : public AdatTeszt {
  protected:
    void SetUp() override;

    static std::string Y(const std::string& nev) { return szintUtvonal(Szint::Y, nev); }
    static std::string C(const std::string& nev) { return szintUtvonal(Szint::C, nev); }
    // Every file under the data folder (relative path -> bytes).
    std::map<std::string, std::string> pillanatkep() const;

    TorzsadatEv ev;
};

// The records of a file as the key tuples (ssz, jvssz, JVMssz, hanyadik).
template <class T>
std::vector<std::vector<int>> kulcsok(const std::vector<T>& recs) {
    std::vector<std::vector<int>> k;
    for (const T& r : recs) k.push_back({r.ssz, r.jvssz, r.JVMssz, r.hanyadik});
    return k;
}

}  // namespace lbx::test
