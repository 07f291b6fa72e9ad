// A record file of the record-at-a-time baselines of the benchmarks: opened
// once, every record read by seeking to it; the records of one employee read
// so from the first; and a file mapped whole, for the baselines' look-ups
// that scan it from its first record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/files/RecordFile.h"
#include "core/records/Mezok.h"

namespace lbx::test {

struct RekordonkentFajl {
    RecordFile f;
    RekordonkentFajl(std::size_t meret, const std::string& ut) : f(meret) {
        f.assign(ut);
        f.tryOpen();
    }
    ~RekordonkentFajl() { f.close(); }
    // Record i into r; false past the end.
    template <class T>
    bool olvas(std::int64_t i, T& r) {
        if (i >= f.count()) return false;
        f.seek(i);
        f.read(&r);
        return true;
    }
};

// Every record of employee ssz in the file at `ut`, read one at a time from
// its first record.
template <class T>
std::vector<T> szemelyRekordjai(const std::string& ut, Integer ssz) {
    RekordonkentFajl f(sizeof(T), ut);
    std::vector<T> ki;
    T r;
    for (std::int64_t i = 0; f.olvas(i, r); ++i)
        if (r.ssz == ssz) ki.push_back(r);
    return ki;
}

struct NezetFajl {
    RecordView v;
    NezetFajl(std::size_t meret, const std::string& ut) {
        RecordFile f(meret);
        f.assign(ut);
        f.tryOpen();
        v = f.view();
        f.close();
    }
    std::size_t count() const { return v.count(); }
    template <class T>
    const T& at(std::size_t i) const {
        return v.as<T>(i);
    }
};

}  // namespace lbx::test
