// The check form's recomputations of stored payroll totals: the family
// allowance (mit 5) and the correction of union dues (mit 7). Closed
// computations are passed over.
#include <string>
#include <vector>

#include "core/files/HaviFajlok.h"
#include "core/legal/Jogcimek.h"
#include "maintenance/repair/JavitoSegedek.h"
#include "maintenance/repair/Vegyes.h"
#include "platform/Ui.h"

namespace lbx::vegyes {

using namespace javito;

namespace {

struct BerHonap {
    std::string nev;  // BERJ<mm>.DTA
    std::vector<BJtype> berj;
    bool valtozott = false;
};

// Every month's results (month files are created empty where missing); `javit`
// changes one open result with the month's rows and says whether it did.
template <class Javit>
std::vector<BerHonap> honaponkent(Javit&& javit) {
    std::vector<BerHonap> honapok;
    for (int m = 1; m <= 12; ++m) {
        BerHonap h;
        h.nev = "BERJ" + ketJegy(m) + ".DTA";
        h.berj = beolvas<BJtype>(evFajl(h.nev));
        const std::vector<JRtype> berd = beolvas<JRtype>(evFajl("BERD" + ketJegy(m) + ".DTA"));
        for (std::size_t i = 0; i < h.berj.size(); ++i) {
            if (!BJlezart(h.berj[i]) && javit(h.berj[i], berd)) h.valtozott = true;
            haladas(i + 1, h.berj.size());
        }
        honapok.push_back(std::move(h));
    }
    return honapok;
}

// Safety copies of the changed months, then their files; false when a copy failed.
bool honapokIrasa(const std::vector<BerHonap>& honapok) {
    std::vector<std::string> fajlok;
    for (const BerHonap& h : honapok)
        if (h.valtozott) fajlok.push_back(h.nev);
    if (!biztonsagiMasolatok(fajlok)) return false;
    for (const BerHonap& h : honapok)
        if (h.valtozott) csere(evFajl(h.nev), h.berj);
    return true;
}

}  // namespace

void CsalTamEll() {
    auto honapok = honaponkent([](BJtype& bj, const std::vector<JRtype>& berd) {
        Double osszeg = 0;
        for (const JRtype& r : berd)
            if (negyKulcs(r, bj) && CsaladiTamogatasJogcim(r.kod.get())) osszeg += r.sz_ert;
        const bool mas = osszeg != bj.csaltam;
        bj.csaltam = osszeg;
        return mas;
    });
    honapokIrasa(honapok);
}

void ErdekkepviseletJavitas() {
    ui().progressStep(0);
    int szamlalo = 0;
    auto honapok = honaponkent([&](BJtype& bj, const std::vector<JRtype>& berd) {
        bool volt = false;
        for (const JRtype& r : berd) {
            if (!negyKulcs(r, bj) || !kodos(r, {"93013"})) continue;
            bj.brutto -= r.sz_ert;
            bj.egyeble -= r.sz_ert;
            volt = true;
        }
        if (volt) ++szamlalo;
        return volt;
    });
    if (honapokIrasa(honapok)) ui().message(std::to_string(szamlalo) + " rekord javítva");
}

}  // namespace lbx::vegyes
