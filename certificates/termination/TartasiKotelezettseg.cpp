/*
 * Prints the data sheet on court-ordered maintenance obligations, one complete sheet per copy.
 * Each copy reads the obligations file, counts the employee's open items for the heading, then
 * writes a numbered block for those ordered by a court. A running line counter, set by the heading
 * and raised by each block, is compared with NYCONFrek.maxsor to decide on page breaks. The legal
 * notice, date and signature close the sheet.
 */
#include "certificates/termination/TartasiKotelezettseg.h"

#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/people/Nevek.h"
#include "core/print/Nyconf.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/text/Szovegek.h"
#include "shell/ceg/ZorqY.h"

namespace lbx {

namespace {

// Must equal the number of lines blokk prints, its two blank ones included; otherwise page breaks
// drift.
constexpr int BLOKK_SOROK = 10;

// Counted: active, and still owing or without a total.
bool szamolt(const TKtype& t) {
    // Paid-off items with a known total drop out, while a total of 0 keeps the item in whatever is
    // outstanding.
    return t.ssz == DRrek.ssz && t.aktiv && (t.hatra > 0 || t.ossz == 0);
}
// Listed: a counted obligation ordered by a court.
bool listazott(const TKtype& t) { return szamolt(t) && t.elrend == 0; }

// Borrows the amount-in-words routine and removes the currency word from its result; if the word
// is not found, the text is returned unchanged.
std::string darabBetuvel(int n) {
    std::string s = OsszegBetuvel(n);
    const std::size_t p = s.find("Forint");
    if (p != std::string::npos) s.erase(p, 6);
    return s;
}

// A zero amount is replaced by a ready-made line with an empty space before "Ft" instead of a
// printed 0.
std::string osszegSor(const char* felirat, const char* nulla, double x) {
    return x == 0 ? std::string(nulla) : felirat + OsszegFormaz(12, 0, x) + " Ft";
}

void blokk(int szam, const TKtype& t) {
    nyomtSor(std::to_string(szam) + ". Határozatszám: " + JobbraTolt(t.hatsz.get(), 20) +
             " Határozat kiadója: " + t.megj.get());
    nyomtSor(osszegSor("A megítélt teljes összeg:  ", "A megítélt teljes összeg:               Ft",
                       t.ossz));
    nyomtSor(osszegSor("Fizetési hátralék összege: ", "Fizetési hátralék összege:              Ft",
                       t.hatra));
    nyomtSor();
    nyomtSor("Kedvezményezett neve:      " + t.kedvn.get());
    nyomtSor("Címe:                      " + t.kirsz.get() + " " + t.kcim.get());
    nyomtSor("Bankszámla száma:          " + t.banksz.get());
    nyomtSor("Számlavezető bank neve:    " + t.bankn.get());
    nyomtSor("Számlavezető fiók címe:    " + t.birsz.get() + " " + t.bcim.get());
    nyomtSor();
}

void jogiFigyelmeztetes() {
    nyomtSor(NySuritBe +
             "Felhívjuk figyelmét az 1991.évi IV.tv. 38.§(1)bekezdésére, amely a visszafizetési és "
             "megtérítési kötelezettséggel");
    nyomtSor(
        "kapcsolatban előírja, hogy a munkáltató köteles megtéríteni a jogalap nélkül "
        "kifizetett ellátást, ha a kifizetés");
    nyomtSor(
        "az ő mulasztására vagy az általa közölt valótlan adatra vezethető vissza, és az "
        "ellátás a 37.§ alapján");
    nyomtSor("nem követelhető vissza.");
    NyomtatFile.write(NySuritKi);
}

void tartasiPeldany(const Kiallitas& k, const std::vector<TKtype>& tk) {
    nyomtSor();
    // The count needs a pass of its own because the heading that shows it is printed before any
    // block.
    int darab = 0;
    for (const TKtype& t : tk)
        if (szamolt(t)) ++darab;
    NyomtatFile.write(NyElite);
    int sorok = 0;
    int szam = 1;
    // Called ahead of the loop so that an empty list gets its heading too. It sets sorok to 22, so
    // the check inside the loop fires only after a page break.
    TartasiKotFejlec(sorok, darab);
    for (std::size_t i = 0; i < tk.size(); ++i) {
        if (sorok == 0) TartasiKotFejlec(sorok, darab);
        if (listazott(tk[i])) {
            // Numbering runs on across pages and starts again at 1 in the next copy.
            blokk(szam++, tk[i]);
            sorok += BLOKK_SOROK;
        }
        const bool maradt = i + 1 < tk.size();
        // Checked after the block is printed, so a page may run past maxsor by part of a block.
        // With maxsor at 60 the counter goes 22, 32, 42, 52, 62, and the page ends after the
        // fourth block if records remain.
        if (sorok <= NYCONFrek.maxsor && maradt) continue;
        if (maradt) {
            nyomtSor("Vége az oldalnak. Folytatás a következőn.");
            NyomtatFile.write(NyLapdobas);
            // Zero is the signal for the next pass to print the heading again.
            sorok = 0;
        } else {
            // Reached on the last record alone, whether or not it was listed, so the notice
            // appears once.
            jogiFigyelmeztetes();
        }
    }
    // With no records the loop never runs, and the notice has to be printed here.
    if (tk.empty()) jogiFigyelmeztetes();
    nyomtSor(NyPica);
    nyomtSor(KeltSor(k, 4));
    nyomtSor();
    nyomtSor();
    nyomtSor();
    if (MegadottCegnevAlairas())
        CegnevesAlairasSorok();
    else
        nyomtSor(KarakterIsmetles(U' ', 58) + "Kifizető");
    NyomtatFile.write(NyLapdobas);
}

}  // namespace

void TartasiKotFejlec(int& sorok, int darab) {
    NyomtFejlec();
    nyomtSor(KarakterIsmetles(U' ', 32) + "ADATLAP");
    nyomtSor("     A BÍRÓSÁGI VÉGZÉSSEL MEGHATÁROZOTT TARTÁSI KÖTELEZETTSÉGEKRŐL");
    nyomtSor("     (A nyomtatványt abban az esetben is ki kell tölteni a munka-");
    nyomtSor("       nélküli kérésére, ha tartási kötelezettség nem áll fenn)");
    nyomtSor();
    nyomtSor(NyKiemelBe + "1. Munkáltató adatai" + NyKiemelKi);
    nyomtSor("Neve:    " + ZorqYrek.nev.get());
    nyomtSor("Címe:    " + CegCim());
    nyomtSor();
    nyomtSor(NyKiemelBe + "2. A dolgozó adatai" + NyKiemelKi);
    nyomtSor(JobbraTolt("Név:", 19) + DolgozoNeve());
    nyomtSor(JobbraTolt("Születési név:", 19) + SzuletesiNev());
    nyomtSor(JobbraTolt("Anyja neve:", 19) + AnyjaNeve());
    nyomtSor(JobbraTolt("Szül.hely, idő:", 19) + DRrek.szulhely.get() + "; " + DRrek.szulido.get());
    nyomtSor(JobbraTolt("Állandó lakóhelye:", 19) + AllandoLakcim());
    nyomtSor(JobbraTolt("Tartózkod. helye:", 19) + TartozkodasiHely());
    nyomtSor("Összes tartási kötelezettség(db): " + std::to_string(darab) + " azaz " +
             darabBetuvel(darab) + " darab");
    nyomtSor();
    nyomtSor("          Bírósági végzéssel meghatározott tartási kötelezettségek");
    nyomtSor();
    // Assigned, not added, so each page starts from the same count. The value is fixed: lines
    // added to or taken from the heading must be reflected here.
    sorok = 22;
}

void TartasiKotNyomt(int peldany, const Kiallitas& k) {
    for (int p = 0; p < peldany; ++p) {
        TARTASIKOTfile.assign(szintUtvonal(Szint::C, "TARTASIKOT.DTA"));
        TARTASIKOTnyitas();
        std::vector<TKtype> tk;
        {
            ZarasVegen zaras(TARTASIKOTfile);
            tk = TARTASIKOTfile.readAll<TKtype>();
        }
        // Leaves the file's last record in the global TKrek; the test is needed because back() on
        // an empty vector is undefined.
        if (!tk.empty()) TKrek = tk.back();
        tartasiPeldany(k, tk);
    }
}

}  // namespace lbx
