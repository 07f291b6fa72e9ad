#include "payroll/engine/HMIbeker.h"

#include "core/dates/Datumok.h"
#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"

namespace lbx {
namespace {

bool hmiBekerNapok(const std::string& szoveg, long long& napok) {
    return EgeszSzam(SzamBeolvas(szoveg), napok) && napok != 0;
}

}  // namespace

int HMIbekerAktivalas(int honap) {
    if (HMIrek.munkanap == 0) {
        HaviAlapNaptarBetoltes(honap);
        const Integer munkanapok = HMIrek.munkanap;
        HMInullazas();
        HMIrek.munkanap = munkanapok;
    }
    return HMIrek.munkanap;
}

bool HMIbekerRendbenEngedve(const std::string& szoveg) {
    long long napok = 0;
    return hmiBekerNapok(szoveg, napok);
}

bool HMIbekerRendben(const std::string& szoveg) {
    long long napok = 0;
    if (!hmiBekerNapok(szoveg, napok)) return false;
    HMIrek.szamlalo[hmiSzamlalo::ledolgozott] = static_cast<Integer>(napok);
    return true;
}

}  // namespace lbx
