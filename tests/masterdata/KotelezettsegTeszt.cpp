#include "tests/masterdata/KotelezettsegTeszt.h"

#include "core/log/HasznalatiNaplo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Naplo.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"

namespace lbx::test {

void KotTeszt::SetUp() {
    AdatTeszt::SetUp();
    cegEv();
    szabvanyosFajlnevek();
    DRrek = dolgozoRekord(7);
    DRrek.vez_nev1.set("Kiss");
    DRrek.ker_nev1.set("Anna");
    DRrek.adoazon.set("8123456789");
    TKnullazas();
    TKBnullazas();
}

void KotTeszt::TearDown() {
    TKrek = TKtype{};
    TKBrek = TKBtype{};
    DRrek = DRtype{};
    AdatTeszt::TearDown();
}

TKtype KotTeszt::tk(Integer ssz, const std::string& hatsz, double ossz, double hatra) {
    TKtype r{};
    r.aktiv = 1;
    r.ssz = ssz;
    r.hatsz.set(JobbraTolt(hatsz, 20));
    r.kelte.set("2024.05.02");
    r.kedvn.set(JobbraTolt("Nagy Béla", 40));
    r.ossz = ossz;
    r.hatra = hatra;
    return r;
}

TKBtype KotTeszt::tkb(Integer ssz, const std::string& hatsz, Integer sorsz, double szaz,
                      double fixft, bool nemcs) {
    TKBtype r{};
    r.ssz = ssz;
    r.hatsz.set(JobbraTolt(hatsz, 20));
    r.sorsz = sorsz;
    r.szaz = szaz;
    r.fixft = fixft;
    r.nemcs = nemcs ? 1 : 0;
    return r;
}

TKMtype KotTeszt::tkm(Integer ssz, Integer ev, Integer honap, const std::string& hatsz,
                      double osszeg, Integer jvssz, Integer hanyadik) {
    TKMtype r{};
    r.ssz = ssz;
    r.ev = ev;
    r.honap = honap;
    r.hatsz.set(JobbraTolt(hatsz, 20));
    r.osszeg = osszeg;
    r.jvssz = jvssz;
    r.hanyadik = hanyadik;
    return r;
}

std::vector<std::string> KotTeszt::naplo() const {
    std::vector<std::string> out;
    for (const HNtype& r :
         rekordokOlvasasa<HNtype>(pathJoin({MunkaKonyvtar, HNfajlNev("2025", "03")})))
        out.push_back(JobbLevag(r.szoveg.get()));
    return out;
}

}  // namespace lbx::test
