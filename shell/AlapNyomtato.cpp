/*
 * Stores the default printer as one Integer, an index into the printer list given by the caller,
 * and applies it to the program. Both public calls check indexes against that list before using
 * them. As only the position is stored, a list in another order makes the same number mean another
 * printer.
 */
#include "shell/AlapNyomtato.h"

#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/print/Nyomtato.h"
#include "core/records/Mezok.h"
#include "shell/HasznalatiNaplo.h"

namespace lbx {
namespace {

bool ervenyes(const std::vector<std::string>& nyomtatok, int index) {
    return index >= 0 && index < static_cast<int>(nyomtatok.size());
}

// Opens alapnyom.dta, created holding `alap` when missing.
void megnyitas(RecordFile& f, int alap) {
    f.assign(szintUtvonal(Szint::P, ALAPNYOMTATO_FAJL));
    nyitasProtokoll(f, IOHiba, [alap](RecordFile& uj) {
        Integer i = alap;
        uj.write(&i);
    });
}

}  // namespace

std::string nyomtatoFelirat(const std::vector<std::string>& nyomtatok, int index) {
    return ervenyes(nyomtatok, index) ? "Beállított nyomtató: " + nyomtatok[index]
                                      : NINCS_ALAPNYOMTATO;
}

// kijelolt only seeds a missing file; an existing record wins. With three printers, a stored 5
// gives index -1 and the NINCS_ALAPNYOMTATO label, and the file stays unchanged. An empty list
// leaves the file unopened.
NyomtatoAllapot NyomtatoKiiras(const std::vector<std::string>& nyomtatok, int kijelolt) {
    NyomtatoAllapot a;
    if (!nyomtatok.empty()) {
        RecordFile f(sizeof(Integer));
        megnyitas(f, kijelolt);
        Integer i = -1;
        if (f.count() > 0) f.read(&i);
        f.close();
        a.index = i;
    }
    if (!ervenyes(nyomtatok, a.index))
        a.index = -1;
    else
        setProgramNyomtato(nyomtatok[a.index]);
    a.felirat = nyomtatoFelirat(nyomtatok, a.index);
    return a;
}

// Without a valid choice, the file and the program's printer stay as they are.
NyomtatoAllapot nyomtatoValasztas(const std::vector<std::string>& nyomtatok, int kijelolt,
                                  std::optional<int> valasztott) {
    NyomtatoAllapot a;
    a.index = ervenyes(nyomtatok, kijelolt) ? kijelolt : -1;
    if (valasztott && ervenyes(nyomtatok, *valasztott)) {
        RecordFile f(sizeof(Integer));
        megnyitas(f, *valasztott);
        Integer i = *valasztott;
        // megnyitas writes the value only when creating the file, so an existing first record is
        // overwritten here.
        f.seek(0);
        f.write(&i);
        f.close();
        a.index = *valasztott;
        setProgramNyomtato(nyomtatok[a.index]);
    }
    a.felirat = nyomtatoFelirat(nyomtatok, a.index);
    naploBejegyzes("Nyomtató átállítása: " + (a.index >= 0 ? nyomtatok[a.index] : std::string()));
    return a;
}

}  // namespace lbx
