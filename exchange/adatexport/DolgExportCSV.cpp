// The employees' master data file (see DolgExportCSV.h).
#include "exchange/adatexport/DolgExportCSV.h"

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/KimenoFajl.h"
#include "core/files/IOEredmeny.h"
#include "core/files/Nyitas.h"
#include "core/legal/Kodszovegek.h"
#include "core/text/Szovegek.h"
#include "exchange/torzsadat/TorzsadatCellak.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx::adatexport {

namespace {

// Turns employee records into lines of text and writes them as one file. Sor gathers the fields of
// a line, DolgExportSor feeds it from a record, DolgExportTartalom joins header and lines, and
// csereIras hands the bytes over. The column names here and the calls in DolgExportSor are tied by
// position alone, so a new column has to go in at the same place in both.
const char* const FEJLEC[] = {"SSz",
                              "Adóazonosító",
                              "Neme",
                              "Állampolgárság",
                              "Adószám",
                              "Személyi szám",
                              "Nyugdíj státusz",
                              "Külföldi",
                              "Külf.állam",
                              "Ingatlan tul.köz.",
                              "Nyugdíjas törzsszám",
                              "Őstermelő ig.",
                              "Családi gazdaság",
                              "Vidékfejl.reg",
                              "TB fiz.adószáma",
                              "TB fiz.neve",
                              "Titulus",
                              "Vezetéknév",
                              "Keresztnév",
                              "Előző titulus",
                              "Előző vez.név",
                              "Előző ker.név",
                              "Szül.vez.név",
                              "Szül.ker.név",
                              "Anyja vez.név",
                              "Anyja ker.név",
                              "Szül.hely",
                              "Szül.idő",
                              "TAJ szám",
                              "ID kártya",
                              "Okt.azonosító",
                              "Áll.irszám",
                              "Áll.város",
                              "Áll.közter",
                              "Áll.köz.jell",
                              "Áll.házszám",
                              "Áll.épület",
                              "Áll.lh",
                              "Áll.szint",
                              "Áll.ajtó",
                              "Lev.irszám",
                              "Lev.város",
                              "Lev.közter",
                              "Lev.köz.jell",
                              "Lev.házszám",
                              "Lev.épület",
                              "Lev.lh",
                              "Lev.szint",
                              "Lev.ajtó",
                              "Tart.irszám",
                              "Tart.város",
                              "Tart.közter",
                              "Tart.köz.jell",
                              "Tart.házszám",
                              "Tart.épület",
                              "Tart.lh",
                              "Tart.szint",
                              "Tart.ajtó",
                              "Telefon",
                              "Mobil",
                              "Szig.szám",
                              "Okm.fajta",
                              "Betegszab",
                              "Táppémz",
                              "Köv.felülvizsg.",
                              "Csökk.munkakép.",
                              "Végzettség"};
// Guards the number of names only. That DolgExportSor puts out the same 67 columns in the same
// order has to be kept by hand.
static_assert(std::size(FEJLEC) == 67);

// A field as the file holds it: quoted when it would break the line apart.
std::string mezo(const std::string& s) {
    if (s.find_first_of(";\"\r\n") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s) {
        // Doubling keeps an inner quote from ending the field: a"b;c is written as "a""b;c".
        if (c == '"') q += '"';
        q += c;
    }
    return q + '"';
}

// Collects one data line. Each method appends its field with a closing semicolon, so the order of
// the calls is the order of the columns, and a field once added can't be taken back.
class Sor {
  public:
    // Digits and a minus sign never need quoting, so the number does not pass through mezo.
    void egesz(long long n) { mezok_ += std::to_string(n) + ';'; }
    // A trimmed text; one that a spreadsheet would run as a formula gets "'".
    void szoveg(const std::string& s) {
        // The trim comes before the test, so the character tested is the first one the file will
        // hold. The apostrophe goes in before mezo does its quoting and so lands inside the
        // quotes: =A;B becomes "'=A;B".
        std::string t = Levag(s);
        if (!t.empty() && (t[0] == '=' || t[0] == '+' || t[0] == '-' || t[0] == '@'))
            t.insert(0, "'");
        mezok_ += mezo(t) + ';';
    }
    // The apostrophe is added whatever the text holds, so that an identifier made of digits is not
    // read as a number and keeps its leading zeros: 0123 becomes '0123. An empty value gives a
    // lone apostrophe.
    void aposztrof(const std::string& s) { mezok_ += mezo("'" + Levag(s)) + ';'; }
    void szazalek(double x) { mezok_ += FixpontosSzoveg(x, 0, 0) + ';'; }
    template <class Lista>
    void lista(const Lista& l, long long index) {
        // Goes through szoveg, so a list entry gets the same trimming, formula guard and quoting
        // as any other text.
        szoveg(listaElem(l, index));
    }
    std::string kesz() const { return mezok_; }

  private:
    std::string mezok_;
};

}  // namespace

std::string DolgExportFejlec() {
    std::string s;
    for (const char* f : FEJLEC) {
        // The separator goes before each name but the first; s is empty only on the first turn
        // because the first name is not empty. The header thus ends without a semicolon, unlike
        // the fields of Sor.
        if (!s.empty()) s += ';';
        s += f;
    }
    return s;
}

