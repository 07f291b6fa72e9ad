// Sorts of the data files: the order of the keys (their documented oddities
// included), where equal keys end up, what is left alone, and that a failed
// write keeps the old file.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaido.h"
#include "core/sort/Kulcsok.h"
#include "core/sort/Quicksort.h"
#include "core/sort/Rendezesek.h"
#include "platform/Paths.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;
using lbx::test::readFile;

namespace {

// Writes recs as the whole content of the file, making its folder first. The record length is
// sizeof(T), so the file must be read back with the same T.
template <class T>
void irRekordok(const std::string& utvonal, const std::vector<T>& recs) {
    RecordFile f(sizeof(T));
    f.assign(utvonal);
    test::makeFolders(folderOf(utvonal));
    f.replaceAll(recs);
    f.close();
}

// A failed open is reported with the path, but reading still goes on, because EXPECT does not stop
// the test.
template <class T>
std::vector<T> olvasRekordok(const std::string& utvonal) {
    RecordFile f(sizeof(T));
    f.assign(utvonal);
    EXPECT_EQ(f.tryOpen(), lbx::IOEredmeny::Rendben) << utvonal;
    std::vector<T> recs = f.readAll<T>();
    f.close();
    return recs;
}

DRtype dolgozo(Integer ssz, const std::string& vez, const std::string& ker = "",
               const std::string& titulus = "") {
    DRtype d{};
    d.ssz = ssz;
    d.vez_nev1.set(vez);
    d.ker_nev1.set(ker);
    d.titulus1.set(titulus);
    return d;
}

BJtype eredmeny(Integer ssz, Integer jvssz, Integer JVMssz = 1, Integer hanyadik = 1) {
    BJtype b{};
    b.ssz = ssz;
    b.jvssz = jvssz;
    b.JVMssz = JVMssz;
    b.hanyadik = hanyadik;
    return b;
}

// JVMssz and hanyadik stay at 1, so two items of one employee differ in their key by jvssz alone.
JRtype tetel(Integer ssz, Integer jvssz, const std::string& kod = "") {
    JRtype r{};
    r.ssz = ssz;
    r.jvssz = jvssz;
    r.JVMssz = 1;
    r.hanyadik = 1;
    r.kod.set(kod);
    return r;
}

JVtype jogviszony(Integer ssz, Integer jvssz) {
    JVtype j{};
    j.ssz = ssz;
    j.jvssz = jvssz;
    return j;
}

template <class T>
std::vector<Integer> sszek(const std::vector<T>& recs) {
    std::vector<Integer> v;
    for (const T& r : recs) v.push_back(r.ssz);
    return v;
}

class Rendezes : public test::AdatTeszt {
  protected:
    // The base set-up and cegEv() come first, because the folder below is built from CegKonyvtar
    // and EvSzam. The payroll sort by name reads its copy of the employees there.
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        test::makeFolders(pathJoin({ProgramKonyvtar, CegKonyvtar, EvSzam}));  // for read copies
    }
    std::string y(const std::string& n) { return szintUtvonal(Szint::Y, n); }
};

}  // namespace

TEST(RendezesKulcs, NumbersArePaddedAndLongerNumbersBreakTheOrder) {
    EXPECT_EQ(DOLGADATsorszamKulcs(dolgozo(7, "")), "00007");
    // Keys compare as text, and padding does not cut. A sixth digit therefore makes a longer key,
    // and "100000" sorts before "20000" because '1' comes before '2'.
    EXPECT_EQ(DOLGADATsorszamKulcs(dolgozo(100000, "")), "100000");
    EXPECT_EQ(JOGVISZkulcs(jogviszony(12, 3)), "0001200003");
    EXPECT_EQ(BERJkulcs(eredmeny(5, 1, 2, 3)), "00005010203");
    EXPECT_EQ(BERDkulcs(tetel(5, 100)), "000051000101");  // a three-digit segment
}

