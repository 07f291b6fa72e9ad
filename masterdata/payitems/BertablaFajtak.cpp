#include "masterdata/payitems/BertablaFajtak.h"

#include "core/files/Globalis.h"
#include "core/text/Szovegek.h"

namespace lbx {

const char* const BERTABLA_FAJTAK[44] = {
    "Normál munkaviszony",
    "Mellékfoglalkozású munkaviszony",
    "Nyugdíjas munkaviszonyban",
    "Társas vállalkozó",
    "Mellékfoglalkozású társas vállalkozó",
    "Kieg. tev. társas váll. (nyugdíjas)",
    "Egyéni vállakozó",
    "Mellékfoglalkozású EV",
    "Megbízás önálló tevékenységre",
    "Megbízásos nem önálló tev.",
    "Start kártyás",
    "EKHO",
    "Tanulószerződés",
    "Prémium kifizetés",
    "Jutalom kifizetés",
    "Osztalék számfejtés",
    "Ingatlan bérbeadás 10%-os ktsghányad",
    "Ingatlan bérbeadás tételes ktsg.elsz.",
    "Tiszteletdíj",
    "Segítő családtag",
    "Bedolgozó",
    "GYES melletti munkavégzés",
    "Egyházi személy",
    "Felhasználói szerződés (jogdíjas)",
    "Ösztöndíjas foglalkoztatás",
    "Kiegészítő tev. EV. (nyugdíjas)",
    "Társas vállalkozó EV mellett",
    "Társas vállalkozó START kártyás",
    "36 órát el nem érő foglalkoztatás mellett EV",
    "Közfoglalkoztatott",
    "Szövetkezeti tag vállalkozás jellegű jogv.",
    "Szociális szövetkezeti tag munkavégzésre irányuló jogv.",
    "Osztalék előleg kifizetés",
    "Megbízásos EKHO",
    "Bér + szerzői jogdíj",
    "Külföldi állampolgár adóköteles jövedelem",
    "Külföldi állampolgár adómentes jövedelem",
    "Hallgatói munkaszerződéses (min.bértől adózik)",
    "Hallgatói munkaszerződés alapján létrejött munkaviszony",
    "Szakképzési munkaszerződéssel történő foglalkoztatás",
    "Társas vállalkozó EKHO-val",
    "KIVA alatti osztalék",
    "Köznevelési foglalkoztatotti jogviszony",
    "Köznevelési nyugdíjas foglalkoztatotti jogviszony",
};

std::string BertablaCaption(int index) {
    return "BT" + NullaTolt(std::to_string(index + 1), 2) + EvSzam + ".DTA";
}

}  // namespace lbx
