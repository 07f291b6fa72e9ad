// The monthly transfer list: the state rows of the transfer table with the
// thousand-forint correction, the sole traders' part, the fund payments, the
// deductions with their beneficiaries, the net pay shared among the retail
// accounts; the feed bankexpf.txt, the titles of excelexp.txt and the
// records of dolgozoutalas.dta beside the print file; the run per work number.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "reports/host/RiportFutas.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"
#include "transfers/list/MHVU.h"
#include "transfers/list/MitHovaUtaljak.h"
#include "transfers/list/UtalasFeed.h"
#include "transfers/table/UtalasTabla.h"

namespace lbx::test {
namespace {

// Clears the whole object, padding included, so a field the helpers below leave unset reaches the
// record file as zero bytes rather than as stack leftovers.
template <class T>
T nullas() {
    T r;
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    return r;
}

// A membership record of person `ssz`. Both dates are set to the empty date explicitly, because
// the zero fill alone would leave raw zero bytes in them.
NYPtype tagsag(Integer ssz, const std::string& kod, const std::string& nysz, Integer jelleg = 0) {
    NYPtype t = nullas<NYPtype>();
    t.ssz = ssz;
    t.jelleg = jelleg;
    t.kod.set(kod);
    t.nysz.set(nysz);
    t.kezd.setRaw(URES_DATUM);
    t.vege.setRaw(URES_DATUM);
    t.djarft = 1;
    return t;
}

// One beneficiary's part of a deduction, fixed to March 2025 and relationship 1. `hatsz` and `ssz`
// tie it to the record from kotelezettseg(), so both must carry the same values. The address given
// here is what the list prints when the split has no domestic account.
TKBtype bontas(Integer ssz, const std::string& hatsz, const std::string& kedvn,
               const std::string& banksz, double levont) {
    TKBtype b = nullas<TKBtype>();
    b.ssz = ssz;
    b.jvssz = 1;
    b.hanyadik = 1;
    b.ev = 2025;
    b.honap = 3;
    b.hatsz.set(hatsz);
    b.kedvn.set(kedvn);
    b.kirsz.set("1234");
    b.kcim.set("Kedvezményezett utca 1.");
    b.banksz.set(banksz);
    b.levont = levont;
    return b;
}

// The deduction's own record. Its address deliberately differs from the one in bontas(), so a
// printed "1234 Kedvezményezett utca 1." can only come from the split.
TKtype kotelezettseg(Integer ssz, const std::string& hatsz, const std::string& kedvn,
                     const std::string& banksz) {
    TKtype k = nullas<TKtype>();
    k.ssz = ssz;
    k.hatsz.set(hatsz);
    k.kedvn.set(kedvn);
    k.kirsz.set("7400");
    k.kcim.set("Kaposvár, Fő utca 2.");
    k.banksz.set(banksz);
    return k;
}

// Holds the whole input in memory: the company year in `ev`, the form's values in `e`,
// memberships, splits and stored table amounts. Nothing reaches the disk until futas() or iras()
// is called, so a test must make its changes before that call.
class UtalasListaTeszt : public RiportTeszt {
  protected:
    void SetUp() override {
        RiportTeszt::SetUp();
        MaiDatum = "2025.04.10";
        // March is a quarter's end and has two earlier months in the table; several tests depend
        // on both.
        e.CBHonap = 3;
        e.EEFOszKezdo = "2025.03.01";
        e.EEFOszZaro = "2025.03.31";
    }
    // The sources into the data folder; the table of March with row 1's
    // February amount (the cumulative rounding then gives +1 in March) and
    // row 8's revision.
    void iras() {
        RiportTeszt::iras();
        const std::string y = adatEvKonyvtar(EvSzam);
        rekordokIrasa(pathJoin({y, "DOLGEGP.DTA"}), egp);
        rekordokIrasa(pathJoin({y, "DOLGNYP.DTA"}), nyp);
        // The splits go to the company-level folder, not to the year folder that takes the two
        // membership files.
        rekordokIrasa(szintUtvonal(Szint::C, "TKBA2025.DTA"), bontasok);
        if (tablaIs) {
            std::vector<HTUtype> t;
            // Rows are numbered from 1 and the vector from 0, so row n is t[n - 1] throughout.
            for (int n = 1; n <= UTAL_SOROK; ++n) t.push_back(alapSor(n));
            // January gets 1 and February 400. Besides feeding the rounding, these nonzero amounts
            // make both months count as built; without them each run would raise the missing-month
            // warning tested further down.
            for (int m = 1; m < 3; ++m) ertek(t[0], m, HTU_HAVI) = m == 2 ? 400 : 1;
            ertek(t[7], 3, HTU_REVIZIO) = 125;
            ertek(t[3], 3, HTU_REVIZIO) = -2;
            // Applied last, so a test's own stored amounts override the defaults set just above.
            for (const auto& [n, m, x] : haviak) ertek(t[n - 1], m, HTU_HAVI) = x;
            rekordokIrasa(UTALfile.path(), t);
        }
    }
    // Rewrites the input files from memory before each run, so a test may change `ev` or `e` and
    // call it again without results of the previous run leaking into the table. The result is that
    // of MHVU().
    bool futas() {
        iras();
        return MHVU(e);
    }
    // The raw bytes in the program's code page. Expected texts with accented letters need
    // fromUtf8(), or the feed needs toUtf8(), before they can be compared.
    static std::string feed() { return readFile(bankexpfUtvonal()); }
    static std::vector<UtalasListaTetel> lista() {
        return rekordokOlvasasa<UtalasListaTetel>(dolgozoutalasUtvonal());
    }
    // The standard month: Kiss Anna's net 120 000 on two accounts, a sole
    // trader, a health-fund member with two memberships, a deduction with two
    // splits and a second movement of it, a kind-48 payment.
    void honap() {
        // 120 400 less the 400 of `egbiztd` leaves the net of 120 000. The first account takes 70
        // %, 84 000; the second asks for a fixed 50 000 but gets just the 36 000 that remain.
        ev.eredmeny(3, 1, 120400).egbiztd = 400;
        ev.bankszamlak.push_back(bankszamlaRekord(1, 0, 70));
        ev.bankszamlak.back().szla.set("11111111-22222222-00000001");
        ev.bankszamlak.push_back(bankszamlaRekord(1, 50000));
        ev.bankszamlak.back().szla.set("11111111-22222222-00000002");
        ev.eredmeny(3, 3, 100000).TBjarUj = 18500;
        ev.eredmeny(3, 2, 200000);
        ev.sor(3, 2, "3202", 6000);
        egp = {tagsag(2, "EP01", "NY-1"), tagsag(2, "EP02", "NY-2")};
        ev.eredmeny(3, 4, 80000);
        ev.bankszamlak.push_back(bankszamlaRekord(4, 0, 100));
        // With the domestic number emptied, the IBAN is the account's only number.
        ev.bankszamlak.back().szla.set(URES_SZAMLASZAM);
        ev.bankszamlak.back().iban.set("HU42117730161111101800000000");
        // Two identical movements of one deduction. Its splits below add up to 30 000, the amount
        // of a single movement.
        ev.levonasok = {levonasRekord(4, 1, 2025, 3, 30000), levonasRekord(4, 1, 2025, 3, 30000)};
        ev.kotelezettsegek = {kotelezettseg(4, "H-1", "Gyámhivatal", URES_SZAMLASZAM)};
        ev.kotelezettsegek[0].vhugysz.set("VH-123");
        bontasok = {bontas(4, "H-1", "Első Kedvezményezett", "12345678-12345678-12345678", 20000),
                    bontas(4, "H-1", "Második Kedvezményezett", "87654321-87654321", 10000)};
    }

