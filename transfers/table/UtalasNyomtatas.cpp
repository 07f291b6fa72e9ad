// The yearly transfer table and the month's obligation list.
#include "transfers/table/UtalasNyomtatas.h"

#include <string>
#include <vector>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/Nyconf.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "reports/host/RiportFutas.h"
#include "transfers/table/UtalasTabla.h"

namespace lbx {

namespace {

constexpr Integer KIHAGYOTT_ADONEM = 999;

// The whole table is copied into memory and the guard ends here, so the printing that follows
// works on a snapshot and not on the open file.
std::vector<HTUtype> tablaSorok() {
    UTALnyitas();
    ZarasVegen zaro(UTALfile);
    return UTALfile.readAll<HTUtype>();
}

// The first n characters of a stored text.
template <std::size_t N>
std::string eleje(const Szoveg<N>& s, std::size_t n) {
    // The cut is made on the stored single-byte text and the conversion comes after it; cutting
    // the UTF-8 form could split an accented letter and would count bytes instead of characters.
    return toUtf8(s.raw().substr(0, n));
}

// A line of the yearly table: the label, then January to December.
void evesSor(const std::string& cimke, const HTUtype& r, int k, int tizedes,
             const std::string& vege = "") {
    std::string s = cimke;
    // Every month takes 8 characters and a blank. With a 30 character label that makes 30 + 12 * 9
    // = 138, the last one a blank, which is why the rule is 137 long. A new label must keep the 30
    // characters or its months slip from under the header.
    for (int m = 1; m <= HTU_HONAPOK; ++m) s += FixpontosSzoveg(ertek(r, m, k), 8, tizedes) + " ";
    NyomtatFile.writeln(s + vege);
}

// Transferred over due and revision of the year; 100 when nothing was due.
double evesArany(const HTUtype& r) {
    double t = 0, d = 0;
    for (int m = 1; m <= HTU_HONAPOK; ++m) {
        t += ertek(r, m, HTU_UTALT);
        d += ertek(r, m, HTU_UTALANDO) + ertek(r, m, HTU_REVIZIO);
    }
    // On forint lines utalt is in forints but utalando in thousands, so the two sums cannot be
    // divided; December's cumulative slot, which is in forints, becomes the divisor.
    if (forintSor(r)) d = ertek(r, HTU_HONAPOK, HTU_GONGYOLITETT);
    return d == 0 ? 100 : t / d;
}

// Prints eight lines for one record. The amount added to sorok at the end must equal the number of
// evesSor calls, since the page break is decided from it.
void evesBlokk(const HTUtype& r, int& sorok) {
    const bool ft = forintSor(r);
    evesSor(NyKiemelBe + r.kod.get() + " " + eleje(r.nev, 20) + " ", r, HTU_HAVI, 0, NyKiemelKi);
    evesSor("         Gönygyölített adatok ", r, HTU_GONGYOLITETT, 0);
    evesSor("         Havi összeg kerekítve", r, HTU_KEREKITETT, 0);
    evesSor("         Kerekítés +/-1eFt    ", r, HTU_KEREKITES, 0);
    // The due row of a forint line repeats havi, the slot that holds its due amount in forints.
    evesSor(NyKiemelBe + (ft ? "         Utalandó Ft          " : "         Utalandó eFt         "),
            r, ft ? HTU_HAVI : HTU_UTALANDO, 0, NyKiemelKi);
    evesSor("         Revízió/Önrevízió +/-", r, HTU_REVIZIO, 0);
    evesSor(ft ? "         Utalt összeg Ft      " : "         Utalt összeg eFt     ", r, HTU_UTALT,
            0);
    evesSor("         Aránysz.(Éves:" + FixpontosSzoveg(evesArany(r), 6, 2) + ")", r, HTU_ARANY, 3);
    sorok += 8;
}

const std::string VONAL137 = NySuritBe + std::string(137, '-');

// Setting sorok to 0 is the signal for the loop in UtalasTablaNyomtatas to print a header before
// the next record, so no header appears after the last page.
void evesLapVege(int& lap, int& sorok) {
    NyomtatFile.writeln(VONAL137);
    NyomtatFile.write(NyLapdobas);
    ++lap;
    sorok = 0;
}

const std::string VONAL78 = "    " + std::string(78, '-');

}  // namespace

void UtalasTablaFejlec(int& lap, int& sorok) {
    (void)lap;
    NyomtFejlec();
    NyomtatFile.writeln(NySzelesBe + Kozepre("Utalás gyűjtő tábla", 40) + NySzelesKi);
    NyomtatFile.writeln();
    NyomtatFile.writeln(NySuritBe + "Kód      Megnevezés             Január  Február  Március" +
                        "  Április    Május   Június   Július Auguszt. Szeptem.  Október November "
                        "December");
    NyomtatFile.writeln(VONAL137);
    sorok = 6;
}

void UtalasTablaNyomtatas() {
    RiportFutas futas;
    int lap = 1, sorok = 0;
    const std::vector<HTUtype> t = tablaSorok();
    // The page capacity is asked for the condensed type size, because the table's rows are printed
    // in it.
    const int hatar = static_cast<int>(parosKerekites(RiportFutas::lapKapacitas(Betumeret::Surit)));
    for (std::size_t i = 0; i < t.size(); ++i) {
        const HTUtype& r = t[i];
        if (sorok == 0) UtalasTablaFejlec(lap, sorok);
        // A skipped record adds no lines but still reaches the page test below, so it can close
        // the page when it is the last one.
        if (r.adonem != KIHAGYOTT_ADONEM) evesBlokk(r, sorok);
        // A page ends after line "11.", so the forint lines start on a new one, and after the last
        // record. It also ends once sorok has passed the limit: with a limit of 60, the header's 6
        // and seven blocks of 8 give 62 and close the page. The test follows the block, so a block
        // is never split.
        if (r.kod.raw().rfind("11.", 0) == 0 || sorok > hatar || i + 1 == t.size())
            evesLapVege(lap, sorok);
        futas.csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(t.size()));
    }
    futas.vege();
}