// Builds a data line purely by position: a call left out or moved shifts the later columns under
// the wrong names. Identifiers go through aposztrof, and stored list numbers through lista, which
// writes the entry's text and not the number.
std::string DolgExportSor(const DRtype& dr) {
    Sor s;
    s.egesz(dr.ssz);
    s.aposztrof(dr.adoazon.get());
    s.egesz(dr.neme);
    s.szoveg(dr.allamp.get());
    s.aposztrof(dr.adoszam.get());
    // The sixth call, so this field fills the column "Személyi szám", which its name does not
    // tell.
    s.aposztrof(dr.tartalek38.get());
    s.lista(NY_FAJTA_LISTA, dr.ny_fajta);
    s.szoveg(igazHamis(dr.kulfoldi != 0));
    s.szoveg(dr.kulf_all.get());
    s.szoveg(dr.tul_adosz.get());
    s.szoveg(dr.torzs_sz.get());
    s.szoveg(dr.ostermsz.get());
    s.szoveg(dr.csalgazd.get());
    s.szoveg(dr.reg_szam.get());
    // By position this and the next field fill columns 15 and 16, "TB fiz.adószáma" and "TB
    // fiz.neve".
    s.szoveg(dr.tartalek193.get());
    s.szoveg(dr.tartalek207.get());
    s.szoveg(dr.titulus1.get());
    s.szoveg(dr.vez_nev1.get());
    s.szoveg(dr.ker_nev1.get());
    s.szoveg(dr.titulus2.get());
    s.szoveg(dr.vez_nev2.get());
    s.szoveg(dr.ker_nev2.get());
    s.szoveg(dr.vez_nev3.get());
    s.szoveg(dr.ker_nev3.get());
    s.szoveg(dr.avez_nev.get());
    s.szoveg(dr.aker_nev.get());
    s.szoveg(dr.szulhely.get());
    s.szoveg(dr.szulido.get());
    s.aposztrof(dr.tajszam.get());
    // The thirtieth call, which stands under "ID kártya".
    s.aposztrof(dr.tartalek697.get());
    s.szoveg(dr.okt_azon.get());
    s.szoveg(dr.all_irsz.get());
    s.szoveg(dr.all_varos.get());
    s.szoveg(dr.all_utca.get());
    s.lista(KOZTERULET_JELLEGEK, dr.all_jell);
    s.szoveg(dr.all_hazsz.get());
    s.szoveg(dr.all_epul.get());
    s.szoveg(dr.all_lh.get());
    s.szoveg(dr.all_em.get());
    s.szoveg(dr.all_ajto.get());
    s.szoveg(dr.lev_irsz.get());
    s.szoveg(dr.lev_varos.get());
    s.szoveg(dr.lev_utca.get());
    s.lista(KOZTERULET_JELLEGEK, dr.lev_jell);
    s.szoveg(dr.lev_hazsz.get());
    s.szoveg(dr.lev_epul.get());
    s.szoveg(dr.lev_lh.get());
    s.szoveg(dr.lev_em.get());
    s.szoveg(dr.lev_ajto.get());
    s.szoveg(dr.th_irsz.get());
    s.szoveg(dr.th_varos.get());
    s.szoveg(dr.th_utca.get());
    s.lista(KOZTERULET_JELLEGEK, dr.th_jell);
    s.szoveg(dr.th_hazsz.get());
    s.szoveg(dr.th_epul.get());
    s.szoveg(dr.th_lh.get());
    s.szoveg(dr.th_em.get());
    s.szoveg(dr.th_ajto.get());
    s.szoveg(dr.telefon.get());
    s.szoveg(dr.mobil.get());
    s.aposztrof(dr.szigszam.get());
    s.lista(SZIGFAJTA_LISTA, dr.szigfajta);
    s.szazalek(dr.betegszaz);
    s.szazalek(dr.tappenzszaz);
    s.szoveg(dr.orvFelulv.get());
    s.szazalek(dr.csokkszaz);
    // With zero or less nothing is appended. The semicolon that closed the field before it already
    // leaves the 67th column empty, so the line still matches the header.
    if (dr.isk_vegz > 0) s.lista(ISK_VEGZ_LISTA, dr.isk_vegz);
    return s.kesz();
}

std::string DolgExportTartalom(const std::vector<DRtype>& dolgozok) {
    std::string ki = DolgExportFejlec() + "\r\n";
    for (const DRtype& dr : dolgozok) ki += DolgExportSor(dr) + "\r\n";
    // Everything up to here is UTF-8, as are the literals of the header; converting the joined
    // text once keeps the two encodings from mixing. With no employees the result is the header
    // line alone.
    return fromUtf8(ki);
}

void csereIras(const std::string& cel, const std::string& bajtok) {
    // Refused as a name whose folder is missing: no file can have it.
    if (holdsNul(cel)) throw IOError(IOEredmeny::NincsUtvonal, cel);
    kimenoFajlIras(cel, bajtok);
}

void DolgExportCSV(const std::string& utvonal, const std::string& fajlnev, bool& kesz,
                   bool& mentve) {
    kesz = mentve = false;
    // Stands outside the try block, so an exception from reading goes to the caller with both
    // flags still false.
    const std::vector<DRtype> dolgozok = protokollRekordok<DRtype>(DOLGADATfile.path(), IOHiba);
    const std::string cel = pathJoin({utvonal, fajlnev});
    try {
        csereIras(cel, DolgExportTartalom(dolgozok));
    } catch (const KimenoFutasHiba& e) {
        // The file stands under its name, its folder may not be on disk.
        ui().message(kimenoFajlUzenet(e, ""));
        // kesz without mentve tells this case from a full success, where both are set, and from an
        // exception that passes through, where both stay false.
        kesz = true;
        return;
    }
    kesz = mentve = true;
}

}  // namespace lbx::adatexport
