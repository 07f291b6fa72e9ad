#include "exchange/xlsimport/XLSimport.h"

#include <vector>

#include "core/excel/Excel.h"
#include "core/files/Atsorolas.h"
#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/legal/Kodszovegek.h"
#include "core/people/Nevek.h"
#include "core/records/Dolgozo.h"
#include "core/text/Szovegek.h"
#include "masterdata/employees/DolgozoSorszam.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/UpperCase.h"

namespace lbx::xlsimport {

namespace {

// The lines of munka.txt (code page 1250) as UTF-8 texts; the file opened
// with the protocol's bounded attempts, the I/O error after the last.
std::vector<std::string> munkaSorok() {
    RecordFile f(1);
    f.assign(munkaFajl());
    letezoNyitas(f);
    std::vector<char> b = f.readAllBytes();
    f.close();
    std::vector<std::string> sorok;
    std::string sor;
    for (char c : b) {
        if (c == '\n') {
            if (!sor.empty() && sor.back() == '\r') sor.pop_back();
            sorok.push_back(toUtf8(sor));
            sor.clear();
        } else {
            sor += c;
        }
    }
    if (!sor.empty()) sorok.push_back(toUtf8(sor));
    return sorok;
}

// The kind of public place: the first item of the list that begins with the
// upper-cased field; 0 for an empty field or no such item.
Integer kozteruletJelleg(const std::string& mezo) {
    const std::string keresett = upperCase(mezo);
    if (keresett.empty()) return 0;
    for (std::size_t i = 1; i < KOZTERULET_JELLEGEK.size(); ++i)
        if (upperCase(KOZTERULET_JELLEGEK[i]).rfind(keresett, 0) == 0)
            return static_cast<Integer>(i);
    return 0;
}

std::string adoazonMezo(const DRtype& r) { return JobbraTolt(r.adoazon.get(), 10); }

}  // namespace

std::string alapForras() { return pathJoin({MunkaKonyvtar, CegKonyvtar, ALAP_FAJLNEV}); }

std::string forrasTallozas(const std::string& eforras) {
    std::optional<std::string> v =
        ui().chooseFile("Import fájl", pathJoin({MunkaKonyvtar, CegKonyvtar}), "", false);
    return v && !v->empty() ? *v : eforras;
}

std::string munkaFajl() { return pathJoin({ProgramKonyvtar, "munka.txt"}); }

int ImportFuttatas(const std::string& eforras) {
    if (eforras.empty() || !fileExists(findPath(eforras))) {
        ui().message(NINCS_FORRASFAJL);
        return -1;
    }
    bool ok = false;
    ExcelbolBeolvasas(eforras, ok, 0, XLS_OSZLOPOK);
    {
        RecordFile f(1);
        f.assign(munkaFajl());
        letezoNyitas(f);
    }
    DRnullazas();
    if (!fileExists(findPath(munkaFajl()))) return 0;
    return Konvert();
}

void sorRekordba(const std::string& sor) {
    DRnullazas();
    auto mezo = [&](int n, int w) { return TabMezo(1, n, w, sor); };
    DRrek.vez_nev1.set(mezo(1, 40));
    DRrek.ker_nev1.set(mezo(2, 40));
    DRrek.vez_nev2.set(mezo(3, 40));
    DRrek.vez_nev3.set(mezo(3, 40));
    DRrek.ker_nev2.set(mezo(4, 40));
    DRrek.ker_nev3.set(mezo(4, 40));
    DRrek.avez_nev.set(mezo(5, 40));
    DRrek.aker_nev.set(mezo(6, 40));
    DRrek.neme = upperCase(mezo(7, 10)).rfind('N', 0) == 0 ? 2 : 1;
    DRrek.szulhely.set(mezo(12, 40));
    DRrek.szulido.set(mezo(13, 10));
    DRrek.all_irsz.set(mezo(14, 4));
    DRrek.all_varos.set(mezo(15, 25));
    DRrek.all_utca.set(mezo(16, 25));
    DRrek.all_jell = kozteruletJelleg(mezo(17, 0));
    DRrek.all_hazsz.set(mezo(18, 8));
    DRrek.all_epul.set(mezo(19, 8));
    DRrek.all_lh.set(mezo(20, 8));
    DRrek.all_em.set(mezo(21, 8));
    DRrek.all_ajto.set(mezo(22, 8));
    DRrek.adoazon.set(mezo(25, 10));
    DRrek.tajszam.set(mezo(26, 11));
    DRrek.allamp.set("HU");

    DRrek.lev_irsz = DRrek.th_irsz = DRrek.all_irsz;
    DRrek.lev_varos = DRrek.th_varos = DRrek.all_varos;
    DRrek.lev_utca = DRrek.th_utca = DRrek.all_utca;
    DRrek.lev_jell = DRrek.th_jell = DRrek.all_jell;
    DRrek.lev_hazsz = DRrek.th_hazsz = DRrek.all_hazsz;
    DRrek.lev_epul = DRrek.th_epul = DRrek.all_epul;
    DRrek.lev_lh = DRrek.th_lh = DRrek.all_lh;
    DRrek.lev_em = DRrek.th_em = DRrek.all_em;
    DRrek.lev_ajto = DRrek.th_ajto = DRrek.all_ajto;
}

int Konvert() {
    const std::string dolgadat = szintUtvonal(Szint::Y, "DOLGADAT.DTA");
    IOEredmeny r{};
    std::vector<DRtype> tarolt = protokollRekordok<DRtype>(dolgadat, r);
    const std::vector<std::string> sorok = munkaSorok();
    int felvett = 0;
    for (const std::string& sor : sorok) {
        sorRekordba(sor);
        const std::string adoazon = adoazonMezo(DRrek);
        if (Levag(adoazon).empty()) continue;
        bool marVan = false;
        for (const DRtype& t : tarolt) {
            if (adoazonMezo(t) != adoazon) continue;
            ui().message(DolgozoNeve(t) + " néven van már ilyen adóazonosító (" + DolgozoNeve() +
                         " " + adoazon + ")");
            DRrek.adoazon.set("");
            marVan = true;
            break;
        }
        if (marVan) continue;
        DRrek.ssz = sorszamKiosztas(ujSorszamJelolt(DRrek.adoazon.get()).jelolt);
        hozzafuz(dolgadat, std::vector<DRtype>{DRrek});
        tarolt.push_back(DRrek);
        ++felvett;
    }
    ui().message(std::to_string(sorok.size()) + " sor beolvasva, felvittem " +
                 std::to_string(felvett) + " dolgozót.");
    return felvett;
}

}  // namespace lbx::xlsimport