void KotelezettsegFejlec(int& lap, int& sorok, int honap) {
    NyomtFejlec();
    NyomtatFile.writeln(NySzelesBe + Kozepre("Utalás lista", 44) + NySzelesKi);
    NyomtatFile.writeln();
    NyomtatFile.writeln("    Dátum: " + MaiDatum + std::string(16, ' ') + EvSzam + ". " +
                        JobbraTolt(HonapNev(honap), 30) +
                        " Oldal:" + BalraTolt(std::to_string(lap), 2));
    NyomtatFile.writeln();
    NyomtatFile.writeln(
        "    Megnevezés                               Bankszámlaszám             Összeg[Ft]");
    NyomtatFile.writeln(VONAL78);
    sorok = 8;
}

void KotelezettsegLista(int honap, int& lap, int& sorok) {
    for (const HTUtype& r : tablaSorok()) {
        // The header sets sorok to 8 and nothing in this loop changes it again, so it is printed
        // once, and not at all for an empty table. It comes before the 999 test, so a skipped
        // first record still brings it out.
        if (sorok == 0) KotelezettsegFejlec(lap, sorok, honap);
        if (r.adonem == KIHAGYOTT_ADONEM) continue;
        // Both branches end in forints. A forint line with havi 45000 and revision -1000 prints
        // 44000; another line with utalando 45 and revision 2 prints (45 + 2) * 1000 = 47000.
        const double osszeg =
            forintSor(r) ? ertek(r, honap, HTU_HAVI) + ertek(r, honap, HTU_REVIZIO)
                         : (ertek(r, honap, HTU_UTALANDO) + ertek(r, honap, HTU_REVIZIO)) * 1000;
        NyomtatFile.writeln("    " + eleje(r.nev, 40) + " " + JobbraTolt(r.bankszla.get(), 26) +
                            " " + OsszegFormaz(10, 0, osszeg));
    }
}

void KotelezettsegNyomtatas(int honap) {
    // The month is checked before the report run is created, so a wrong one starts no run and
    // opens no preview.
    if (honap < 1 || honap > HTU_HONAPOK) return;
    RiportFutas futas;
    int lap = 1, sorok = 0;
    KotelezettsegLista(honap, lap, sorok);
    NyomtatFile.writeln(VONAL78);
    NyomtatFile.write(NyLapdobas);
    futas.vege();
}

}  // namespace lbx
