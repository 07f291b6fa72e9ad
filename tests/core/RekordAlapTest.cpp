// Default records and byte-exact round trips of the pay-item, payroll-result,
// working-time, weekly-pay, absence, work-data and code-table layouts.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/records/Berrekordok.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "core/records/RekordSegito.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;
using lbx::test::readFile;

namespace {

// Ten characters, which fill a date field of capacity 10. T has 19 characters and goes into fields
// of capacity 20, so one byte after the text belongs to no default.
const std::string D = "    .  .  ";           // empty date
const std::string T = "    .  .   00:00:00";  // empty time stamp

// A text is stored as a length byte at off and its characters from off + 1, so the field takes cap
// + 1 bytes: {17, 8, ""} covers bytes 17 to 25.
struct SzovegMezo {
    int off;
    int cap;
    std::string alap;  // the default text
};
// Raw bytes expected from off onwards, compared as they stand with no length byte added.
struct Bajtok {
    int off;
    std::string b;
};
struct Tartomany {
    int tol, ig;  // inclusive
};

// One record layout with its type erased, so that a single loop can test records of different
// types. The functions work on the shared buffer and file variable given to sor(), so each call
// overwrites what the last one left there.
struct Elrendezes {
    std::string nev;
    std::size_t meret;
    // The buffer's bytes after its reset; `toltes` is what every byte of the
    // buffer held before (the value-initialised record when 0).
    std::function<std::string(unsigned char toltes)> kep;
    std::function<void(const std::string& fajl)> kiir;  // writes the buffer as a new record
    // Puts the bytes into the buffer, writes it through the file variable and
    // returns what reading the file back as records of the layout gives.
    std::function<std::string(const std::string& bajtok, const std::string& fajl)> korut;
    // False for the layouts without a reset function; the reset test skips them, while the other
    // tests still run on them.
    bool vanReset;
    std::vector<SzovegMezo> szovegek;   // every text field, with its default
    std::vector<Bajtok> egyebek;        // non-zero defaults other than texts
    std::vector<Tartomany> erintetlen;  // bytes the reset leaves alone
};

// The functions keep pointers to buf and f, so both must outlive the returned row. The record is
// filled, copied and compared as raw bytes, padding included.
template <class T>
Elrendezes sor(std::string nev, T& buf, void (*reset)(), RecordFile& f, void (*nyito)(),
               std::vector<SzovegMezo> sz = {}, std::vector<Bajtok> egyeb = {},
               std::vector<Tartomany> erint = {}) {
    Elrendezes e;
    e.nev = nev;
    e.meret = sizeof(T);
    T* bp = &buf;
    RecordFile* fp = &f;
    // A fill of 0 selects value initialisation instead of a memset. The result stays in the
    // buffer, which lets a later kiir write the very record that was returned here.
    e.kep = [bp, reset](unsigned char toltes) {
        if (toltes == 0)
            *bp = T{};
        else
            std::memset(static_cast<void*>(bp), toltes, sizeof(T));
        if (reset) reset();
        return std::string(reinterpret_cast<const char*>(bp), sizeof(T));
    };
    // Appends without clearing the file, so a caller that expects exactly one record has to remove
    // an old file first.
    e.kiir = [bp, fp, nyito](const std::string& fajl) {
        fp->assign(fajl);
        nyito();
        fp->append(bp);
        fp->close();
    };
    // Takes its own copy of kiir, because e is gone once sor() has returned; kiir must therefore
    // be set before this line.
    e.korut = [bp, fp, nyito, kiir = e.kiir](const std::string& bajtok, const std::string& fajl) {
        // Reads sizeof(T) bytes whatever the length of the string, so the caller must pass at
        // least a full record.
        std::memcpy(static_cast<void*>(bp), bajtok.data(), sizeof(T));
        kiir(fajl);
        nyito();
        // Takes all records of the file, so a surplus one makes the result longer and the
        // comparison fails.
        std::vector<T> v = fp->readAll<T>();
        fp->close();
        return std::string(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(T));
    };
    e.vanReset = reset != nullptr;
    e.szovegek = std::move(sz);
    e.egyebek = std::move(egyeb);
    e.erintetlen = std::move(erint);
    return e;
}

// Fields of an array of texts lie cap + 1 bytes apart because of the length byte: sorozat(612, 6,
// 10, "") gives 612, 623 and so on to 667, the last one ending at byte 677.
std::vector<SzovegMezo> sorozat(int elso, int db, int cap, const std::string& alap) {
    std::vector<SzovegMezo> v;
    for (int i = 0; i < db; ++i) v.push_back({elso + i * (cap + 1), cap, alap});
    return v;
}
template <class V>
V operator+(V a, const V& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// These buffers stand at namespace scope because the rows keep their addresses after
// elrendezesek() has returned.
FEORtype feorBuf{};
IRSZtype irszBuf{};

std::vector<Elrendezes> elrendezesek() {
    using V = std::vector<SzovegMezo>;
    V jrSz = V{{17, 8, ""},   {26, 50, ""},  {97, 8, ""},   {256, 10, ""},   {267, 10, ""},
               {278, 64, ""}, {343, 64, ""}, {408, 64, ""}, {496, 3, "HUF"}, {502, 10, ""},
               {513, 10, ""}, {524, 11, ""}, {540, 10, ""}, {551, 16, ""}} +
             sorozat(612, 6, 10, "");
    // The "00" defaults are two digit characters behind a length byte of 2, not zero bytes.
    V bjSz = V{{20, 10, "25.00.0000"}, {31, 10, D},    {42, 20, T},    {63, 20, T},
               {88, 30, ""},           {119, 10, D},   {131, 20, T},   {156, 10, D},
               {167, 10, D},           {836, 2, "00"}, {839, 2, "00"}, {1056, 7, ""}} +
             sorozat(1105, 6, 10, D);
    // Shared by both BJtype rows, which differ only in the buffer and its reset.
    std::vector<Tartomany> bjPad = {{178, 183}, {316, 319}, {842, 847}, {1171, 1175}, {1253, 1255}};
    V jvmSz = V{{16, 10, D},  {27, 10, D},   {44, 8, ""},   {53, 80, ""},
                {148, 4, ""}, {153, 30, ""}, {228, 10, ""}, {243, 10, ""}} +
              sorozat(254, 6, 10, D) + sorozat(320, 2, 10, D) + sorozat(400, 4, 10, "");
    V tfSz = V{{4, 20, ""}, {25, 10, ""}, {36, 40, ""}, {77, 8, ""}, {86, 40, ""}, {127, 25, ""}} +
             sorozat(160, 5, 8, "") + sorozat(205, 2, 10, D) + sorozat(236, 2, 10, D);
    // After the opening function come the texts, the other non-zero defaults and the untouched
    // ranges. The value at 200 in JVMtype is built with an explicit length, since its zero bytes
    // would otherwise end the string after one byte.
    return {
        sor("JRtype", JRrek, &JRnullazas, BERDfile, &BERDnyitas, jrSz, {},
            {{77, 79}, {86, 87}, {106, 111}, {202, 207}, {473, 479}, {678, 679}}),
        sor("BJtype", BJrek, &BJnullazas, BERJfile, &BERJnyitas, bjSz, {}, bjPad),
        sor("BJtype (BJrek2)", BJrek2, &BJnullazas2, BERJfile, &BERJnyitas, bjSz, {}, bjPad),
        sor("HMItype", HMIrek, &HMInullazas, HMIDfile, &HMIDnyitas, {}, {}, {{360, 1703}}),
        sor("HBtype", HBrek, &HBnullazas, HETIBERfile, &HETIBERnyitas,
            {{12, 10, D}, {48, 10, D}, {72, 30, ""}, {103, 16, ""}}, {},
            {{23, 23}, {59, 63}, {145, 151}}),
        sor("KIESOtype", KIESOrek, nullptr, KIESOMUNfile, &KIESOMUNnyitas),
        sor("JVMtype", JVMrek, &JVMnullazas, JOGVMUNKfile, &JOGVMUNKnyitas, jvmSz,
            {{200, std::string("\x01\0\0\0", 4)}},
            {{38, 39}, {135, 135}, {204, 207}, {346, 347}, {364, 367}, {444, 447}}),
        sor("DKtype", DKrek, &DKnullazas, DOLGKEPZfile, &DOLGKEPZnyitas,
            {{4, 100, ""},
             {105, 100, ""},
             {206, 24, ""},
             {249, 60, ""},
             {310, 60, ""},
             {371, 10, ""},
             {382, 13, ""}},
            {}, {{231, 231}}),
        sor("TFtype", TFrek, &TFnullazas, TFfile, &TOBBESFOGLnyitas, tfSz, {},
            {{153, 155}, {289, 291}}),
        sor("FEORtype", feorBuf, nullptr, FEORTABLfile, &FEORTABLnyitas),
        sor("MSZtype", MSZrek, &MSZnullazas, MSZAMOKfile, &MSZAMOKnyitas,
            {{4, 8, ""}, {20, 40, ""}, {61, 26, ""}}, {}, {{13, 15}, {188, 191}}),
        sor("MHSZtype", MHSZrek, &MHSZnullazas, MSZHfile, &MSZHnyitas, {{8, 8, ""}}, {},
            {{17, 23}}),
        sor("IRSZtype", irszBuf, nullptr, IRSZAMfile, &IRSZAMnyitas),
    };
}

// The default record as the layout describes it: zeros, the default texts
// and the other non-zero defaults.
std::string vartKep(const Elrendezes& e) {
    std::string k(e.meret, '\0');
    for (const auto& s : e.szovegek) {
        // An empty default leaves a length byte of 0; the date at 31 in BJtype puts 10 into byte
        // 31 and its characters into 32 to 41.
        k[s.off] = static_cast<char>(s.alap.size());
        k.replace(s.off + 1, s.alap.size(), s.alap);
    }
    for (const auto& b : e.egyebek) k.replace(b.off, b.b.size(), b.b);
    return k;
}

class RekordAlap : public test::AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
    }
};

}  // namespace

