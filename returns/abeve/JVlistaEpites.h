// The relationship list of the return export form: the build of the work
// file JOGVISZM.DTA for the requested form and period (JVlistaOsszerak), the
// name table and the two sort keys, the filter of a form (Megfelelo), the
// fixed-width line and the fill of the list (JVlistaBetoltes) with the
// 08 pre-checks and the 58 narrowing of the period.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/records/Mezok.h"
#include "returns/abeve/JVlista.h"

namespace lbx {
struct DRtype;
}

namespace lbx::abeve {

struct ABEVeAllapot;

// --- Names and keys -----------------------------------------------------------

// The name table: employee number and name (surname trimmed, a blank, given
// name trimmed, cut to 40), in file order; it grows with the file. A number
// is looked up by its first entry.
struct NevTabla {
    struct Bejegyzes {
        Integer ssz;
        std::string nev;
    };
    std::vector<Bejegyzes> bejegyzesek;
    std::unordered_map<Integer, std::size_t> hely;  // number -> its first entry
    // The name of the number; empty when it is not in the table.
    std::string nev(Integer ssz) const;
};
NevTabla NevTablaEpites(const std::vector<DRtype>& dolgozok);

// Name key: name padded to 40, employee number padded with zeros to 4, entry
// date, exit date, serial padded with zeros to 3.
std::string NevKulcs(const NevTabla& t, const JOGVISZMtype& jv);
// Kind key: name padded to 40, kind padded with zeros to 2, serial to 3.
std::string JellegKulcs(const NevTabla& t, const JOGVISZMtype& jv);

// --- The form's rules -----------------------------------------------------------

// Whether a relationship of kind `jelleg` may appear in the list of the form.
bool Megfelelo(const std::string& nyomtatvany, Integer jelleg);

// The item of the kind list with everything from its first "(" removed.
std::string JellegRovidNev(Integer jelleg);

// One line of the list: the ten columns 4/4/25/8/20/10/10/10/10/20 joined by
// blanks and " [" + rekord + "]".
std::string JVlistaSorSzoveg(const JOGVISZMtype& jv, const std::string& nev,
                             const std::string& feor, const std::string& munkakor, int rekord);

// The month code of the list build: the index of CBhonap with two digits
// when CBhonap is enabled, otherwise "00".
std::string HonapKod(const ABEVeAllapot& a);

// Rebuilds and sorts JOGVISZM.DTA for the form's nyomtatvany, CBhonap, Ekezd,
// Evege and CBjvOsszevon; refreshes the read copies the builders use.
void JVlistaOsszerak(ABEVeAllapot& a);
// Fills the list from JOGVISZM.DTA; may check lines (08) and narrow the
// period (58); warns when the period is not the one of the month choice.
void JVlistaBetoltes(ABEVeAllapot& a);

}  // namespace lbx::abeve
