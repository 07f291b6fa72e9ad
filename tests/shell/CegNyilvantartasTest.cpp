/*
 * Covers the company register: listing, adding, modifying, deleting, archiving, restoring,
 * sorting, moving and entering companies. Each test writes register files with cegFajl, calls one
 * operation and reads the files back, with the questions and messages queued in `ui` beforehand.
 * Operations on a chosen company get the record that the list showed as well as its line, so they
 * can find that company again after another workstation has changed the file. Such a change is
 * played by rewriting the file between the listing and the call. Codes identify companies and are
 * followed through every step that could issue one twice.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/files/Globalis.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "shell/ShellHorgok.h"
#include "core/text/Szovegek.h"
#include "shell/ShellSzoveg.h"
#include "shell/ceg/CegLista.h"
#include "shell/ceg/CegMuveletek.h"
#include "tests/shell/ShellTeszt.h"

using namespace lbx;

namespace {

// Entering the company of register line `i` as the list shows it now.
bool sorraBelepes(int i) {
    const auto r = ZorqYinput(i);
    return r && CegBelepes(&*r);
}

class CegNyilvantartas : public test::ShellTeszt {
  protected:
    static CegAdatok adatok(const std::string& nev, const std::string& konyvt,
                            const std::string& adosz = "12345678-2-07") {
        // Starts from the empty form, whose postcode is 0000 and status 1, so a test states just
        // the fields it is about. The default tax number passes the check.
        CegAdatok a = uresCegAdatok();
        a.nev = nev;
        a.konyvt = konyvt;
        a.adosz = adosz;
        return a;
    }
    static std::vector<std::string> nevek(const std::vector<ZorqYtype>& cegek) {
        std::vector<std::string> out;
        // Text fields are stored at a fixed width and filled with blanks, which Levag takes off
        // for the comparison.
        for (const auto& r : cegek) out.push_back(Levag(r.nev.get()));
        return out;
    }
    static std::vector<Integer> kodok(const std::vector<ZorqYtype>& cegek) {
        std::vector<Integer> out;
        for (const auto& r : cegek) out.push_back(Integer(r.cegkod));
        return out;
    }
    void szamlalo(Integer n) {
        // The counter file is the number itself in four raw bytes, so it stands in the byte order
        // of the machine.
        test::writeFile(pathJoin({MunkaKonyvtar, CSSZ_FAJL}),
                        std::string(reinterpret_cast<const char*>(&n), 4));
    }
};

}  // namespace

TEST_F(CegNyilvantartas, ListLinesAndCodesForCodelessRecords) {
    cegFajl(CEGEK_FAJL,
            {ceg(3, "Alfa Kereskedelmi Korlátolt Felelősségű Társaság", "ALFA", " 1234567-2-07"),
             ceg(0, "Béta Bt", "BETA"), ceg(5, "Gamma", "GAMMA"), ceg(0, "Delta", "DELTA")});
    CegLista l = CegListaBeolvasas();
    ASSERT_EQ(l.sorok.size(), 4u);
    // The name is cut to 36 characters, counted as letters and not as UTF-8 bytes.
    EXPECT_EQ(l.sorok[0], "  1 Alfa Kereskedelmi Korlátolt Felelőss 1234567-2-07        3");
    // These 13 bytes are 12 characters, since é takes two bytes in UTF-8.
    EXPECT_EQ(l.sorok[1].substr(0, 13), "  2 Béta Bt ");
    EXPECT_EQ(l.cegszam, "4 cég a listában.");
    // Records without a code are numbered in file order above the highest one present. That is 5
    // here, so they become 6 and 7, and the record with code 3 does not lower the start.
    EXPECT_EQ(kodok(cegekOlvasasa()), (std::vector<Integer>{3, 6, 5, 7}));
    // A new company is numbered above them, though no counter existed.
    ASSERT_EQ(CegHozzaadas(adatok("Epszilon", "EPS"), false), Hozzaadas::Tarolva);
    EXPECT_EQ(Integer(cegekOlvasasa().back().cegkod), 8);
}

TEST_F(CegNyilvantartas, TakeOverOfThePreviousRegister) {
    cegFajl(CEGEK_ELOZO_FAJL, {ceg(4, "Régi Kft", "REGI"), ceg(0, "Kódnélküli", "NINCS"),
                               ceg(2, "Rossz", "..\\MASHOVA"), ceg(9, "Abszolút", "/etc")});
    // The two records whose folder is no plain name are left out and listed in one message. The
    // code 9 of the second does not count either: the codeless company gets 5, the next after 4.
    ui->expectMessage("nem egyszerű mappanév:\nRossz (..\\MASHOVA)\nAbszolút (/etc)");
    CegLista l = CegListaBeolvasas();
    EXPECT_EQ(l.sorok.size(), 2u);
    EXPECT_EQ(kodok(cegekOlvasasa()), (std::vector<Integer>{4, 5}));
    // The previous register keeps all four records, including the two left out.
    EXPECT_EQ(test::readFile(pathJoin({MunkaKonyvtar, CEGEK_ELOZO_FAJL})).size(),
              4 * sizeof(ZorqYtype));
}

TEST_F(CegNyilvantartas, AddingChecksAndCounter) {
    cegFajl(CEGEK_FAJL, {ceg(1, "A", "A1"), ceg(2, "B", "B1"), ceg(3, "C", "C1"), ceg(4, "D", "D1"),
                         ceg(5, "E", "CEG01")});
    // The counter agrees with the highest code in the file, so the company stored at the end of
    // this test gets 6.
    szamlalo(5);
    struct Eset {
        CegAdatok a;
        const char* uzenet;
        Hozzaadas vart;
    };
    const Eset esetek[] = {
        {adatok("Új", "CEG01"), nullptr, Hozzaadas::UjBevitel},  // controls show a company
        {adatok("Új", "X", "1234567-2-07"),
         "Kérem, hogy adjon meg egy adószámot \"12345678-2-07\" formában.", Hozzaadas::Elutasitva},
        {adatok("", "X"), "A cégnevet és a könyvtárnevet ki kell tölteni!", Hozzaadas::Elutasitva},
        {adatok("Új", "   "), "A cégnevet és a könyvtárnevet ki kell tölteni!",
         Hozzaadas::Elutasitva},
        {adatok("Új", ".."), NEM_EGYSZERU_KONYVTAR, Hozzaadas::Elutasitva},
        {adatok("Új", "A\\B"), NEM_EGYSZERU_KONYVTAR, Hozzaadas::Elutasitva},
        {adatok("Új", "C:CEG"), NEM_EGYSZERU_KONYVTAR, Hozzaadas::Elutasitva},
        {adatok("Új", "x/y"), NEM_EGYSZERU_KONYVTAR, Hozzaadas::Elutasitva},
    };
    for (const Eset& e : esetek) {
        // The first case has no message: a registered folder with the controls not emptied means
        // that a shown company is still in them, and the call asks for a new entry instead.
        if (e.uzenet) ui->expectMessage(e.uzenet);
        EXPECT_EQ(CegHozzaadas(e.a, false), e.vart) << e.a.nev << "/" << e.a.konyvt;
    }
    EXPECT_EQ(cegekOlvasasa().size(), 5u);

    // CEG01 differs only in case from a registered folder: refused once the
    // controls were emptied for a new entry (the list is empty here).
    ui->expectMessage("Ez a könyvtárnév már létezik!\nKérem változtassa meg!");
    EXPECT_EQ(CegHozzaadas(adatok("Új", " ceg01 "), true), Hozzaadas::Ismetelt);

    CegAdatok jo = adatok("Hatodik Kft", " HATOS ", "12345678207  ");
    // The input is deliberately untidy: blanks around the folder name, a tax number without
    // hyphens and a status of -1. The folder is stored trimmed and the status as 1.
    jo.status = -1;
    EXPECT_EQ(CegHozzaadas(jo, false), Hozzaadas::Tarolva);
    ZorqYtype r = cegekOlvasasa().back();
    EXPECT_EQ(Integer(r.cegkod), 6);
    EXPECT_EQ(r.konyvt.get(), "HATOS");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.ssz, 0);
    EXPECT_TRUE(r.orszag.empty());
    EXPECT_EQ(naplo, std::vector<std::string>{"Új cég felvitele: Hatodik Kft"});
    // Adding a company writes the register entry alone; its data folder is not created here.
    EXPECT_FALSE(folderExists(pathJoin({MunkaKonyvtar, "HATOS"})));
}

TEST_F(CegNyilvantartas, FolderProposalAndTaxNumberLength) {
    const std::string t = "12345678-2-07";
    // The proposal is the first eight digits of the tax number. Choices 0, 2 and 3 put E, V or F
    // in place of the first digit, choice 1 keeps all eight, and 4 gives no proposal.
    EXPECT_EQ(konyvtarJavaslat(t, 0), "E2345678");
    EXPECT_EQ(konyvtarJavaslat(t, 1), "12345678");
    EXPECT_EQ(konyvtarJavaslat(t, 2), "V2345678");
    EXPECT_EQ(konyvtarJavaslat(t, 3), "F2345678");
    EXPECT_EQ(konyvtarJavaslat(t, 4), std::nullopt);
    EXPECT_TRUE(AdoszamEllenorzes(t));
    // Eleven digits and two blanks make 13 characters, the same length as the form with hyphens;
    // the refused number below has 12.
    EXPECT_TRUE(AdoszamEllenorzes("12345678207  "));
    ui->expectMessage("Az adószámot 12345678-9-10 formában kell megadni!");
    EXPECT_FALSE(AdoszamEllenorzes("1234567-2-07"));
}

TEST_F(CegNyilvantartas, ModifyKeepsCodeAndFolder) {
    ZorqYtype r = ceg(7, "Régi név", "CEG7");
    // ssz, orszag and ures are filled so that the store at the end can show that it leaves them
    // alone.
    r.ssz = 12;
    r.orszag.set("HU");
    r.ures.set("tartalek");
    const ZorqYtype egy = ceg(1, "Egy", "EGY");
    cegFajl(CEGEK_FAJL, {egy, r});
    const ZorqYtype megnyitott = *ZorqYinput(1);

    ui->expectAsk("Biztosan módosítunk?", false);
    EXPECT_FALSE(CegModositas(1, &megnyitott, adatok("Új név", "CEG7")));
    ui->expectAsk("Biztosan módosítunk?", true).expectMessage("Az alkönyvtár nem módosítható!");
    // True does not mean stored: a changed folder name is answered with a message and true, while
    // a declined question or a missing name gives false. In each of these cases the file stays as
    // it was, which the two memcmp calls below confirm.
    EXPECT_TRUE(CegModositas(1, &megnyitott, adatok("Új név", "CEG8")));
    // Another company's folder typed over the shown one's changes neither.
    ui->expectAsk("Biztosan módosítunk?", true).expectMessage("Az alkönyvtár nem módosítható!");
    EXPECT_TRUE(CegModositas(1, &megnyitott, adatok("Új név", "EGY")));
    // Controls that show no company (emptied for a new one) change none.
    ui->expectAsk("Biztosan módosítunk?", true).expectMessage("Az alkönyvtár nem módosítható!");
    EXPECT_TRUE(CegModositas(-1, nullptr, adatok("Új név", "CEG7")));
    ui->expectAsk("Biztosan módosítunk?", true)
        .expectMessage("A cégnevet és a könyvtárnevet ki kell tölteni!");
    EXPECT_FALSE(CegModositas(1, &megnyitott, adatok("   ", "CEG7")));
    EXPECT_EQ(cegekOlvasasa().size(), 2u);
    EXPECT_EQ(std::memcmp(&cegekOlvasasa()[0], &egy, sizeof egy), 0);
    EXPECT_EQ(std::memcmp(&cegekOlvasasa()[1], &r, sizeof r), 0);

    // The folder may differ from the registered one in letter case. It then counts as unchanged
    // and is stored as typed.
    CegAdatok a = adatok("Új név", "ceg7");
    a.irsz = "1111";
    a.varos = "Pécs";
    ui->expectAsk("Biztosan módosítunk?", true);
    EXPECT_TRUE(CegModositas(1, &megnyitott, a));
    ZorqYtype m = cegekOlvasasa()[1];
    EXPECT_EQ(Integer(m.cegkod), 7);
    EXPECT_EQ(m.ssz, 12);
    EXPECT_EQ(m.orszag.get(), "HU");
    EXPECT_EQ(m.ures.get(), "tartalek");
    // The fields come back filled to their width: 60 characters for the name, 6 for the postcode
    // and 30 for the town.
    EXPECT_EQ(m.nev.get(), JobbraTolt("Új név", 60));
    EXPECT_EQ(m.irsz.get(), "1111  ");
    EXPECT_EQ(m.varos.get(), JobbraTolt("Pécs", 30));
    EXPECT_EQ(m.konyvt.get(), "ceg7");
    // A single entry after six calls: the refused ones wrote nothing to the journal.
    EXPECT_EQ(naplo, std::vector<std::string>{"Cég adatainak módosítása: Új név"});
    EXPECT_TRUE(ui->done()) << ui->report();
}

// Two workstations opened one company; the other one stored a new address
// first. This one's store from the form opened before is refused with
// nothing written or logged, wherever the company stands now; opened again,
// it lands and the colleague's address stays. A company deleted meanwhile
// is refused too.
TEST_F(CegNyilvantartas, AModificationOverACompanyAColleagueChangedMeanwhileIsRefused) {
    const ZorqYtype egy = ceg(1, "Egy", "EGY"), ketto = ceg(2, "Kettő", "KETTO");
    ZorqYtype harom = ceg(3, "Három", "HAROM");
    harom.cim.set("Fő utca 1.");
    cegFajl(CEGEK_FAJL, {egy, ketto, harom});
    const std::string fajl = pathJoin({MunkaKonyvtar, CEGEK_FAJL});
    // Both copies are read before either side stores, so they start out equal. The colleague's
    // store makes this one stale.
    const ZorqYtype megnyitott = *ZorqYinput(2);
    const ZorqYtype kollegae = *ZorqYinput(2);

    CegAdatok k = cegAdatok(kollegae);
    k.cim = "Kossuth tér 2.";
    ui->expectAsk("Biztosan módosítunk?", true);
    ASSERT_TRUE(CegModositas(2, &kollegae, k));
    // The argument is read before cegFajl rewrites the file, so the record written back already
    // has the colleague's address.
    cegFajl(CEGEK_FAJL, {ketto, cegekOlvasasa()[2]});  // and Egy deleted: Három moves up
    const std::string kollegaUtan = test::readFile(fajl);
    // The colleague's own store was logged, so the journal is emptied before the refused one is
    // checked.
    naplo.clear();

    CegAdatok a = cegAdatok(megnyitott);
    a.nev = "Három Kft";
    ui->expectAsk("Biztosan módosítunk?", true).expectMessage(CEG_ELTUNT_MENTES);
    EXPECT_FALSE(CegModositas(2, &megnyitott, a));
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(test::readFile(fajl), kollegaUtan);
    EXPECT_TRUE(naplo.empty());

    // Read again from its present line, the record matches the file, so the same change of name
    // goes through.
    const ZorqYtype ujra = *ZorqYinput(1);
    a = cegAdatok(ujra);
    a.nev = "Három Kft";
    ui->expectAsk("Biztosan módosítunk?", true);
    EXPECT_TRUE(CegModositas(1, &ujra, a));
    ASSERT_EQ(cegekOlvasasa().size(), 2u);
    EXPECT_EQ(Levag(cegekOlvasasa()[1].nev.get()), "Három Kft");
    EXPECT_EQ(Levag(cegekOlvasasa()[1].cim.get()), "Kossuth tér 2.");
    EXPECT_EQ(std::memcmp(&cegekOlvasasa()[0], &ketto, sizeof ketto), 0);

    const ZorqYtype kettoMegnyitva = *ZorqYinput(0);
    cegFajl(CEGEK_FAJL, {cegekOlvasasa()[1]});  // Kettő deleted
    const std::string torlesUtan = test::readFile(fajl);
    ui->expectAsk("Biztosan módosítunk?", true).expectMessage(CEG_ELTUNT_MENTES);
    EXPECT_FALSE(CegModositas(0, &kettoMegnyitva, cegAdatok(kettoMegnyitva)));
    EXPECT_EQ(test::readFile(fajl), torlesUtan);
    EXPECT_TRUE(ui->done()) << ui->report();
}

// The register was listed, then another workstation took out the first
// company: the line of "Kettő" deletes "Kettő", not the company now at its
// number; the line of the company taken out deletes nothing.
TEST_F(CegNyilvantartas, AStaleLineDeletesItsOwnCompanyOrNothing) {
    cegFajl(CEGEK_FAJL, {ceg(1, "Egy", "EGY"), ceg(2, "Kettő", "KETTO"), ceg(3, "Három", "HAROM")});
    // The list keeps the full records beside its lines, and these are what the later calls pass
    // on.
    const CegLista l = CegListaBeolvasas();
    cegFajl(CEGEK_FAJL, {ceg(2, "Kettő", "KETTO"), ceg(3, "Három", "HAROM")});
    ui->expectAsk("Biztosan törölni szeretné a céget?", true);
    EXPECT_EQ(CegTorles(1, &l.rekordok.at(1)), 0);  // the line to select: the last
    EXPECT_EQ(nevek(cegekOlvasasa()), (std::vector<std::string>{"Három"}));
    ui->expectAsk("Biztosan törölni szeretné a céget?", true);
    ui->expectMessage("A(z) \"Egy\" céget időközben törölték a listából, ezért nem töröltem.");
    // The question still comes first; that the company is gone is found out after the answer. The
    // result is again the line to select.
    EXPECT_EQ(CegTorles(0, &l.rekordok.at(0)), 0);
    EXPECT_EQ(nevek(cegekOlvasasa()), (std::vector<std::string>{"Három"}));
    // Company 1 was taken out by rewriting the file, so the deletion log holds company 2 alone.
    ASSERT_EQ(cegFajlOlvasasa(TOROLT_CEGEK_FAJL).size(), 1u);
    EXPECT_EQ(Levag(cegFajlOlvasasa(TOROLT_CEGEK_FAJL)[0].nev.get()), "Kettő");
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(CegNyilvantartas, DeleteMovesTheRecordToTheDeletionLog) {
    cegFajl(CEGEK_FAJL, {ceg(1, "Egy", "EGY"), ceg(2, "Kettő", "KETTO"), ceg(3, "Három", "HAROM")});
    test::makeFolders(pathJoin({MunkaKonyvtar, "HAROM", "2025"}));
    // Reads the register anew at each call, so the record always belongs to the line as it stands
    // at that moment.
    auto sora = [](int i) { return CegListaBeolvasas().rekordok.at(static_cast<std::size_t>(i)); };
    ui->expectMessage("Először jelölje ki a listában, melyiket töröljük!");
    EXPECT_EQ(CegTorles(-1, nullptr), std::nullopt);
    ui->expectAsk("Biztosan törölni szeretné a céget?", false);
    const ZorqYtype harom = sora(2);
    // No value means that nothing was deleted, either because no line was selected or because the
    // question was declined.
    EXPECT_EQ(CegTorles(2, &harom), std::nullopt);

    ui->expectAsk("A cég adatai is mentésre kerülnek.", true);
    EXPECT_EQ(CegTorles(2, &harom), 1);  // the last line went: the new last line
    EXPECT_EQ(nevek(cegekOlvasasa()), (std::vector<std::string>{"Egy", "Kettő"}));
    auto torolt = cegFajlOlvasasa(TOROLT_CEGEK_FAJL);
    ASSERT_EQ(torolt.size(), 1u);
    EXPECT_EQ(Integer(torolt[0].cegkod), 3);
    // Only the register entry moves to the deletion log; the company's data folder stays on the
    // disk.
    EXPECT_TRUE(folderExists(pathJoin({MunkaKonyvtar, "HAROM", "2025"})));
    EXPECT_EQ(naplo, std::vector<std::string>{"Cég törlése a listából: Három"});

    ui->expectAsk("törölni", true).expectAsk("törölni", true);
    const ZorqYtype egy = sora(0);
    // The result is the line to select next: 0 while a company is left, then -1 for the empty
    // register.
    EXPECT_EQ(CegTorles(0, &egy), 0);
    const ZorqYtype ketto = sora(0);
    EXPECT_EQ(CegTorles(0, &ketto), -1);
    EXPECT_TRUE(CegListaBeolvasas().sorok.empty());
    EXPECT_EQ(cegFajlOlvasasa(TOROLT_CEGEK_FAJL).size(), 3u);
    EXPECT_EQ(uresCegAdatok().irsz, "0000");
    EXPECT_EQ(uresCegAdatok().status, 1);

    // A deleted company's code is not issued again.
    EXPECT_EQ(CegHozzaadas(adatok("Negyedik", "NEGY"), true), Hozzaadas::Tarolva);
    EXPECT_EQ(Integer(cegekOlvasasa()[0].cegkod), 4);
}

TEST_F(CegNyilvantartas, ArchiveAndRestoreKeepTheCode) {
    cegFajl(CEGEK_FAJL, {ceg(1, "Egy", "EGY"), ceg(2, "Kettő", "KETTO"), ceg(3, "Három", "HAROM")});
    ui->expectMessage("Először ki kell jelölni a listában, melyiket szeretné archiválnii!");
    EXPECT_EQ(CegArchivalas(-1, nullptr), std::nullopt);
    const std::vector<ZorqYtype> mutatott = cegekOlvasasa();
    ui->expectAsk("Biztosan archiválni szeretné a(z) \"Kettő\" céget?", false);
    EXPECT_EQ(CegArchivalas(1, &mutatott[1]), std::nullopt);
    ui->expectAsk("Biztosan archiválni szeretné a(z) \"Kettő\" céget?", true);
    EXPECT_EQ(CegArchivalas(1, &mutatott[1]), 1);
    EXPECT_EQ(listaPozicioOlvasas(), 1);
    EXPECT_EQ(nevek(cegekOlvasasa()), (std::vector<std::string>{"Egy", "Három"}));
    auto lista = ArchivLista();
    ASSERT_EQ(lista.size(), 1u);
    // Name and address take 36 characters each. The address is empty here, so 36 blanks stand in
    // its place.
    EXPECT_EQ(lista[0].sor,
              JobbraTolt("Kettő", 36) + " 12345678-2-07 " + std::string(36, ' ') + "     [0]");
    // Unlike a deletion, archiving leaves no journal entry.
    EXPECT_TRUE(naplo.empty());

    // Codes archived away are not issued again.
    EXPECT_EQ(CegHozzaadas(adatok("Négy", "NEGY"), true), Hozzaadas::Tarolva);
    EXPECT_EQ(Integer(cegekOlvasasa().back().cegkod), 4);

    ui->expectMessage("Először jelölje ki a listában, melyiket állítsuk vissza!");
    EXPECT_FALSE(CegVisszaallitas(nullptr));
    EXPECT_TRUE(CegVisszaallitas(&lista[0]));
    // The company is appended at the end of the register and not put back at its old line, but it
    // has its own code 2 again.
    EXPECT_EQ(Integer(cegekOlvasasa().back().cegkod), 2);
    EXPECT_EQ(cegekOlvasasa().back().konyvt.get(), "KETTO");
    EXPECT_TRUE(ArchivLista().empty());
}

TEST_F(CegNyilvantartas, RestoreRefusesWhatCannotBeRestoredSafely) {
    cegFajl(CEGEK_FAJL, {ceg(1, "Egy", "EGY"), ceg(2, "Kettő", "KETTO")});
    cegFajl(ARCHIV_CEGEK_FAJL, {ceg(5, "Egy másik", "egy"), ceg(2, "Kódütközés", "UJ"),
                                ceg(8, "Rossz", "../x"), ceg(0, "Kódnélküli", "NULLA")});
    // The list is read once and used for all four calls, although the archive gets shorter
    // meanwhile.
    const auto lista = ArchivLista();
    ASSERT_EQ(lista.size(), 4u);
    // Folder already registered (letter case aside): only leaves the archive.
    EXPECT_TRUE(CegVisszaallitas(&lista[0]));
    EXPECT_EQ(cegekOlvasasa().size(), 2u);
    // Its code is taken meanwhile: a new one, above everything.
    EXPECT_TRUE(CegVisszaallitas(&lista[1]));
    // The highest code in the register is 2, but the archive still holds 8, so the new code is 9.
    // The codeless company restored last gets 10 for the same reason.
    EXPECT_EQ(Integer(cegekOlvasasa().back().cegkod), 9);
    // Not a plain folder name: refused and kept in the archive.
    ui->expectMessage(NEM_EGYSZERU_KONYVTAR);
    EXPECT_FALSE(CegVisszaallitas(&lista[2]));
    // The first two have left the archive; the refused one and the codeless one remain.
    EXPECT_EQ(ArchivLista().size(), 2u);
    EXPECT_TRUE(CegVisszaallitas(&lista[3]));
    EXPECT_EQ(Integer(cegekOlvasasa().back().cegkod), 10);
}

// The archive list a workstation shows goes stale when another one restores
// a company: each line still restores its own company, and a line whose
// company has left the archive restores nothing.
TEST_F(CegNyilvantartas, AStaleArchiveLineRestoresItsOwnCompanyOrIsRefused) {
    cegFajl(CEGEK_FAJL, {ceg(1, "Egy", "EGY")});
    cegFajl(ARCHIV_CEGEK_FAJL,
            {ceg(2, "Kettő", "KETTO"), ceg(3, "Három", "HAROM"), ceg(4, "Négy", "NEGY")});
    const auto lista = ArchivLista();
    ASSERT_EQ(lista.size(), 3u);
    // The temporary list lives until the end of the full expression, so the pointer into it is
    // valid during the call.
    EXPECT_TRUE(CegVisszaallitas(&ArchivLista()[0]));  // on another workstation

    EXPECT_TRUE(CegVisszaallitas(&lista[1]));
    EXPECT_EQ(cegekOlvasasa().back().konyvt.get(), "HAROM");
    ui->expectMessage(
        "A(z) \"Kettő\" cég már nincs az archivált cégek között, ezért nem állítottam vissza.");
    // The company is in the register by now. The archive record is gone, so it is not added a
    // second time.
    EXPECT_FALSE(CegVisszaallitas(&lista[0]));
    EXPECT_EQ(nevek(cegekOlvasasa()), (std::vector<std::string>{"Egy", "Kettő", "Három"}));
    ASSERT_EQ(ArchivLista().size(), 1u);
    EXPECT_EQ(ArchivLista()[0].rekord.konyvt.get(), "NEGY");
}

TEST_F(CegNyilvantartas, SortByCharacterCodes) {
    cegFajl(CEGEK_FAJL, {ceg(1, "alfa", "A"), ceg(2, "Ábel", "B"), ceg(3, "Zeta", "C"),
                         ceg(4, "Zeta", "D", "11111111-1-01"), ceg(5, "Beta", "E")});
    ui->expectAsk("A művelet nem visszavonható. Biztosan szeretné?", false);
    EXPECT_FALSE(CegRendezes());
    ui->expectAsk("A művelet nem visszavonható. Biztosan szeretné?", true);
    EXPECT_TRUE(CegRendezes());
    // Capitals come before small letters and accented letters after both, which gives Beta, Zeta,
    // Zeta, alfa, Ábel. Of the two equal names the one with the smaller tax number comes first, so
    // 4 stands before 3.
    EXPECT_EQ(kodok(cegekOlvasasa()), (std::vector<Integer>{5, 4, 3, 1, 2}));
    EXPECT_EQ(naplo, std::vector<std::string>{"Cégek rendezése névsorba"});

    std::vector<ZorqYtype> egy = {ceg(1, "x", "X")};
    // A list of a single company has to come through the sort unchanged.
    CEGEKrendezes(egy);
    EXPECT_EQ(Integer(egy[0].cegkod), 1);
}

TEST_F(CegNyilvantartas, MovingUpAndDown) {
    cegFajl(CEGEK_FAJL, {ceg(1, "Egy", "EGY"), ceg(2, "Kettő", "KETTO"), ceg(3, "Három", "HAROM")});
    // At either end there is no neighbour to change places with, so the line itself is returned
    // and no message is shown.
    EXPECT_EQ(CegMozgatas(cegekOlvasasa(), 0, -1), 0);
    EXPECT_EQ(CegMozgatas(cegekOlvasasa(), 2, +1), 2);
    EXPECT_EQ(CegMozgatas(cegekOlvasasa(), 2, -1), 1);
    EXPECT_EQ(kodok(cegekOlvasasa()), (std::vector<Integer>{1, 3, 2}));
    EXPECT_EQ(CegMozgatas(cegekOlvasasa(), 0, +1), 1);
    EXPECT_EQ(kodok(cegekOlvasasa()), (std::vector<Integer>{3, 1, 2}));
}

// The register was listed, then another workstation changed it: the line
// archives the company it showed, or nothing when that one is gone.
TEST_F(CegNyilvantartas, AStaleLineArchivesItsOwnCompanyOrNothing) {
    const ZorqYtype c1 = ceg(1, "Egy", "EGY"), c2 = ceg(2, "Kettő", "KETTO"),
                    c3 = ceg(3, "Három", "HAROM");
    cegFajl(CEGEK_FAJL, {c1, c2, c3});
    const std::vector<ZorqYtype> lista = cegekOlvasasa();
    cegFajl(CEGEK_FAJL, {c2, c3});
    ui->expectAsk("Biztosan archiválni szeretné a(z) \"Kettő\" céget?", true);
    EXPECT_EQ(CegArchivalas(1, &lista[1]), 0);  // the last line left
    EXPECT_EQ(kodok(cegekOlvasasa()), (std::vector<Integer>{3}));
    EXPECT_EQ(kodok(cegFajlOlvasasa(ARCHIV_CEGEK_FAJL)), (std::vector<Integer>{2}));

    ui->expectAsk("Biztosan archiválni szeretné a(z) \"Egy\" céget?", true)
        .expectMessage(
            "A(z) \"Egy\" céget időközben törölték vagy módosították, ezért nem archiváltam. "
            "Frissítse a listát!");
    EXPECT_EQ(CegArchivalas(0, &lista[0]), 0);
    EXPECT_EQ(kodok(cegekOlvasasa()), (std::vector<Integer>{3}));
    // The archive still holds company 2 alone, so the refused call copied nothing into it.
    EXPECT_EQ(kodok(cegFajlOlvasasa(ARCHIV_CEGEK_FAJL)), (std::vector<Integer>{2}));
    EXPECT_TRUE(ui->done()) << ui->report();
}

// The register was listed, then another workstation changed it: a move
// exchanges the two companies the lines showed wherever they stand now, or
// nothing when they no longer stand next to each other.
TEST_F(CegNyilvantartas, AStaleListMovesTheCompaniesItShowedOrNothing) {
    const ZorqYtype c1 = ceg(1, "Egy", "EGY"), c2 = ceg(2, "Kettő", "KETTO"),
                    c3 = ceg(3, "Három", "HAROM"), c4 = ceg(4, "Négy", "NEGY");
    struct Eset {
        const char* nev;
        std::vector<ZorqYtype> most;  // the register after the other workstation
        int index, irany;
        std::vector<Integer> utana;  // empty: refused, `most` stays
        int valasz;                  // the line to select
    };
    const Eset esetek[] = {
        {"an earlier company deleted", {c2, c3, c4}, 1, +1, {3, 2, 4}, 1},
        {"an earlier company deleted, moving up", {c2, c3, c4}, 2, -1, {3, 2, 4}, 0},
        {"the neighbour deleted", {c1, c2, c4}, 1, +1, {}, 1},
        {"the two exchanged already", {c1, c3, c2, c4}, 2, -1, {}, 2},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        cegFajl(CEGEK_FAJL, {c1, c2, c3, c4});
        const std::vector<ZorqYtype> lista = cegekOlvasasa();
        cegFajl(CEGEK_FAJL, e.most);
        if (e.utana.empty()) ui->expectMessage("céget vagy a szomszédját időközben törölték");
        EXPECT_EQ(CegMozgatas(lista, e.index, e.irany), e.valasz);
        EXPECT_TRUE(ui->done()) << ui->report();
        // After a refusal the expected order is the one the other workstation left, not the one in
        // the list.
        EXPECT_EQ(kodok(cegekOlvasasa()), e.utana.empty() ? kodok(e.most) : e.utana);
    }
}

TEST_F(CegNyilvantartas, EnteringACompany) {
    cegFajl(CEGEK_FAJL, {ceg(1, "Egy Kft", "EGY"), ceg(2, "Kettő", "..")});
    std::string kiirt;
    horgok().konyveltCegNev = [&](const std::string& s) { kiirt = s; };
    ui->expectMessage("Először ki kell jelölni, melyikbe szeretne belépni!");
    EXPECT_FALSE(CegBelepes(nullptr));
    // A folder name that is no plain name is never entered, wherever it came from.
    ui->expectMessage(NEM_EGYSZERU_KONYVTAR);
    EXPECT_FALSE(sorraBelepes(1));
    // The value before any company is entered. The refused folder has changed neither this nor
    // ZorqYrek.
    EXPECT_EQ(CegKonyvtar, "00000000");
    EXPECT_TRUE(ZorqYrek.nev.empty());

    EXPECT_TRUE(sorraBelepes(0));
    EXPECT_EQ(Integer(ZorqYrek.cegkod), 1);
    EXPECT_EQ(CegKonyvtar, "EGY");
    EXPECT_EQ(kiirt, "Egy Kft");
    // Entering also stores the line, which is where the list opens the next time.
    EXPECT_EQ(listaPozicioOlvasas(), 0);
}

// A line read before another workstation deleted or moved companies enters
// the company it showed where it stands now, and one gone not at all (never
// the one now at its number).
TEST_F(CegNyilvantartas, EnteringFromAStaleLineEntersTheCompanyItShowed) {
    const ZorqYtype egy = ceg(1, "Egy Kft", "EGY"), ketto = ceg(2, "Kettő Bt", "KETTO"),
                    harom = ceg(3, "Három Zrt", "HAROM");
    horgok().konyveltCegNev = [](const std::string&) {};
    cegFajl(CEGEK_FAJL, {harom, ketto});  // Egy deleted, Három moved up
    ui->expectMessage(
        "A(z) \"Egy Kft\" céget időközben törölték vagy módosították, ezért nem léptem be. "
        "Frissítse a listát!");
    EXPECT_FALSE(CegBelepes(&egy));
    EXPECT_EQ(CegKonyvtar, "00000000");
    EXPECT_TRUE(ZorqYrek.nev.empty());
    EXPECT_TRUE(CegBelepes(&ketto));
    EXPECT_EQ(CegKonyvtar, "KETTO");
    EXPECT_EQ(listaPozicioOlvasas(), 1);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(CegNyilvantartas, ThePageHeaderNamesTheEnteredCompany) {
    ZorqYtype r = ceg(1, "Egy Kft", "EGY", "12345678-2-41");
    r.irsz.set("6720");
    r.varos.set("Szeged");
    r.cim.set("Tisza L. krt. 1.");
    cegFajl(CEGEK_FAJL, {r});
    horgok().konyveltCegNev = [](const std::string&) {};
    ASSERT_TRUE(sorraBelepes(0));
    // The company's folder is made by hand, since entering the company is not shown to create it.
    test::makeFolders(pathJoin({MunkaKonyvtar, "EGY"}));
    NyomtatasKezdes();
    NyomtFejlec();
    // The print file is read after the printing has been closed, and converted from its code page
    // to UTF-8 for the search.
    NyomtatasVege();
    const std::string p = toUtf8(test::readFile(pathJoin({ProgramKonyvtar, "nyomtat.txt"})));
    // Name and address are each filled to 36 characters: 7 and 29 blanks for the name, 28 and 8
    // blanks for the address.
    EXPECT_NE(p.find("Egy Kft" + std::string(29, ' ') + " 6720 Szeged Tisza L. krt. 1." +
                     std::string(8, ' ') + "            Adószám: 12345678-2-41"),
              std::string::npos)
        << p;
}

TEST_F(CegNyilvantartas, OpeningSelectsTheStoredPositionOfTheYear) {
    ui->expectMessage("Vigyen be céget!");
    EXPECT_EQ(CegValasztas().kijelolt, -1);
    cegFajl(CEGEK_FAJL, {ceg(1, "Egy", "EGY"), ceg(2, "Kettő", "KETTO"), ceg(3, "Három", "HAROM")});
    EXPECT_EQ(CegValasztas().kijelolt, 0);
    listaPozicioIras(2);
    EXPECT_EQ(CegValasztas().kijelolt, 2);
    EXPECT_TRUE(fileExists(pathJoin({ProgramKonyvtar, "ZorqYPOZ2025.DTA"})));
    // The position is kept in a file per year. No position was stored for this year, so the first
    // line is selected.
    EvSzam = "2024";
    EXPECT_EQ(CegValasztas().kijelolt, 0);
    EvSzam = "2025";
    listaPozicioIras(5);  // beyond the list
    EXPECT_EQ(CegValasztas().kijelolt, 0);
}

TEST_F(CegNyilvantartas, ClosingWithoutACompany) {
    int vege = 0, torles = 0;
    horgok().programVege = [&] { ++vege; };
    horgok().futasJelzoTorles = [&] { ++torles; };
    ui->expectAsk("Nem választott ki céget. Kilépünk a programból?", false);
    EXPECT_FALSE(CegZarasKerdes());
    EXPECT_EQ(vege, 0);
    ui->expectAsk("Nem választott ki céget. Kilépünk a programból?", true);
    // A yes removes the run marker and ends the program, each once; the declined question before
    // it did neither.
    EXPECT_TRUE(CegZarasKerdes());
    EXPECT_EQ(torles, 1);
    EXPECT_EQ(vege, 1);
    // A name in ZorqYrek is what marks a company as open. No question is queued for this call.
    ZorqYrek.nev.set("Nyitott Kft");
    EXPECT_TRUE(CegZarasKerdes());  // a company is open: no question
}

TEST_F(CegNyilvantartas, TypeAhead) {
    const std::vector<std::string> sorok = {"  1 Alfa Bt", "  2 Béta Kft", "  3 Gamma kft",
                                            "  4 Delta"};
    CegKereso k;
    EXPECT_EQ(k.karakter(sorok, 3, "K"), 1);
    EXPECT_EQ(k.karakter(sorok, 1, "f"), 1);
    EXPECT_EQ(k.karakter(sorok, 1, "T"), 1);
    EXPECT_EQ(k.kereso, "KfT");
    // A character that would leave no match is not added, so the text stays as it was and the
    // search can go on.
    EXPECT_EQ(k.karakter(sorok, 1, "x"), -1);
    EXPECT_EQ(k.kereso, "KfT");
    EXPECT_EQ(k.kovetkezo(sorok, 1), 2);
    EXPECT_EQ(k.kovetkezo(sorok, 2), -1);
    EXPECT_EQ(k.felirat(), "Keressük: KfT");
    EXPECT_EQ(k.karakter(sorok, 2, " "), -1);  // from the selected line on
    CegKereso uj;
    EXPECT_EQ(uj.karakter(sorok, 2, "A"), 0);  // a new search starts at the first line
}
