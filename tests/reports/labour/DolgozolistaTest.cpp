// The employee list dialog: its activation defaults and handler rules, the
// selection of the simple, detailed and custom list, their page ends, the
// main and detail lines and the field blocks of the custom list.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Berrekordok.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "reports/labour/Dolgozolista.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

// Fills the employee list's dialog values, runs the list on sample data and examines the printed
// text. The member e holds the dialog state and ev the data. A test chooses the list kind with
// lista(), sets its filters or ticks, and calls futtat(), which writes the files, answers the
// address question and prints. That order matters, since the click handler called by lista() can
// reset a tick. EgyediTeszt builds on the same steps and adds work data, children and a bank
// account for the field blocks of the custom list.
const char* const NEVEK[] = {"Kiss Anna", "Nagy Béla", "Tóth Csaba", "Szabó Dóra", "Fekete Ede"};

class DolgozolistaTeszt : public RiportTeszt {
  protected:
    DLertekek e;
    void SetUp() override {
        RiportTeszt::SetUp();
        // These two postal codes begin with 10, so the prefix filter finds Nagy Béla and Tóth
        // Csaba, while the whole code 1092 finds Béla alone.
        ev.munkaadatok[1].mhirsz.set("1092");
        ev.munkaadatok[2].mhirsz.set("1011");
        DRtype& d = ev.dolgozok[0];
        // The dashes are stored here and dropped in print: the detailed list shows 123456789.
        d.torzs_sz.set("123-45678-9");
        d.tajszam.set("123456788");
        d.tartalek38.set("28401011234");
        d.vez_nev3.set("Kovács");
        d.ker_nev3.set("Anna");
        d.avez_nev.set("Szép");
        d.aker_nev.set("Ilona");
        d.szulhely.set("Győr");
        d.szulido.set("1984.01.01");
        d.all_irsz.set("1111");
        d.all_varos.set("Budapest");
        d.all_utca.set("Fő utca");
        ev.munkaadatok[0].FEOR.set("2511");
        ev.munkaadatok[0].MKor.set("Könyvelő");
        ev.munkaadatok[0].Hora = 40;
        // Makes Anna's the one record that the working-time filter with value 1 is expected to
        // find.
        ev.munkaadatok[0].mido = 1;
        // The row the detailed list needs, 1101 with 450000, stands second, so a list that took
        // the first row would print 1000.
        bertabla.push_back(bertablaSor(1, 1, 1, "1181", 1000));
        bertabla.push_back(bertablaSor(1, 1, 1, "1101", 450000));
        // Opening chooses the detailed list and clears the postal code. Activation then sets the
        // filters and leaves the list kind and postal code alone.
        DLmegnyitas(e);
        DLFormActivate(e);
    }
    std::vector<JRtype> bertabla;
    // bertabla belongs to this class and not to ev, so iras() does not write it. Without its file
    // the detailed list would have no wage to print for Anna.
    void irasMind() {
        iras();
        rekordokIrasa(szintUtvonal(Szint::Y, "BERTABLA.DTA"), bertabla);
    }
    // Writes the files on each call, so a test can change e, ev or bertabla and run again. The
    // address question comes with the simple list alone and is queued just for it; egyszeruAllando
    // is the answer given. The returned text is UTF-8, while golden tests read nyomtatas()
    // unconverted.
    std::string futtat(bool egyszeruAllando = false) {
        irasMind();
        if (e.RBegyszeru) ui->expectAsk("Állandó lakcímet nyomtassak?", egyszeruAllando);
        DLnyomtatas(e);
        EXPECT_TRUE(ui->done()) << ui->report();
        return toUtf8(nyomtatas());
    }
    // Collects which of the sample names occur in the text. A set ignores order and repeats, so an
    // employee printed on several lines counts once.
    std::set<std::string> nevek(const std::string& k) const {
        std::set<std::string> s;
        for (const char* n : NEVEK)
            if (k.find(n) != std::string::npos) s.insert(n);
        return s;
    }
    // Sets exactly one of the three kind flags and then calls the click handler, which works from
    // those flags. The handler also clears CButolsoErv, so a test that wants that tick must set it
    // after this call.
    void lista(int melyik) {
        e.RBreszletes = melyik == 0;
        e.RBegyszeru = melyik == 1;
        e.RBegyedi = melyik == 2;
        DLRBreszletesClick(e);
    }
};

