// The employee's consent to the processing of personal data (by the
// employer and, when chosen, by the accounting firm that keeps the payroll)
// and the statement on deductions and garnishments with both alternatives.
#include <initializer_list>
#include <string>

#include "certificates/common/IgazolasKeret.h"
#include "certificates/entry/BelepNyilDokumentumok.h"
#include "core/files/Globalis.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/text/Szovegek.h"
#include "platform/InstallSettings.h"
#include "shell/ceg/ZorqY.h"

namespace lbx::belepnyil {

namespace {

// Prints the texts line by line with the margin m in front of each. The texts carry their own
// four-blank indent and hand-set line breaks, and nothing is wrapped here, so a changed wording
// has to be broken into lines again by hand.
void bekezdes(const std::string& m, std::initializer_list<const char*> sorok) {
    for (const char* s : sorok) nyomtSor(m + s);
}

// The title is centred in 44 columns because it stands between the wide-type codes; the subtitle
// of the consent, in normal type, is centred in 88, twice as many. The codes are added outside
// Kozepre so that they do not count as text when the blanks are worked out.
void cim(const char* szoveg) {
    NyomtatFile.write(NyPica + "\r\n\r\n");
    nyomtSor(NySzelesBe + Kozepre(szoveg, 44) + NySzelesKi);
}

// The employer's and the declarant's lines, values in bold.
void feluk(const std::string& m) {
    // The values come from the global records, ZorqYrek for the employer and DRrek for the birth
    // data, so the employee must be loaded before a copy is started. The captions are padded to
    // the same width to keep the bold values in one column.
    nyomtSor(m + "    Munkáltató neve:       " + Kiemelve(ZorqYrek.nev.get()));
    nyomtSor(m + "    címe:                  " + Kiemelve(CegCim()));
    nyomtSor(m + "    adószáma:              " + Kiemelve(ZorqYrek.adosz.get()));
    nyomtSor();
    nyomtSor(m + "    A nyilatkozatot adó magánszemély");
    nyomtSor();
    nyomtSor(m + "    neve:                  " + Kiemelve(DolgozoNeve()));
    nyomtSor(m + "    anyja neve:            " + Kiemelve(AnyjaNeve()));
    // The place is trimmed first so that the comma follows its last letter and not the padding of
    // the field.
    nyomtSor(m + "    születési helye,ideje: " +
             Kiemelve(Levag(DRrek.szulhely.get()) + ", " + DRrek.szulido.get()));
}

// The date line and the declarant's signature.
void alairas(const DokKornyezet& k) {
    // Takes the whole environment and not just the margin, since the date line needs the place and
    // date of issue as well.
    const std::string m = k.m();
    nyomtSor(m + KeltSor(k.kiallitas, 4));
    // The signature line starts after 54 blanks and is 23 characters long; the caption below uses
    // the same offset, so both move together with the margin.
    nyomtSor(m + std::string(54, ' ') + std::string(23, '_'));
    nyomtSor(m + std::string(54, ' ') + "A magánszemély aláírása");
}

// The employer's signature for a receipt, without a date line. It uses the same 54 blanks and 23
// underscores as alairas, which puts the two signatures of a statement under each other.
void atvetel(const std::string& m) {
    nyomtSor(m + std::string(54, ' ') + std::string(23, '_'));
    nyomtSor(m + "                                                       Munkáltató / kifizető ");
}

// Goes back to pica before the page feed, so the next page does not depend on the type used on
// this one.
void lapVege() {
    nyomtSor(NyPica);
    NyomtatFile.write(NyLapdobas);
}

// One complete consent on its own page. It reads the employer and employee records through feluk
// and takes the margin, the issue data and the accounting-firm option from k.
void gdprPeldany(const DokKornyezet& k) {
    const std::string m = k.m();
    cim("Adatkezelési hozzájáruló nyilatkozat");
    nyomtSor();
    nyomtSor(Kozepre("a munkavállaló személyes adatai megismeréséhez és kezeléséhez", 88));
    nyomtSor();
    feluk(m);
    nyomtSor();
    bekezdes(m,
             {"    Fent nevezett munkavállaló ezennel hozzájárulásomat  adom  munkáltatóm  részére",
              "    ahhoz, hogy személyes adataimat a munkaviszonyom létesítése, fenntartása és",
              "    megszüntetése, valamint az abból eredő kötelezettségek teljesítése céljából",
              "    kezelje."});
    nyomtSor();
    bekezdes(m,
             {"    Az adatkezelés a következő okmányok és iratok adataira terjed ki: személyi",
              "    igazolvány, lakcímkártya, vezetői engedély, adókártya, TAJ kártya, korábbi",
              "    munkaviszonyok igazolásai, iskolai végzettséget és szakképzettséget igazoló",
              "    bizonyítványok, erkölcsi bizonyítvány, munkaköri orvosi alkalmassági vélemény,",
              "    bankszámlaszám, e-mail cím, telefonszám, családi állapot, gyermekek száma és",
              "    adatai, valamint a juttatások és kedvezmények igénybevételéhez szükséges",
              "    egészségügyi dokumentumok."});
    nyomtSor();
    bekezdes(m,
             {"    Tudomásul veszem, hogy adataimat a munkáltató jogszabályi kötelezettség alapján",
              "    továbbítja az állami adóhatóság és a Központi Statisztikai Hivatal részére."});
    nyomtSor();
    bekezdes(m, {"    Adataimat a munkáltató a jogszabályokban előírt megőrzési ideig kezeli."});
    nyomtSor();
    // This sentence is left open on purpose: one of the two branches below finishes it, so the
    // three texts have to be changed together.
    nyomtSor(m +
             "    A munkáltatói feladatok elvégzése (pl.  bérelszámolás,  statisztikai  jelentés,");
    // Without the accounting firm the sentence ends with the work being done at the employer. With
    // it, the sentence goes on to say that the data is also passed to another organisation, and
    // that organisation is named.
    if (!k.gdprKonyv) {
        nyomtSor(m + "    nyilvántartás stb.) a fent nevezett munkáltatónál, helyben történik.");
    } else {
        nyomtSor(
            m +
            "    nyilvántartás stb.) a fent nevezett munkáltatónál,  helyben  történik,  illetve");
        nyomtSor(
            m +
            "    továbbításra kerül a következő adatkezelő/adatfeldolgozó szervezet részére is:");
        nyomtSor();
        // The firm's name and address come from the installation settings, not from the company
        // record, so they are the same for each employee of the run.
        nyomtSor(m + "    Szervezet neve:        " +
                 Kiemelve(installSettings().get(setting::KonyveloCegNev)));
        nyomtSor(m + "    címe:                  " +
                 Kiemelve(installSettings().get(setting::KonyveloCegCim)));
    }
    nyomtSor();
    bekezdes(
        m, {"    Alulírott  tudomásul   veszem,   hogy  adataimat  az  adatkezelő  szervezet(ek)",
            "    erre feljogosított munkatársai megismerhetik. Az adatkezelés céljáról, a munkál-",
            "    tató belső adatkezelési szabályzatáról és az adatkezeléssel kapcsolatos jogaim-",
            "    ról tájékoztatást kaptam. Hozzájárulásomat önkéntesen adom. Hozzájárulok ahhoz,",
            "    hogy a munkáltató a munkaviszonnyal kapcsolatos leveleit és értesítéseit a meg-",
            "    adott postai címemre, illetve e-mail címemre megküldje, és ezekben a személyes",
            "    adataimat kezelje."});
    nyomtSor();
    nyomtSor(m + "    " +
             Kiemelve("A fentiekben leírtakat elolvastam, az adatkezeléshez hozzájárulok."));
    nyomtSor();
    alairas(k);
    nyomtSor();
    lapVege();
}

// Prints both alternatives on one page, "nem terheli" first and "terheli" second. Each has its own
// signature of the employee and its own receipt by the employer, so the one that applies can be
// signed and the other left blank.
void letiltasPeldany(const DokKornyezet& k) {
    const std::string m = k.m();
    cim("Nyilatkozat munkabérből való letiltáshoz");
    nyomtSor();
    nyomtSor();
    nyomtSor();
    feluk(m);
    nyomtSor();
    nyomtSor();
    nyomtSor();
    nyomtSor(m + "    Büntetőjogi felelősségem tudatában nyilatkozom, hogy  munkabéremet  jogerős");
    nyomtSor(m +
             "    végzéssel megállapított vagy egyéb kötelezettségből eredő levonás, letiltás ");
    nyomtSor(m + "    " + Kiemelve("nem terheli."));
    nyomtSor();
    alairas(k);
    nyomtSor();
    nyomtSor(m + "    A fenti nyilatkozatot átvettem.");
    nyomtSor();
    atvetel(m);
    nyomtSor();
    nyomtSor();
    // The second alternative repeats the opening of the first and differs in its bold ending,
    // which also states that the papers of the garnishment were handed over.
    nyomtSor(m + "    Büntetőjogi felelősségem tudatában nyilatkozom, hogy munkabéremet jogerős");
    nyomtSor(m + "    végzéssel megállapított vagy egyéb kötelezettségből eredő levonás, letiltás");
    nyomtSor(m + "    " +
             Kiemelve("terheli. A letiltással kapcsolatos valamennyi iratot átadtam."));
    nyomtSor();
    alairas(k);
    nyomtSor();
    // The number of papers received is left open to be filled in by hand.
    nyomtSor(m + "    A fenti nyilatkozatot és ____ db iratot átvettem.");
    nyomtSor();
    atvetel(m);
    lapVege();
}

}  // namespace

// A count below 1 prints nothing because the loop does not start, and 2 gives two full pages. No
// work data is loaded first, since this paper does not use JVMrek.
void GDPRnyilatkozat(int peldany, const DokKornyezet& k) {
    for (int i = 0; i < peldany; ++i) gdprPeldany(k);
}
// Each copy holds both alternatives, so a count of 2 means two pages with four statements in all.
void NincsLetiltasNyil(int peldany, const DokKornyezet& k) {
    for (int i = 0; i < peldany; ++i) letiltasPeldany(k);
}

}  // namespace lbx::belepnyil
