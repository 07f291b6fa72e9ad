// Shared pieces of the weekly-pay readers: the read copy of a company-year
// file (refreshed first) as records, and the work-data file variable pointed
// at its read copy for the time of a run.
#pragma once

#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "platform/Paths.h"

namespace lbx::heti {

inline std::string evAdatUtvonal(const std::string& nev) {
    return pathJoin({adatEvKonyvtar(EvSzam), nev});
}
inline std::string evMasolatUtvonal(const std::string& nev) {
    return pathJoin({masolatEvKonyvtar(EvSzam), nev});
}

// The records of the read copy of a company-year file, refreshed first.
template <class T>
std::vector<T> evMasolat(const std::string& nev) {
    FileHelyire(evAdatUtvonal(nev), false);
    return protokollRekordok<T>(evMasolatUtvonal(nev), IOHiba);
}

// Points JOGVMUNKfile at the read copy (refreshed) and opens it; closes it
// and gives back the former name at the end of the scope.
class JVMmasolatra {
  public:
    JVMmasolatra() : elozo_(JOGVMUNKfile.path()) {
        FileHelyire(evAdatUtvonal("JOGVMUNK.DTA"), false);
        JOGVMUNKfile.assign(evMasolatUtvonal("JOGVMUNK.DTA"));
        nyitasProtokoll(JOGVMUNKfile, IOHiba);
    }
    ~JVMmasolatra() {
        JOGVMUNKfile.close();
        JOGVMUNKfile.assign(elozo_);
    }
    JVMmasolatra(const JVMmasolatra&) = delete;
    JVMmasolatra& operator=(const JVMmasolatra&) = delete;

  private:
    std::string elozo_;
};

// A whole number as decimal text.
inline std::string szam(long long n) { return std::to_string(n); }

// The print pipeline's line characters: 27 a horizontal piece (a run prints
// as one rule), 20 vertical, 24 / 25 junctions up / down, 28 a crossing.
inline std::string vonal(int n) {
    return std::string(n > 0 ? static_cast<std::size_t>(n) : 0, '\x1b');
}

// The first record of the list with the employee number; nullptr when none.
template <class T>
const T* sszSzerint(const std::vector<T>& rek, Integer ssz) {
    for (const T& r : rek)
        if (r.ssz == ssz) return &r;
    return nullptr;
}

}  // namespace lbx::heti
