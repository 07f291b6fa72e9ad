// The signature sheets (see AlairoIv.h).
#include "payslips/payout/AlairoIv.h"

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/people/Nevek.h"
#include "core/print/Nyconf.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Config.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"

namespace lbx {

namespace {

using kifizetes::HaviTetel;
using kifizetes::margo;

// Each line switches to elite and back to pica itself, so the 80-column titles that aiFejlec
// writes directly keep the wider pitch while the table rows can run to 94 columns.
void aiElite(const std::string& s) { NyomtatFile.writeln(NyElite + margo() + s + NyPica); }

// The first n characters (of the code page), no padding.
std::string aiEleje(const std::string& s, int n) {
    // The cut is made on the code page form because UTF-8 would miscount accented letters:
    // "Kovács" is 7 bytes in UTF-8 but 6 columns on paper.
    std::string b = fromUtf8(s);
    if (b.size() > static_cast<std::size_t>(n)) b.resize(static_cast<std::size_t>(n));
    return toUtf8(b);
}

// Cut to n characters and padded to n, leading blanks kept.
std::string aiVagTolt(const std::string& s, int n) { return JobbraTolt(aiEleje(s, n), n); }

// Four columns, the width of the "SSz." heading, so that the name after the blank starts under its
// own heading.
std::string aiSsz(Integer ssz) { return BalraTolt(std::to_string(ssz), 4); }

const std::string AI_ALAIRAS = " ................";

// Overwrites `sorok` rather than adding to it. The count starts at 4, gains 1 for a second title
// and 6 for the lines below, so rows start from 10 or 11.
void aiFejlec(int& sorok, const std::string& cim, const std::string& datum,
              const std::string& masodik, const std::string& oszlopok) {
    NyomtFejlec();
    NyomtatFile.writeln(NyKiemelBe + Kozepre(cim, 80) + NyKiemelKi);
    NyomtatFile.writeln(Kozepre("Dátum : " + datum, 80));
    sorok = 4;
    if (!masodik.empty()) {
        NyomtatFile.writeln(NyKiemelBe + Kozepre(masodik, 80) + NyKiemelKi);
        ++sorok;
    }
    NyomtatFile.writeln();
    aiElite(
        "Alulírott munkavállaló kijelentem, hogy a  bérszámfejtés egy példányát  és  az  azon  "
        "szereplő");
    aiElite("összeget átvettem.");
    NyomtatFile.writeln();
    aiElite(oszlopok);
    aiElite(std::string(94, '-'));
    sorok += 6;
}

// Setting `sorok` to 0 is also the signal to the callers' callbacks that the next item must print
// a header first.
void aiLapVege(int& sorok) {
    aiElite(std::string(94, '-'));
    NyomtatFile.write(NyLapdobas);
    sorok = 0;
}

// The line without workplace: number, name (40), job title, tax number.
std::string aiSorHelyNelkul(const DRtype& dr, const JVMtype& jvm) {
    return aiSsz(dr.ssz) + " " + BalLevagJobbraTolt(DolgozoNeve(dr), 40) + " " +
           aiEleje(jvm.MKor.get(), 20) + " " + dr.adoazon.get() + AI_ALAIRAS;
}

// The line with workplace: number, name (25), workplace (14), job title, tax number.
std::string aiSorHellyel(const DRtype& dr, const JVMtype& jvm) {
    // Name 25, blank and workplace 14 make 40 columns, the name width of the line without
    // workplace, so the job title starts at the same column in both.
    return aiSsz(dr.ssz) + " " + BalLevagJobbraTolt(DolgozoNeve(dr), 25) + " " +
           aiVagTolt(jvm.mhnev.get(), 14) + " " + aiEleje(jvm.MKor.get(), 20) + " " +
           dr.adoazon.get() + AI_ALAIRAS;
}

// The line with the cash amount (workplace off).
std::string aiSorOsszeggel(const DRtype& dr, const JVMtype& jvm, double kp) {
    return aiSsz(dr.ssz) + " " + BalLevagJobbraTolt(DolgozoNeve(dr), 27) + " " +
           OsszegFormaz(11, 0, kp) + " " + BalLevagJobbraTolt(jvm.MKor.get(), 20) + " " +
           dr.adoazon.get() + AI_ALAIRAS;
}

// The cash of a result on the sheets, rounded to 2 decimals so that a
// residue of sums of doubles counts as nothing.
double aiKeszpenz(const HaviTetel& t) {
    // The callers compare the result with 0 exactly, which works only after rounding: 0.1 + 0.2 -
    // 0.3 leaves about 5.6e-17, not 0.
    return Kerekit(2, t.o.A + t.bj.EFOnapidij + t.bj.tappenz - (t.o.B + t.o.T));
}

void aiZaras() {
    NyomtatasVege();
    NyomtMegmutatas();
}

// Shared by both monthly sheets. One callback per item drives the paging: header when `sorok` is
// 0, then the row, then the page end.
void aiHavi(const kifizetes::BJertekek& p, bool osszeggel) {
    // Must come before NyomtatasKezdes: a return after it would skip aiZaras and leave the print
    // file unfinished.
    if (HonapNullaTiltas(p.CBHonap)) return;
    NyomtatasKezdes();
    const std::string cim =
        "Aláíró ív " + EvSzam + ". év " + kifizetes::honapNev(p.CBHonap) + " hónapra";
    const std::string masodik = kifizetes::masodikCim(p.CBfmod, p.EMHirsz);
    const bool hely = CONFIGrek.helynyomt != 0;
    const int lapSorok = NYCONFrek.maxsor;
    int sorok = 0;
    kifizetes::haviTetelek(p, [&](std::size_t i, std::size_t n, const HaviTetel* t) {
        if (sorok == 0) {
            if (osszeggel)
                AlairoIvOsszeggelFejlec(sorok, cim, p.ENyomtDatum, masodik);
            else
                AlairoIvFejlec(sorok, cim, p.ENyomtDatum, masodik);
        }
        if (t) {
            const double kp = aiKeszpenz(*t);
            // Negative amounts also get a row; only an exact 0 is left out, unless
            // CBnemCsakKPsokat asks for everyone.
            if (kp != 0 || p.CBnemCsakKPsokat) {
                if (p.CBreszletes) {
                    NyomtatFile.writeln();
                    ++sorok;
                }
                // The workplace setting wins over `osszeggel`, so the amount is then not printed.
                // AlairoIvOsszeggelFejlec picks its headings by the same setting, and the two must
                // stay in step.
                if (hely)
                    aiElite(aiSorHellyel(t->dr, t->jvm));
                else if (osszeggel)
                    aiElite(aiSorOsszeggel(t->dr, t->jvm, kp));
                else
                    aiElite(aiSorHelyNelkul(t->dr, t->jvm));
                ++sorok;
            }
        }
        // Tested outside `if (t)` so that the last page is closed even when the last item prints
        // nothing. With a limit of 60 and a 10-line header, the 51st single-line row makes 61 and
        // ends the page.
        if (sorok > lapSorok || i + 1 == n) aiLapVege(sorok);
    });
    aiZaras();
}

}  // namespace

void AlairoIvFejlec(int& sorok, const std::string& cim, const std::string& datum,
                    const std::string& masodikCim) {
    aiFejlec(sorok, cim, datum, masodikCim,
             CONFIGrek.helynyomt ? "SSz. Dolgozó neve              Munkahely      Munkakör         "
                                   "    Adóazon.   Aláírás"
                                 : "SSz. Dolgozó neve                             Munkakör         "
                                   "    Adóazon.   Aláírás");
}

void AlairoIvOsszeggelFejlec(int& sorok, const std::string& cim, const std::string& datum,
                             const std::string& masodikCim) {
    aiFejlec(sorok, cim, datum, masodikCim,
             CONFIGrek.helynyomt ? "SSz. Dolgozó neve              Munkahely      Munkakör         "
                                   "    Adóazon.   Aláírás"
                                 : "SSz. Dolgozó neve             Kifizetendő Ft  Munkakör         "
                                   "    Adóazon.   Aláírás");
}

void AlairoIv(const kifizetes::BJertekek& p) { aiHavi(p, false); }

void AlairoIvOsszeggel(const kifizetes::BJertekek& p) { aiHavi(p, true); }

// Unlike the monthly sheets there is no cash filter: each item present gets a row, with a blank
// line above it.
void HetiAlairoIv(const kifizetes::HetiKifizetesNap& p) {
    NyomtatasKezdes();
    const std::string masodik = kifizetes::masodikCim(0, p.irszam);
    const int lapSorok = NYCONFrek.maxsor;
    int sorok = 0;
    kifizetes::hetiTetelek(p, [&](std::size_t i, std::size_t n, const kifizetes::HetiTetel* t) {
        if (sorok == 0) AlairoIvFejlec(sorok, "Aláíró ív", p.mikor, masodik);
        if (t) {
            NyomtatFile.writeln();
            aiElite(aiSorHelyNelkul(t->dr, t->jvm));
            sorok += 2;
        }
        // Rows count as two lines here: from 10 with a limit of 60, 25 rows reach 60 and stay, and
        // the 26th makes 62 and ends the page.
        if (sorok > lapSorok || i + 1 == n) aiLapVege(sorok);
    });
    aiZaras();
}

}  // namespace lbx
