// The tax-advance declarations with the employer's acknowledgement box: costs,
// the personal allowance, waiving the under-25 allowance and the tax-base
// supplement.
#include "certificates/entry/BelepNyilDokumentumok.h"

#include <initializer_list>

#include "core/files/Globalis.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/text/Szovegek.h"
#include "reports/cards/Keret.h"
#include "shell/ceg/ZorqY.h"

namespace lbx::belepnyil {

namespace {

// Each text gets the margin string in front and goes out with no format markers, so a form that
// needs a bold heading between its points ends the list, prints the heading itself and starts
// another call. An empty string yields a line holding only the margin.
void adoelolegSorok(const std::string& m, std::initializer_list<const char*> sorok) {
    for (const char* s : sorok) nyomtSor(m + s);
}

// Reads the name and identifiers from the global records at the moment of the call, so the right
// employee must be loaded before a form is printed. Of the callers, only the cost declaration asks
// for the tax number line.
void adoelolegSzemely(const DokKornyezet& k, bool modositott, bool adoszammal) {
    const std::string m = k.m();
    // With modositott the bold-off marker stands between the caption and the box, because that
    // caller arrives with bold still on from its heading: the caption comes out bold, the box
    // plain. A caller passing false must have ended bold itself, or it would run on to the
    // bold-off after the name.
    nyomtSor(m + "  A nyilatkozatot adó magánszemély" +
             (modositott ? NyKiemelKi + "                  Módosított nyilatkozat [ ]" : ""));
    nyomtSor();
    nyomtSor(m + "  neve:               " + NyKiemelBe + DolgozoNeve() + NyKiemelKi);
    nyomtSor(m + "  adóazonosító jele:  " + NyKiemelBe + DRrek.adoazon.get() + NyKiemelKi);
    if (adoszammal)
        nyomtSor(m + "  adószáma:           " + NyKiemelBe + DRrek.adoszam.get() + NyKiemelKi);
    nyomtSor();
}

// The signature line and its caption both start after 52 blanks, outside any frame. Move them
// together, or the caption no longer stands under the line.
void adoelolegAlairas(const DokKornyezet& k) {
    const std::string m = k.m();
    nyomtSor();
    nyomtSor(m + KeltSor(k.kiallitas, 2));
    nyomtSor(m + std::string(52, ' ') + "_______________________");
    nyomtSor(m + std::string(52, ' ') + "A magánszemély aláírása");
}

// The texts in which the employer boxes of the forms differ. The pointers own nothing; the callers
// pass string literals, which live as long as the program.
struct MunkaltatoiSzoveg {
    const char* tudomas1;
    const char* tudomas2;
    const char* megnevezes;
    const char* adoszam;
};

// DobozSor cuts or pads each text to the 76 characters between the borders, so a text that is too
// long loses its end instead of pushing the right border out.
void munkaltatoiDoboz(const DokKornyezet& k, const MunkaltatoiSzoveg& t) {
    const std::string m = k.m();
    // The cost declaration arrives here in elite, so pica has to be set before the box is drawn.
    // The other callers are already in pica, where this changes nothing.
    nyomtSor(NyPica);
    nyomtSor(m + DobozTeteje(76));
    nyomtSor(m + DobozSor(t.tudomas1, 76));
    nyomtSor(m + DobozSor(t.tudomas2, 76));
    nyomtSor(m + DobozSor("", 76));
    nyomtSor(m + DobozSor(t.megnevezes, 76));
    // The leading blank takes one of the 76 places, which leaves 75 for the company's name; the
    // rest of a longer name is cut.
    nyomtSor(m + DobozSor(" " + ZorqYrek.nev.get(), 76));
    nyomtSor(m + DobozSor(t.adoszam + ZorqYrek.adosz.get(), 76));
    nyomtSor(m + DobozSor("", 76));
    nyomtSor(m + DobozSor(KeltSor(k.kiallitas, 1), 76));
    nyomtSor(m + DobozSor("", 76));
    // The line covers 23 places after 44 blanks. The caption below has 16 characters, so it starts
    // 3 places further in, at 47, to stand centred under the line.
    nyomtSor(m + DobozSor(std::string(44, ' ') + std::string(23, '_'), 76));
    nyomtSor(m + DobozSor(std::string(47, ' ') + "Cégszerű aláírás", 76));
    nyomtSor(m + DobozAlja(76));
}

// One copy on one page: heading and points in elite, then the employer box in pica. The heading
// lines are centred in 96 columns without the margin string, while the body lines all begin with
// it.
void koltsegPeldany(const DokKornyezet& k) {
    const std::string m = k.m();
    NyomtFejlec();
    nyomtSor();
    nyomtSor(NyElite + NyKiemelBe);
    nyomtSor(
        Kozepre("Adóelőleg-nyilatkozat az adóelőleg meghatározásakor figyelembe vehető "
                "költségekről",
                96));
    nyomtSor(Kozepre(EVE + EvSzam, 96));
    nyomtSor(Kozepre(OLVASSA, 96));
    // Bold has run since before the title and must end here, because adoelolegSzemely is called
    // without the modified box and then does not end it.
    nyomtSor(NyKiemelKi);
    adoelolegSzemely(k, false, true);
    adoelolegSorok(
        m, {"  A számomra kifizetésre kerülő összegből az adóelőleg alapjának megállapításához a "
            "következő nyi-",
            "  latkozatot teszem:",
            "",
            "  1. Önálló tevékenységből származó bevételem esetén",
            "",
            "     - a 10 százalékos költséghányad alkalmazását kérem.  [ ]",
            "     vagy",
            "     - a bevételből _______________ Ft elismert költség levonását kérem.",
            "",
            "  2. Önálló tevékenységgel kapcsolatos költségtérítés esetén",
            "",
            "     - a 10 százalékos költséghányad alkalmazását kérem.  [ ]",
            "     vagy",
            "     - a bevételből _______________ Ft elismert költség levonását kérem.",
            "",
            "  3. Nem önálló tevékenységgel kapcsolatos költségtérítés esetén",
            "",
            "     a bevételből _________________ Ft elismert költség levonását kérem.  [ ]",
            "",
            "  4. Az igazolás nélkül elszámolható költségek levonását kérem",
            "     - önálló tevékenység esetén  [ ]",
            "     - nem önálló tevékenység esetén  [ ]",
            "",
            "  5. Lakás bérbeadásából származó bevételem esetén az Szja tv. 17. § (5) bekezdését",
            "     kívánom alkalmazni.  [ ]",
            "",
            "  6. Belföldi közúti árufuvarozásban és személyszállításban gépkocsivezetőként,",
            "     árukísérőként napi 9000 forint igazolás nélkül elszámolható költséget kérek",
            "     figyelembe venni.  [ ]",
            "",
            "  7. Nemzetközi közúti árufuvarozásban és személyszállításban a napidíjból napi 85",
            "     eurónak megfelelő forintösszeg igazolás nélküli levonását kérem.  [ ]",
            "",
            "  8. Fenti nyilatkozatomat annak visszavonásáig kérem figyelembe venni az adóévben. "
            "[ ]"});
    adoelolegAlairas(k);
    // The employee's points run from 1 to 8 and the box goes on with 9. The numbers are part of
    // the texts, so adding a point above means changing the one here too.
    munkaltatoiDoboz(
        k, {" 9. A magánszemély nyilatkozatának tartalmát tudomásul vettem. A magánsze-",
            " mély adóelőlegét a nyilatkozat figyelembevételével állapítom meg.",
            " A kifizető, munkáltató megnevezése:", " A kifizető, munkáltató adószáma: "});
    // The page eject is written straight to the print file and comes last, so that the next copy
    // or document starts on a new page.
    NyomtatFile.write(NyLapdobas);
}

// Bold is switched on with the title and not ended in the heading. It runs through the year, the
// reminder and the change to pica into the declarant's caption.
void szemelyiPeldany(const DokKornyezet& k) {
    const std::string m = k.m();
    NyomtFejlec();
    nyomtSor();
    nyomtSor();
    nyomtSor(NyElite + NyKiemelBe +
             Kozepre("Adóelőleg-nyilatkozat a személyi kedvezmény érvényesítéséről ", 96));
    // Unlike the title and the reminder, the year follows the margin string, and is centred in 92
    // columns instead of 96.
    nyomtSor(m + NyKiemelBe + Kozepre(EVE + EvSzam, 92));
    nyomtSor(Kozepre(OLVASSA, 96));
    nyomtSor(NyPica);
    // Passing true does two things here: it prints the modified box and it ends the bold left on
    // by the heading.
    adoelolegSzemely(k, true, false);
    adoelolegSorok(
        m, {"  Kérem, hogy az adóelőleg megállapításánál a súlyosan fogyatékos személyre tekin-",
            "  tettel járó személyi kedvezményt szíveskedjen figyelembe venni.", ""});
    nyomtSor(m + NyKiemelBe + "  I. Orvosi igazolás alapján nyilatkozom:" + NyKiemelKi);
    adoelolegSorok(m, {"  1. A súlyos fogyatékosság első napja: ______ év ____ hó ____ nap", "",
                       "  2. A súlyos fogyatékosság utolsó napja: ______ év ____ hó ____ nap", "",
                       "  3. A súlyos fogyatékosság végleges állapot.  [ ]", ""});
    nyomtSor(m + NyKiemelBe + "  II. Rokkantsági járadékban részesülök.  [ ]" + NyKiemelKi);
    adoelolegSorok(m, {"  4. A megállapító határozat száma: ______________________________", ""});
    nyomtSor(m + NyKiemelBe + "  III. Fogyatékossági támogatásban részesülök.  [ ]" + NyKiemelKi);
    adoelolegSorok(
        m, {"  5. A megállapító határozat száma: ______________________________", "",
            "  6. Nyilatkozatomat visszavonásig kérem figyelembe venni.  [ ]", "",
            "  7. A személyi kedvezményt a továbbiakban nem kívánom érvényesíteni.  [ ]", ""});
    nyomtSor(m + NyKiemelBe + "  Nyilatkozat a külföldön érvényesíthető kedvezményről" +
             NyKiemelKi);
    adoelolegSorok(
        m, {"  8. Nyilatkozom, hogy a kedvezményre Magyarországon jogosult vagyok, más államban",
            "     hasonló kedvezményt nem veszek igénybe.  [ ]"});
    adoelolegAlairas(k);
    munkaltatoiDoboz(
        k, {"9. A magánszemély nyilatkozatának tartalmát tudomásul vettem. A magánszemély",
            "   adóelőlegét a nyilatkozat figyelembevételével állapítom meg.",
            " Az adóelőleget megállapító munkáltató, kifizető megnevezése:",
            " Az adóelőleget megállapító munkáltató,kifizető adószáma: "});
    NyomtatFile.write(NyLapdobas);
}

void szja25Peldany(const DokKornyezet& k) {
    const std::string m = k.m();
    NyomtFejlec();
    nyomtSor();
    nyomtSor();
    nyomtSor(NyElite + NyKiemelBe + Kozepre("Nyilatkozat", 96));
    nyomtSor(Kozepre("a 25 év alatti fiatalok kedvezményének részben vagy egészben történő", 96));
    nyomtSor(Kozepre("érvényesítésének mellőzéséről", 96));
    nyomtSor();
    // Bold spans the three title lines and ends after the reminder, so the declarant's block,
    // called without the modified box, starts plain.
    nyomtSor(Kozepre(OLVASSA, 96) + NyKiemelKi);
    nyomtSor(NyPica);
    nyomtSor(m + "  " + EVE + EvSzam);
    nyomtSor();
    adoelolegSzemely(k, false, false);
    adoelolegSorok(
        m, {"  I. Az adóelőleg megállapítása során kérem",
            "      a.  a 25 év alatti fiatalok kedvezménye érvényesítésének mellőzését [ ]",
            "      b.  ____________ forintot meghaladó összegre a kedvezmény érvényesítésének",
            "          mellőzését.  [ ]"});
    adoelolegAlairas(k);
    nyomtSor();
    munkaltatoiDoboz(
        k, {"2. A magánszemély nyilatkozatának tartalmát tudomásul vettem. A magánszemély",
            "   adóelőlegét a nyilatkozat figyelembevételével állapítom meg.",
            " Az adóelőleget megállapító munkáltató megnevezése:",
            " Az adóelőleget megállapító munkáltató adószáma: "});
    NyomtatFile.write(NyPica + NyLapdobas);
}

// Draws both of its boxes itself instead of calling munkaltatoiDoboz, since the employee's
// declaration is framed as well. It sets no pitch, so it prints in the one in force after
// NyomtFejlec.
void adojovairasPeldany(const DokKornyezet& k) {
    const std::string m = k.m();
    NyomtFejlec();
    nyomtSor();
    nyomtSor();
    // Wide characters take two ordinary columns, so 44 of them fill the same 88 columns in which
    // the next heading line is centred.
    nyomtSor(NySzelesBe + Kozepre("Adóelőleg-nyilatkozat", 44) + NySzelesKi);
    nyomtSor();
    nyomtSor(Kozepre("az adóalap kiegészítés érvényesítéséről a " + EvSzam + ". évben", 88));
    nyomtSor();
    adoelolegSzemely(k, false, false);
    // Shared by the two boxes, so that the employee's and the employer's signature lines stand in
    // the same place; both captions start after the same 44 blanks.
    const std::string alairasVonal = std::string(44, ' ') + std::string(23, '_');
    nyomtSor(m + DobozTeteje(76));
    nyomtSor(m + keret::FUGG + " " + NyKiemelBe + Kozepre("Nyilatkozat", 72) + NyKiemelKi + "  " +
             keret::FUGG);
    nyomtSor(m + DobozSor("", 76));
    nyomtSor(m +
             DobozSor(" A bérjövedelem adóelőleg-alapjának megállapításához kérem az adóalap", 76));
    nyomtSor(m + DobozSor("", 76));
    nyomtSor(m + DobozSor(" kiegészítés figyelembevételét ...... % értékkel.", 76));
    nyomtSor(m + DobozSor("", 76));
    nyomtSor(m + DobozSor(KeltSor(k.kiallitas, 1), 76));
    nyomtSor(m + DobozSor("", 76));
    nyomtSor(m + DobozSor(alairasVonal, 76));
    nyomtSor(m + DobozSor(std::string(44, ' ') + "A magánszemély aláírása", 76));
    nyomtSor(m + DobozAlja(76));
    nyomtSor();
    nyomtSor(m + DobozTeteje(76));
    // Put together by hand so that bold starts after the left border and ends before the right
    // one. A blank, 74 centred columns and a blank make up the 76 of the box.
    nyomtSor(m + keret::FUGG + " " + NyKiemelBe + Kozepre("Igazolás", 74) + NyKiemelKi + " " +
             keret::FUGG);
    nyomtSor(m + DobozSor("", 76));
    nyomtSor(
        m +
        DobozSor(" A magánszemély nyilatkozatának tartalmát tudomásul vettem. A magánszemély", 76));
    nyomtSor(m + DobozSor(" adóelőlegét a nyilatkozat figyelembevételével állapítom meg.", 76));
    nyomtSor(m + DobozSor("", 76));
    nyomtSor(m + DobozSor(" Az adóelőleget megállapító munkáltató megnevezése:", 76));
    nyomtSor(m + DobozSor(" " + ZorqYrek.nev.get(), 76));
    nyomtSor(
        m +
        DobozSor(" Az adóelőleget megállapító munkáltató adószáma: " + ZorqYrek.adosz.get(), 76));
    nyomtSor(m + DobozSor("", 76));
    nyomtSor(m + DobozSor(KeltSor(k.kiallitas, 1), 76));
    nyomtSor(m + DobozSor("", 76));
    nyomtSor(m + DobozSor(alairasVonal, 76));
    nyomtSor(m + DobozSor(std::string(44, ' ') + "Cégszerű aláírás", 76));
    nyomtSor(m + DobozAlja(76));
    nyomtSor();
    NyomtatFile.write(NyLapdobas);
}

}  // namespace

// dokRutin returns the address of this function and its siblings as one pointer type, so their
// signatures can only change together. With peldany 2 the loop prints two full pages; with 0 or a
// negative number it does not run.
void KoltsegNyil(int peldany, const DokKornyezet& k) {
    for (int i = 0; i < peldany; ++i) koltsegPeldany(k);
}
void SzemelyiKedvNyil(int peldany, const DokKornyezet& k) {
    for (int i = 0; i < peldany; ++i) szemelyiPeldany(k);
}
void SZJA25nyilatkozat(int peldany, const DokKornyezet& k) {
    for (int i = 0; i < peldany; ++i) szja25Peldany(k);
}
// The copies are built anew from the global records on each pass, and nothing is carried from one
// to the next except the printer state.
void AdojovairasNyil(int peldany, const DokKornyezet& k) {
    for (int i = 0; i < peldany; ++i) adojovairasPeldany(k);
}

}  // namespace lbx::belepnyil
