// Where the transfer list looks its records up by key: the relationships,
// employees and work data of the read copies, the month's work-number shares
// and pay-item rows, the fund memberships, the splits and obligations of the
// deductions, the employees' bank accounts. A look-up hands the matching
// records to a visitor in file order until the visitor answers true, so the
// first record in file order decides wherever one record is wanted.
//
// The list's own source reads each file once, when it is first asked, and
// indexes it by key.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaadat.h"

namespace lbx {

// Answers true to end the look-up.
template <class T>
using UtalasLatogato = std::function<bool(const T&)>;

class UtalasListaForras {
  public:
    virtual ~UtalasListaForras() = default;
    // The relationships with the keys (copy of JOGVISZ.DTA).
    virtual void jogviszonyok(Integer ssz, Integer jvssz, const UtalasLatogato<JVtype>& f) = 0;
    // The records of one employee: the employee records (copy of
    // DOLGADAT.DTA), the work data (copy of JOGVMUNK.DTA), the month's
    // shares (copy of MSZH<mm>.DTA), the month's pay-item rows (copy of
    // BERD<mm>.DTA), the memberships of a fund file (its copy: "DOLGEGP.DTA"
    // or "DOLGNYP.DTA"), the splits of the year (TKBA<yyyy>.DTA), the
    // obligations (TARTASIKOT.DTA) and the bank accounts (DOLGBANKfile).
    virtual void dolgozok(Integer ssz, const UtalasLatogato<DRtype>& f) = 0;
    virtual void munkaadatok(Integer ssz, const UtalasLatogato<JVMtype>& f) = 0;
    virtual void reszek(Integer ssz, const UtalasLatogato<MHSZtype>& f) = 0;
    virtual void tetelek(Integer ssz, const UtalasLatogato<JRtype>& f) = 0;
    virtual void tagsagok(const std::string& fajl, Integer ssz,
                          const UtalasLatogato<NYPtype>& f) = 0;
    virtual void bontasok(Integer ssz, const UtalasLatogato<TKBtype>& f) = 0;
    virtual void kotelezettsegek(Integer ssz, const UtalasLatogato<TKtype>& f) = 0;
    virtual void szamlak(Integer ssz, const UtalasLatogato<DBtype>& f) = 0;
};

// The files the look-ups of month `honap` read, as every source names them.
struct UtalasListaFajlok {
    std::string jogviszony, dolgozo, munkaadat, reszek, tetelek, bontasok, kotelezettsegek, szamlak;
    std::string tagsag(const std::string& fajl) const;
};
UtalasListaFajlok utalasListaFajlok(int honap);

// The list's own source for month `honap`: each file read once and indexed.
std::unique_ptr<UtalasListaForras> indexeltUtalasListaForras(int honap);

}  // namespace lbx
