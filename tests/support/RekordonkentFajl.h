// A record file of the record-at-a-time baselines of the benchmarks: opened
// once, every record read by seeking to it; and a file mapped whole, for
// the baselines' look-ups that scan it from its first record.
#pragma once

#include <cstdint>
#include <string>

#include "core/files/RecordFile.h"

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
