// The framed tax-advance declarations on family allowances: the family
// allowance, the first-marriage allowance, the allowance of mothers of four
// or more children and of mothers under 30. Block I (the declarant) and
// block II (the employer) stand in 97-wide frames; everything the employee
// fills in is left blank.
#include <initializer_list>
#include <string>

#include "certificates/entry/BelepNyilDokumentumok.h"
#include "core/files/Globalis.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/text/Szovegek.h"
#include "shell/ceg/ZorqY.h"

namespace lbx::belepnyil {

namespace {

// Text columns inside a frame line. The widths below are worked out as remainders of this number,
// so label and value together always fill one line.
constexpr int W = KeretIro::SZELESSEG;
// Takes 26 columns but more bytes, because of the accented letters; measure it with Oszlopok, not
// by its length in bytes.
const char* const MODOSITOTT = "Módosított nyilatkozat [ ]";
// Ten places for the ten digits of the tax identifier, 21 columns with the brackets and the blanks
// between.
const char* const ADOAZON_MEZO = "[_ _ _ _ _ _ _ _ _ _]";

// The heading: title, year and reminder centred in `szel` (the year in
// `evSzel`), each begun with the margin string and `elotag`.
void csaladiFejlec(const DokKornyezet& k, const char* cim, int szel, int evSzel,
                   const std::string& elotag) {
    const std::string m = k.m();
    // The heading prints in whatever pitch the caller has set, so the caller must write NyElite or
    // NyPica first and choose widths that suit it.
    nyomtSor(m + NyKiemelBe + elotag + Kozepre(cim, szel));
    nyomtSor(m + NyKiemelBe + elotag + Kozepre(EVE + EvSzam, evSzel));
    // Ends the bold begun above and switches to elite only after the reminder. The frames that
    // follow are therefore in elite even when the heading was printed in pica.
    nyomtSor(m + elotag + Kozepre(OLVASSA, szel) + NyKiemelKi + NyElite);
}

// "I." with the declarant's caption and, at the right, the modified box;
// the name and the tax identifier in bold, cut or padded to `hossz`.
void nyilatkozo(const KeretIro& f, const char* megnevezes, int hossz) {
    // The caption contains bold markers, which Oszlopok does not count, so the blanks are worked
    // out from visible columns. For " A nyilatkozatot adó magánszemély" the left part takes 2 + 33
    // = 35 and the box 26, which leaves 96 - 35 - 26 = 35 blanks.
    const std::string bal = Kiemelve("I.") + megnevezes;
    f.sor(bal + KarakterIsmetles(U' ', W - Oszlopok(bal) - Oszlopok(MODOSITOTT)) + MODOSITOTT);
    f.sor();
    // Label and value share the 96 columns: with hossz 74 the label gets 22, with 68 it gets 28.
    // The longer label below takes 21, so hossz must not go above 75.
    f.sor(JobbraTolt("   neve:", W - hossz) + Kiemelve(BalLevagJobbraTolt(DolgozoNeve(), hossz)));
    f.sor(JobbraTolt("   adóazonosító jele:", W - hossz) +
          Kiemelve(BalLevagJobbraTolt(DRrek.adoazon.get(), hossz)));
    f.sor();
}

// A numbered point: the number in bold, then the text.
std::string pont(const char* szam, const char* szoveg) {
    // The text has to bring its own leading blank. The result holds bold markers, so print it with
    // sor, which pads by visible columns.
    return Kiemelve("   " + std::string(szam) + ".") + szoveg;
}

// The lists only refer to arrays that live as long as the object they were first written into.
// Pass the struct by reference within the call; a copy kept longer than the original would point
// to arrays that are gone.
struct MunkaltatoSzoveg {
    std::initializer_list<const char*> felirat;  // the first after "II."
    const char* megnevezes;
    const char* adoszam;
    std::initializer_list<const char*> tudomas;
};

// Block II: the caption, the company's name and tax number, the
// acknowledgement, the signature.
void munkaltato(const KeretIro& f, const MunkaltatoSzoveg& t) {
    // Only the first caption line gets the bold "II."; the later ones get three blanks instead,
    // the same width, so their texts line up.
    bool elso = true;
    for (const char* s : t.felirat) {
        f.sor(elso ? Kiemelve("II.") + s : std::string("   ") + s);
        elso = false;
    }
    f.sor();
    // The name gets what the label leaves of the line and is cut there, which keeps the right
    // border in place. With the 18-column label of the mothers' forms that is 78 columns.
    f.sor(t.megnevezes + BalLevagJobbraTolt(ZorqYrek.nev.get(), W - Oszlopok(t.megnevezes)));
    f.sor(t.adoszam + ZorqYrek.adosz.get());
    f.sor();
    for (const char* s : t.tudomas) f.sor(s);
    // Forms that put the acknowledgement into the caption pass an empty list here, and then the
    // separating blank line is left out as well.
    if (t.tudomas.size() > 0) f.sor();
    // The line ends at column 70 + 23 = 93. The caption below starts at 77 and has 16 characters,
    // so it ends at 93 too.
    f.sor(KarakterIsmetles(U' ', 70) + KarakterIsmetles(U'_', 23));
    f.sor(JobbraTolt("     Kelt: ____________________", 77) + "Cégszerű aláírás");
}

// Returns to pica before the page eject, because csaladiFejlec has left the printer in elite and
// the next document may not set a pitch of its own.
void csaladiVege() { NyomtatFile.write(NyPica + NyLapdobas); }

// Used by both mothers' forms through anyaVege. The two labels are padded to the same 18 columns,
// so the name and the tax number start under each other.
const MunkaltatoSzoveg ANYA_MUNKALTATO{
    {" Az I. Blokkban szereplő magánszemély munkáltatója/kifizetője"},
    "     megnevezése: ",
    "     adószáma:    ",
    {"     A nyilatkozat tartalmát tudomásul vettem. A magánszemély adóelőlegét az I. blokkban",
     "     szereplő nyilatkozat figyelembevételével állapítom meg."}};

// Starts with the pitch alone and does not call NyomtFejlec. The declarant, the spouse and the
// employer stand in one frame, parted by dividers, so teteje and alja are each called once.
void csalKedvPeldany(const DokKornyezet& k) {
    NyomtatFile.write(NyElite);
    csaladiFejlec(
        k, " Adóelőleg-nyilatkozat a családi kedvezmény (és járulékkedvezmény) érvényesítéséről",
        92, 92, "");
    nyomtSor();
    const KeretIro f(k);
    f.teteje();
    nyilatkozo(f, "   A nyilatkozó magánszemély", 74);
    f.sor(pont("1", " Az eltartottak adatai:"));
    f.sor();
    f.sor(
        "        Adóazonosító jel                   Név              EM*  JJ**   Változás "
        "időpontja");
    // Room for three dependants, each row after an empty one. A row takes 5 + 21 + 2 + 30 + 26 =
    // 84 columns, and sor pads it to 96.
    for (int i = 0; i < 3; ++i) {
        f.sor();
        // The field is turned into a std::string because two plain C strings cannot be joined with
        // +.
        f.sor("     " + std::string(ADOAZON_MEZO) + "  " + KarakterIsmetles(U'_', 30) +
              "  [__] [__]   [____.__.__]");
    }
    f.sor();
    f.sorok(
        {"   *EM: eltartotti minőség: 1 - kedvezményezett eltartott, 2 - eltartott, 3 - felmenő "
         "rokon,",
         "        4 - felváltva gondozott gyermek, 5 - rokkantsági járadékban részesülő, 0 - a "
         "jogosultság",
         "        megszűnt (a változás időpontjának megadásával)"});
    // This note is 129 characters long, too much for the 96 columns of an ordinary line, but it
    // fits the 136 of a condensed one.
    f.suritett(
        "   **JJ: jogosultság jogcíme: a - családi pótlékra jogosult, b - a családi pótlékra "
        "jogosulttal közös háztartásban élő házastárs,");
    f.suritett(
        "         c - várandós nő vagy vele közös háztartásban élő házastársa, d - "
        "rokkantsági járadékban részesülő magánszemély");
    f.sor();
    f.sor(pont("2", " A családi kedvezményt"));
    f.sorok(
        {"      - egyedül                                                         [ ] "
         "érvényesítem,",
         "      - jogosult házastársammal/élettársammal közösen                  [ ] "
         "érvényesítem."});
    f.sor();
    f.sor(pont("3",
               " Nyilatkozom, hogy a családi kedvezményre Magyarországon jogosult vagyok, más "
               "államban"));
    f.sor("      hasonló kedvezményt nem veszek igénybe.  [ ]");
    f.sor();
    f.sor(pont("4", " A családi járulékkedvezményt havonta nem kívánom érvényesíteni.  [ ]"));
    f.sor();
    f.sor(pont("5", " A családi kedvezményt az alábbiak szerint kívánom érvényesíteni:"));
    f.sorok({"      a) havi ____________________ forint összegben,  [ ]",
             "      b) ____ kedvezményezett eltartott után járó teljes összegben.  [ ]"});
    f.sor();
    f.sor(pont("6",
               " Kijelentem, hogy a közös érvényesítésről szóló nyilatkozatot házastársam/"
               "élettársam"));
    f.sor("      ismeri és tudomásul veszi.  [ ]");
    f.sor();
    f.sor(
        "       Kelt:  ________________________           "
        "__________________________________________");
    f.sor(KarakterIsmetles(U' ', 49) + "A nyilatkozatot tevő magánszemély aláírása");
    // Keeps the frame open and only draws a dividing line; closing it here would leave the
    // spouse's block without a top border.
    f.valaszto();
    f.sor(" A családi kedvezményt kérő magánszemély jogosult házastársa/élettársa");
    f.sor();
    f.sorok(
        {"   neve: ____________________________________________  adóazonosító jele: "
         "[_ _ _ _ _ _ _ _ _ _]",
         "", "   munkáltatójának (kifizetőjének) neve: ___________________________________________",
         "   munkáltatójának (kifizetőjének) adószáma: [________-_-__]", "",
         "       Kelt:  ________________________           "
         "__________________________________________",
         "                                                 a házastárs/élettárs aláírása"});
    f.valaszto();
    // The acknowledgement is given as the caption after "II.", hence the empty last list.
    munkaltato(f, {{" A nyilatkozó magánszemély munkáltatójaként a nyilatkozat tartalmát tudomásul "
                    "vettem.",
                    " A magánszemély adóelőlegét a nyilatkozat figyelembevételével állapítom meg."},
                   "     A munkáltató, kifizető megnevezése: ",
                   "     A munkáltató, kifizető adószáma:    ",
                   {}});
    f.alja();
    csaladiVege();
}

// The heading is set in pica and centred in 74 columns after two extra blanks; csaladiFejlec then
// changes to elite for the frames. The order of the pitch and the heading call matters.
void elsoHazasPeldany(const DokKornyezet& k) {
    NyomtFejlec();
    NyomtatFile.write(NyPica);
    csaladiFejlec(k, "Adóelőleg-nyilatkozat az első házasok kedvezményének érvényesítéséről", 74,
                  74, "  ");
    const KeretIro f(k);
    f.teteje();
    nyilatkozo(f, " A nyilatkozatot adó magánszemély", 68);
    f.sor(pont("1", " Nyilatkozom, hogy az első házasok kedvezményét érvényesíteni kívánom."));
    f.sorok(
        {"      Házastársam",
         "      neve: ____________________________________  adóazonosító jele: "
         "[_ _ _ _ _ _ _ _ _ _]",
         "      munkáltatójának (kifizetőjének) neve: _________________________________________",
         "      munkáltatójának (kifizetőjének) adószáma: [________-_-__]",
         "      A házasságkötés időpontja (vagy házastársam 25. életévének betöltése, ha az "
         "később",
         "      volt): [____.__.__]"});
    f.sor();
    f.sor(
        pont("2", " A kedvezmény a házasságkötést követő hónaptól legfeljebb 24 hónapon át jár."));
    f.sorok({"      Kérem, hogy nyilatkozatomat", "      2.1. az adóévben  [ ]",
             "      2.2. visszavonásig  [ ]", "      vegye figyelembe."});
    f.sor();
    f.sor(pont("3", " A kedvezményt ____________ hónaptól havi ______________ forint összegben"));
    f.sorok({"      kívánom érvényesíteni.",
             "      Az első házasok kedvezményét a továbbiakban nem kívánom érvényesíteni.  [ ]",
             "", "      Kijelentem, hogy a nyilatkozatot házastársam ismeri és tudomásul veszi.",
             "",
             "   A nyilatkozatot tevő magánszemély aláírása:       _____________________________ ",
             "", "   Kelt:       _____________________________ "});
    // Closes the employee's frame and opens a second one, so that block II stands in a frame of
    // its own.
    f.alja();
    f.teteje();
    munkaltato(f,
               {{" Az I.blokkban szereplő magánszem. munkáltatójaként (kifizetőjeként) a "
                 "nyilatkozat tartalmát",
                 " tudomásul vettem. A magánszemély adóelőlegét a nyilatkozat figyelembevételével",
                 " állapítom meg."},
                "     A munkáltató, kifizető megnevezése: ",
                "     A munkáltató, kifizető adószáma:    ",
                {}});
    f.alja();
    csaladiVege();
}

// The mothers' forms end alike: the point of not claiming, the date and
// signature, block II under a divider or in a frame of its own.
void anyaVege(const KeretIro& f, bool kozosKeret) {
    // The number is fixed, so both callers must have printed exactly points 1 to 3 before. The
    // caller also hands over an open frame and must not close it, since this function does so and
    // ejects the page.
    f.sor(pont("4", " A kedvezményt ____________ hónaptól nem kívánom érvényesíteni.  [ ]"));
    f.sor();
    f.sor(
        " Kelt: ____________  A nyilatkozatot tevő magánszemély aláírása: "
        "_______________________");
    // Either branch leaves a frame open for munkaltato, and the single alja after it closes that
    // frame in both cases.
    if (kozosKeret) {
        f.valaszto();
    } else {
        f.alja();
        f.teteje();
    }
    munkaltato(f, ANYA_MUNKALTATO);
    f.alja();
    csaladiVege();
}

void anya4Peldany(const DokKornyezet& k) {
    NyomtatFile.write(NyElite);
    csaladiFejlec(k,
                  "Adóelőleg-nyilatkozat a négy vagy több gyermeket nevelő anyák kedvezményének "
                  "érvényesítéséről",
                  96, 92, "");
    nyomtSor();
    const KeretIro f(k);
    f.teteje();
    nyilatkozo(f, " A nyilatkozatot adó magánszemély", 74);
    f.sor(pont("1",
               " Nyilatkozom, hogy az alábbi gyermekeimre tekintettel vagyok jogosult a "
               "kedvezményre:"));
    f.sor();
    f.sor(" gyermek neve                      adóazonosító jele    születési helye,    ideje");
    // Five children with two lines each: name, identifier, place and date of birth, then the
    // mother's name set in by 50 blanks. The first line takes 90 of the 96 columns, so there is
    // little room to widen a field.
    for (int i = 0; i < 5; ++i) {
        f.sor("      " + KarakterIsmetles(U'_', 30) + "  " + ADOAZON_MEZO + "  " +
              KarakterIsmetles(U'_', 16) + " [____.__.__]");
        f.sor(KarakterIsmetles(U' ', 50) + "anyja neve _____________________________");
    }
    f.sor(
        "              [ ] Jelölje itt x-szel, ha a gyermekek felsorolását külön lapon "
        "folytatja!");
    f.sor();
    f.sor(pont("2",
               " Nyilatkozom, hogy a kedvezményre jogosult vagyok, és azt érvényesíteni "
               "kívánom.  [ ]"));
    f.sor();
    f.sor(pont("3", " Kérem, hogy nyilatkozatomat visszavonásig vegye figyelembe.  [ ]"));
    f.sor();
    anyaVege(f, true);
}

// Differs from the other mothers' form in its points and in passing false to anyaVege, which puts
// the employer into a separate frame.
void szja30Peldany(const DokKornyezet& k) {
    NyomtatFile.write(NyElite);
    csaladiFejlec(k, "Adóelőleg-nyilatkozat a 30 év alatti anyák kedvezményének érvényesítéséről",
                  96, 92, "");
    nyomtSor();
    const KeretIro f(k);
    f.teteje();
    nyilatkozo(f, " A nyilatkozatot adó magánszemély", 74);
    f.sor(
        pont("1", " Nyilatkozom, hogy a 30 év alatti anyák kedvezményére az alábbi gyermekemre,"));
    f.sor("      magzatomra tekintettel jogosult vagyok:");
    f.sor();
    // Point 2 has three cases: a) stands on the line of the number, while b) and c) follow as
    // plain lines indented to match it.
    f.sor(pont("2", " a) 2022. december 31-ét követően született gyermekem  [ ]"));
    f.sorok({"         neve: ______________________________________________",
             "      b) magzatom a várandósság 91. napjától  [ ]",
             "         a várandósságot igazoló: ______________________________",
             "      c) 2022. december 31-ét követően örökbe fogadott gyermekem  [ ]",
             "         neve: ______________________________________________"});
    f.sor();
    f.sor(pont("3",
               " A kedvezményt havi ______________ forint összegben kívánom érvényesíteni.  [ ]"));
    f.sor();
    anyaVege(f, false);
}

}  // namespace

// Prints nothing when peldany is 0 or less. The copies need no set-up between them, as each starts
// by writing its own pitch and ends with a page eject.
void CsalKedvNyil(int peldany, const DokKornyezet& k) {
    for (int i = 0; i < peldany; ++i) csalKedvPeldany(k);
}
void ElsoHazas(int peldany, const DokKornyezet& k) {
    for (int i = 0; i < peldany; ++i) elsoHazasPeldany(k);
}
void Anya4Nyil(int peldany, const DokKornyezet& k) {
    for (int i = 0; i < peldany; ++i) anya4Peldany(k);
}
void SZJA30nyilatkozat(int peldany, const DokKornyezet& k) {
    for (int i = 0; i < peldany; ++i) szja30Peldany(k);
}

}  // namespace lbx::belepnyil