// A name key is title, surname and first name, trimmed, joined by blanks and put in capitals;
// accents are folded in the names but not in the title. An empty title leaves no leading blank,
// while an empty surname after a title still leaves its separator.
TEST(RendezesKulcs, NameKeys) {
    struct Eset {
        DRtype d;
        std::string kulcs;
    } esetek[] = {
        {dolgozo(1, " Őrült ", " Ügyvéd ", " dr. "), "DR. ORULT UGYVED"},
        {dolgozo(1, "Kovács", "Anna"), "KOVACS ANNA"},
        {dolgozo(1, "KOVACS", "anna"), "KOVACS ANNA"},         // accents and case only: a tie
        {dolgozo(1, "Nagy", "Éva", "özv."), "ÖZV. NAGY EVA"},  // the title keeps its accents
        {dolgozo(1, "", "Anna", "Dr."), "DR.  ANNA"},
    };
    for (const Eset& e : esetek) EXPECT_EQ(DOLGADATnevKulcs(e.d), e.kulcs);

    // The name goes in as given, without leading blanks, into a field of 30 characters; two digits
    // each of jvssz, JVMssz and hanyadik follow. Here 15 characters of name get 15 blanks, the
    // accented letter counting as one. ssz is not part of the key.
    EXPECT_EQ(BERJnevKulcs(eredmeny(1, 2, 3, 4), "  Dr. Kovács Anna"),
              "Dr. Kovács Anna               020304");
    EXPECT_EQ(BERJnevKulcs(eredmeny(1, 1), std::string(40, 'x')), std::string(30, 'x') + "010101");
    EXPECT_EQ(BERJnevKulcs(eredmeny(1, 1), ""), std::string(30, ' ') + "010101");
}

TEST(RendezesSorrend, EqualKeysLandWhereThePartitionPutsThem) {
    // Middle pivot "A": the first "B" changes place with it; then the two "B"
    // swap: the sort is not stable.
    std::ptrdiff_t pivot = -2;
    // The result lists source indices in their new order: the key from index 1 comes first, then
    // the two equal keys, now reversed.
    EXPECT_EQ(quicksortSorrend({"B", "A", "B"}, pivot), (std::vector<std::size_t>{1, 2, 0}));
    // pivot receives the source index of the last pivot used, and -1 when there was nothing to
    // sort.
    EXPECT_EQ(pivot, 0);
    EXPECT_EQ(quicksortSorrend({}, pivot), std::vector<std::size_t>{});
    EXPECT_EQ(pivot, -1);
}

TEST(RendezesSorrend, ManyKeysComeOutOrderedAndComplete) {
    std::mt19937 gen(7);
    std::vector<std::string> kulcsok;
    for (int i = 0; i < 5000; ++i) kulcsok.push_back(std::to_string(gen() % 700));
    kulcsok.push_back("É");  // beyond ASCII: by character code, after every digit
    std::ptrdiff_t pivot;
    std::vector<std::size_t> sorrend = quicksortSorrend(kulcsok, pivot);
    // The sorted copy must read 0, 1, 2 and so on. Otherwise a sort that dropped one key and
    // repeated another could still look ordered below.
    std::vector<std::size_t> mind = sorrend;
    std::sort(mind.begin(), mind.end());
    for (std::size_t k = 0; k < mind.size(); ++k) ASSERT_EQ(mind[k], k);
    for (std::size_t k = 1; k < sorrend.size(); ++k)
        ASSERT_LE(kulcsok[sorrend[k - 1]], kulcsok[sorrend[k]]) << k;
    EXPECT_EQ(kulcsok[sorrend.back()], "É");
    // The sort also leaves the key of its last pivot in the global RendezoKulcs; the returned
    // index must point at that same key.
    EXPECT_EQ(RendezoKulcs, fromUtf8(kulcsok[static_cast<std::size_t>(pivot)]));
}

TEST_F(Rendezes, EmployeesByNumberWithTheDocumentedOddity) {
    // The keys are "20000", "00007", "100000" and "00012"; as text the six-digit one falls between
    // "00012" and "20000".
    irRekordok(y("DOLGADAT.DTA"), std::vector<DRtype>{dolgozo(20000, "a"), dolgozo(7, "b"),
                                                      dolgozo(100000, "c"), dolgozo(12, "d")});
    DOLGADATsorszamRendezes();
    EXPECT_EQ(sszek(olvasRekordok<DRtype>(y("DOLGADAT.DTA"))),
              (std::vector<Integer>{7, 12, 100000, 20000}));
    EXPECT_FALSE(DOLGADATfile.isOpen());
}

