// Every control of the bank export form the batch writers read (the form
// fills it from its controls and takes the changed ones back: the output
// folder without its trailing "\", the check marks of the list).
#pragma once

#include <string>
#include <vector>

#include "transfers/bank/BankRekordok.h"

namespace lbx {

inline constexpr const char* BANK_URES_DATUM = "    .  .  ";

struct BankExpVezerlok {
    int melyik = 1;                       // 1 monthly, 2 weekly advances
    int CBbank = 1;                       // bank format, 0 "Válassz kimeneti formátumot!" .. 7
    std::string Eszlaszam;                // the company's debit account
    int CBhonap = 0;                      // the month, 1-12 (0: none chosen)
    std::string EKuldes;                  // send date yyyy.mm.dd
    std::string EJovDat;                  // value date yyyy.mm.dd
    std::string EKezd = BANK_URES_DATUM;  // weekly advances: first payment date
    std::string EVege = BANK_URES_DATUM;  // weekly advances: last payment date
    bool CBjarulek = false;               // the tax and contribution section
    bool CBtartkot = false;               // the maintenance and garnishment section
    bool CBlakossagi = true;              // the retail-account section
    bool CBkilepettis = false;            // leavers too
    bool CBefois = true;                  // simplified employment too
    bool CBekezetNelkul = false;          // names without accents
    std::string ETazon;                   // GIRO site identifier
    std::string EUtvonal;     // output folder as typed (a drive letter lies under $HOME)
    bool RBnormal = true;     // normal batch; false: the selective one (RBszelektiv)
    std::vector<bool> Lista;  // check marks of the list entries, entry n = record n
};

// The folder the files go to: EUtvonal with a drive letter under the home
// folder (platform/Paths.h driveToHome).
std::string bankKimenetiMappa(const BankExpVezerlok& v);
// Step 1 of every writer: one trailing "\" (or "/") dropped from EUtvonal.
void bankUtvonalVegjelNelkul(BankExpVezerlok& v);
// The batch of the controls without items: the open company's tax number
// and name (ZorqYrek), the working date, batch number "0001", the debit
// account, the site identifier (blanks removed at both ends), the send and
// value dates, the name option; the end mark on.
BankKoteg bankKotegVezerlokbol(const BankExpVezerlok& v);

}  // namespace lbx