TEST_F(DolgozolistaTeszt, DialogDefaultsAndHandlers) {
    DLertekek d;
    // A new DLertekek holds this text until DLmegnyitas() clears it; left in place it would act as
    // a postal-code filter.
    EXPECT_EQ(d.EIrsz, "EIrsz");
    DLmegnyitas(d);
    EXPECT_TRUE(d.RBreszletes && d.CBkilepett && d.CBegysz);
    EXPECT_FALSE(d.blokkokEngedve);
    EXPECT_EQ(d.EIrsz, "");
    d.RBreszletes = false;
    d.RBegyedi = true;
    // Set so that the next call can be seen to clear it.
    d.CButolsoErv = true;
    DLRBreszletesClick(d);
    EXPECT_TRUE(d.blokkokEngedve);
    EXPECT_FALSE(d.CButolsoErv);
    DLMindetGombClick(d);
    // The const overload of blokkok() yields the values of the ticks, the other one pointers to
    // them.
    for (bool b : std::as_const(d).blokkok()) EXPECT_TRUE(b);
    d.EKezd = "2025.02.01";
    // The handler copies a new start date to the end date. The selection cases set EKezd directly,
    // without it, so their period stays open at the end.
    DLEKezdChange(d);
    EXPECT_EQ(d.EVege, "2025.02.01");
    // opening again: the filters back, the list kind, postal code and blocks kept
    d.CBjelleg = 3;
    d.CBcsakAktiv = true;
    d.CBkilepett = false;
    d.EIrsz = "12";
    d.CButolsoErv = true;
    DLFormActivate(d);
    EXPECT_EQ(d.CBjelleg, 0);
    EXPECT_FALSE(d.CBcsakAktiv);
    EXPECT_TRUE(d.CBkilepett && d.CBegysz);
    EXPECT_EQ(d.EKezd, "0000.00.00");
    EXPECT_EQ(d.EVege, "9999.99.99");
    EXPECT_EQ(d.EIrsz, "12");
    EXPECT_TRUE(d.RBegyedi && d.CButolsoErv && d.CBemail);
    DLSemmitGombClick(d);
    for (bool b : std::as_const(d).blokkok()) EXPECT_FALSE(b);
    // Both drop-downs have one item ahead of the table's entries, so index n means table entry n -
    // 1, and the default index 0 sets no filter.
    EXPECT_EQ(DLjellegElemek()[1], JOGVISZONY_JELLEGEK[0].nev);
    EXPECT_EQ(DLjvFajtElemek()[2], std::string(EKHOS_LISTA[1]));
}