TEST_F(RekordAlap, FreshRecordsHoldTheirDefaultsFieldByField) {
    for (const Elrendezes& e : elrendezesek()) {
        SCOPED_TRACE(e.nev);
        // Must come before kiir, which writes the buffer that this call has prepared.
        std::string kep = e.kep(0);
        ASSERT_EQ(kep.size(), e.meret);
        std::string fajl = szintUtvonal(Szint::Y, "alap.dta");
        // Every layout uses the same file name, and a record left from the one before would spoil
        // the size check.
        std::remove(fajl.c_str());
        e.kiir(fajl);
        std::string irt = readFile(fajl);
        ASSERT_EQ(irt.size(), e.meret);
        std::string vart = vartKep(e);
        // Padding is compared too, and has to be zero here because the buffer was
        // value-initialised.
        for (std::size_t i = 0; i < e.meret; ++i)
            EXPECT_EQ(static_cast<unsigned char>(irt[i]), static_cast<unsigned char>(vart[i]))
                << "byte " << i;
    }
}

TEST_F(RekordAlap, ResetSetsEveryFieldAndLeavesPaddingAlone) {
    for (const Elrendezes& e : elrendezesek()) {
        if (!e.vanReset) continue;
        SCOPED_TRACE(e.nev);
        // No expected default contains this value, so a byte that still holds it was not written
        // by the reset.
        const unsigned char X = 0xAB;
        std::string kep = e.kep(X);
        std::string vart = vartKep(e);
        std::vector<int> szerep(e.meret, 0);  // 0 field, 1 untouched, 2 text beyond its length
        for (const auto& t : e.erintetlen)
            for (int i = t.tol; i <= t.ig; ++i) szerep[i] = 1;
        // Characters past the default's length carry no meaning, so role 2 is checked by neither
        // branch below. An empty text at 17 with capacity 8 frees bytes 18 to 25, but its length
        // byte must still be 0; "HUF" with capacity 3 frees none.
        for (const auto& s : e.szovegek)
            for (int i = s.off + 1 + static_cast<int>(s.alap.size()); i <= s.off + s.cap; ++i)
                szerep[i] = 2;
        for (std::size_t i = 0; i < e.meret; ++i) {
            unsigned char b = static_cast<unsigned char>(kep[i]);
            if (szerep[i] == 1) {
                EXPECT_EQ(b, X) << "byte " << i << " should be left alone";
            } else if (szerep[i] == 0) {
                EXPECT_EQ(b, static_cast<unsigned char>(vart[i])) << "byte " << i;
            }
        }
    }
}

