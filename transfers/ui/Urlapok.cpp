// One call per family of transfer forms.
#include "transfers/ui/Urlapok.h"

#include "transfers/ui/bank/BankExpUrlapok.h"
#include "transfers/ui/cafeteria/CafListaUrlapok.h"
#include "transfers/ui/list/UtalasListaUrlapok.h"
#include "transfers/ui/posting/KontirUrlapok.h"
#include "transfers/ui/table/UtalasTablaUrlapok.h"

namespace lbx {

// Passes the same parent widget to every family. A new family of transfer forms needs its call
// here, because this is the one function main calls for the transfers.
void transfersUrlapokRegisztralasa(QWidget* szulo) {
    utalasTablaUrlapokRegisztralasa(szulo);
    cafListaUrlapokRegisztralasa(szulo);
    utalasListaUrlapokRegisztralasa(szulo);
    kontirUrlapokRegisztralasa(szulo);
    bankExpUrlapokRegisztralasa(szulo);
}

}  // namespace lbx