TEST_F(DolgozolistaTeszt, SelectionOfTheLists) {
    // One case: the list kind, the change made to the dialog and the data, and the names that must
    // be left in print.
    struct Eset {
        const char* nev;
        int melyik;  // 0 detailed, 1 simple, 2 custom
        std::function<void(DLertekek&, RiportEv&)> allit;
        std::set<std::string> vart;
    };
    const std::set<std::string> mind(std::begin(NEVEK), std::end(NEVEK));
    const Eset esetek[] = {
        {"defaults", 1, [](DLertekek&, RiportEv&) {}, mind},
        {"no leavers",
         1,
         [](DLertekek& d, RiportEv&) { d.CBkilepett = false; },
         {"Kiss Anna", "Nagy Béla", "Tóth Csaba", "Szabó Dóra"}},
        {"leaving after the period end counts as staying", 1,
         [](DLertekek& d, RiportEv&) {
             d.CBkilepett = false;
             // Ede leaves on 2025.03.31, one day after this end, so he stays in the list although
             // leavers are off.
             d.EVege = "2025.03.30";
         },
         mind},
        {"ended before the start",
         2,
         [](DLertekek& d, RiportEv&) { d.EKezd = "2025.04.01"; },
         {"Kiss Anna", "Nagy Béla", "Tóth Csaba", "Szabó Dóra"}},
        {"postal code by prefix",
         1,
         [](DLertekek& d, RiportEv&) { d.EIrsz = "10"; },
         {"Nagy Béla", "Tóth Csaba"}},
        {"postal code whole in the custom list",
         2,
         [](DLertekek& d, RiportEv&) { d.EIrsz = "10"; },
         {}},
        {"postal code trimmed in the custom list",
         2,
         [](DLertekek& d, RiportEv&) { d.EIrsz = " 1092 "; },
         {"Nagy Béla"}},
        {"kind filter", 0, [](DLertekek& d, RiportEv&) { d.CBjelleg = 2; }, {"Nagy Béla"}},
        {"kind filter does nothing in the custom list", 2,
         [](DLertekek& d, RiportEv&) { d.CBjelleg = 2; }, mind},
        {"EKHO filter", 1, [](DLertekek& d, RiportEv&) { d.CBjvFajt = 2; }, {}},
        {"no simplified employment",
         0,
         [](DLertekek& d, RiportEv&) { d.CBegysz = false; },
         {"Kiss Anna", "Nagy Béla", "Tóth Csaba", "Fekete Ede"}},
        {"working time", 1, [](DLertekek& d, RiportEv&) { d.CBmido = 1; }, {"Kiss Anna"}},
        {"reduced capacity",
         1,
         [](DLertekek& d, RiportEv& ev) {
             d.CBcsokkent = true;
             // Csaba alone gets a percentage, so the tick keeps him alone.
             ev.dolgozok[2].csokkszaz = 40;
         },
         {"Tóth Csaba"}},
        {"inactive kind 0 in the simple list",
         1,
         [](DLertekek& d, RiportEv& ev) {
             d.CBcsakAktiv = true;
             // Anna is the one made inactive, and the simple list must drop her just as the custom
             // list does in the next case.
             ev.jogviszonyok[0].aktiv = 0;
         },
         {"Nagy Béla", "Tóth Csaba", "Szabó Dóra", "Fekete Ede"}},
        {"inactive kind 0 in the custom list",
         2,
         [](DLertekek& d, RiportEv& ev) {
             d.CBcsakAktiv = true;
             ev.jogviszonyok[0].aktiv = 0;
         },
         {"Nagy Béla", "Tóth Csaba", "Szabó Dóra", "Fekete Ede"}},
        {"last valid work data",
         2,
         [](DLertekek& d, RiportEv& ev) {
             d.CButolsoErv = true;
             d.EKezd = "2025.01.01";
             // Béla's work data ends the day before the period starts, so he drops out although
             // his relationship is unchanged.
             ev.munkaadatok[1].ErvVege.set("2024.12.31");
         },
         {"Kiss Anna", "Tóth Csaba", "Szabó Dóra", "Fekete Ede"}},
    };
    for (const Eset& c : esetek) {
        SCOPED_TRACE(c.nev);
        // A case may change both ev and e. ev is put back from this copy, e by activation and by
        // hand.
        RiportEv mentett = ev;
        // lista() works on e itself. Just the three kind flags are carried from it into this copy,
        // so the other dialog values stay as they were before the click.
        DLertekek d = e;
        lista(c.melyik);
        d.RBreszletes = e.RBreszletes;
        d.RBegyszeru = e.RBegyszeru;
        d.RBegyedi = e.RBegyedi;
        // Activation keeps CButolsoErv, so a case that ticks it would otherwise pass it on to the
        // next.
        d.CButolsoErv = false;
        e = d;
        c.allit(e, ev);
        EXPECT_EQ(nevek(futtat()), c.vart);
        ev = mentett;
        DLFormActivate(e);
        // Activation keeps the postal code as well, and the next case would go on filtering by it.
        e.EIrsz.clear();
    }
}

TEST_F(DolgozolistaTeszt, LeavingAfterThePeriodEndPrintsBlank) {
    lista(1);
    e.CBkilepett = false;
    // One day before Ede's exit: he is kept, and the line shows the blank date URES_DATUM in place
    // of an exit that lies outside the period.
    e.EVege = "2025.03.30";
    const std::string k = futtat();
    const auto p = k.find("Fekete Ede");
    ASSERT_NE(p, std::string::npos);
    const std::string sor = k.substr(p, k.find('\r', p) - p);
    EXPECT_TRUE(sor.ends_with("2024.01.01 " + std::string(URES_DATUM))) << sor;
    // The start was left as activation set it, so the period line begins with 0000.00.00.
    EXPECT_NE(k.find("A kimutatás szűkítve 0000.00.00 - 2025.03.30 időintervallumra"),
              std::string::npos);
}

TEST_F(DolgozolistaTeszt, EmptyAndAllRejected) {
    lista(0);
    // Two kinds of empty list differ. Without any relationship nothing is printed, not even a
    // head; with relationships that the filter rejects, the head, the closing rule and the page
    // end still appear.
    ev.jogviszonyok.clear();
    EXPECT_EQ(futtat(), "");
    // The sample year comes back without the changes made in SetUp(), which this case does not
    // need.
    ev = RiportEv::minta();
    e.CBjelleg = 64;  // no relationship of the last kind
    const std::string k = futtat();
    EXPECT_EQ(elofordulas(k, "Dolgozó lista"), 1u);
    EXPECT_TRUE(k.ends_with(toUtf8(fromUtf8(KarakterIsmetles(27, 104))) + NyPica + NyLapdobas));
}