TEST_F(Rendezes, LargeFileKeepsEveryRecordWhole) {
    std::mt19937 gen(3);
    std::vector<JVtype> jvk;
    for (int i = 0; i < 3000; ++i) {
        JVtype j = jogviszony(static_cast<Integer>(gen() % 900), static_cast<Integer>(i));
        j.mszmod.set("tetel " + std::to_string(i));  // ties the record's bytes to its numbers
        jvk.push_back(j);
    }
    irRekordok(y("JOGVISZ.DTA"), jvk);
    JOGVISZfile.assign(y("JOGVISZ.DTA"));
    JOGVISZrendezes();
    auto uj = olvasRekordok<JVtype>(y("JOGVISZ.DTA"));
    ASSERT_EQ(uj.size(), jvk.size());
    // Marks which jvssz values have turned up. Together with the equal record count this shows
    // that nothing was lost or doubled.
    std::vector<bool> latott(jvk.size());
    for (std::size_t k = 0; k < uj.size(); ++k) {
        if (k > 0) {
            ASSERT_LE(JOGVISZkulcs(uj[k - 1]), JOGVISZkulcs(uj[k]));
        }
        // The text was made from the same number as jvssz, so bytes mixed between two records
        // during the move would show here.
        ASSERT_EQ(uj[k].mszmod.get(), "tetel " + std::to_string(uj[k].jvssz));
        ASSERT_FALSE(latott[static_cast<std::size_t>(uj[k].jvssz)]);
        latott[static_cast<std::size_t>(uj[k].jvssz)] = true;
    }
}

// The same pattern as the keys B, A, B above: the two records with ssz 2 change places, and the
// last pivot is the record that stood first.
TEST_F(Rendezes, PivotBufferKeepsTheLastPivotAndEqualKeysSwap) {
    irRekordok(y("DOLGADAT.DTA"),
               std::vector<DRtype>{dolgozo(2, "Elso"), dolgozo(1, "x"), dolgozo(2, "Masodik")});
    DOLGADATsorszamRendezes();
    auto recs = olvasRekordok<DRtype>(y("DOLGADAT.DTA"));
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(recs[1].vez_nev1.get(), "Masodik");
    EXPECT_EQ(recs[2].vez_nev1.get(), "Elso");
    // The sort overwrites the global DRrek with its last pivot record, so a record loaded there
    // earlier does not survive a sort.
    EXPECT_EQ(DRrek.vez_nev1.get(), "Elso");
}

TEST_F(Rendezes, EmployeesByNameAnnounceTheEnd) {
    irRekordok(y("DOLGADAT.DTA"), std::vector<DRtype>{dolgozo(1, "Zoltán"), dolgozo(2, "Ádám"),
                                                      dolgozo(3, "Béla", "", "Dr.")});
    ui->expectMessage("A dolgozók névsorba rendezése megtörtént.");
    DOLGADATnevsorRendezes();
    // "ADAM" < "DR. BELA" < "ZOLTAN": folded letters sort as plain ones.
    EXPECT_EQ(sszek(olvasRekordok<DRtype>(y("DOLGADAT.DTA"))), (std::vector<Integer>{2, 3, 1}));
}

TEST_F(Rendezes, MonthFilesAreCreatedWhenMissingAndSorted) {
    // The key segments for jvssz are "20", "100" and "02". As text "100" comes before "20", so the
    // expected order is 2, 100, 20.
    irRekordok(y("BERD03.DTA"), std::vector<JRtype>{tetel(1, 20), tetel(1, 100), tetel(1, 2)});
    irRekordok(y("BERJ03.DTA"), std::vector<BJtype>{eredmeny(9, 1), eredmeny(3, 1)});
    HaviFileokRendezese();
    for (const char* elotag : {"BERD", "BERJ", "HMID"})
        for (int ho = 1; ho <= 12; ++ho) {
            char nev[16];
            std::snprintf(nev, sizeof nev, "%s%02d.DTA", elotag, ho);
            EXPECT_TRUE(fileExists(y(nev))) << nev;
        }
    std::vector<Integer> jvsszek;
    for (const JRtype& r : olvasRekordok<JRtype>(y("BERD03.DTA"))) jvsszek.push_back(r.jvssz);
    EXPECT_EQ(jvsszek, (std::vector<Integer>{2, 100, 20}));  // the three-digit segment
    EXPECT_EQ(sszek(olvasRekordok<BJtype>(y("BERJ03.DTA"))), (std::vector<Integer>{3, 9}));
    EXPECT_EQ(readFile(y("HMID07.DTA")), "");
}

