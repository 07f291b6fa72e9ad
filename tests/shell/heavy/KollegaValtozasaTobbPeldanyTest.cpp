// A colleague's change stays, as real processes on one data folder: the
// company register's form and the operator record (the users' edit form, the
// password hashed again at a login, the own-password change). Either both
// workstations opened one record and the one that stores second is refused,
// or one is held between its read and its write (tartottOlvasasUtan) while
// the other changes the record: what the other did stays.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/text/Szovegek.h"
#include "platform/Ui.h"
#include "shell/ceg/CegLista.h"
#include "shell/ceg/CegMuveletek.h"
#include "shell/ceg/ZorqY.h"
#include "shell/kezelo/Bejelentkezes.h"
#include "shell/kezelo/KezeloAdmin.h"
#include "shell/kezelo/Kezelok.h"
#include "tests/shell/ShellTeszt.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/Folyamatok.h"

namespace lbx {
namespace {

class CegModositasTobbPeldany : public test::ShellTeszt {
  protected:
    void SetUp() override {
        ShellTeszt::SetUp();
        cegFajl(CEGEK_FAJL,
                {ceg(1, "Egy", "EGY"), ceg(2, "Kettő", "KETTO"), ceg(3, "Három", "HAROM")});
    }
    static CegAdatok nevvel(const ZorqYtype& r, const std::string& nev) {
        CegAdatok a = cegAdatok(r);
        a.nev = nev;
        return a;
    }
    static CegAdatok cimmel(const ZorqYtype& r, const std::string& cim) {
        CegAdatok a = cegAdatok(r);
        a.cim = cim;
        return a;
    }
    static std::string nevCim(const ZorqYtype& r) {
        return Levag(r.nev.get()) + "/" + Levag(r.cim.get());
    }
};

// A store in a child process that must land, with no message.
void tarolando(const std::function<bool()>& tarolas) {
    test::AllandoValaszUi valasz(true);
    setUi(&valasz);
    if (!tarolas()) throw std::runtime_error("refused");
    if (!valasz.uzenetek.empty()) throw std::runtime_error(valasz.uzenetek[0]);
}

// Both workstations opened Három. The other one stores a new address first;
// this one's new name, stored from its form, is refused and the address
// stays. No timing is needed: before, this one wrote its form's fields (the
// old address among them) over the other's.
TEST_F(CegModositasTobbPeldany, TheCompanyStoredSecondIsRefusedAndTheFirstStays) {
    const std::vector<ZorqYtype> lista = cegekOlvasasa();
    ASSERT_TRUE(test::bevar(test::gyerekben([] {
        const std::vector<ZorqYtype> sajat = cegekOlvasasa();
        tarolando([&] { return CegModositas(2, &sajat[2], cimmel(sajat[2], "Kossuth tér 2.")); });
    })));
    ui->expectAsk("Biztosan módosítunk?", true).expectMessage(CEG_ELTUNT_MENTES);
    EXPECT_FALSE(CegModositas(2, &lista[2], nevvel(lista[2], "Három Kft")));
    EXPECT_TRUE(ui->done()) << ui->report();
    ASSERT_EQ(cegekOlvasasa().size(), 3u);
    EXPECT_EQ(nevCim(cegekOlvasasa()[2]), "Három/Kossuth tér 2.");
    EXPECT_TRUE(naplo.empty());
}

// Both opened Három; one stores its new name and is held between its read
// and its write of the register; the other's new address, stored meanwhile,
// waits for the lock and is then refused. Before, the other wrote its form's
// fields (the old name among them) over the first's once the lock was free.
TEST_F(CegModositasTobbPeldany, AStoreWaitingForAHeldOneIsRefusedAndTheHeldOneStays) {
    const std::vector<ZorqYtype> lista = cegekOlvasasa();
    ASSERT_TRUE(test::tartottOlvasasUtan(
        CEGEK_FAJL,
        [&] {
            tarolando([&] { return CegModositas(2, &lista[2], nevvel(lista[2], "Három Kft")); });
        },
        [&] {
            test::AllandoValaszUi valasz(true);
            setUi(&valasz);
            if (CegModositas(2, &lista[2], cimmel(lista[2], "Kossuth tér 2.")))
                throw std::runtime_error("stored over the held one");
            if (valasz.uzenetek != std::vector<std::string>{CEG_ELTUNT_MENTES})
                throw std::runtime_error(valasz.uzenetek.empty() ? "no message"
                                                                 : valasz.uzenetek[0]);
        }));
    ASSERT_EQ(cegekOlvasasa().size(), 3u);
    EXPECT_EQ(nevCim(cegekOlvasasa()[2]), "Három Kft/");
}

class CegAtvetelTobbPeldany : public test::ShellTeszt {};

// The year's register does not exist yet: one workstation's first look
// takes the previous edition's over and is held between its read of that
// register and its write; the other, opening meanwhile, adds a company. The
// added company stays. Before, the take-over was read and written without
// the register's lock: the other took over too, added, and the first one's
// write then dropped the added company.
TEST_F(CegAtvetelTobbPeldany, ACompanyAddedWhileTheOtherTakesTheRegisterOverStays) {
    cegFajl(CEGEK_ELOZO_FAJL, {ceg(1, "Egy", "EGY"), ceg(2, "Kettő", "KETTO")});
    ASSERT_TRUE(test::tartottOlvasasUtan(
        CEGEK_ELOZO_FAJL, [] { cegekOlvasasa(); },
        [] {
            CegAdatok a = uresCegAdatok();
            a.nev = "Öt";
            a.konyvt = "OT";
            a.adosz = "12345678-2-07";
            tarolando([&] { return CegHozzaadas(a, true) == Hozzaadas::Tarolva; });
        }));
    std::vector<std::string> most;
    for (const ZorqYtype& r : cegekOlvasasa())
        most.push_back(std::to_string(r.cegkod) + ":" + Levag(r.nev.get()));
    EXPECT_EQ(most, (std::vector<std::string>{"1:Egy", "2:Kettő", "3:Öt"}));
}

class KezeloTobbPeldany : public test::ShellTeszt {
  protected:
    void SetUp() override {
        ShellTeszt::SetUp();
        kezelo("Kovács Éva", "Alma1");
        kezelo("Szabó Anna", "Szilva3");
    }
    static ULSTtype rekord(int sor) {
        ULSTnyitas();
        ULSTtype r{};
        ULSTfile.seek(sor);
        ULSTfile.read(&r);
        ULSTfile.close();
        return r;
    }
};

// The colleague switches the operator off in the users list while this
// workstation's action is held between its read of ULST.DTA and its write:
// the operator stays off, and the action's own change lands too. Before,
// each action wrote back the whole record as it had read it, switched on.
TEST_F(KezeloTobbPeldany, AnOperatorSwitchedOffMeanwhileStaysOff) {
    // The users' edit form renames Szabó Anna.
    ASSERT_TRUE(KezeloKivalasztas(1));
    ASSERT_TRUE(test::tartottOlvasasUtan(
        "ULST.DTA",
        [] {
            test::AllandoValaszUi valasz(true);
            setUi(&valasz);
            if (!KezeloModositas("Szabó Anna Mária", "") ||
                valasz.uzenetek != std::vector<std::string>{"Módosítás tárolva."})
                throw std::runtime_error("not stored");
        },
        [] { KListaClick(1, false); }));
    EXPECT_EQ(kezeloNeve(rekord(1)), "Szabó Anna Mária");
    EXPECT_EQ(rekord(1).aktiv, 0);

    // A login hashes an earlier installation's password again.
    regiKezelo("Régi Rózsa", "Tavasz1");
    ASSERT_TRUE(test::tartottOlvasasUtan(
        "ULST.DTA",
        [] {
            test::AllandoValaszUi valasz(true);
            setUi(&valasz);
            KezeloBelepes("Régi Rózsa", "Tavasz1");
            if (KezeloKod != 3 || !valasz.uzenetek.empty())
                throw std::runtime_error("not logged in");
        },
        [] { KListaClick(2, false); }));
    EXPECT_FALSE(kezeloJelszoRegiAlak(rekord(2)));
    EXPECT_TRUE(kezeloJelszoHelyes(rekord(2), "Tavasz1"));
    EXPECT_EQ(rekord(2).aktiv, 0);

    // Kovács Éva changes her own password; the last step is held.
    KezeloBelepes("Kovács Éva", "Alma1");
    ASSERT_EQ(KezeloKod, 1);
    SajatJelszoValtas v;
    ui->expectMessage("Aktuális jelszó helyes!").expectMessage("ismételje");
    ASSERT_FALSE(v.lepes("Alma1"));
    ASSERT_FALSE(v.lepes("Uj5"));
    ASSERT_TRUE(ui->done()) << ui->report();
    ASSERT_TRUE(test::tartottOlvasasUtan(
        "ULST.DTA",
        [&] {
            test::AllandoValaszUi valasz(true);
            setUi(&valasz);
            if (!v.lepes("Uj5") ||
                valasz.uzenetek != std::vector<std::string>{"Az új jelszót mentettem!"})
                throw std::runtime_error("not stored");
        },
        [] { KListaClick(0, false); }));
    EXPECT_TRUE(kezeloJelszoHelyes(rekord(0), "Uj5"));
    EXPECT_EQ(rekord(0).aktiv, 0);
}

// Another workstation sets Kovács Éva a new password (the users' edit form)
// while her own change waits between its steps: her last step is refused,
// and the colleague's password stays. Before, her step wrote over it.
TEST_F(KezeloTobbPeldany, AnOwnPasswordChangeOverOneSetMeanwhileIsRefused) {
    KezeloBelepes("Kovács Éva", "Alma1");
    SajatJelszoValtas v;
    ui->expectMessage("Aktuális jelszó helyes!").expectMessage("ismételje");
    ASSERT_FALSE(v.lepes("Alma1"));
    ASSERT_FALSE(v.lepes("Uj5"));
    ASSERT_TRUE(test::bevar(test::gyerekben([] {
        test::AllandoValaszUi valasz(true);
        setUi(&valasz);
        if (!KezeloKivalasztas(0) || !KezeloModositas("Kovács Éva", "Admin8") ||
            valasz.uzenetek != std::vector<std::string>{"Módosítás tárolva."})
            throw std::runtime_error("not stored");
    })));
    ui->expectMessage(SAJAT_JELSZO_MODOSITVA);
    EXPECT_TRUE(v.lepes("Uj5"));
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_TRUE(kezeloJelszoHelyes(rekord(0), "Admin8"));
    EXPECT_FALSE(kezeloJelszoHelyes(rekord(0), "Uj5"));
    EXPECT_TRUE(naplo.empty());
}

}  // namespace
}  // namespace lbx
