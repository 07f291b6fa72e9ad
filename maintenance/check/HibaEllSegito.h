// Pieces shared by the files of the stored-data check: the entry pieces of
// the error list, the read copies, the safety copies of a run and the
// record written in place.
#pragma once

#include <cstddef>
#include <string>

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

// Record n of the file rewritten in place, under its lock.
template <class T>
void helyenIras(const std::string& utvonal, std::size_t n, const T& rekord) {
    RecordFile fajl(sizeof(T));
    fajl.assign(utvonal);
    IOEredmeny r{};
    nyitasProtokoll(fajl, r);
    ZarasVegen zaras(fajl);
    fajl.seek(static_cast<std::int64_t>(n));
    fajl.write(&rekord);
}

}  // namespace reszlet
}  // namespace lbx::hibaell
