// What the simple, detailed and custom employee lists share: the data files
// read whole, the lookups by employee, the period tests, the page head lines
// and the main line, and the page end.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaadat.h"
#include "reports/labour/Dolgozolista.h"

namespace lbx {

struct DLadatok {
    std::vector<DRtype> dolgozok;
    std::vector<JVtype> jogviszonyok;
    std::vector<JVMtype> munkaadatok;
    std::vector<JRtype> bertabla;
    std::unordered_map<Integer, std::size_t> elsoDolgozo;  // ssz -> first record
    std::map<std::pair<Integer, Integer>, std::size_t> elsoJogviszony;

    // DOLGADATfile, JOGVISZfile, JOGVMUNKfile as assigned, and the data
    // folder's BERTABLA.DTA when `bertabla`.
    void betoltes(bool bertablaKell);
    // The first employee record with the number, or nullptr.
    const DRtype* dolgozo(Integer ssz) const;
    // The first relationship with the numbers, or nullptr.
    const JVtype* jogviszony(Integer ssz, Integer jvssz) const;
};

// The reset records (DRnullazas, JVnullazas) without touching the buffers.
DRtype uresDolgozo();
JVtype uresJogviszony();
// A date field holding no date: the blank date or an empty text.
bool nincsDatum(std::string_view d);
// The period is the default "0000.00.00" - "9999.99.99".
bool alapIdoszak(const DLertekek& e);

// Page head lines 1-5 of the employee lists (the standard header, the title
// with page and date, the period line when narrowed); the lines counted.
void dlFejElej(const DLertekek& e, int oldal, int& sorok);
inline constexpr const char* DL_OSZLOPFEJ =
    "SSz. Nysz Dolgozó neve                         FEOR Adókártya  TAJ szám  Törzsszám Belépés "
    "   Kilépés   ";
std::string dlVonal();  // 104 horizontal-line characters
// The page end: the rule, pica and the page break without a line end.
void dlLapVege(int& oldal, int& sorok);

// The 104-character main line; `kilep` as the list shows it.
std::string dlFosor(int futo, const DRtype& dr, const JVMtype& jvm, const JVtype& jv,
                    const std::string& kilep);
// Trimmed surname and given name joined by one blank.
std::string nevPar(std::string_view vez, std::string_view ker);

}  // namespace lbx
