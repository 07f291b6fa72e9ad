// Fixture of the shell's tests (header only: the logic and the form tests
// share it): the data-layer fixture plus empty shell hooks, no open company,
// the usage-log entries collected in `naplo`, and a low hashing cost so that
// logins stay fast.
#pragma once

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "shell/HasznalatiNaplo.h"
#include "shell/ShellHorgok.h"
#include "shell/ceg/ZorqY.h"
#include "shell/kezelo/Bejelentkezes.h"
#include "shell/kezelo/Kezelok.h"
#include "shell/kezelo/Menupontok.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {

class ShellTeszt : public AdatTeszt {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A register record.
    static ZorqYtype ceg(Integer kod, const std::string& nev, const std::string& konyvt,
                         const std::string& adosz = "12345678-2-07");
    // Writes register-shaped records straight into a file of the data folder.
    void cegFajl(const std::string& fajl, const std::vector<ZorqYtype>& cegek);
    // Appends a rights record straight to JLST.DTA.
    void jog(int kezelo, int ceg, int jog, bool engedely);
    // Appends an operator with UjKezelo and sets its active flag.
    void kezelo(const std::string& nev, const std::string& jelszo, bool aktiv = true);
    // Appends an operator as an earlier installation stored it: name and
    // password padded with blanks to 30 and scrambled.
    static ULSTtype regiKezelo(const std::string& nev, const std::string& jelszo);

    std::vector<std::string> naplo;
};

inline void ShellTeszt::SetUp() {
    AdatTeszt::SetUp();
    ZorqYnullazas(ZorqYrek);
    kezeloJelszoKoltseg = 1;
    setNaploFigyelo([this](const std::string& s) { naplo.push_back(s); });
}

inline void ShellTeszt::TearDown() { AdatTeszt::TearDown(); }

inline ZorqYtype ShellTeszt::ceg(Integer kod, const std::string& nev, const std::string& konyvt,
                                 const std::string& adosz) {
    ZorqYtype r;
    ZorqYnullazas(r);
    r.cegkod = kod;
    r.nev.set(nev);
    r.konyvt.set(konyvt);
    r.adosz.set(adosz);
    r.status = 1;
    return r;
}

inline void ShellTeszt::cegFajl(const std::string& fajl, const std::vector<ZorqYtype>& cegek) {
    writeFile(
        pathJoin({MunkaKonyvtar, fajl}),
        std::string(reinterpret_cast<const char*>(cegek.data()), cegek.size() * sizeof(ZorqYtype)));
}

inline void ShellTeszt::jog(int kezelo, int c, int j, bool engedely) {
    JLSTnyitas();
    JLSTtype r{};
    r.kezelo = kezelo;
    r.ceg = c;
    r.jog = j;
    r.engedely = engedely;
    JLSTfile.append(&r);
    JLSTfile.close();
}

inline void ShellTeszt::kezelo(const std::string& nev, const std::string& jelszo, bool aktiv) {
    ASSERT_TRUE(UjKezelo(nev, jelszo));
    if (aktiv) return;
    ULSTnyitas();
    ULSTtype r;
    ULSTfile.seek(ULSTfile.count() - 1);
    ULSTfile.read(&r);
    r.aktiv = 0;
    ULSTfile.seek(ULSTfile.count() - 1);
    ULSTfile.write(&r);
    ULSTfile.close();
}

inline ULSTtype ShellTeszt::regiKezelo(const std::string& nev, const std::string& jelszo) {
    auto harminc = [](std::string s) {
        s = fromUtf8(s);
        s.resize(30, ' ');
        return KezeloKodolas(s);
    };
    ULSTnyitas();
    ULSTtype r{};
    r.nev.setRaw(harminc(nev));
    r.jelszo.setRaw(harminc(jelszo));
    r.kod = static_cast<Integer>(ULSTfile.count() + 1);
    r.aktiv = 1;
    ULSTfile.append(&r);
    ULSTfile.close();
    return r;
}

}  // namespace lbx::test
