// A small company year for tests, built as records in memory and written as
// the year's .DTA files: record makers with their resets applied, the
// working-time month of the 2025 calendar with chosen day kinds, and the
// writing of whole files into the data folder or the program-folder copy.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/files/RecordFile.h"
#include "core/records/Aev.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"

namespace lbx::test {

// Records with their defaults and keys (the shared buffers are left alone).
DRtype dolgozoRekord(Integer ssz, Integer iskVegz = 0);
JVtype jogviszonyRekord(Integer ssz, Integer jvssz, Integer jelleg, const std::string& belep,
                        const std::string& kilep = URES_DATUM);
JVMtype munkaadatRekord(Integer ssz, Integer jvssz, Integer JVMssz, const std::string& kezd,
                        const std::string& vege = URES_DATUM);
SZABtype csaladRekord(Integer ssz);
BJtype berjRekord(Integer ssz, Integer jvssz, Integer JVMssz, Integer hanyadik);
JRtype berdSor(Integer ssz, Integer jvssz, Integer JVMssz, Integer hanyadik, const std::string& kod,
               Double ertek);
// The default month of 2025 (EvSzam must be 2025) with the keys; the day
// counters are counted.
HMItype hmiHonap(Integer ssz, Integer jvssz, Integer JVMssz, Integer hanyadik, int honap);
// Days tol..ig of the month get the kind; the counters are counted again.
void napKod(HMItype& h, int tol, int ig, Integer kod);

// Whole files.
void rekordokIrasa(const std::string& utvonal, const void* recs, std::size_t n, std::size_t meret);
template <class T>
void rekordokIrasa(const std::string& utvonal, const std::vector<T>& recs) {
    rekordokIrasa(utvonal, recs.data(), recs.size(), sizeof(T));
}
template <class T>
std::vector<T> rekordokOlvasasa(const std::string& utvonal) {
    RecordFile f(sizeof(T));
    f.assign(utvonal);
    if (f.tryOpen() != lbx::IOEredmeny::Rendben) return {};
    std::vector<T> recs = f.readAll<T>();
    f.close();
    return recs;
}

// Assigns every file variable of the catalogue its standard name in the open
// company year (nothing is opened).
void szabvanyosFajlnevek();

// The files of one company year. Months are 1-12.
struct CegEv {
    std::vector<DRtype> dolgozok;
    std::vector<SZABtype> csaladok;
    std::vector<JVtype> jogviszonyok;
    std::vector<JVMtype> munkaadatok;
    std::vector<AEVtype> nyitok;
    std::map<int, std::vector<BJtype>> berj;
    std::map<int, std::vector<JRtype>> berd;
    std::map<int, std::vector<HMItype>> hmid;

    // Empty month files for every month that has none (readers that need all
    // twelve to exist).
    void mindenHonap();
    // Into a year folder: D\C\Y (iras()), P\C\Y (masolatIras()) or any.
    void iras(const std::string& evMappa) const;
    void iras() const;
    void masolatIras() const;
};

}  // namespace lbx::test