TEST_F(DolgozolistaTeszt, DetailedListGolden) {
    lista(0);
    futtat();
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "dolgozolista_reszletes.txt"));
    const std::string k = toUtf8(nyomtatas());
    EXPECT_NE(k.find(" (e) " + OsszegFormaz(13, 2, 450000) + " Ft"), std::string::npos);
    // bertabla has rows for employee 1 alone, so the other records say that no wage is given.
    EXPECT_EQ(elofordulas(k, " (e) Nincs megadva"), 5u);
    // the main line of Kiss Anna, the pensioner number without its dashes
    EXPECT_NE(k.find("   1    1 " + BalLevagJobbraTolt("Kiss Anna", 36) +
                     " 2511 8410000001 123456788 123456789 2024.01.01 " + URES_DATUM),
              std::string::npos);
    // Once the list is done, the global file object must name the year folder's JOGVMUNK.DTA.
    EXPECT_EQ(JOGVMUNKfile.path(), pathJoin({adatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"}));
}

TEST_F(DolgozolistaTeszt, SimpleListWithPermanentAddressGolden) {
    lista(1);
    // A yes to the question selects the permanent address stored in SetUp().
    const std::string k = futtat(true);
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "dolgozolista_egyszeru.txt"));
    EXPECT_NE(k.find("          1111 Budapest Fő utca"), std::string::npos);
}

// Page ends with the default print settings (capacity 56 x 11 / 9): a
// simple page ends after the record taking the count to 69 (5 head lines and
// 64 records), a detailed one when the count reaches 65 (6 head lines with
// the period line, 9 records of 6 lines).
TEST_F(DolgozolistaTeszt, PageEnds) {
    ev = RiportEv{};
    // Eighty records are more than either kind of page takes, so the first form feed ends a full
    // page and not the whole list.
    for (Integer s = 1; s <= 80; ++s) {
        ev.dolgozok.push_back(nevesDolgozo(s, "Dolgozó", std::to_string(s)));
        ev.jogviszonyok.push_back(jogviszonyRekord(s, 1, 0, "2024.01.01"));
        ev.munkaadatok.push_back(munkaadatRekord(s, 1, 1, "2024.01.01"));
    }
    auto elsoOldal = [&](const std::string& k) {
        const std::string elso = k.substr(0, k.find(NyLapdobas));
        return elofordulas(elso, "Dolgozó ") - 2;  // the title and the column head
    };
    lista(1);
    // 56 x 11 / 9 is 68.4. With 63 records the count is 5 + 63 = 68 and another line fits; the
    // 64th brings it to 69.
    EXPECT_EQ(elsoOldal(futtat()), 64u);
    lista(0);
    // A start date brings in the period line, the sixth head line. It lies before the entry dates,
    // so nobody is dropped.
    e.EKezd = "2000.01.01";
    EXPECT_EQ(elsoOldal(futtat()), 9u);
}

// Sample for the custom list: Anna gets three work-data records, three children and a bank
// account, Béla one child in the second slot. The base SetUp() has to run first, since it fills ev
// and opens the dialog on which lista(2) then works.
class EgyediTeszt : public DolgozolistaTeszt {
  protected:
    void SetUp() override {
        DolgozolistaTeszt::SetUp();
        lista(2);
        JVMtype m2 = ev.munkaadatok[0];
        m2.JVMssz = 2;
        m2.FEOR.set("3611");
        JVMtype m3 = m2;
        m3.JVMssz = 3;
        m3.FEOR.set("4112");
        // Placed right behind the first record, so that Anna's work data stays together in the
        // file. The records after it move by two places, which puts Béla's at index 3.
        ev.munkaadatok.insert(ev.munkaadatok.begin() + 1, {m2, m3});
        SZABtype c = csaladRekord(1);
        c.GYnv[0].set("Kiss Bence");
        c.GYnv[1].set("Kiss Cili");
        c.GYnv[2].set("Kiss Dani");
        c.Emailcim.set("anna@pelda.hu");
        SZABtype c2 = csaladRekord(2);
        // Slot 0 stays empty, so the child must be printed with number 2 and not be renumbered.
        c2.GYnv[1].set("Nagy Emma");
        ev.csaladok = {c, c2};
        ev.bankszamlak = {bankszamlaRekord(1, 25000)};
        ev.dolgozok[0].isk_vegz = 7;
    }
    // Collects the lines that begin with the prefix, without their line ends. The search needs a
    // newline before the prefix, so the same text inside a line does not count, nor does the very
    // first line.
    std::vector<std::string> sorok(const std::string& k, const std::string& elotag) const {
        std::vector<std::string> v;
        for (std::size_t p = k.find("\n" + elotag); p != std::string::npos;
             p = k.find("\n" + elotag, p + 1))
            v.push_back(k.substr(p + 1, k.find('\r', p) - p - 1));
        return v;
    }
};

