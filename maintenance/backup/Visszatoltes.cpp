// The restore: from a volume set (the backup form) or from a package file,
// through one core that changes nothing until the package has been checked.
#include <filesystem>
#include <set>

#include "core/files/Globalis.h"
#include "core/files/Masolas.h"
#include "core/gates/Kapuk.h"
#include "core/text/Szovegek.h"
#include "maintenance/backup/DcfCsomag.h"
#include "maintenance/backup/FajlMuveletek.h"
#include "maintenance/backup/Kotetek.h"
#include "maintenance/backup/Mentes.h"
#include "maintenance/backup/ZipCsomag.h"
#include "platform/Alaphelyzet.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/UpperCase.h"
#include "shell/HasznalatiNaplo.h"
#include "shell/ceg/ZorqY.h"
#include "shell/open/Megnyitas.h"

namespace lbx {
namespace {

std::function<void()> visszatoltesMegnyitas;

const AlaphelyzetResz visszatoltesAlaphelyzet(Reteg::maintenance, "visszatoltes megnyitas",
                                              [] { visszatoltesMegnyitas = nullptr; });

std::string nagybetus(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Every name of the package list that lies in the year folder after a
// restore (upper case): the year's own files and the copies of the files of
// the other folders.
std::set<std::string> visszatoltesListaNevek() {
    std::set<std::string> v;
    for (const char* n :
         {"CSSZ.DTA",           "CONFIG.DTA",       "JLST.DTA",     "KMCFILE.DTA",
          "NYCONF.DTA",         "JVJAV01.DTA",      "ABEVCONF.DTA", "SSZCONF.DTA",
          "AEVTOROLTNYITO.DTA", "AEVNYITO.DTA",     "DOLGADAT.DTA", "DOLGKONV1.DTA",
          "HETIBER.DTA",        "TORLDOLG.DTA",     "DOLGBANK.DTA", "CAFBANK.DTA",
          "DOLGNYP.DTA",        "DOLGEGP.DTA",      "JOGVISZ.DTA",  "JVBK.DTA",
          "TORLJOGV.DTA",       "JOGVMUNK.DTA",     "JVMBK.DTA",    "M29FIGYELM.DTA",
          "EKHOFIGYELM.DTA",    "TORLJOGVMUNK.DTA", "JCIDEGEN.DTA", "CSALSZAB.DTA",
          "BERTABLA.DTA",       "BERTILTO.DTA",     "MSZAMOK.DTA",  "TOBBESFOGL.DTA",
          "TOBBESFOGLTORL.DTA", "BERLAP_EMAIL.TXT", "EMC2.DTA"})
        v.insert(n);
    for (const char* n : {"ADATLAP", "JOGC", "KONT"}) v.insert(std::string(n) + EvSzam + ".DTA");
    for (const std::string& n : cegSzintuFajlok()) v.insert(nagybetus(n));
    for (int mm = 1; mm <= 12; ++mm)
        for (const char* t : {"HMID", "HMTR", "BERD", "TBRD", "BERJ", "TBRJ", "MSZH", "ALAPHM"}) {
            char s[16];
            std::snprintf(s, sizeof s, "%s%02d.DTA", t, mm);
            v.insert(s);
        }
    return v;
}

void munkaMappaTorles(const std::string& mappa) {
    std::error_code e;
    std::filesystem::remove_all(mappa, e);
}

// The unpacked files of the work folder, by name.
std::vector<std::string> munkaMappaFajlok(const std::string& mappa) {
    std::vector<std::string> v;
    std::error_code e;
    for (const auto& f : std::filesystem::directory_iterator(mappa, e))
        if (f.is_regular_file()) v.push_back(f.path().filename().string());
    return v;
}

void biztonsagiMasolatok(const std::string& ido) {
    std::string hms = ido, nap = MaiDatum;
    std::erase(hms, ':');
    std::erase(nap, '.');
    for (const std::string& n :
         {std::string("TARTASIKOT"), "TKBA" + EvSzam, std::string("TARTKOTMOZG"),
          std::string("TOROLTTARTASIKOT"), std::string("TOROLTTARTKOTBONTAS2"),
          std::string("TARTKOTBONTAS2")}) {
        const std::string forras = findPath(szintUtvonal(Szint::C, n + ".DTA"));
        if (fileExists(forras))
            FileMasolas(forras, false, szintUtvonal(Szint::C, n + "_" + nap + "_" + hms + ".DTA"));
    }
}

}  // namespace

void setVisszatoltesMegnyitas(std::function<void()> megnyitas) {
    visszatoltesMegnyitas = std::move(megnyitas);
}

bool csomagVisszatoltes(const std::string& csomag, bool zip, const std::string& celCsomag,
                        const std::string& naplo, FlistaSorok& flista) {
    const std::string Y = szintKonyvtar(Szint::Y);
    const std::string munka = szintUtvonal(Szint::C, "VISSZATOLTES.TMP");
    munkaMappaTorles(munka);
    std::error_code e;
    std::filesystem::create_directories(munka, e);
    const std::size_t elso = flista.size();
    bool keszvan = false;
    const bool kibontva = !e && (zip ? SzetPakolZIP(csomag, munka, keszvan, flista)
                                     : SzetPakolDCF(csomag, munka, keszvan, flista));
    for (std::size_t i = elso; i < flista.size(); ++i)
        if (flista[i].rfind(munka + "/", 0) == 0) flista[i] = Y + flista[i].substr(munka.size());
    if (!kibontva) {
        munkaMappaTorles(munka);
        return false;
    }

    const std::string ido = IdoSzoveg();
    biztonsagiMasolatok(ido);
    if (!BecsomagoljaZIP(datumosCsomagNev(ido), flista)) {
        munkaMappaTorles(munka);
        ui().message(
            "HIBA A CSOMAGOLÁSKOR!\nLépjen ki a programból, várjon pár másodpercet, lépjen be "
            "ismét és próbálja újra.");
        return false;
    }
    flista.push_back("");

    if (!celCsomag.empty()) {
        std::filesystem::rename(csomag, findPath(celCsomag), e);
        if (e) throw IOError(ioResultFromErrno(e.value()), celCsomag);
    }

    const std::vector<std::string> hozott = munkaMappaFajlok(munka);
    std::set<std::string> hozottNagy;
    for (const std::string& n : hozott) hozottNagy.insert(nagybetus(n));
    const std::set<std::string> listaNevek = visszatoltesListaNevek();
    for (const auto& f : std::filesystem::directory_iterator(Y, e)) {
        const std::string n = nagybetus(f.path().filename().string());
        if (f.is_regular_file() && listaNevek.count(n) && !hozottNagy.count(n))
            std::filesystem::remove(f.path(), e);
    }
    for (const std::string& n : hozott)
        adatFajlCsere(findPath(pathJoin({Y, n})),
                      csomagFajlOlvasas(pathJoin({munka, n})).value_or(""));
    for (const std::string& n : cegSzintuFajlok())
        if (hozottNagy.count(nagybetus(n)))
            adatFajlCsere(findPath(szintUtvonal(Szint::C, n)),
                          csomagFajlOlvasas(findPath(pathJoin({munka, n}))).value_or(""));
    munkaMappaTorles(munka);

    naploBejegyzes(naplo);
    if (visszatoltesMegnyitas) {
        visszatoltesMegnyitas();
    } else {
        bool vegzett = false;
        Megnyitas(vegzett);
    }
    return true;
}

bool MFormAllapot::BetoltesGombClick() {
    const std::string S = EUtvonal;
    const std::string zipElso = "CSOMAG" + EvSzam + "_" + rovidAdoszam() + "_DZP.000";
    const std::string mappa = normalizePath(Levag(S));
    bool van = fileExists(findPath(pathJoin({mappa, zipElso})));
    if (!van && fileExists(findPath(pathJoin({mappa, "csomag.000"})))) {
        // A DCF set names its company: another company's set is not this one's.
        std::optional<std::string> nev = csomagFajlOlvasas(pathJoin({mappa, "ceg_neve.txt"}));
        van = !nev || Levag(toUtf8(*nev)) == Levag(ZorqYrek.nev.get());
    }
    if (!van) {
        ui().message(S + " útvonalon nem található " + "\n" + zipElso + " vagy csomag.000 fájl");
        return false;
    }
    if (!BiztosanKerdes()) return false;

    const KotetKeszlet k = kotetKeszletFajta(mappa);
    const std::string oldal = findPath(k.csomag) + ".uj";
    if (!kotetekBeolvasasa(mappa, k, oldal, Flista)) return false;
    const bool kesz =
        csomagVisszatoltes(oldal, k.zip, k.csomag, "Visszatöltés: " + EUtvonal, Flista);
    std::error_code e;
    std::filesystem::remove(oldal, e);
    return kesz;
}

}  // namespace lbx
