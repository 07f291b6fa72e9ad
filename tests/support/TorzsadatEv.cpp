#include "tests/support/TorzsadatEv.h"

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/RekordSegito.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"

namespace lbx::test {

DRtype nevesDolgozo(Integer ssz, const std::string& vezNev, const std::string& kerNev,
                    const std::string& adoazon, const std::string& szulido) {
    DRtype r = dolgozoRekord(ssz);
    r.vez_nev1.set(JobbraTolt(vezNev, 40));
    r.ker_nev1.set(JobbraTolt(kerNev, 40));
    r.adoazon.set(adoazon);
    r.szulido.set(szulido);
    r.allamp.set("HU");
    return r;
}

TKtype kotelezettsegRekord(Integer ssz, const std::string& hatarozat) {
    TKtype r{};
    TKtype mentett = TKrek;
    TKnullazas();
    r = TKrek;
    TKrek = mentett;
    r.ssz = ssz;
    r.hatsz.set(hatarozat);
    return r;
}

DKtype kepzettsegRekord(Integer ssz, const std::string& vegz) {
    DKtype r = ujRekord<DKtype>(&DKnullazas);
    r.ssz = ssz;
    r.Vegz.set(vegz);
    return r;
}

void TorzsadatEv::iras() const {
    CegEv::iras();
    const std::string y = szintKonyvtar(Szint::Y);
    if (!elozoEvDolgozok.empty())
        rekordokIrasa(pathJoin({adatEvKonyvtar(std::to_string(evSzamErtek() - 1)), "DOLGADAT.DTA"}),
                      elozoEvDolgozok);
    rekordokIrasa(szintUtvonal(Szint::C, "TARTASIKOT.DTA"), kotelezettsegek);
    rekordokIrasa(szintUtvonal(Szint::C, "dolgkepz.dta"), kepzettsegek);
    rekordokIrasa(pathJoin({y, "DOLGBANK.DTA"}), bankszamlak);
    if (kovetkezoSsz) {
        SSZCONFtype s{};
        s.kovetkezoSsz = *kovetkezoSsz;
        rekordokIrasa(pathJoin({y, "SSZCONF.DTA"}), std::vector<SSZCONFtype>{s});
    }
}

JRtype bertablaSor(Integer ssz, Integer jvssz, Integer JVMssz, const std::string& kod,
                   Double erteke) {
    JRtype r = berdSor(ssz, jvssz, JVMssz, 0, kod, 0);
    r.erteke = erteke;
    return r;
}

}  // namespace lbx::test
