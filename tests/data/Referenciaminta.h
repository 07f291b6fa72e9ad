// Shared helpers of the reference-data tests: where the shipped files and the
// source lie, reading a file back through the record layer, code texts.
#pragma once

#include <string>
#include <vector>

#include "core/legal/Jogcimek.h"
#include "core/files/RecordFile.h"
#include "core/records/Berrekordok.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"

namespace lbx::test {

inline std::string szallitott(const std::string& nev) {
    return pathJoin({LBX_REFERENCIA_CEL, nev});
}
inline std::string forrasFajl(const std::string& nev) {
    return pathJoin({LBX_REFERENCIA_FORRAS, nev});
}
inline std::string btNev(int nn) {
    return "BT" + std::string(nn < 10 ? "0" : "") + std::to_string(nn) + "2025.DTA";
}

template <class T>
std::vector<T> olvas(const std::string& fajl) {
    RecordFile f(sizeof(T));
    f.assign(fajl);
    if (f.tryOpen() != IOEredmeny::Rendben) return {};
    std::vector<T> v = f.readAll<T>();
    f.close();
    return v;
}

inline bool fejsor(const JRtype& r) { return r.nev.raw().rfind('\\', 0) == 0; }

}  // namespace lbx::test
