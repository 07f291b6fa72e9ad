// The controls of the bank export as the writers read them (see BankExpVezerlok.h).
#include "transfers/bank/BankExpVezerlok.h"

#include "core/files/Globalis.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "shell/ceg/ZorqY.h"

namespace lbx {

// Blanks are cut first so that a drive letter stands at the very start when driveToHome looks at
// the path.
std::string bankKimenetiMappa(const BankExpVezerlok& v) { return driveToHome(Levag(v.EUtvonal)); }

void bankUtvonalVegjelNelkul(BankExpVezerlok& v) {
    if (!v.EUtvonal.empty() && (v.EUtvonal.back() == '\\' || v.EUtvonal.back() == '/'))
        v.EUtvonal.pop_back();
}

// Fields not set here keep the defaults of BankKoteg. The caller adds the rest: haviFeladas, for
// one, sets the end mark and the items.
BankKoteg bankKotegVezerlokbol(const BankExpVezerlok& v) {
    BankKoteg k;
    k.fej.adosz = ZorqYrek.adosz.get();
    k.fej.tazon = Levag(v.ETazon);
    k.fej.datum = MaiDatum;
    k.fej.szamla = v.Eszlaszam;
    k.fej.kuldes = v.EKuldes;
    k.fej.cegnev = ZorqYrek.nev.get();
    k.jovDatum = v.EJovDat;
    k.ekezetNelkul = v.CBekezetNelkul;
    return k;
}

}  // namespace lbx
