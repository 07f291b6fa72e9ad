// Pieces shared by the files of the stored-data check: the entry pieces of
// the error list, the read copies, the safety copies of a run and the
// record written in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"

namespace lbx::hibaell {

struct EllenorzesFutas;

namespace reszlet {

// Four blanks: every entry line begins with them.
inline const std::string BEHUZAS = "    ";

// The employee in DRrek cut or filled to n characters.
std::string nevN(int n);
// The job title of a work-data record cut or filled to n characters.
std::string munkakorN(const JVMtype& jvm, int n);
// Cut to n characters, then padded on the right with blanks to n.
std::string vagTolt(const std::string& s, int n);
// An amount of an entry: 8 wide, whole forints, grouped.
std::string osszeg(double x);

// A file of the open company year in the data folder.
std::string adatFajl(const std::string& nev);
// The file's read copy refreshed; the path to read (the data file itself
// when no copy is kept).
std::string olvasoMasolat(const std::string& nev);

// The month's BERJ and HMID files copied into AUTOMENT, once per run, before
// the first change; a failed copy throws lbx::IOError.
void masolatokElotte(EllenorzesFutas& f);

// The record read as `regi` at position n rewritten in place as `uj`, under
// the file's lock. When another workstation has moved records meanwhile, the
// record with the same keys (ssz, jvssz, JVMssz, hanyadik) is written where
// it stands now; a record that is gone is not written.
template <class T>
void helyenIras(const std::string& utvonal, std::size_t n, const T& regi, const T& uj) {
    auto ugyanaz = [&regi](const T& r) {
        return r.ssz == regi.ssz && r.jvssz == regi.jvssz && r.JVMssz == regi.JVMssz &&
               r.hanyadik == regi.hanyadik;
    };
    RecordFile fajl(sizeof(T));
    fajl.assign(utvonal);
    IOEredmeny eredmeny{};
    nyitasProtokoll(fajl, eredmeny);
    ZarasVegen zaras(fajl);
    RecordFile::Lock zar(fajl);
    std::int64_t hol = -1;
    if (static_cast<std::int64_t>(n) < fajl.count()) {
        T most{};
        fajl.seek(static_cast<std::int64_t>(n));
        fajl.read(&most);
        if (ugyanaz(most)) hol = static_cast<std::int64_t>(n);
    }
    if (hol < 0) {
        const std::vector<T> mind = fajl.readAll<T>();
        for (std::size_t i = 0; i < mind.size() && hol < 0; ++i)
            if (ugyanaz(mind[i])) hol = static_cast<std::int64_t>(i);
    }
    if (hol < 0) return;
    fajl.seek(hol);
    fajl.write(&uj);
}

}  // namespace reszlet
}  // namespace lbx::hibaell
