// The package file list and the package names.
#include "maintenance/backup/CsomagLista.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/files/Globalis.h"
#include "core/gates/Kapuk.h"
#include "platform/Paths.h"
#include "shell/ceg/ZorqY.h"
#include "shell/open/MentesFigyelo.h"

namespace lbx {
namespace {

// Zero-pads to two digits, so month 3 becomes "03" in names such as BERD03.001.
std::string listaKetJegy(int n) {
    char s[16];
    std::snprintf(s, sizeof s, "%02d", n);
    return s;
}

// Appends the file only if it exists on disk now; a missing one is passed over without any
// message. An empty nev makes the entry take the file's own bare name.
void listaHozzaad(std::vector<CsomagFajl>& v, int sor, const std::string& utvonal,
                  const std::string& nev = {}) {
    const std::string p = findPath(utvonal);
    if (!fileExists(p)) return;
    v.push_back({p, nev.empty() ? fileNameOf(p) : nev, sor});
}

// The error code form of create_directories does not throw, so a folder that cannot be made only
// means that the searches below find nothing.
void automentSor(std::vector<CsomagFajl>& v) {
    const std::string automent = pathJoin({szintKonyvtar(Szint::Y), "AUTOMENT"});
    std::error_code hiba;
    if (!folderExists(findPath(automent))) std::filesystem::create_directories(automent, hiba);
    for (int mm = 1; mm <= 12; ++mm)
        for (int n = 1; n <= 998; ++n) {
            char s[16];
            std::snprintf(s, sizeof s, "%03d", n);
            const std::string p =
                findPath(pathJoin({automent, "BERD" + listaKetJegy(mm) + "." + s}));
            // The first gap in the numbering ends the month: with .001, .002 and .004 on disk,
            // .004 is not listed. Only the inner loop ends, and the next month starts again at
            // .001.
            if (!fileExists(p)) break;
            listaHozzaad(v, 1, p);
        }
}

// The usage logs of the working date's year, named with the customer code.
void naploSor(std::vector<CsomagFajl>& v) {
    if (ugyfelKodBeallitasban(setting::MentesNaploNelkulUgyfelKodok)) return;
    const std::string hnEv = MaiDatum.substr(0, 4);
    // The month is read from characters 5 and 6 of the date. The length check keeps substr from
    // throwing on a short date; the month is then 0 and no log is listed.
    const int hnHonap = MaiDatum.size() >= 7 ? std::atoi(MaiDatum.substr(5, 2).c_str()) : 0;
    for (int mm = 1; mm <= hnHonap; ++mm) {
        const std::string nev = "HN" + hnEv + listaKetJegy(mm) + ".dta";
        // With customer code 12 and the working date in March 2024, the entries are
        // 12_HN202401.dta to 12_HN202403.dta, while the files on disk keep their names without the
        // code.
        listaHozzaad(v, 2, szintUtvonal(Szint::D, nev), std::to_string(UgyfelKod) + "_" + nev);
    }
}

}  // namespace

std::vector<CsomagFajl> csomagFajlLista(bool dcf) {
    std::vector<CsomagFajl> v;
    if (dcf) {
        naploSor(v);
        automentSor(v);
    } else {
        automentSor(v);
        naploSor(v);
    }
    const std::string Y = szintKonyvtar(Szint::Y), C = szintKonyvtar(Szint::C),
                      D = szintKonyvtar(Szint::D), P = szintKonyvtar(Szint::P);
    // Each pair holds a folder letter and a file name, where '#' stands for the open year. The
    // order of the pairs is the package order and also sets the row numbers.
    const std::pair<char, const char*> sorok[] = {
        {'D', "CSSZ.DTA"},           {'Y', "CONFIG.DTA"},
        {'D', "JLST.DTA"},           {'K', "KMCFILE.DTA"},
        {'C', "NYCONF.DTA"},         {'Y', "JVJAV01.DTA"},
        {'Y', "ABEVCONF.DTA"},       {'Y', "SSZCONF.DTA"},
        {'Y', "AEVTOROLTNYITO.DTA"}, {'Y', "AEVNYITO.DTA"},
        {'Y', "DOLGADAT.DTA"},       {'Y', "dolgkonv1.dta"},
        {'Y', "HETIBER.DTA"},        {'Y', "TORLDOLG.DTA"},
        {'Y', "ADATLAP#.DTA"},       {'Y', "DOLGBANK.DTA"},
        {'Y', "CAFBANK.DTA"},        {'C', "TARTASIKOT.DTA"},
        {'C', "TARTKOTMOZG.DTA"},    {'C', "TOROLTTARTKOTBONTAS2.DTA"},
        {'C', "TARTKOTBONTAS2.DTA"}, {'C', "TOROLTTARTASIKOT.DTA"},
        {'C', "TKBA#.DTA"},          {'Y', "DOLGNYP.DTA"},
        {'Y', "DOLGEGP.DTA"},        {'Y', "JOGVISZ.DTA"},
        {'Y', "JVBK.DTA"},           {'Y', "TORLJOGV.DTA"},
        {'Y', "JOGVMUNK.DTA"},       {'Y', "JVMBK.DTA"},
        {'Y', "M29figyelm.dta"},     {'Y', "ekhofigyelm.dta"},
        {'Y', "TORLJOGVMUNK.DTA"},   {'Y', "JCIDEGEN.DTA"},
        {'Y', "CSALSZAB.DTA"},       {'Y', "BERTABLA.DTA"},
        {'Y', "BERTILTO.DTA"},       {'Y', "JOGC#.DTA"},
        {'Y', "KONT#.DTA"},          {'Y', "MSZAMOK.DTA"},
        {'Y', "TOBBESFOGL.DTA"},     {'Y', "TOBBESFOGLTORL.DTA"},
        {'C', "zaradek.txt"},        {'C', "csopmod#.txt"}};
    // The counter steps for missing files too, so a file keeps its row whatever else exists. The
    // 44 pairs take rows 3 to 46 and leave sor at 47 for the log below. The later rows are
    // literals, so a new pair means adjusting them.
    int sor = 3;
    for (const auto& [szint, minta] : sorok) {
        std::string nev = minta;
        if (auto h = nev.find('#'); h != std::string::npos) nev.replace(h, 1, EvSzam);
        // The last branch serves 'K', the company's folder under P; any other unknown letter would
        // land there too.
        const std::string hol = szint == 'Y'   ? Y
                                : szint == 'C' ? C
                                : szint == 'D' ? D
                                               : pathJoin({P, CegKonyvtar});
        listaHozzaad(v, sor++, pathJoin({hol, nev}));
    }
    // The log of the deleted deduction records, beside the deleted obligations.
    listaHozzaad(v, sor, pathJoin({C, "TOROLTTARTKOTMOZG.DTA"}));
    // All monthly files share row 47, going month by month and by type within each month.
    for (int mm = 1; mm <= 12; ++mm)
        for (const char* t : {"HMID", "HMTR", "BERD", "TBRD", "BERJ", "TBRJ", "MSZH", "ALAPHM"})
            listaHozzaad(v, 47, pathJoin({Y, t + listaKetJegy(mm) + ".DTA"}));
    if (!dcf) {
        listaHozzaad(v, 48, pathJoin({C, "berlap_email.txt"}));
        listaHozzaad(v, 49, pathJoin({C, "EMC2.DTA"}));
    }
    return v;
}

std::vector<CsomagFajl> zipCsomagFajlok() { return csomagFajlLista(false); }

std::string rovidAdoszam() { return mentesAdoszam(ZorqYrek.adosz.get()); }

std::string zipCsomagNev() { return zipMentesNev(ZorqYrek.adosz.get()); }

std::string tamogatasiCsomagNev() {
    return findPath(
        pathJoin({szintKonyvtar(Szint::C), "UGYFELSZOLGALAT", fileNameOf(zipCsomagNev())}));
}

std::string dcfCsomagNev() { return findPath(szintUtvonal(Szint::C, "CSOMAG.DCF")); }

// These are bare names without a folder. The company folder files NYCONF.DTA, berlap_email.txt and
// EMC2.DTA are packed but not named here. The year in two of the names is the open one, as in the
// package list.
std::vector<std::string> cegSzintuFajlok() {
    return {"TARTASIKOT.DTA",     "TARTKOTMOZG.DTA",           "TKBA" + EvSzam + ".DTA",
            "TARTKOTBONTAS2.DTA", "TOROLTTARTKOTBONTAS2.DTA",  "TOROLTTARTASIKOT.DTA",
            "zaradek.txt",        "csopmod" + EvSzam + ".txt", "TOROLTTARTKOTMOZG.DTA"};
}

}  // namespace lbx
