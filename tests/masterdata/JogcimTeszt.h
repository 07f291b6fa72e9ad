// Fixture of the pay-item tests: the master-data year with pay-item rows made
// by code, name and numbers, written to and read back from their files.
#pragma once

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/records/Berrekordok.h"
#include "core/records/RekordSegito.h"
#include "core/log/HasznalatiNaplo.h"
#include "core/records/Naplo.h"
#include "core/text/Szovegek.h"
#include "tests/masterdata/TorzsadatTeszt.h"

namespace lbx::test {

inline JRtype jogcimSor(const std::string& kod, const std::string& nev = "Tétel", Integer ssz = 0,
                        Integer jvssz = 0, Integer JVMssz = 0) {
    JRtype r = ujRekord<JRtype>(&JRnullazas);
    r.kod.set(JobbraTolt(kod, 8));
    r.nev.set(JobbraTolt(nev, 50));
    r.ssz = ssz;
    r.jvssz = jvssz;
    r.JVMssz = JVMssz;
    return r;
}

inline JRtype idoszak(JRtype r, const std::string& kezd, const std::string& vege) {
    r.idkezd.set(kezd);
    r.idvege.set(vege);
    return r;
}

class JogcimTeszt : public TorzsadatTeszt {
  protected:
    static std::string D(const std::string& nev) { return szintUtvonal(Szint::D, nev); }
    static std::vector<std::string> kodok(const std::vector<JRtype>& v) {
        std::vector<std::string> out;
        for (const JRtype& r : v) out.push_back(Levag(r.kod.get()));
        return out;
    }
    static std::vector<std::string> kodok(const std::string& utvonal) {
        return kodok(olvas<JRtype>(utvonal));
    }
    // This month's usage-log texts.
    static std::vector<std::string> naplo() {
        std::vector<std::string> out;
        for (const HNtype& r :
             rekordokOlvasasa<HNtype>(pathJoin({MunkaKonyvtar, HNfajlNev("2025", "03")})))
            out.push_back(JobbLevag(r.szoveg.get()));
        return out;
    }
    // The relationship 12/1 (kind 0) of "Kiss Anna" with its work data 2.
    void munkaadat(Integer JVMssz = 2) {
        DRrek = nevesDolgozo(12, "Kiss", "Anna");
        JVrek = jogviszonyRekord(12, 1, 0, "2025.01.01");
        JVMrek = munkaadatRekord(12, 1, JVMssz, "2025.01.01");
        szabvanyosFajlnevek();
    }
};

}  // namespace lbx::test
