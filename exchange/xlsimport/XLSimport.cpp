#include "exchange/xlsimport/XLSimport.h"

#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/excel/Excel.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/legal/Kodszovegek.h"
#include "core/people/Nevek.h"
#include "core/records/Dolgozo.h"
#include "core/text/Bevitel.h"
#include "core/text/Szovegek.h"
#include "masterdata/employees/DolgozoLap.h"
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

// The columns whose texts the import reads (A-G, L-V, Y, Z).
constexpr int OLVASOTT_OSZLOPOK[] = {1,  2,  3,  4,  5,  6,  7,  12, 13, 14,
                                     15, 16, 17, 18, 19, 20, 21, 22, 25, 26};
constexpr int ADOAZON_OSZLOP = 25, TAJ_OSZLOP = 26;

std::string oszlopBetu(int oszlop) {
    std::string b;
    for (; oszlop > 0; oszlop = (oszlop - 1) / 26)
        b.insert(b.begin(), static_cast<char>('A' + (oszlop - 1) % 26));
    return b;
}

std::string karakterNeve(char32_t c) {
    if (c == '\t') return "tabulátor";
    if (c == '\r' || c == '\n') return "sorvége";
    if (vezerloKarakter(c)) return "vezérlőkarakter (kód: " + std::to_string(c) + ")";
    std::string egy;
    utf8Append(egy, c);
    return "nem tárolható karakter („" + egy + "”)";
}

// The first fault of a row of the sheet, as one line naming the row and the
// column: a character no record field holds in a column the import reads
// (the sheet reader's finding, else one the work file itself carries), then
// a tax id or a TAJ number the employee sheet would find wrong (a text
// longer than its field counts as the wrong length, the field would cut
// it). "" when the row may be stored.
std::string sorHiba(int lapSor, const std::string& sor,
                    const std::map<std::pair<int, int>, char32_t>& cellak) {
    const std::string hol = std::to_string(lapSor) + ". sor, ";
    for (int o : OLVASOTT_OSZLOPOK) {
        const auto c = cellak.find({lapSor, o});
        std::optional<char32_t> k = c != cellak.end() ? std::optional<char32_t>(c->second)
                                                      : nemTarolhatoKarakter(TabMezo(1, o, 0, sor));
        if (k) return hol + oszlopBetu(o) + " oszlop: " + karakterNeve(*k);
    }
    struct Azonosito {
        int oszlop;
        std::size_t szelesseg;
        std::string (*hiba)(const std::string&);
        const char* hosszHiba;
    };
    for (const Azonosito& a : {Azonosito{ADOAZON_OSZLOP, 10, adoazonositoHiba, ADOAZON_HOSSZ_HIBA},
                               Azonosito{TAJ_OSZLOP, 11, tajSzamHiba, TAJ_HOSSZ_HIBA}}) {
        const std::string ertek = Levag(TabMezo(1, a.oszlop, 0, sor));
        if (ertek.empty() && a.oszlop == TAJ_OSZLOP) continue;
        std::string h = a.hiba(ertek);
        if (h.empty() && utf8Length(ertek) > a.szelesseg) h = a.hosszHiba;
        if (!h.empty()) return hol + oszlopBetu(a.oszlop) + " oszlop (" + ertek + "): " + h;
    }
    return "";
}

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
    std::vector<HibasCella> hibasCellak;
    ExcelbolBeolvasas(eforras, ok, 0, XLS_OSZLOPOK, &hibasCellak);
    {
        RecordFile f(1);
        f.assign(munkaFajl());
        letezoNyitas(f);
    }
    DRnullazas();
    if (!fileExists(findPath(munkaFajl()))) return 0;
    return Konvert(hibasCellak);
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

int Konvert(const std::vector<HibasCella>& hibasCellak) {
    const std::string dolgadat = szintUtvonal(Szint::Y, "DOLGADAT.DTA");
    const std::vector<std::string> sorok = munkaSorok();
    std::map<std::pair<int, int>, char32_t> cellak;
    for (const HibasCella& c : hibasCellak) cellak.emplace(std::pair{c.sor, c.oszlop}, c.karakter);

    // From the reading of the stored tax ids to the append the file stays
    // locked, so that of two workstations importing one sheet the second
    // finds what the first stored. What the run has to say waits until the
    // lock is given back.
    std::vector<std::string> marVanUzenetek;
    std::vector<DRtype> ujak;
    std::string elutasitott;
    {
        RecordFile f(sizeof(DRtype));
        f.assign(dolgadat);
        IOEredmeny r{};
        nyitasProtokoll(f, r);
        ZarasVegen zaras(f);
        RecordFile::Lock zar(f);
        const std::vector<DRtype> tarolt = f.readAll<DRtype>();
        // tax id (as a 10-character field) -> the name of the first employee holding it
        std::unordered_map<std::string, std::string> adoazonok;
        for (const DRtype& t : tarolt) adoazonok.emplace(adoazonMezo(t), DolgozoNeve(t));

        for (std::size_t i = 0; i < sorok.size(); ++i) {
            sorRekordba(sorok[i]);
            const std::string adoazon = adoazonMezo(DRrek);
            if (Levag(adoazon).empty()) continue;
            const std::string hiba = sorHiba(static_cast<int>(i) + 2, sorok[i], cellak);
            if (!hiba.empty()) {
                elutasitott += "\n" + hiba;
                continue;
            }
            const auto [tarto, uj] = adoazonok.try_emplace(adoazon, DolgozoNeve());
            if (!uj) {
                marVanUzenetek.push_back(tarto->second + " néven van már ilyen adóazonosító (" +
                                         DolgozoNeve() + " " + adoazon + ")");
                DRrek.adoazon.set("");
                continue;
            }
            ujak.push_back(DRrek);
        }
        // The number is sought once: each employee stored gets the next one,
        // as if the candidate were sought again after every append.
        if (!ujak.empty()) {
            Integer ssz = sorszamokKiosztasa(ujSorszamJelolt("", tarolt).jelolt,
                                             static_cast<Integer>(ujak.size()));
            for (DRtype& d : ujak) d.ssz = ssz++;
            f.appendAll(ujak.data(), ujak.size());
        }
    }
    for (const std::string& u : marVanUzenetek) ui().message(u);
    std::string uzenet = std::to_string(sorok.size()) + " sor beolvasva, felvittem " +
                         std::to_string(ujak.size()) + " dolgozót.";
    if (!elutasitott.empty()) uzenet += "\nA hibás sorokat nem vettem fel:" + elutasitott;
    ui().message(uzenet);
    return static_cast<int>(ujak.size());
}

}  // namespace lbx::xlsimport
