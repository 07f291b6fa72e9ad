// The selective batch: only the retail transfers ("[LAKOSSAGI]") of the
// feed copy the last "Lista betöltése" left (bankexpf_lista.txt), whose list
// entry of dolgozoutalas.dta the operator kept checked, go into the batch,
// with a printed list of the entries sent. The collection does not run
// again, so another workstation's run cannot change the batch.
//
// An entry matches a feed line when its name and the feed's name, both cut
// to 32 characters and trimmed, are equal, its account without "-" and
// blanks equals the feed's, its amount equals the feed's amount and it is
// checked. A feed line with a match gives one item and one printed line, of
// its first matching entry. The GIRO writer unchecks that entry (so
// identical lines take identical entries one by one, and a second run
// without a new loading sends none of them again); the K&H writer leaves it
// checked. A list entry changed after the loading matches nothing and is
// not sent. A refused or failed batch changes no check mark.
#pragma once

#include <cstddef>
#include <vector>

#include "transfers/bank/BankExpVezerlok.h"
#include "transfers/bank/BankRekordok.h"
#include "transfers/list/UtalasFeed.h"

namespace lbx {

// The GIRO writer (CBbank 1, 2, 3, 4 and 7): header positions 31-34 hold
// "0" and the day's batch serial of mahanyadikbank.txt, stepped once the
// batch has passed its checks (a refused batch uses no number); the end
// mark after the trailer. True once the batch
// is written and the closing message shown (the form's Raiffeisen step
// follows only then). The matched entries are unchecked in v.Lista.
bool SzelektivFeladasGIRO(BankExpVezerlok& v);
// The K&H WEB Electra writer (CBbank 6): batch number "0001", no end mark.
void SzelektivFeladasKHweb(BankExpVezerlok& v);

// What a selective run sends and prints.
struct SzelektivValogatas {
    std::vector<BankTetel> tetelek;       // the feed lines sent, in feed order
    std::vector<std::size_t> nyomtatott;  // the list entries printed, in order
    std::vector<bool> pipak;              // the check marks after the run
};

// The matching of the feed's retail lines with the checked entries (see
// above); `pipak` holds the check mark of entry n (one beyond it is
// unchecked).
SzelektivValogatas SzelektivValogat(const std::vector<BankTetel>& sorok,
                                    const std::vector<UtalasListaTetel>& lista,
                                    std::vector<bool> pipak, bool giro);

// The page header of the printed list; adds its 10 lines to `sor`.
void SzelektivFejlec(int lap, int& sor);
// The printed list of the entries, pages framed by SzelektivFejlec and the
// page end with the running total; into NyomtatFile, which the caller opened.
void SzelektivListaNyomtatas(const std::vector<UtalasListaTetel>& lista,
                             const std::vector<std::size_t>& nyomtatott);

inline constexpr int SZELEKTIV_FEJLEC_SOROK = 10;

}  // namespace lbx