TEST_F(EgyediTeszt, AllBlocksGolden) {
    DLMindetGombClick(e);
    futtat();
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "dolgozolista_egyedi.txt"));
}

TEST_F(EgyediTeszt, BlocksFollowTheTicks) {
    // The numbers follow the ticked blocks: name 1, bank 2, children 3, schooling 4, reduced
    // capacity 5.
    e.CBnev = e.CBbank = e.CBgyermek = e.CBiskvegz = e.CBcskmkp = true;
    const std::string k = futtat();
    // three work-data records: three main lines, each with its own FEOR code
    EXPECT_EQ(elofordulas(k, "Kiss Anna "), 3u);
    for (const char* feor : {" 2511 ", " 3611 ", " 4112 "})
        EXPECT_NE(k.find(feor), std::string::npos) << feor;
    // the bank block is (2) for everyone; Nagy Béla has no account
    const auto p = k.find("Nagy Béla");
    const std::string nagy = k.substr(p, k.find("Tóth Csaba") - p);
    // A bank block without data is left out but its number is not reused, so schooling is still (
    // 4) for Béla.
    EXPECT_EQ(nagy.find("( 2)"), std::string::npos);
    EXPECT_NE(nagy.find("\n( 1) "), std::string::npos);
    EXPECT_NE(nagy.find("\n" + NyKiemelBe.substr(0, 0) + "( 4) " + NyKiemelBe + "Nincs beállítva"),
              std::string::npos);
    // Unlike the bank block, this one prints its number even when it has nothing to show.
    EXPECT_NE(nagy.find("\n( 5)\r"), std::string::npos);
    // the second child's slot alone starts the line
    EXPECT_NE(nagy.find("\n (3.2) Nagy Emma"), std::string::npos);
    // three children: two lines, rows 1 and 2 on the first
    const std::vector<std::string> gy = sorok(k, " (3.1) ");
    // The children are repeated under each of Anna's three work-data records.
    ASSERT_EQ(gy.size(), 3u);
    // The first child takes 48 characters, 7 for the label and 41 for the name. The names are
    // plain ASCII, so byte position and column agree.
    EXPECT_EQ(gy[0].substr(48, 7), " (3.2) ");
    EXPECT_EQ(sorok(k, " (3.3) Kiss Dani").size(), 3u);
    EXPECT_NE(k.find("( 2) " + bankszamlaRekord(1, 25000).szla.get()), std::string::npos);
    EXPECT_NE(k.find("Fix összegű utalás: " + OsszegFormaz(10, 0, 25000) + " Ft"),
              std::string::npos);
    // legend lines numbered by the ticks
    EXPECT_NE(k.find("( 3" + std::string(") Gyermek neve")), std::string::npos);
    EXPECT_NE(k.find("( 5) Csökkent munkaképesség adatai"), std::string::npos);
}

// Children count one line each, though two share a printed line: with only
// the children ticked, three children make a record of 4 lines, and the page
// (7 head lines and one legend line) ends once 8 + 4k lines leave no room
// for the next record's 2 (capacity 56 x 11 / 9), after 15 records.
TEST_F(EgyediTeszt, EachChildCountsOneLineOnThePage) {
    ev = RiportEv{};
    for (Integer s = 1; s <= 30; ++s) {
        ev.dolgozok.push_back(nevesDolgozo(s, "Dolgozó", std::to_string(s)));
        ev.jogviszonyok.push_back(jogviszonyRekord(s, 1, 0, "2024.01.01"));
        ev.munkaadatok.push_back(munkaadatRekord(s, 1, 1, "2024.01.01"));
        SZABtype c = csaladRekord(s);
        for (int k = 0; k < 3; ++k) c.GYnv[k].set("Gyermek " + std::to_string(k + 1));
        ev.csaladok.push_back(c);
    }
    // The pointers write into e itself. A tick left over would add lines to each record and move
    // the page end.
    for (bool* b : e.blokkok()) *b = false;
    e.CBgyermek = true;
    const std::string k = futtat();
    const std::string elso = k.substr(0, k.find(NyLapdobas));
    // After 14 records the count is 8 + 56 = 64, and 2 more lines fit under 68.4. After 15 it is
    // 68, and 70 would not fit.
    EXPECT_EQ(elofordulas(elso, "Dolgozó "), 15u + 2);  // and the title and the column head
    // The third child of the fifteenth record is on this page as well, so no record is split.
    EXPECT_EQ(elofordulas(elso, ".3) Gyermek 3"), 15u);
}

}  // namespace
}  // namespace lbx::test
