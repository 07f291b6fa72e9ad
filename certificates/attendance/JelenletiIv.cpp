/*
 * Builds the month's list of relationships and prints a blank attendance sheet for the ticked
 * ones, with print options kept in a small file. JVlistaBetoltes ends its lines with the record's
 * index in JOGVISZ.DTA, and JelenletiIvNyomtatas finds the record again by that index, so the
 * record order has to stay the same between the two. For a sheet it fills the globals JVrek,
 * JVMrek and DRrek first, then calls the head, day and foot parts in that order: they read those
 * globals, and the foot ends the page.
 */
#include "certificates/attendance/JelenletiIv.h"

#include "certificates/common/IgazolasKeret.h"
#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/host/RiportFutas.h"
#include "shell/ceg/ZorqY.h"

namespace lbx::jelenleti {

namespace {

// The widths of the six columns of one half: Nap, Érkezett, Távozott,
// Megjegyzés, Aláírás, Túlóra.
constexpr int OSZLOPOK[6] = {3, 8, 8, 10, 7, 6};
// The captions are exactly as long as the widths in OSZLOPOK, so the head row joins them without
// padding; a changed caption or width has to keep the two equal.
constexpr const char* FELIRATOK[6] = {"Nap",        "Érkezett", "Távozott",
                                      "Megjegyzés", "Aláírás",  "Túlóra"};

std::string c(int kod, int n = 1) { return KarakterIsmetles(static_cast<char32_t>(kod), n); }
std::string szokoz(int n) { return KarakterIsmetles(U' ', n); }

// A ruled line over both halves: `elso` first, `kozte` between the cells,
// `utolso` last, each cell a run of code 27.
std::string vonal(int elso, int kozte, int utolso) {
    // A line is 101 characters long: 4 of margin, the first corner, then two halves of 42 cell
    // characters and 6 separators each. `utolso` comes once, after the twelfth cell; the border
    // between the halves is a `kozte` like the rest.
    std::string s = szokoz(4) + c(elso);
    for (int f = 0; f < 2; ++f)
        for (int k = 0; k < 6; ++k) s += c(27, OSZLOPOK[k]) + c(f == 1 && k == 5 ? utolso : kozte);
    return s;
}

// The five empty cells of a half after its day cell.
std::string uresCellak() {
    std::string s;
    for (int k = 1; k < 6; ++k) s += szokoz(OSZLOPOK[k]) + c(20);
    return s;
}

// The padding sits inside the emphasis codes, so days 1-9 also take two printed characters and the
// borders stay in line.
std::string napSzam(int n) { return NyKiemelBe + BalraTolt(std::to_string(n), 2) + NyKiemelKi; }

std::string masolat(const char* fajl) { return pathJoin({masolatEvKonyvtar(EvSzam), fajl}); }

void masolatFrissites(std::initializer_list<const char*> fajlok) {
    for (const char* f : fajlok) FileHelyire(pathJoin({adatEvKonyvtar(EvSzam), f}), false);
}

// Returns a pointer into the caller's vector, valid while that vector is unchanged, or null when
// no record has the number.
const DRtype* dolgozoSzerint(const std::vector<DRtype>& dolgozok, Integer ssz) {
    for (const DRtype& d : dolgozok)
        if (d.ssz == ssz) return &d;
    return nullptr;
}

}  // namespace

DRtype ListaDolgozo(const std::vector<DRtype>& dolgozok, Integer ssz) {
    if (const DRtype* d = dolgozoSzerint(dolgozok, ssz)) return *d;
    ui().message("Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!");
    // DRnullazas resets the global DRrek, so the current employee is saved before it and put back
    // once the empty record has been taken.
    const DRtype mentett = DRrek;
    DRnullazas();
    const DRtype ures = DRrek;
    DRrek = mentett;
    return ures;
}

std::string opcioFajl() { return szintUtvonal(Szint::C, "jeliv_alair.dta"); }

JelenletiOpciok AlairasNyomtBetoltes() {
    JelenletiOpciok o;
    if (!fileExists(opcioFajl())) return o;
    RecordFile f(1);
    f.assign(opcioFajl());
    nyitasProtokoll(f, IOHiba);
    ZarasVegen zaras(f);
    const std::vector<char> b = f.readAllBytes();
    // Records are one byte long here, and the size tests guard the options one by one: a two-byte
    // file sets CBalairas and CBnapOssz and leaves CBnapNev false.
    if (b.size() > 0) o.CBalairas = b[0] != 0;
    if (b.size() > 1) o.CBnapOssz = b[1] != 0;
    if (b.size() > 2) o.CBnapNev = b[2] != 0;
    return o;
}

void AlairasNyomtTarolas(const JelenletiOpciok& o) {
    RecordFile f(1);
    f.assign(opcioFajl());
    nyitasProtokoll(f, IOHiba);
    ZarasVegen zaras(f);
    RecordFile::Lock zar(f);
    f.seek(0);
    // The order of this list is the file's layout: AlairasNyomtBetoltes reads the same options
    // from bytes 0, 1 and 2.
    for (bool b : {o.CBalairas, o.CBnapOssz, o.CBnapNev}) {
        const char bajt = b ? 1 : 0;
        f.write(&bajt);
    }
}

std::vector<std::string> JVlistaBetoltes(int honap, const std::string& irszam) {
    masolatFrissites({"JOGVISZ.DTA", "DOLGADAT.DTA", "JOGVMUNK.DTA"});
    const std::vector<JVtype> jvk = protokollRekordok<JVtype>(masolat("JOGVISZ.DTA"), IOHiba);
    const std::vector<DRtype> dolgozok = protokollRekordok<DRtype>(masolat("DOLGADAT.DTA"), IOHiba);
    const std::vector<JVMtype> munkaadatok =
        protokollRekordok<JVMtype>(masolat("JOGVMUNK.DTA"), IOHiba);
    const std::string kulcs = EvSzam + "." + ketJegy(honap);
    std::vector<std::string> sorok;
    for (std::size_t i = 0; i < jvk.size(); ++i) {
        const JVtype& jv = jvk[i];
        // Looked up ahead of the filters, so a missing employee is reported even when the line is
        // then left out.
        const DRtype dr = ListaDolgozo(dolgozok, jv.ssz);
        const JVMtype m = JVMdatumra(munkaadatok.data(), munkaadatok.size(), jv, kulcs + ".31");
        // The match has to be at position 0: prefix "10" takes "1051" but not "2100", where it is
        // found at position 1.
        if (!irszam.empty() && m.mhirsz.get().find(irszam) != 0) continue;
        // Months are compared as text such as "2024.03", which sorts by time. For that month a
        // start in 2024.04 or an end in 2024.02 drops the relationship, an end in 2024.03 keeps
        // it, and an empty end date counts as still running.
        if (evHonap(jv.JVkezd.get()) > kulcs) continue;
        if (evHonap(jv.JVvege.get()) < kulcs && !uresDatum(jv.JVvege.get())) continue;
        // The bracketed number is the index in the file, not the place in the list: if records 0
        // and 1 are filtered out, the first line ends with "[2]".
        sorok.push_back(BalraTolt(std::to_string(dr.ssz), 4) + " " +
                        BalLevagJobbraTolt(DolgozoNeve(dr), 25) + " " + jv.belep.get() + " " +
                        jv.kilep.get() + " " + BalLevagJobbraTolt(m.MKor.get(), 30) + " [" +
                        std::to_string(i) + "]");
    }
    return sorok;
}

void JelenletiIvFej(JelenletiLap& l, int honap) {
    nyomtSor(NyPica + NySzelesBe + Kozepre("Jelenléti ív", 40) + NySzelesKi);
    nyomtSor();
    nyomtSor(Kozepre(EvSzam + ". " + HonapNev(honap), 80));
    // The pitch changes before the 101-column table; JelenletiIvLab switches back to pica when it
    // ends the page.
    nyomtSor(NyElite);
    nyomtSor("    Foglalkoztató neve: " + BalLevagJobbraTolt(ZorqYrek.nev.get(), 34) +
             " Adószám : " + ZorqYrek.adosz.get());
    nyomtSor("    Dolgozó neve      : " + NyKiemelBe + BalLevagJobbraTolt(DolgozoNeve(), 34) +
             NyKiemelKi + " Munkakör: " + JVMrek.MKor.get());
    nyomtSor("    M.hely ir.szám/név: " + Levag(JVMrek.mhirsz.get()) + " " + JVMrek.mhnev.get());
    nyomtSor();
    nyomtSor(vonal(30, 25, 22));
    std::string fej = szokoz(4) + c(20);
    for (int f = 0; f < 2; ++f)
        for (const char* t : FELIRATOK) fej += std::string(t) + c(20);
    nyomtSor(fej);
    nyomtSor(vonal(26, 28, 21));
    l.sor += 7;
}

void JelenletiIvNapok(JelenletiLap& l, int honap) {
    const int hossz = HonapHossza(honap);
    for (int i = 1; i <= 16; ++i) {
        // Sixteen rows cover 31 days. In a 30-day month row 14 has day 30 on the right, and rows
        // 15 and 16 get two blanks there, as wide as a day number, so the borders still meet.
        const std::string jobb = i + 16 <= hossz ? napSzam(i + 16) : szokoz(2);
        nyomtSor(szokoz(4) + c(20) + " " + napSzam(i) + c(20) + uresCellak() + " " + jobb + c(20) +
                 uresCellak());
        // A second line without a day number gives the cells height for handwriting.
        nyomtSor(szokoz(4) + c(20) + szokoz(3) + c(20) + uresCellak() + szokoz(3) + c(20) +
                 uresCellak());
        nyomtSor(i < 16 ? vonal(26, 28, 21) : vonal(23, 24, 29));
        l.sor += 4;
    }
}

void JelenletiIvLab(JelenletiLap& l, const JelenletiOpciok& o) {
    if (o.CBnapOssz) {
        for (const char* s :
             {"     Ledolgozott munkanapok száma:          ___   órák száma: ____   "
              "műszakpótlék:      ______",
              "     Fizetett ünnepnapok száma:             ___   órák száma: ____   "
              "műszakpótlék:      ______",
              "     Szabadságon töltött munkanapok száma:  ___   órák száma: ____   "
              "szombati pótlék:   ______",
              "     Igazolt távollét munkanapok száma:     ___   órák száma: ____   "
              "vasárnapi pótlék:  ______",
              "     Betegség miatt kiesett m.napok száma:  ___   órák száma: ____   "
              "táppénz:           ______",
              "     Fizetés nélküli szabadság m.napok sz.: ___   órák száma: ____   "
              "egyéb:             ______",
              "     Igazolt, nem fizetett m.napok száma:   ___   órák száma: ____   "
              "______________     ______",
              "     Igazolatlan távollét munkanapok száma: ___   órák száma: ____   "
              "______________     ______"})
            nyomtSor(s);
    }
    if (o.CBalairas) {
        nyomtSor();
        nyomtSor();
        nyomtSor();
        nyomtSor(szokoz(80) + "_______________");
        nyomtSor(szokoz(80) + "Vezető aláírása");
    }
    // Written whatever the options are, so that the next sheet starts on a new page.
    NyomtatFile.write(NyPica + NyLapdobas);
    ++l.lap;
    l.sor = 0;
}

void JelenletiIvNyomtatas(int honap, const std::vector<std::string>& jeloltSorok,
                          const JelenletiOpciok& o) {
    if (HonapNullaTiltas(honap)) return;
    masolatFrissites({"DOLGADAT.DTA", "JOGVMUNK.DTA"});
    RiportFutas futas;
    const std::vector<JVtype> jvk =
        protokollRekordok<JVtype>(szintUtvonal(Szint::Y, "JOGVISZ.DTA"), IOHiba);
    const std::vector<DRtype> dolgozok = protokollRekordok<DRtype>(masolat("DOLGADAT.DTA"), IOHiba);
    const std::vector<JVMtype> munkaadatok =
        protokollRekordok<JVMtype>(masolat("JOGVMUNK.DTA"), IOHiba);
    // Day 00 sorts as text before the first day of the month.
    const std::string datum = EvSzam + "." + ketJegy(honap) + ".00";
    for (const std::string& sor : jeloltSorok) {
        const int n = ListaAzonosito(sor);
        // Lines whose number is negative or past the end of the file are passed over without a
        // message.
        if (n < 0 || static_cast<std::size_t>(n) >= jvk.size()) continue;
        futas.csik(n + 1, static_cast<std::int64_t>(jvk.size()));
        // JVrek has to be set first: the work data and the employee are both looked up from it.
        JVrek = jvk[static_cast<std::size_t>(n)];
        JVMrek = JVMdatumra(munkaadatok.data(), munkaadatok.size(), JVrek, datum);
        const DRtype* dr = dolgozoSzerint(dolgozok, JVrek.ssz);
        // Without the skip the sheet would carry the name of the employee left in DRrek.
        if (!dr) {
            ui().message(
                "Súlyos hiba! Nem találom a dolgozó alapadatait! Kérjen segítséget a "
                "Forgalmazótól.");
            continue;
        }
        DRrek = *dr;
        JelenletiLap l;
        JelenletiIvFej(l, honap);
        JelenletiIvNapok(l, honap);
        JelenletiIvLab(l, o);
    }
    futas.vege();
}

}  // namespace lbx::jelenleti
