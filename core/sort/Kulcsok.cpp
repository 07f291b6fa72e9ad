#include "core/sort/Kulcsok.h"

#include "core/text/Szovegek.h"
#include "platform/UpperCase.h"

namespace {

std::string szam(Integer n, int szelesseg) { return NullaTolt(std::to_string(n), szelesseg); }

std::string fizetesKulcs(Integer ssz, Integer jvssz, Integer JVMssz, Integer hanyadik) {
    return szam(ssz, 5) + szam(jvssz, 2) + szam(JVMssz, 2) + szam(hanyadik, 2);
}

std::string fizetesUtotag(Integer jvssz, Integer JVMssz, Integer hanyadik) {
    return szam(jvssz, 2) + szam(JVMssz, 2) + szam(hanyadik, 2);
}

}  // namespace

std::string JOGVISZkulcs(const JVtype& r) { return szam(r.ssz, 5) + szam(r.jvssz, 5); }

std::string JOGVMUNKkulcs(const JVMtype& r) {
    return szam(r.ssz, 5) + szam(r.jvssz, 5) + szam(r.JVMssz, 5);
}

std::string BERDkulcs(const JRtype& r) { return fizetesKulcs(r.ssz, r.jvssz, r.JVMssz, r.hanyadik); }

std::string BERJkulcs(const BJtype& r) { return fizetesKulcs(r.ssz, r.jvssz, r.JVMssz, r.hanyadik); }

std::string HMIDkulcs(const HMItype& r) {
    return fizetesKulcs(r.ssz, r.jvssz, r.JVMssz, r.hanyadik);
}

std::string DOLGADATsorszamKulcs(const DRtype& r) { return szam(r.ssz, 5); }

std::string DOLGADATnevKulcs(const DRtype& r) {
    std::string nev = Levag(r.titulus1.get()) + " " + Levag(EkezetTelenites(r.vez_nev1.get())) +
                      " " + Levag(EkezetTelenites(r.ker_nev1.get()));
    return lbx::upperCase(Levag(nev));
}

std::string BERJnevKulcs(const BJtype& r, const std::string& dolgozoNeve) {
    return BalLevagJobbraTolt(dolgozoNeve, 30) + fizetesUtotag(r.jvssz, r.JVMssz, r.hanyadik);
}

std::string JogcimKulcs(const JRtype& r) { return r.kod.get(); }