TEST_F(Rendezes, DialogSortsLeaveAOneRecordFileUntouched) {
    irRekordok(y("BERJ04.DTA"), std::vector<BJtype>{eredmeny(5, 1)});
    const std::string elotte = readFile(y("BERJ04.DTA"));
    // A marker value: if a sort loaded a record into the global BJrek, 77 would be gone. A single
    // record needs no such load.
    BJrek = eredmeny(77, 7);
    for (BJsorrend s : {BJsorrend::Sorszam, BJsorrend::Nevsor, BJsorrend::NemRendez}) {
        BJRendezes(4, s);
        EXPECT_EQ(readFile(y("BERJ04.DTA")), elotte);
        EXPECT_EQ(BJrek.ssz, 77);
        // Even when nothing is sorted, BERJfile ends up naming the file of the month given, here
        // 4.
        EXPECT_EQ(findPath(BERJfile.path()), findPath(y("BERJ04.DTA")));
    }
}

TEST_F(Rendezes, PayrollByNameUsesTheProgramFolderCopy) {
    const std::string masolat = pathJoin({ProgramKonyvtar, CegKonyvtar, EvSzam, "DOLGADAT.DTA"});
    irRekordok(y("DOLGADAT.DTA"),
               std::vector<DRtype>{dolgozo(1, "Zoltán", "Kis"), dolgozo(2, "Ádám", "Nagy"),
                                   dolgozo(3, "Ábel", "", " Dr.")});
    // The copy gets other names than the data folder's file, so the order tells which one was
    // read. Employee 9 has a payroll row but no record in either.
    irRekordok(masolat, std::vector<DRtype>{dolgozo(1, "B"), dolgozo(2, "A"), dolgozo(3, "C")});
    irRekordok(y("BERJ02.DTA"), std::vector<BJtype>{eredmeny(2, 1), eredmeny(1, 2), eredmeny(1, 1),
                                                    eredmeny(9, 1), eredmeny(3, 1)});
    auto sorrend = [&] {
        std::vector<std::pair<Integer, Integer>> v;
        for (const BJtype& b : olvasRekordok<BJtype>(y("BERJ02.DTA")))
            v.emplace_back(b.ssz, b.jvssz);
        return v;
    };
    using Parok = std::vector<std::pair<Integer, Integer>>;

    BERJfile.assign(y("BERJ02.DTA"));
    // By the copy, 2 is "A", 1 is "B" and 3 is "C". Employee 9 gets a blank name and comes first,
    // and the two rows of 1 fall in jvssz order.
    BERJnevsorRendezes();  // the names of the copy, as it stands
    EXPECT_EQ(sorrend(), (Parok{{9, 1}, {2, 1}, {1, 1}, {1, 2}, {3, 1}}));
    // Although the names came from the copy, DOLGADATfile must name the data folder's file
    // afterwards, or later employee access would go to the copy.
    EXPECT_EQ(DOLGADATfile.path(), y("DOLGADAT.DTA"));

    BJRendezes(2, BJsorrend::Nevsor);  // refreshes the copy first
    // Accents and case kept and compared by character code: D and Z before Á;
    // the result without employee (9) first.
    EXPECT_EQ(sorrend(), (Parok{{9, 1}, {3, 1}, {1, 1}, {1, 2}, {2, 1}}));
    EXPECT_EQ(readFile(masolat), readFile(y("DOLGADAT.DTA")));
    EXPECT_EQ(DOLGADATfile.path(), y("DOLGADAT.DTA"));
}

TEST_F(Rendezes, PayItemCodes) {
    irRekordok(y("JOGC2025.DTA"),
               std::vector<JRtype>{tetel(0, 0, "2000    "), tetel(0, 0, "1100    "),
                                   tetel(0, 0, "11      "), tetel(0, 0, "1000    ")});
    BERDfile.assign(y("JOGC2025.DTA"));
    JogcimRendezes();
    std::vector<std::string> kodok;
    for (const JRtype& r : olvasRekordok<JRtype>(y("JOGC2025.DTA"))) kodok.push_back(r.kod.get());
    // Codes compare as padded text, not as numbers: "11" comes after "1000" but before "1100",
    // since a blank sorts before a digit.
    EXPECT_EQ(kodok, (std::vector<std::string>{"1000    ", "11      ", "1100    ", "2000    "}));
    EXPECT_EQ(JRrek.kod.get(), "1100    ");  // the last pivot
    EXPECT_FALSE(BERDfile.isOpen());
}

TEST_F(Rendezes, EmptyFileIsCreatedAndLeftEmpty) {
    JOGVMUNKfile.assign(y("JOGVMUNK.DTA"));
    JOGVMUNKrendezes();
    EXPECT_TRUE(fileExists(y("JOGVMUNK.DTA")));
    EXPECT_EQ(readFile(y("JOGVMUNK.DTA")), "");
}

