// The transfer-list dialog (reports, "Mit hova utaljak"): the month, the
// filters and the options of the monthly transfer list. What the operator
// chose comes back as MHVUertekek; the bank-file export fills the same
// struct without showing the dialog.
#pragma once

#include <string>

namespace lbx::szerzodes {

struct MHVUertekek {
    int CBHonap = 1;                        // 0 "Válasszon hónapot!", 1-12 the months
    std::string EMHirsz;                    // workplace postal-code prefix; empty: all
    std::string EUtalasNap = "    .  .  ";  // planned transfer day; the empty date: none
    bool CBkilepettis = true;               // leavers' bank transfers too
    bool CBhokozi = false;                  // individual payrolls' bank transfers too
    bool CBefois = false;                   // simplified employment's payments too
    std::string EEFOszKezdo;                // first EFO closing day, yyyy.mm.dd
    std::string EEFOszZaro;                 // last EFO closing day
    bool EEFOszZaroEnabled = false;         // the two EFO dates and their label
    bool CBcsakLakossag = false;            // only the retail transfers
    bool CBcsakLakossagEnabled = true;
    bool CBcsakallami = false;  // only the state transfers
    bool CBcsakallamiEnabled = true;
    bool CBezerft = true;  // state transfers to thousand forints
    bool CBezerftEnabled = true;
    bool CBosszMSZ = false;  // every work number, split
    std::string Emunkaszam;  // one work number
};

struct MHVUform {
    static constexpr const char* urlap = "TMHVUform";
    struct Be {};
    using Ki = MHVUertekek;
};

}  // namespace lbx::szerzodes
