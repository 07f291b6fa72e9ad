// Shared pieces of the check, repair and restore routines: paths of the
// company year and company folder, whole-file reads by the open-or-create
// protocol, the safety copies taken before a file changes, the date-and-time
// stamps of the copies beside a file, key comparisons and the progress bar.
#pragma once

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/files/Atsorolas.h"
#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"

namespace lbx::javito {

// A file of the open company year / of the company folder.
std::string evFajl(const std::string& nev);
std::string cegFajl(const std::string& nev);

// Every record of the file, opened by the open-or-create protocol (a missing
// file is created empty).
template <class T>
std::vector<T> beolvas(const std::string& utvonal) {
    IOEredmeny r{};
    return protokollRekordok<T>(utvonal, r);
}
// Every record of a file that exists; an empty list (nothing created) else.
template <class T>
std::vector<T> beolvasHaVan(const std::string& utvonal) {
    std::vector<T> recs;
    RecordFile f(sizeof(T));
    f.assign(utvonal);
    if (f.tryOpen() != IOEredmeny::Rendben) return recs;
    recs = f.readAll<T>();
    f.close();
    return recs;
}

// The file's content replaced by the records in one step (a missing file is
// created). Appending, locked rewrites and compactions: core/files/Atsorolas.h.
void csere(const std::string& utvonal, const void* recs, std::size_t n, std::size_t meret);
template <class T>
void csere(const std::string& utvonal, const std::vector<T>& recs) {
    csere(utvonal, recs.data(), recs.size(), sizeof(T));
}

// Removes from the file, under its lock, one record byte for byte equal to
// each of `kivettek` (the first such one).
template <class T>
void kivesz(const std::string& utvonal, const std::vector<T>& kivettek) {
    if (kivettek.empty()) return;
    zaroltModositas<T>(utvonal, [&](std::vector<T>& recs) {
        bool volt = false;
        for (const T& k : kivettek)
            for (auto it = recs.begin(); it != recs.end(); ++it)
                if (std::memcmp(&*it, &k, sizeof(T)) == 0) {
                    recs.erase(it);
                    volt = true;
                    break;
                }
        return volt;
    });
}

// Numbered safety copies (AUTOMENT) of the year's files given by name and
// extension ("JOGVISZ.DTA"); a file that does not exist needs none. False,
// after telling the operator which copy failed, when one could not be made.
bool biztonsagiMasolatok(const std::vector<std::string>& fajlok);
inline bool biztonsagiMasolatok(std::initializer_list<std::string> fajlok) {
    return biztonsagiMasolatok(std::vector<std::string>(fajlok));
}

// Copies `utvonal` beside itself as <stem><vegzodes>.DTA. False, after telling
// the operator, when the copy failed; a missing file is created empty first.
bool melleMasolat(const std::string& utvonal, const std::string& vegzodes);

// "_yyyymmdd_hhmmss" of the working date and the current time.
std::string datumIdoBelyeg();

// Keys of the payroll families.
template <class A, class B>
bool jvKulcs(const A& a, const B& b) {
    return a.ssz == b.ssz && a.jvssz == b.jvssz;
}
template <class A, class B>
bool jvmKulcs(const A& a, const B& b) {
    return jvKulcs(a, b) && a.JVMssz == b.JVMssz;
}
template <class A, class B>
bool negyKulcs(const A& a, const B& b) {
    return jvmKulcs(a, b) && a.hanyadik == b.hanyadik;
}

template <class T, class Pred>
bool vanIlyen(const std::vector<T>& recs, Pred&& pred) {
    for (const T& r : recs)
        if (pred(r)) return true;
    return false;
}

// STEM<mm>.DTA.
std::string haviNev(const char* tove, int m);

// The progress bar of the running routine: position i of n records.
void haladas(std::size_t i, std::size_t n, int eltolas = 0);

}  // namespace lbx::javito