TEST_F(Rendezes, FailedWriteLeavesTheOldFile) {
    irRekordok(y("JOGVISZ.DTA"), std::vector<JVtype>{jogviszony(2, 1), jogviszony(1, 1)});
    const std::string elotte = readFile(y("JOGVISZ.DTA"));
    test::makeFolders(y("JOGVISZ.DTA.uj"));  // the side file cannot be written
    JOGVISZfile.assign(y("JOGVISZ.DTA"));
    // A folder already has the side file's name, so the new content cannot be written. The sort
    // raises IOError with the old file untouched and still closes the global file.
    EXPECT_THROW(JOGVISZrendezes(), IOError);
    EXPECT_EQ(readFile(y("JOGVISZ.DTA")), elotte);
    EXPECT_FALSE(JOGVISZfile.isOpen());
}

TEST_F(Rendezes, RelationshipsFollowTheEmployeeFile) {
    // The employee order is 3, 1, 2, 4, and the relationships are grouped to match. Within one
    // employee the rows keep their file order, so (3, 2) stays ahead of (3, 1). Employee 4 has no
    // relationship, which is allowed.
    irRekordok(y("DOLGADAT.DTA"), std::vector<DRtype>{dolgozo(3, "c"), dolgozo(1, "a"),
                                                      dolgozo(2, "b"), dolgozo(4, "nincs jv")});
    irRekordok(y("JOGVISZ.DTA"),
               std::vector<JVtype>{jogviszony(1, 1), jogviszony(2, 1), jogviszony(3, 2),
                                   jogviszony(1, 2), jogviszony(3, 1)});
    EXPECT_TRUE(Jogviszonyrendezes());
    std::vector<std::pair<Integer, Integer>> v;
    for (const JVtype& j : olvasRekordok<JVtype>(y("JOGVISZ.DTA"))) v.emplace_back(j.ssz, j.jvssz);
    EXPECT_EQ(v,
              (std::vector<std::pair<Integer, Integer>>{{3, 2}, {3, 1}, {1, 1}, {1, 2}, {2, 1}}));
    EXPECT_FALSE(JOGVISZfile.isOpen());
    EXPECT_FALSE(DOLGADATfile.isOpen());
}

// A refusal means a message, a false result and an unchanged JOGVISZ.DTA. The first case has both
// a duplicate and an orphan and expects the duplicate message. The orphan message gives the count
// and each ssz in file order, repeats included: 9; 9; 4.
TEST_F(Rendezes, RelationshipResortRefusesDuplicatesAndOrphans) {
    const std::string serult =
        "Sérült a dolgozó lista. Egy dolgozó kód többször szerepel! Ezzel az üzenettel kérjen "
        "segítséget az Ügyfélszolgálattól!";
    struct Eset {
        const char* nev;
        std::vector<DRtype> dolgozok;
        std::vector<JVtype> jogviszonyok;
        std::string uzenet;
    } esetek[] = {
        // A doubled employee and an orphan cancel out in the record counts.
        {"duplicate and orphan",
         {dolgozo(1, "a"), dolgozo(2, "b"), dolgozo(2, "b")},
         {jogviszony(9, 1), jogviszony(2, 1), jogviszony(1, 1)},
         serult},
        {"duplicate without relationships",
         {dolgozo(1, "a"), dolgozo(5, "x"), dolgozo(5, "y")},
         {jogviszony(1, 2), jogviszony(1, 1)},
         serult},
        {"orphans",
         {dolgozo(1, "a")},
         {jogviszony(9, 1), jogviszony(1, 1), jogviszony(9, 2), jogviszony(4, 1)},
         "Hiba! Nem tudom rendezni a jogviszonyokat! Olyan jogviszonyt találtam (3 db), ami "
         "nincs dolgozóhoz rendelve (Sorszám: 9; 9; 4)!"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        irRekordok(y("DOLGADAT.DTA"), e.dolgozok);
        irRekordok(y("JOGVISZ.DTA"), e.jogviszonyok);
        const std::string elotte = readFile(y("JOGVISZ.DTA"));
        ui->expectMessage(e.uzenet);
        // The beep count runs on through the cases, so the difference is compared. The duplicate
        // message comes with one beep, the orphan message with none.
        const int hangok = ui->beeps();
        EXPECT_FALSE(Jogviszonyrendezes());
        EXPECT_EQ(ui->beeps() - hangok, e.uzenet == serult ? 1 : 0);
        EXPECT_EQ(readFile(y("JOGVISZ.DTA")), elotte);
        EXPECT_EQ(ui->shown().back(), e.uzenet);
    }
}