    MHVUertekek e;
    std::vector<NYPtype> egp, nyp;
    std::vector<TKBtype> bontasok;
    bool tablaIs = true;
    std::vector<std::tuple<int, int, double>> haviak;  // row, month, stored amount
};

TEST_F(UtalasListaTeszt, TheMonthsListWithItsFeedAndListFile) {
    honap();
    ASSERT_TRUE(futas());
    EXPECT_EQ(elonezetek(), 1);
    const std::string k = nyomtatas();
    // The heading and the rules are checked before the stored prints, so that a mismatch in them
    // is reported with the text itself.
    EXPECT_NE(k.find(fromUtf8("\x01        Utalások listázása\x02     Dátum: 2025.04.10 Időszak: "
                              "2025.3 hó  1. lap")),
              std::string::npos)
        << toUtf8(k);
    // With the thousand-forint amounts only the opening rule is wider (the
    // correction column); the closing one carries row 1's correction mark.
    const std::string racs = "\r\n      " + std::string(88, '\x1b');
    EXPECT_NE(k.find(racs + std::string(5, '\x1b') + "\r\n"), std::string::npos) << toUtf8(k);
    EXPECT_NE(k.find(racs + " (+1e)\r\n"), std::string::npos) << toUtf8(k);
    EXPECT_TRUE(goldenEgyezik(k, "utalas_lista_marcius.txt"));
    const std::string f = feed();
    // The feed's amounts are whole forints filled with zeros to twelve digits, also for rows the
    // table keeps in thousands.
    EXPECT_NE(f.find(fromUtf8("Szociális hozzájárulási adó     \t10032000-06055912        "
                              "\t000000125000\r\n")),
              std::string::npos)
        << toUtf8(f);
    EXPECT_TRUE(goldenEgyezik(f, "utalas_lista_bankexpf.txt"));
    EXPECT_TRUE(goldenEgyezik(readFile(excelexpUtvonal()), "utalas_lista_excelexp.txt"));
    EXPECT_TRUE(goldenEgyezik(readFile(dolgozoutalasUtvonal()), "utalas_lista_dolgozoutalas.dta"));
}

// The net pay shared among the retail accounts: percentage and fixed shares
// capped by what remains, the transfer ban, leavers, the planned transfer
// day and the simplified-employment closing days.
TEST_F(UtalasListaTeszt, RetailTransfersFollowTheAccountsAndTheOptions) {
    // `vart` lists the expected amounts account by account. A 0 marks an account that must be
    // passed over; such entries are dropped before the comparison, since no record is written for
    // them.
    struct Eset {
        const char* nev;
        std::function<void()> beallitas;
        std::vector<double> vart;
    };
    // Left at the empty date, `kezd` and `vege` put no limit on the account's validity.
    auto szamla = [this](Integer ssz, float fix, float szaz, const std::string& kezd = URES_DATUM,
                         const std::string& vege = URES_DATUM) {
        ev.bankszamlak.push_back(bankszamlaRekord(ssz, fix, szaz, kezd, vege));
    };
    // A simplified-employment result closing on `nap`, the range 10-20 March.
    auto efo = [&](const char* nap, bool opcio) {
        e.CBefois = opcio;
        e.EEFOszKezdo = "2025.03.10";
        e.EEFOszZaro = "2025.03.20";
        // The ordinary net is 0, so a listed amount can only come from `EFOejsz`.
        BJtype& b = ev.eredmeny(3, 1, 0);
        b.efjell = 1;
        b.efvege.set(nap);
        b.EFOejsz = 12000;
        szamla(1, 0, 100);
    };
    const std::vector<Eset> esetek = {
        {"a fixed amount above the net",
         [&] {
             // The fixed 200 000 is cut to the net of 150 000.
             ev.eredmeny(3, 1, 150000);
             szamla(1, 200000, 0);
         },
         {150000}},
        {"pay items 1803 above the net",
         [&] {
             // 10 000 less 12 000 leaves nothing to transfer, so no record appears, not even a
             // negative one.
             ev.eredmeny(3, 1, 10000);
             ev.sor(3, 1, "1803", 12000);
             szamla(1, 0, 100);
         },
         {}},
        {"1803 taken off",
         [&] {
             ev.eredmeny(3, 1, 100000);
             ev.sor(3, 1, "1803", 12000);
             szamla(1, 0, 100);
         },
         {88000}},
        {"transfer ban",
         [&] {
             // Index 0 is person 1: relationships are stored in order of `ssz`, starting from 1.
             ev.jogviszonyok[0].banktilt = 1;
             ev.eredmeny(3, 1, 100000);
             szamla(1, 0, 100);
         },
         {}},
        {"leaver of the month to the account valid on the exit day",
         [&] {
             // The first account ends on the 15th, before the exit day, and is skipped. The second
             // is still valid on that day and takes the whole net.
             ev.eredmeny(3, 5, 100000);
             szamla(5, 0, 100, URES_DATUM, "2025.03.15");
             szamla(5, 0, 100, URES_DATUM, "2025.03.31");
         },
         {0, 100000}},
        {"leaver of the month without the option",
         [&] {
             // The previous case is paid with the default value of this option, so switching it
             // off is what removes the transfer here.
             e.CBkilepettis = false;
             ev.eredmeny(3, 5, 100000);
             szamla(5, 0, 100);
         },
         {}},
        {"leaver of an earlier month",
         [&] {
             // The account is valid right up to the exit day, so the missing transfer is due to
             // the exit month and not to the account.
             ev.jogviszonyok[4].kilep.setRaw("2025.02.28");
             ev.eredmeny(3, 5, 100000);
             szamla(5, 0, 100, URES_DATUM, "2025.02.28");
         },
         {}},
        {"planned day passes over an account",
         [&] {
             // The planned day falls after the first account's last day. That account is left out
             // before the sharing, so the second one gets the full 100 000 and not the 40 000 that
             // a 60 % share would have left.
             e.EUtalasNap = "2025.04.05";
             ev.eredmeny(3, 1, 100000);
             szamla(1, 0, 60, URES_DATUM, "2025.03.31");
             szamla(1, 0, 100);
         },
         {100000}},
        {"EFO inside the range", [&] { efo("15", true); }, {12000}},
        {"EFO outside the range", [&] { efo("21", true); }, {}},
        {"EFO without the option", [&] { efo("15", false); }, {}},
    };
    for (const Eset& c : esetek) {
        // Each case starts from the untouched sample. Replacing `e` also wipes the values of
        // SetUp(), which is why the month is set again and why efo() supplies its own date range.
        ev = RiportEv::minta();
        e = MHVUertekek{};
        e.CBHonap = 3;
        // Limited to the retail part, so the list file and the feed hold nothing but the transfers
        // under test.
        e.CBcsakLakossag = true;
        c.beallitas();
        ASSERT_TRUE(futas()) << c.nev;
        std::vector<double> kapott;
        for (const UtalasListaTetel& t : lista()) kapott.push_back(t.osszeg);
        std::vector<double> vart;
        for (double x : c.vart)
            if (x != 0) vart.push_back(x);
        EXPECT_EQ(kapott, vart) << c.nev;
        // Counts the feed's amounts: a twelve-digit field after a tab starts with at least six
        // zeros for the sums used here, while the account numbers start with other digits.
        EXPECT_EQ(elofordulas(feed(), "\t0000"), vart.size()) << c.nev;
        // rfind() from position 0 tests for a prefix. The section's title must be there even when
        // no transfer follows it.
        EXPECT_EQ(feed().rfind("[LAKOSSAGI]\r\n", 0), 0u) << c.nev;
    }
}

TEST_F(UtalasListaTeszt, TheEFOLineCarriesTheClosingDay) {
    e.CBefois = true;
    e.CBcsakLakossag = true;
    BJtype& b = ev.eredmeny(3, 1, 0);
    b.efjell = 1;
    // Just the day is stored; the printed "03.15" takes its month from the month of the result.
    b.efvege.set("15");
    b.EFOejsz = 12000;
    ev.bankszamlak.push_back(bankszamlaRekord(1, 0, 100));
    ASSERT_TRUE(futas());
    const std::string k = nyomtatas();
    EXPECT_NE(k.find(fromUtf8("      EFO utalások 2025.03.01-2025.03.31 közötti zárónap esetén "
                              "listázva\r\n")),
              std::string::npos);
    EXPECT_NE(k.find(fromUtf8("      " + JobbraTolt("Kiss Anna", 27) + " (EFO-03.15)  " +
                              JobbraTolt("11111111-22222222", 26) + std::string(17, ' ') +
                              OsszegFormaz(12, 0, 12000) + "\r\n")),
              std::string::npos)
        << toUtf8(k);
}

// The feed separates fields by tabs, ends records by line ends and marks sections with square
// brackets, so a name holding any of these could break its structure. Control characters become
// one space each and the brackets become parentheses. The three control characters after "Anna"
// plus the separator between the two names give the four spaces expected below.
TEST_F(UtalasListaTeszt, NamesCannotShiftTheFeedFields) {
    ev.dolgozok[0].vez_nev1.set("Kiss\tAnna\r\n\x1a");
    ev.dolgozok[0].ker_nev1.set("[1]\x01");
    ev.eredmeny(3, 1, 100000);
    ev.bankszamlak.push_back(bankszamlaRekord(1, 0, 100));
    e.CBcsakLakossag = true;
    ASSERT_TRUE(futas());
    EXPECT_EQ(feed(),
              "[LAKOSSAGI]\r\nKiss Anna    (1) \t11111111-22222222\t000000100000\r\n"
              "[VEGE]\r\n");
    ASSERT_EQ(lista().size(), 1u);
    // The list file takes the same cleaned name, filled to its fixed width of 40.
    EXPECT_EQ(lista()[0].nev.get(), JobbraTolt("Kiss Anna    (1) ", 40));
}

// One deduction split among three beneficiaries, deducted twice in the month:
// the name once, a payee line per split (the one without a domestic account
// by its postal address), each split's own account in the feed, and the
// second movement not listed again (both are zeroed in the work copy).
TEST_F(UtalasListaTeszt, ADeductionWithThreeSplitsIsListedOnceUnderOneName) {
    ev.levonasok = {levonasRekord(4, 1, 2025, 3, 30000), levonasRekord(4, 1, 2025, 3, 30000)};
    ev.kotelezettsegek = {kotelezettseg(4, "H-1", "Gyámhivatal", URES_SZAMLASZAM)};
    ev.kotelezettsegek[0].vhugysz.set("VH-123");
    bontasok = {bontas(4, "H-1", "Első Kedvezményezett", "12345678-12345678-12345678", 15000),
                bontas(4, "H-1", "Második Kedvezményezett", "87654321-87654321", 10000),
                bontas(4, "H-1", "Harmadik Kedvezményezett", URES_SZAMLASZAM, 5000)};
    // The third split has an IBAN but no domestic account: the printed list falls back on the
    // postal address, while the feed carries the IBAN.
    bontasok[2].iban.set("HU93116000060000000012345676");
    // The deductions belong to the part that this option keeps.
    e.CBcsakallami = true;
    ASSERT_TRUE(futas());

    const std::string k = toUtf8(nyomtatas());
    EXPECT_EQ(elofordulas(k, "Szabó Dóra"), 1u) << k;
    EXPECT_NE(k.find("      \x01" + BalLevagJobbraTolt("Szabó Dóra", 36) + "\x02\r\n"),
              std::string::npos)
        << k;
    const std::string vh = "      - VH ügyszám: VH-123\r\n";
    std::string sorok;
    // Builds the payee lines as one text, so the search also proves their order and that nothing
    // stands between them. The case number is repeated under each payee.
    for (const auto& [szoveg, x] : std::vector<std::pair<std::string, double>>{
             {"H-1 Első Kedvezményezett 12345678-12345678-12345678", 15000},
             {"H-1 Második Kedvezményezett 87654321-87654321", 10000},
             {"H-1 Harmadik Kedvezményezett 1234 Kedvezményezett utca 1.", 5000}})
        sorok +=
            "      " + BalLevagJobbraTolt(szoveg, 83) + " " + OsszegFormaz(12, 0, x) + "\r\n" + vh;
    EXPECT_NE(k.find(sorok + "      " + std::string(96, '-') + "\r\n      Összesen :"),
              std::string::npos)
        << k;
    // 15 000 + 10 000 + 5 000 gives 30 000. Listing the second movement as well would double it.
    EXPECT_NE(k.find(JobbraTolt("      Összesen :", 90) + OsszegFormaz(12, 0, 30000) + "\r\n"),
              std::string::npos);

    const std::string f = feed();
    const std::size_t a = f.find("[TARTKOT]\r\n");
    ASSERT_NE(a, std::string::npos) << f;
    // Compared from the section's title to the end of the feed, so an extra line after the third
    // beneficiary would fail too.
    EXPECT_EQ(toUtf8(f.substr(a)),
              "[TARTKOT]\r\n"
              "Első Kedvezményezett\t12345678-12345678-12345678\t000000015000\r\n"
              "Második Kedvezményezett\t87654321-87654321\t000000010000\r\n"
              "Harmadik Kedvezményezett\tHU93116000060000000012345676\t000000005000\r\n"
              "[VEGE]\r\n");
    // The work file stays on the disk after the run. Both movements must be in it with their
    // amounts cleared, since a remaining amount would be listed again.
    const auto munka =
        rekordokOlvasasa<TKMtype>(pathJoin({ProgramKonyvtar, CegKonyvtar, "TARKMUNKA.TMP"}));
    ASSERT_EQ(munka.size(), 2u);
    for (const TKMtype& m : munka) EXPECT_EQ(m.osszeg, 0);
}

// The same month has retail transfers, so it is the option that keeps them out. The deductions'
// section stays in the feed.
TEST_F(UtalasListaTeszt, OnlyStateTransfersLeaveTheListFileEmpty) {
    honap();
    e.CBcsakallami = true;
    ASSERT_TRUE(futas());
    const std::string f = feed();
    EXPECT_EQ(f.find("[LAKOSSAGI]"), std::string::npos);
    EXPECT_NE(f.find("[TARTKOT]"), std::string::npos);
    EXPECT_TRUE(lista().empty());
}

TEST_F(UtalasListaTeszt, AFailedTableBuildStopsTheRunWithEmptyFeeds) {
    honap();
    // Person 7 has a result but no matching relationship record, which makes the building of the
    // table fail. The run then returns false, with no text in the three output files and no
    // preview.
    ev.eredmeny(3, 7, 1000);  // no relationship
    ui->expectMessage("Súlyos hiba! Havi utalás lista feltöltésekor");
    EXPECT_FALSE(futas());
    EXPECT_EQ(feed(), "");
    EXPECT_EQ(readFile(excelexpUtvonal()), "");
    EXPECT_EQ(readFile(dolgozoutalasUtvonal()), "");
    EXPECT_EQ(elonezetek(), 0);
}

TEST_F(UtalasListaTeszt, EarlierMonthsOfTheTableNeverBuiltAreWarnedAbout) {
    // Keeps iras() from writing its prepared table, so the test can supply its own.
    tablaIs = false;
    iras();
    std::vector<HTUtype> t;
    for (int n = 1; n <= UTAL_SOROK; ++n) t.push_back(alapSor(n));
    // January has an amount in one row and February has none, so a single month is missing and the
    // singular message is due.
    ertek(t[2], 1, HTU_HAVI) = 10;
    rekordokIrasa(UTALfile.path(), t);
    ui->expectMessage(std::string(UTAL_TABLA_HIANY_EGY) + "\r" + UTAL_TABLA_HIANY_KEREM);
    EXPECT_TRUE(MHVU(e));
    // With an empty table both January and February are missing, which brings the plural message.
    // The warning does not stop the run.
    rekordokIrasa(UTALfile.path(), std::vector<HTUtype>{});
    ui->expectMessage(std::string(UTAL_TABLA_HIANY_TOBB) + "\r" + UTAL_TABLA_HIANY_KEREM);
    EXPECT_TRUE(MHVU(e));
    // January has no earlier month, so no message is expected even though the table is still
    // empty.
    e.CBHonap = 1;
    EXPECT_TRUE(MHVU(e));
}

TEST_F(UtalasListaTeszt, OneListPerKnownWorkNumberInOrder) {
    honap();
    // Written out of order, to show that the lists do not follow the file. "X" is not among the
    // company's work numbers and gets no list, so its 30 % appears nowhere.
    ev.mszh[3] = {mszhRekord(1, 1, "C", 40), mszhRekord(1, 1, "X", 30), mszhRekord(2, 1, "A", 100),
                  mszhRekord(4, 1, "C", 100), mszhRekord(1, 1, "A", 60)};
    e.CBosszMSZ = true;
    ASSERT_TRUE(futas());
    const std::string k = nyomtatas();
    const std::size_t a = k.find(fromUtf8("\"A\" munkaszámra"));
    const std::size_t c = k.find(fromUtf8("\"C\" munkaszámra"));
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(c, std::string::npos);
    EXPECT_LT(a, c);
    EXPECT_EQ(k.find(fromUtf8("\"X\" munkaszámra")), std::string::npos);
    EXPECT_EQ(elofordulas(k, fromUtf8("Vége a legyűjtésnek")), 1u);
    // Page 2 has to fall between the two headings: the numbering continues from one list to the
    // next instead of restarting.
    const std::size_t lap2 = k.find(fromUtf8(" 2. lap"));  // the pages run on
    EXPECT_TRUE(lap2 > a && lap2 < c);
    const std::string f = feed();
    // One closing mark for each work number's run, as the runs append to the same feed.
    EXPECT_EQ(elofordulas(f, "[VEGE]\r\n"), 2u);
    // Kiss Anna at 60 % in A and 40 % in C; the list file holds the last run
    EXPECT_NE(f.find("Kiss Anna\t11111111-22222222-00000001\t000000050400"), std::string::npos)
        << f;
    EXPECT_NE(f.find("Kiss Anna\t11111111-22222222-00000001\t000000033600"), std::string::npos);
    EXPECT_EQ(readFile(excelexpUtvonal()).rfind("A\t\tUtal", 0), 0u);
    std::vector<double> utolso;
    for (const UtalasListaTetel& t : lista()) utolso.push_back(t.osszeg);
    // The first account's 33 600, the remaining 14 400 of the same 48 000 on the second account,
    // then person 4's whole net, who belongs to "C" at 100 %.
    EXPECT_EQ(utolso, (std::vector<double>{33600, 14400, 80000}));
}

// The host's label names each work number's run (trimmed, with its ordinal
// and the count) and says "Feldolgozás" again at the end; a single list
// leaves it alone.
TEST_F(UtalasListaTeszt, TheHostsLabelNamesTheWorkNumberUnderWay) {
    honap();
    // The stored number has spaces around it. The leading one sorts before "A", so this number
    // runs first although it was added last; the label shows it trimmed.
    ev.munkaszamok.push_back(munkaszamRekord(" C2 ", "Munkaszám C2"));
    ev.mszh[3] = {mszhRekord(1, 1, " C2 ", 40), mszhRekord(2, 1, "A", 100),
                  mszhRekord(1, 1, "A", 60)};
    std::vector<std::string> cimkek;
    riportCimkeKijelzes([&cimkek](const std::string& s) { cimkek.push_back(s); });
    e.CBosszMSZ = true;
    ASSERT_TRUE(futas());
    EXPECT_EQ(cimkek, (std::vector<std::string>{"MSZ: C2 (1/2)", "MSZ: A (2/2)", "Feldolgozás"}));

    // Cleared so that a label left from the first run cannot hide one sent by the single list.
    cimkek.clear();
    e.CBosszMSZ = false;
    ASSERT_TRUE(futas());
    EXPECT_TRUE(cimkek.empty());
}

// A quarter's end with flat-rate sole traders: the quarterly figures of every
// one of them added, the month's amount computed as the quarter less the two
// stored months; a month that is not a quarter's end shows no block. A
// trader's income above the year's tax-free 1 744 800 in March is the
// quarter's base, spread evenly over its three months (no working time, so no
// minimum): 162 162 gives 3 x 10 000 TB contribution, 324 324 gives 3 x 20 000.
TEST_F(UtalasListaTeszt, FlatRateQuarterSumsEveryFlatRateTrader) {
    // January and February bring 600 000 each, so March decides how far the year's income passes
    // the limit: 1 200 000 + 706 962 - 1 744 800 = 162 162, and with 869 124 it is 324 324.
    auto atalanyos = [this](Integer ssz, double marcius) {
        JVtype& jv = ev.jogviszonyok[static_cast<std::size_t>(ssz - 1)];
        jv.jelleg = 7;
        jv.atalanyadozo = 1;
        ev.eredmeny(1, ssz, 600000);
        ev.eredmeny(2, ssz, 600000);
        ev.eredmeny(3, ssz, marcius);
    };
    // Row 12 holds the two stored months, 19 000 together. The computed March amount is the
    // quarter less this: 30 000 - 19 000 = 11 000 and 90 000 - 19 000 = 71 000.
    haviak = {{12, 1, 9000}, {12, 2, 10000}};
    e.CBezerft = false;
    struct Eset {
        std::vector<std::pair<Integer, double>> kereskedok;
        double Q, szamitott;
        double evNegyed, evHavi;  // with the social contribution tax and the income tax
    };
    // The other two figures are 13 % and 15 % of the base: 21 081 and 24 324 from 162 162, or 63
    // 243 and 72 973 from the two bases together, 486 486. They enter both totals whole; just the
    // TB contribution is reduced by the stored months.
    const std::vector<Eset> esetek = {
        {{{3, 706962}}, 30000, 11000, 30000 + 21081 + 24324, 11000 + 21081 + 24324},
        {{{3, 706962}, {2, 869124}}, 90000, 71000, 90000 + 63243 + 72973, 71000 + 63243 + 72973},
    };
    for (const Eset& c : esetek) {
        ev = RiportEv::minta();
        for (const auto& [ssz, marcius] : c.kereskedok) atalanyos(ssz, marcius);
        ASSERT_TRUE(futas());
        const std::string k = toUtf8(nyomtatas());
        const std::string tb = "I. negyedév   (negyedéves!) TB járulék";
        const std::size_t i = k.find(tb);
        ASSERT_NE(i, std::string::npos) << k;
        // Cut out as a single line, so the amount is checked at the end of this row and not
        // somewhere later in the print.
        const std::string sor = k.substr(i, k.find("\r\n", i) - i);
        EXPECT_TRUE(sor.ends_with(" " + OsszegFormaz(10, 0, c.Q) + " \x02")) << sor;
        EXPECT_NE(
            k.find("          január     tárolt adat   : " + OsszegFormaz(12, 0, 9000) + " Ft"),
            std::string::npos);
        EXPECT_NE(
            k.find("          február    tárolt adat   : " + OsszegFormaz(12, 0, 10000) + " Ft"),
            std::string::npos);
        EXPECT_NE(k.find("március    számított adat: " + OsszegFormaz(12, 0, c.szamitott) +
                         " Ft     TÁRGYHAVI ÖSSZEG"),
                  std::string::npos)
            << k;
        EXPECT_NE(k.find("EV rész összesen (negyedéves kötelezettség összesen)" +
                         std::string(24, ' ') + OsszegFormaz(12, 0, c.evNegyed)),
                  std::string::npos)
            << k;
        EXPECT_NE(k.find("EV rész összesen (tárgyhavi)   " + OsszegFormaz(12, 0, c.evHavi) + " Ft"),
                  std::string::npos)
            << k;
    }
    // Compares the print of the second case, with two traders. It must come before the next run,
    // which makes a new print.
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "utalas_lista_atalany.txt"));

    // The traders and the stored amounts remain as they were; the month alone makes the quarterly
    // block disappear.
    e.CBHonap = 2;
    ASSERT_TRUE(futas());
    EXPECT_EQ(nyomtatas().find(fromUtf8("negyedéves!")), std::string::npos);
}

}  // namespace
}  // namespace lbx::test
