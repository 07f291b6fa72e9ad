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

// `javit` changes one open result with the month's pay-item rows and says
// whether it changed it.
using BerJavitas = bool (*)(BJtype&, const std::vector<JRtype>&);

int honapJavitasa(std::vector<BJtype>& berj, const std::vector<JRtype>& berd, BerJavitas javit) {
    int javitott = 0;
    for (std::size_t i = 0; i < berj.size(); ++i) {
        if (!BJlezart(berj[i]) && javit(berj[i], berd)) ++javitott;
        haladas(i + 1, berj.size());
    }
    return javitott;
}

// Every month (month files are created empty where missing): first which
// months change, then their safety copies, then each changed month read,
// corrected and rewritten under its lock. The corrected results, or -1 when a
// copy failed.
int haviJavitas(BerJavitas javit) {
    std::vector<int> valtozo;
    for (int m = 1; m <= 12; ++m) {
        std::vector<BJtype> berj = beolvas<BJtype>(evFajl(haviNev("BERJ", m)));
        if (honapJavitasa(berj, beolvas<JRtype>(evFajl(haviNev("BERD", m))), javit) > 0)
            valtozo.push_back(m);
    }
    std::vector<std::string> fajlok;
    for (int m : valtozo) fajlok.push_back(haviNev("BERJ", m));
    if (!biztonsagiMasolatok(fajlok)) return -1;
    int javitott = 0;
    for (int m : valtozo) {
        const std::vector<JRtype> berd = beolvas<JRtype>(evFajl(haviNev("BERD", m)));
        zaroltModositas<BJtype>(evFajl(haviNev("BERJ", m)), [&](std::vector<BJtype>& berj) {
            const int n = honapJavitasa(berj, berd, javit);
            javitott += n;
            return n > 0;
        });
    }
    return javitott;
}

bool csaladiTamogatasJavitas(BJtype& bj, const std::vector<JRtype>& berd) {
    Double osszeg = 0;
    for (const JRtype& r : berd)
        if (negyKulcs(r, bj) && CsaladiTamogatasJogcim(r.kod.get())) osszeg += r.sz_ert;
    const bool mas = osszeg != bj.csaltam;
    bj.csaltam = osszeg;
    return mas;
}

bool erdekkepviseletiJavitas(BJtype& bj, const std::vector<JRtype>& berd) {
    bool volt = false;
    for (const JRtype& r : berd) {
        if (!negyKulcs(r, bj) || !kodos(r, {"93013"})) continue;
        bj.brutto -= r.sz_ert;
        bj.egyeble -= r.sz_ert;
        volt = true;
    }
    return volt;
}

}  // namespace

void CsalTamEll() { haviJavitas(&csaladiTamogatasJavitas); }

void ErdekkepviseletJavitas() {
    ui().progressStep(0);
    const int javitott = haviJavitas(&erdekkepviseletiJavitas);
    if (javitott >= 0) ui().message(std::to_string(javitott) + " rekord javítva");
}

}  // namespace lbx::vegyes
