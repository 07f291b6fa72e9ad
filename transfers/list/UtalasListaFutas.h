// The running state of one transfer-list run, shared by its sections: the
// options, the line count and page, the source of the look-ups (the first
// record in file order under each key) and the work-number share.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "shell/registry/szerzodes/MHVUform.h"
#include "transfers/list/UtalasListaForras.h"

namespace lbx {

// Two integers as one key.
inline std::uint64_t kulcs2(Integer a, Integer b) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) |
           static_cast<std::uint32_t>(b);
}

struct UtalasListaFutas {
    const szerzodes::MHVUertekek& e;
    std::string munkaszam;
    int honap = 0;
    int& lap;
    int sor = 0;
    double kapacitas = 0;
    std::string ym;  // year "." mm

    UtalasListaForras& forras;

    UtalasListaFutas(const szerzodes::MHVUertekek& ertekek, const std::string& msz, int ho,
                     int& lapszam, UtalasListaForras& forrasa);

    // The first relationship with the keys (false for none).
    bool jogviszony(Integer ssz, Integer jvssz, JVtype& jv);
    // The first employee record (false for none).
    bool dolgozo(Integer ssz, DRtype& dr);
    // The full name of the first employee record; "" without one.
    std::string nev(Integer ssz);
    // The work data of the relationship valid on the date.
    JVMtype munkaadatDatumra(const JVtype& jv, const std::string& datum);
    // The work data of a payroll result (the reset record for none).
    JVMtype munkaadatBJhez(const BJtype& b);
    // The postal filter on a work-data record.
    bool iranyitoszamSzur(const JVMtype& m) const;
    // The postal filter on a relationship with the work data valid on the
    // month's 31st day; passes without a filter, fails without relationship.
    bool iranyitoszamSzur31(Integer ssz, Integer jvssz);
    // The work-number share; jvssz < 0 compares the employee only.
    double arany(Integer ssz, Integer jvssz);

    // Before a source record: on a new page the header, an empty line and
    // the section's heading lines (`fejlec`, `fejlecSorok` of them).
    void ujLapHaKell(const std::function<void()>& fejlec, int fejlecSorok);
    // After a source record: the page ends once the lines are past the capacity.
    void lapVegeHaKell();
    // The progress of a payee pass: base + 20 x i / n.
    static void csik(int alap, std::size_t i, std::size_t n);
    void sorIras(const std::string& s, int db = 1);
};

inline const std::string SZAGGATOTT_102 = "      " + std::string(96, '-');
inline constexpr const char* FELDOLGOZAS_HIBA =
    "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!";

void UtalasListaPenztarak(UtalasListaFutas& f);
void UtalasListaLetiltasok(UtalasListaFutas& f);
void UtalasListaLakossagi(UtalasListaFutas& f);

}  // namespace lbx
