// The running state of one transfer-list run, shared by its sections: the
// options, the line count and page, the indexes of the source files (the
// first record in file order under each key) and the work-number share.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "shell/registry/szerzodes/MHVUform.h"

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

    std::vector<JVtype> jogviszonyok;
    std::vector<DRtype> dolgozok;
    std::vector<JVMtype> munkaadatok;
    std::vector<MHSZtype> reszek;
    std::unordered_map<std::uint64_t, std::vector<const JVtype*>> jvIndex;  // ssz, jvssz
    std::unordered_map<Integer, const DRtype*> drIndex;                     // first by ssz
    std::unordered_map<Integer, std::vector<const JVMtype*>> jvmIndex;      // by ssz
    std::unordered_map<Integer, std::vector<const MHSZtype*>> reszIndex;    // by ssz

    UtalasListaFutas(const szerzodes::MHVUertekek& ertekek, const std::string& msz, int ho,
                     int& lapszam);

    // The first relationship with the keys (nullptr for none).
    const JVtype* jogviszony(Integer ssz, Integer jvssz) const;
    // The first employee record (nullptr for none).
    const DRtype* dolgozo(Integer ssz) const;
    // The full name of the first employee record; "" without one.
    std::string nev(Integer ssz) const;
    // The work data of the relationship valid on the date.
    JVMtype munkaadatDatumra(const JVtype& jv, const std::string& datum) const;
    // The work data of a payroll result (the reset record for none).
    JVMtype munkaadatBJhez(const BJtype& b) const;
    // The postal filter on a work-data record.
    bool iranyitoszamSzur(const JVMtype& m) const;
    // The work-number share; jvssz < 0 compares the employee only.
    double arany(Integer ssz, Integer jvssz) const;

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
