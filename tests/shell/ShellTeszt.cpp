/*
 * Puts the shell's global state into a known condition around each test and seeds the data files
 * the tests read. SetUp runs the base fixture first and then overrides globals; TearDown undoes
 * the hooks and observers before the base cleans up. The seeding helpers write records directly,
 * and those using JLST or ULST open and close the file themselves.
 */
#include "tests/shell/ShellTeszt.h"

#include "core/files/Globalis.h"
#include "platform/Paths.h"
#include "shell/HasznalatiNaplo.h"
#include "shell/ShellHorgok.h"
#include "shell/kezelo/Bejelentkezes.h"
#include "shell/kezelo/Kezelok.h"
#include "shell/kezelo/Menupontok.h"

namespace lbx::test {

void ShellTeszt::SetUp() {
    AdatTeszt::SetUp();
    horgok() = {};
    ZorqYnullazas(ZorqYrek);
    ULSTrek = {};
    kezeloJelszoKoltseg = 1;
    setMenuAlkalmazo(nullptr);
    setNaploFigyelo([this](const std::string& s) { naplo.push_back(s); });
}

void ShellTeszt::TearDown() {
    // The observer captures this fixture, so it must be gone before the object is destroyed.
    setNaploFigyelo(nullptr);
    setMenuAlkalmazo(nullptr);
    horgok() = {};
    kezeloJelszoKoltseg = 5;
    AdatTeszt::TearDown();
}

ZorqYtype ShellTeszt::ceg(Integer kod, const std::string& nev, const std::string& konyvt,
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

void ShellTeszt::cegFajl(const std::string& fajl, const std::vector<ZorqYtype>& cegek) {
    // Replaces the content with the raw record bytes, so two companies give exactly 2 *
    // sizeof(ZorqYtype) bytes.
    writeFile(pathJoin({MunkaKonyvtar, fajl}),
              std::string(reinterpret_cast<const char*>(cegek.data()),
                          cegek.size() * sizeof(ZorqYtype)));
}

void ShellTeszt::jog(int kezelo, int c, int j, bool engedely) {
    JLSTnyitas();
    JLSTtype r{};
    r.kezelo = kezelo;
    r.ceg = c;
    r.jog = j;
    r.engedely = engedely;
    JLSTfile.append(&r);
    JLSTfile.close();
}

void ShellTeszt::kezelo(const std::string& nev, const std::string& jelszo, bool aktiv) {
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_TRUE(UjKezelo(nev, jelszo));
    if (aktiv) return;
    ULSTnyitas();
    ULSTtype r;
    // The new operator is the last record: with three stored, index 2.
    ULSTfile.seek(ULSTfile.count() - 1);
    ULSTfile.read(&r);
    r.aktiv = 0;
    ULSTfile.seek(ULSTfile.count() - 1);
    ULSTfile.write(&r);
    ULSTfile.close();
}

}  // namespace lbx::test
