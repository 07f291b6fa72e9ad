// "Rögzített számfejtések": the month's stored payroll results, one line each
// (see JogcimHavi.h).
#include <unordered_map>
#include <vector>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/sort/Rendezesek.h"
#include "core/text/Szovegek.h"
#include "reports/host/RiportFutas.h"
#include "reports/monthly/JogcimHavi.h"

namespace lbx {

namespace {

// Lists the stored payroll results of one month, with the employee's name looked up by number, and
// supplies the starting values of the dialog. The month's result file is sorted on disk, then read
// whole together with the employee file, and the rows are printed from memory with a page head
// whenever no page is open. The current employee also goes into the shared record DRrek.
const std::string RSZ_VONAL(86, '-');
// The period in the page head is padded so that the head ends with the
// table's rule: the page number stays on a normal-pitch page.
constexpr int RSZ_IDOSZAK = 45;

// The head line adds up to the 86 characters of the rule: 23 for the title, 45 for the period, 16
// up to the page number and 2 for the number.
void rszFejlec(int m, int oldal) {
    NyomtatFile.writeln("Rögzített számfejtések " +
                        JobbraTolt(EvSzam + ". " + Levag(HONAP_VALASZTO[m]), RSZ_IDOSZAK) +
                        "         Oldal: " + BalraTolt(std::to_string(oldal), 2));
    NyomtatFile.writeln();
    NyomtatFile.writeln(
        " Hó SSz. Dkód Dolgozó neve                   Bruttó Kifizetői Betegsz.  Táppénz Jelleg");
    NyomtatFile.writeln(RSZ_VONAL);
}

// The columns and the blanks between them also make 86 characters. A serial number of 0 prints as
// four blanks, and the payer's column is the sum of six amounts of the result.
std::string rszSor(int m, const BJtype& bj, const std::string& nev) {
    const std::string sorszam =
        bj.hanyadik == 0 ? std::string(4, ' ') : BalraTolt(std::to_string(bj.hanyadik), 4);
    const double kifizetoi =
        bj.kifizj + bj.EFOejsz + bj.EFOdu + bj.EFOtulm + bj.EFOvas + bj.EFOfizun;
    return BalraTolt(std::to_string(m), 3) + " " + sorszam + " " +
           BalraTolt(std::to_string(bj.ssz), 4) + " " + BalLevagJobbraTolt(nev, 29) + " " +
           FixpontosSzoveg(bj.brutto, 8, 0) + " " + FixpontosSzoveg(kifizetoi, 8, 0) + " " +
           FixpontosSzoveg(bj.betegsz, 8, 0) + " " + FixpontosSzoveg(bj.tappenz, 8, 0) + " " +
           (bj.modszer != 0 ? "EGYEDI" : "NORMÁL");
}

}  // namespace

JHOertekek JHOalapertekek() {
    JHOertekek e;
    const int ho = szamResz(MaiDatum, 5, 2);
    // Month 7 gives 6; 1 or less gives 1, so the list does not step back into the previous year; a
    // value above 12 gives 12.
    e.CBHonap = ho <= 1 ? 1 : (ho > 12 ? 12 : ho - 1);
    e.ENyomtDatum = MaiDatum;
    return e;
}

void BerszamfejtesekOsszListaja(const JHOertekek& p) {
    const int m = p.CBHonap;
    if (m < 0 || m > 12 || HonapNullaTiltas(m)) return;
    RiportFutas futas;
    futas.fajl(BERJfile);
    futas.fajl(DOLGADATfile);
    BERJfile.assign(haviFajl(adatEvKonyvtar(EvSzam), "BERJ", m));
    // The sort needs the month's path set above and must be finished before the file is opened and
    // read, since the rows are printed in file order.
    BERJsorszamRendezes();
    BERJnyitas();
    const std::vector<BJtype> eredmenyek = BERJfile.readAll<BJtype>();
    DOLGADATfile.assign(szintUtvonal(Szint::Y, "DOLGADAT.DTA"));
    DOLGADATnyitas();
    const std::vector<DRtype> dolgozok = DOLGADATfile.readAll<DRtype>();
    std::unordered_map<Integer, std::size_t> dolgozo;
    for (std::size_t i = 0; i < dolgozok.size(); ++i) dolgozo.emplace(dolgozok[i].ssz, i);

    const double kapacitas = RiportFutas::lapKapacitas(Betumeret::Pica);
    int sorok = 0, oldal = 1;
    for (std::size_t i = 0; i < eredmenyek.size(); ++i) {
        const BJtype& bj = eredmenyek[i];
        if (sorok == 0) {
            rszFejlec(m, oldal);
            // Title, blank line, column heads and rule.
            sorok = 4;
        }
        std::string nev;
        if (auto it = dolgozo.find(bj.ssz); it != dolgozo.end()) {
            DRrek = dolgozok[it->second];
            nev = DolgozoNeve(DRrek);
        } else {
            // Clears the shared record, which would otherwise still hold the employee of an
            // earlier row. The result itself is printed with the error text as its name.
            DRnullazas();
            nev = "Törölték a dolgozót!!! HIBA!!!!";
        }
        NyomtatFile.writeln(rszSor(m, bj, nev));
        ++sorok;
        // Closes the page when the count has passed the capacity or the last result is printed. A
        // month without results prints no page.
        if (sorok > kapacitas || i + 1 == eredmenyek.size()) {
            NyomtatFile.writeln(RSZ_VONAL);
            NyomtatFile.write(NyLapdobas);
            sorok = 0;
            ++oldal;
        }
    }
    futas.vege();
}

}  // namespace lbx
