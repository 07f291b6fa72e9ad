/*
 * Builds the text blocks that several certificates print in the same form and sends them line by
 * line to the shared print file. The company data comes from ZorqYrek, the employee data from
 * DRrek and the signature choice from CONFIGrek, so a caller must have these records loaded before
 * it asks for a block. Pension-fund lines are found by a search over the year's membership
 * records. Lines appear in the order of the calls, since each block writes straight to
 * NyomtatFile.
 */
#include "certificates/common/IgazolasKeret.h"

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/records/Dolgozo.h"
#include "core/text/Bevitel.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Config.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "shell/ceg/ZorqY.h"

namespace lbx {

void nyomtSor(const std::string& s) { NyomtatFile.writeln(s); }

std::string KeltSor(const Kiallitas& k, int behuzas) {
    return KarakterIsmetles(U' ', behuzas) + "Kelt: " + JobbraTolt(k.helyseg + ", " + k.kelte, 69);
}

std::string CegCim() {
    return Levag(ZorqYrek.irsz.get()) + " " + Levag(ZorqYrek.varos.get()) + " " +
           Levag(ZorqYrek.cim.get());
}

void MunkaltatoFejSorok() {
    nyomtSor("    A munkáltató neve: " + ZorqYrek.nev.get());
    nyomtSor("                 címe: " + CegCim());
    nyomtSor("             adószáma: " + ZorqYrek.adosz.get());
}

void FoglalkoztatottSorok() {
    nyomtSor("    A foglalkoztatott neve : " + DolgozoNeve());
    nyomtSor("         adóazonosító jele : " + DRrek.adoazon.get());
    // The family name is trimmed so that one blank parts it from the given name, which ends the
    // line and is left as it is.
    nyomtSor("            születési neve : " + Levag(DRrek.vez_nev3.get()) + " " +
             DRrek.ker_nev3.get());
    nyomtSor("            állandó lakása : " + AllandoLakcim());
    nyomtSor("                 TAJ száma : " + DRrek.tajszam.get());
    nyomtSor("           születési ideje : " + DRrek.szulido.get());
    nyomtSor("           születési helye : " + DRrek.szulhely.get());
    nyomtSor("      anyja születési neve : " + AnyjaNeve());
}

std::string JellegSzoveg(Integer jelleg, JellegVagas vagas) {
    // The kind is used as an array index below, so a value outside the list gives an empty text.
    if (jelleg < 0 || jelleg >= JOGVISZONY_JELLEG_DB) return {};
    const std::string szoveg = JOGVISZONY_JELLEGEK[jelleg].nev;
    // With "A(b) (1)" Utolso cuts at the second bracket and leaves "A(b) ", while Elso cuts at the
    // first and leaves "A".
    const std::size_t p = vagas == JellegVagas::Utolso ? szoveg.rfind('(') : szoveg.find('(');
    return p == std::string::npos ? szoveg : szoveg.substr(0, p);
}

std::optional<NYPtype> KotelezoPenztarDatumra(const std::vector<NYPtype>& tagsagok, Integer ssz,
                                              const std::string& datum) {
    for (const NYPtype& r : tagsagok) {
        // Rows of other employees and of kinds other than 0 are passed over; among several that
        // fit, file order decides.
        if (r.ssz != ssz || r.jelleg != 0) continue;
        const std::string vege = r.vege.get();
        // The end day still belongs to the membership: one ending 2015.06.30 is found for
        // 2015.06.30 but not for 2015.07.01. The empty end is tested first because as text it
        // would sort before a real date and look long ended.
        if (r.kezd.get() <= datum && (uresDatumSzoveg(vege) || vege >= datum)) return r;
    }
    return std::nullopt;
}

std::optional<NYPtype> KotelezoPenztarDatumra(Integer ssz, const std::string& datum) {
    // Each call reads the whole file again; a caller with many employees can read it once and use
    // the overload that takes the records.
    const std::vector<NYPtype> tagsagok =
        protokollRekordok<NYPtype>(pathJoin({masolatEvKonyvtar(EvSzam), "DOLGNYP.DTA"}), IOHiba);
    return KotelezoPenztarDatumra(tagsagok, ssz, datum);
}

void MagannyugdijpenztarSorok(const std::string& behuzas, Integer ssz, const std::string& datum) {
    const std::optional<NYPtype> p = KotelezoPenztarDatumra(ssz, datum);
    if (p) {
        nyomtSor(behuzas + "Magánnyugdíjpénztár neve   : " + p->kod.get() + " " + p->nev.get());
        nyomtSor(behuzas + "Magánnyugdíjp. nyilv.szám  : " + p->nysz.get());
        nyomtSor(behuzas + "Magánnyugdíjp. belépés kelt: " + p->kezd.get());
    } else {
        // Three lines are written here too, so the form keeps its height with or without a
        // membership.
        nyomtSor(behuzas + "Magánnyugdíjpénztár neve   : ----");
        nyomtSor(behuzas + "Magánnyugdíjp. nyilv.szám  : ");
        nyomtSor(behuzas + "Magánnyugdíjp. belépés kelt: ");
    }
}

// Only the value 1 selects the given company name.
bool MegadottCegnevAlairas() { return CONFIGrek.kif_nev == 1; }

std::string AlairoCegnev(int szelesseg, bool levagva) {
    const std::string nev = CONFIGrek.kif_cegnev.get();
    // Trimming comes before centring, so blanks around the name do not count towards its width.
    return Kozepre(levagva ? Levag(nev) : nev, szelesseg);
}

void CegnevesAlairasSorok() {
    nyomtSor(KarakterIsmetles(U' ', 65) + KarakterIsmetles(U'_', 18));
    nyomtSor(KarakterIsmetles(U' ', 64) + AlairoCegnev(20));
}

void CegszeruAlairasSorok() {
    if (MegadottCegnevAlairas()) {
        // Twenty underscores centred in 40 after 49 blanks start at column 60, and the name below
        // shares the same centre.
        nyomtSor(KarakterIsmetles(U' ', 49) + Kozepre("____________________", 40));
        nyomtSor(KarakterIsmetles(U' ', 49) + AlairoCegnev(40, true));
    } else {
        nyomtSor(KarakterIsmetles(U' ', 62) + "cégszerű aláírás");
    }
}

void EgybeJVmegnyitas() {
    // The path has no year part, so the same file serves whichever year is open.
    EGYBEJVfile.assign(pathJoin({ProgramKonyvtar, CegKonyvtar, "egybeJV.dta"}));
    nyitasProtokoll(EGYBEJVfile, IOHiba);
}

}  // namespace lbx