TEST_F(RekordAlap, WrittenRecordsReadBackByteForByte) {
    for (const Elrendezes& e : elrendezesek()) {
        SCOPED_TRACE(e.nev);
        std::string fajl = szintUtvonal(Szint::Y, "vissza.dta");
        std::remove(fajl.c_str());
        // Every byte set, padding included, with code page 1250 Hungarian
        // letters among them.
        std::string minta(e.meret, '\0');
        // Only the low eight bits are kept: i = 7 gives 270, stored as 14. As 37 is odd, 256
        // consecutive bytes take every value once.
        for (std::size_t i = 0; i < e.meret; ++i) minta[i] = static_cast<char>(i * 37 + 11);
        std::string magyar = fromUtf8("Árvíztűrő tükörfúrógép őŐűŰ");
        // The 27 letters take one byte each and replace as many bytes, so the size is unchanged as
        // long as the record has at least 28 bytes.
        minta.replace(1, magyar.size(), magyar);
        EXPECT_EQ(e.korut(minta, fajl), minta);
        // Looks at the file itself as well, since a change made in writing and undone in reading
        // would pass the check above.
        EXPECT_EQ(readFile(fajl), minta);
    }
}

TEST_F(RekordAlap, HungarianTextsSurviveTheFileInCodePage1250) {
    JRtype r = ujRekord<JRtype>(&JRnullazas);
    r.nev.set("Műszakpótlék éjszakai");
    r.idegennev1.set("Schichtzulage Nacht");
    r.kod.set("ŐŰ12");
    BERDfile.assign(szintUtvonal(Szint::Y, "BERD03.DTA"));
    BERDnyitas();
    BERDfile.append(&r);
    BERDfile.close();
    std::string b = readFile(szintUtvonal(Szint::Y, "BERD03.DTA"));
    // Stops the test before the fixed positions below are read from a file that is too short.
    ASSERT_EQ(b.size(), 680u);
    // One byte for each letter; the same text in UTF-8 would take 25.
    EXPECT_EQ(static_cast<unsigned char>(b[26]), 21);    // length of nev
    EXPECT_EQ(static_cast<unsigned char>(b[28]), 0xFB);  // ű
    EXPECT_EQ(static_cast<unsigned char>(b[18]), 0xD5);  // Ő
    BERDnyitas();
    std::vector<JRtype> v = BERDfile.readAll<JRtype>();
    BERDfile.close();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].nev.get(), "Műszakpótlék éjszakai");
    EXPECT_EQ(v[0].kod.get(), "ŐŰ12");
    // Compares the whole record, so the padding must come back unchanged as well.
    EXPECT_EQ(std::memcmp(&v[0], &r, sizeof r), 0);
}
