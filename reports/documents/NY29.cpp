// The NY29 / NY30 declaration on the employer's tax assessment (see
// Dokumentumok.h).
#include <string>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/text/Szovegek.h"
#include "reports/documents/Dokumentumok.h"
#include "shell/ceg/ZorqY.h"

namespace lbx {

// Writes the two alternative tax declarations of one employee as a single fixed page, line by
// line, into the print file that is already open. The personal data comes from DRrek and the
// employer's from ZorqYrek, so both must be loaded beforehand, and the year is EvSzam. Apart from
// the years and this data the wording is constant. Font pitch and emphasis are switched inside the
// lines and stay on until another code changes them, so the order of the lines matters.
void NY29(const std::string& /*datuma*/) {
    const int ev = evSzamErtek();
    const std::string y = BalraTolt(std::to_string(ev), 4);
    // For 2024 these are 2025, the year in which the declaration is handed over and signed, and
    // 2030, the last year of the retention period printed at the bottom.
    const std::string y1 = std::to_string(ev + 1), y6 = std::to_string(ev + 6);
    // The last two digits, as the form numbers need them: 2024 gives "24", hence "24NY29" and
    // "24NY30".
    const std::string yy = resz(std::to_string(ev), 2, 2);
    // The left margin. Lines that begin with a font code put it before or after the margin, which
    // makes no difference to the text's position in characters.
    const std::string m = "  ";
    auto ki = [](const std::string& t) { NyomtatFile.writeln(t); };
    auto ures = [&ki](int n) {
        for (int i = 0; i < n; ++i) ki("");
    };
    // Built once because it is printed three times: under each of the two declarations for the
    // employee and under the receipt for the employer. The place and date part is padded to 47 so
    // that the dotted line starts in the same column each time.
    const std::string kelt = m +
                             JobbraTolt("______________, " + y1 + ". __________ hó ____ nap", 47) +
                             "                     ....................";

    ures(2);
    ki(m + NyKiemelBe + "                                   Nyilatkozat" + NyKiemelKi);
    // Emphasis is switched on here and off only at the end of the title's last line, so the line
    // between them needs no codes. The narrower pitch stays on for the body.
    ki(m + NyKiemelBe + NyElite + "                 a " + y +
       ". évi személyi jövedelemadó munkáltató (társas vállalkozás)");
    ki(m + "                által történő megállapítás kérésére, vagy arról, hogy a magánszemély");
    ki(m + "                                        nem kér megállapítást" + NyKiemelKi);
    ki(m);
    ki(m + "A magánszemély neve :  " + DolgozoNeve());
    ki(m + "  adóazonosító jele :  " + DRrek.adoazon.get());
    ki(m + "     születési neve :  " + Levag(DRrek.vez_nev3.get()) + " " +
       Levag(DRrek.ker_nev3.get()));
    ki(m + "            lakcíme :  " + AllandoLakcim());
    // The date is printed in its stored form, without a check or conversion.
    ki(m + "    születési ideje :  " + DRrek.szulido.raw());
    ki(m + "    születési helye :  " + DRrek.szulhely.get());
    ki(m + "anyja születési neve:  " + Levag(DRrek.avez_nev.get()) + " " +
       Levag(DRrek.aker_nev.get()));
    ures(1);
    ki(m + "A munkáltató   neve :  " + ZorqYrek.nev.get());
    ki(m + "               címe :  " + ZorqYrek.irsz.get() + " " + ZorqYrek.varos.get() + " " +
       ZorqYrek.cim.get());
    ki(m + " adóazonosító száma :  " + ZorqYrek.adosz.get());
    ures(1);
    // The paragraphs are broken by hand, with doubled blanks filling out the lines. A changed
    // wording means breaking the following lines again, as nothing wraps them.
    ki(m + "Ha a " + y +
       ". év végén  a  magánszemélynek  felróható  okból  10000  forintot  meghaladó  befizetendő");
    ki(m +
       "adókülönbözete keletkezik (pl. az adóévben a munkáltatónak a fennálló körülmények "
       "ellenére családi");
    ki(m +
       "kedvezmény, adókedvezmmény érvényesítését jogalap nélkül kérte), akkor nem kérheti  a  "
       "munkáltatói");
    ki(m + "adómegállapítást,mert a fizetendő emelt összegű adó miatt a " + yy +
       "53-as  bevallást  kell  benyújtania.");
    ki(m + yy +
       "53-as bevallást kell benyújtania továbbá az egyéni vállalkozónak is, kivéve  a  "
       "tevékenységét az");
    ki(m + "adóév egészében szüneteltető egyéni vállalkozót!");
    ki(m +
       "Nem kérheti a munkáltatói adómegállapítást továbbá az a magánszemély sem, aki a családi "
       "járulékked-");
    ki(m +
       "vezmény havi vagy negyedéves összegét úgy érvényesítette, hogy arra nem volt jogosult és "
       "így  befi-");
    ki(m + "zetési kötelezettsége keletkezett.");
    ures(1);
    // The form number is set in the wider pitch and the next line returns to the narrow one; the
    // emphasis runs over both and ends with the heading.
    ki(NyPica + NyKiemelBe + std::string(40, ' ') + yy + "NY29*");
    ki(NyElite + m +
       "           Nyilatkozat a személyi jövedelemadó munkáltató által történő megállapításához" +
       NyKiemelKi);
    ures(1);
    ki(m + "Kijelentem, hogy " + y +
       ". évben csak  olyan  jövedelmem  volt, amelyre nézve kérhetem a munkáltatómat");
    ki(m +
       "(társaságomat) a személyi jövedelemadóm megállapítására és ezzel összefüggő elszámolásra.");
    ki(m +
       "Kijelentem továbbá,hogy a mukáltatói adómegállapításhoz és az azzal összefüggő "
       "elszámoláshoz szük-");
    ki(m +
       "séges igazolásokat, nyilatkozatokat - amennyiben munkáltatóm (társaságom) vállalja az  "
       "adómegálla-");
    // With 2024 the line names March 20 of 2025 as the deadline and 2024 as the year declared.
    ki(m + "pítást - " + y1 + ". március 20-áig részére átadom.  Tudomásul  veszem,  hogy  a  " +
       y + ".  évre  vonatkozó");
    ki(m + "adóbevallási kötelezettségemet más módon nem teljesítem.");
    ures(1);
    ki(m + NyKiemelBe + "                              A nyilatkozat a bevallással egyenértékű." +
       NyKiemelKi);
    ures(2);
    ki(kelt);
    ki(m +
       "                                                                      dolgozó aláírása");
    ures(2);
    ki(NyPica + NyKiemelBe + std::string(40, ' ') + yy + "NY30*" + NyKiemelKi);
    // Restores the narrow pitch after the form number, and its line end also serves as the blank
    // line before the text.
    ki(NyElite);
    ki(m + "Kijelentem,hogy nem kérem a " + y +
       ".évi jövedelmeim utáni munkáltatói(az adóbevallással egyenértékű)");
    ki(m + "adómegállapítást.");
    ures(1);
    ki(kelt);
    ki(m +
       "                                                                      dolgozó aláírása");
    ures(2);
    // Refers to the asterisks after both form numbers, so those have to stay together with this
    // line.
    ki(m + "* A nyilatkozatok közül csak az egyik írható alá!");
    ures(1);
    ki(m + "A nyilatkozatot átvettem");
    ures(1);
    ki(kelt);
    ki(m +
       "                                                                     munkáltató aláírása");
    ures(2);
    ki(m + NyElite +
       "A mukáltató által aláírt, az átvételt igazoló másolati példányt a magánszemélynek " + y6 +
       ".XII.31-éig");
    ki(m + "kell megőriznie.");
    // Written without a line end: the pitch returns to normal and the page is thrown, so the next
    // document of the same print job starts on a clean page.
    NyomtatFile.write(NyPica + NyLapdobas);
}

}  // namespace lbx
