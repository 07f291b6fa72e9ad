#include "shell/startup/Indulas.h"

#include <cstdio>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/SMTPjelszo.h"
#include "core/gates/Kapuk.h"
#include "core/text/Szovegek.h"
#include "platform/Clock.h"
#include "platform/Alaphelyzet.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/menu/ParancsSegedek.h"
#include "shell/menu/Parancsok.h"
#include "shell/open/Megnyitas.h"
#include "shell/open/MentesFigyelo.h"
#include "shell/HasznalatiNaplo.h"
#include "shell/ShellSzoveg.h"
#include "shell/ceg/ZorqY.h"
#include "shell/kezelo/Bejelentkezes.h"
#include "shell/kezelo/Kezelok.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/startup/Foablak.h"
#include "shell/startup/FutasJelzo.h"
#include "shell/startup/Horgok.h"
#include "shell/startup/KozpontiTablak.h"
#include "shell/startup/Munkadir.h"
#include "shell/startup/Programadatok.h"
#include "shell/update/Uzenofal.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/DatumBeForm.h"
#include "shell/registry/szerzodes/KezeloValForm.h"

namespace lbx {

namespace {

void naplo(const std::string& szoveg) { lbx::naploBejegyzes(szoveg); }

// The start's writes into the program and data folders: the installation
// file's new secrets, MUNKADIR.TXT, the mail settings' conversion and the
// shipped tables. A fresh installation (no active operator yet) holds them
// back until someone has logged in, so a start that ends at the first
// password leaves both folders as they were.
struct IndulasiIrasok {
    bool fuggo = false;
    lbx::IndulasiKornyezet k;
    bool munkadirUj = false;
    std::vector<std::string> evek;
};
IndulasiIrasok indulasiIrasok;
const lbx::AlaphelyzetResz indulasiIrasokAlaphelyzet(lbx::Reteg::shell, "indulasi irasok",
                                                     [] { indulasiIrasok = {}; });

// False, the reason shown, when the installation file cannot be written.
bool indulasiIrasokVegzese() {
    if (!indulasiIrasok.fuggo) return true;
    const IndulasiIrasok i = indulasiIrasok;
    indulasiIrasok.fuggo = false;
    if (!lbx::installSettings().writeMadeSecrets()) {
        lbx::ui().message(lbx::installSettings().error());
        return false;
    }
    if (i.munkadirUj) lbx::MunkadirIras(i.k.indulasiKonyvtar);
    // Every company's mail settings stored under the older key go over to
    // the installation's secret: at every start until none is left.
    lbx::SMTPinditasiAtalakitas(MunkaKonyvtar);
    // The central tables of the installation, from the ones the program ships.
    for (const std::string& ev : i.evek)
        lbx::KozpontiTablakTelepitese(lbx::szallitottTablakKonyvtara(i.k.programFajl, ev),
                                      ProgramKonyvtar, ev);
    return true;
}

// A missing operator file counts as empty; it is not made here.
int aktivKezelok() {
    if (!lbx::fileExists(lbx::findPath(lbx::szintUtvonal(lbx::Szint::D, "ULST.DTA")))) return 0;
    ULSTnyitas();
    int db = 0;
    for (const ULSTtype& r : ULSTfile.readAll<ULSTtype>()) db += r.aktiv ? 1 : 0;
    ULSTfile.close();
    return db;
}

std::string felirat() { return lbx::foablak().felirat; }

// The login of the start-up; false when the program must end.
bool bejelentkezes() {
    const int aktivak = aktivKezelok();
    bool rendszer = FejlesztoiKornyezet() && lbx::ui().ask("Belépés rendszer operátorként?");
    if (rendszer) {
        // No entry without a check, not even in the developer environment:
        // the master password or the day's code; anything else logs nobody in.
        KezeloKod = 0;
        auto jelszo = lbx::ui().secret("Belépés rendszer operátorként",
                                       "Kérem a mesterjelszót vagy a napi kódot:");
        if (jelszo && MesterJelszoTeszt(lbx::shell::jelszoLevag(*jelszo))) {
            KezeloKod = 101;
            KezeloNev = "Sys Op";
        }
        lbx::MenuAllapotFrissites();
    } else if (aktivak > 0) {
        KezeloKod = 0;
        const bool rendben = lbx::UrlapMegnyitas<lbx::szerzodes::KezeloValForm>({.mit = 1}).ok;
        if (rendben && KezeloKod == 0) lbx::ui().message(HIBAS_BELEPES_UZENET);
    } else {
        // A fresh installation: nobody comes in without a password. Operator 1
        // sets one first; Cancel ends the program before anything is written.
        KezeloKod = 0;
        if (!ElsoKezeloJelszo(indulasiIrasokVegzese)) {
            FutasJelzoTorles();
            return false;
        }
        lbx::MenuAllapotFrissites();
    }
    lbx::Foablak& f = lbx::foablak();
    f.kezeloNev = KezeloNev;
    f.bejelentkezve = true;
    f.frissites();

    if (KezeloKod == 0) {
        naplo("Sikertelen belépési kísérlet - " + felirat());
        FutasJelzoTorles();
        return false;
    }
    // Someone came into a fresh installation another way (the system
    // operator, or an operator another workstation has entered meanwhile).
    if (!indulasiIrasokVegzese()) {
        FutasJelzoTorles();
        return false;
    }
    if (KezeloKod == 100) {
        naplo("Biztonsági jelszóval belépés - " + felirat());
        lbx::UrlapMegnyitas("TKezeloForm");
        FutasJelzoTorles();
        return false;
    }
    naplo("Belépés a rendszerbe - " + felirat());
    return true;
}

// The company of the start-up; false when the program must end.
bool cegValasztas() {
    const bool ok = lbx::UrlapMegnyitas("TZorqY").ok;
    const std::string nev = Levag(ZorqYrek.nev.get());
    if (!ok) {
        FutasJelzoTorles();
        return false;
    }
    if (!KezeloHozzaferes(KezeloKod, ZorqYrek.cegkod)) {
        naplo("Sikertelen hozzáférési kísérlet: " + nev);
        lbx::ui().message("Sajnos Ön nem fér hozzá ehhez a céghez.");
        FutasJelzoTorles();
        return false;
    }
    if (FejlesztoiKornyezet() ||
        lbx::ugyfelKodBeallitasban(lbx::setting::DatumBekeresUgyfelKodok)) {
        auto d = lbx::UrlapMegnyitas<lbx::szerzodes::DatumBeForm>({.Kiindulas = MaiDatum});
        if (d.ok) MaiDatum = d.ki.EDatum.substr(0, 10);
    }
    lbx::foablak().datum = MaiDatum;
    lbx::foablak().frissites();
    naplo("Cég kiválasztva: " + nev);

    std::map<std::string, std::string> kepek;
    for (const auto& j : lbx::JELMAGYARAZAT)
        kepek[j.kep] = lbx::pathJoin({ProgramKonyvtar, j.fajl});
    lbx::UrlapBeallitas("THMIform", kepek);

    bool vegzett = false;
    Megnyitas(vegzett);
    if (vegzett && !FejlesztoiKornyezet() && lbx::MentesNemOK(ZorqYrek.adosz.get()))
        lbx::UrlapMegnyitas("TMentFigyForm");
    return true;
}

}  // namespace

bool FormCreate(const lbx::IndulasiKornyezet& k) {
    ZorqYnullazas(ZorqYrek);
    lbx::ShellHorgokBeallitasa();
    lbx::MenuAlkalmazoTelepites();
    lbx::Foablak& f = lbx::foablak();
    f.evek = {"2025"};
    f.evIndex = -1;
    lbx::DateTime most = lbx::now();
    char d[16];
    std::snprintf(d, sizeof d, "%04d.%02d.%02d", most.year, most.month, most.day);
    MaiDatum = d;
    f.datum = MaiDatum;
    f.felhasznaloNev = lbx::installSettings().get(lbx::setting::KonyveloCegNev);
    f.felhasznaloCim = lbx::installSettings().get(lbx::setting::KonyveloCegCim);
    MunkaKonyvtar.clear();
    ProgramKonyvtar.clear();
    lbx::MunkadirEredmeny m = lbx::MunkadirBeolvas(k.indulasiKonyvtar, k.telepitesi);
    f.lokalis = m.lokalis;
    f.forraskod = lbx::FORRASKOD_VERZIO;
    if (m.kilepes) return false;
    indulasiIrasok = {true, k, m.munkadirUj, f.evek};
    if (aktivKezelok() > 0 && !indulasiIrasokVegzese()) return false;
    lbx::RendszerdatumBeolvasas(k.programFajl);
    KezeloKod = 0;
    UgyfelKod = lbx::installSettings().getInt(lbx::setting::UgyfelKod);
    f.frissites();
    return true;
}

bool FormActivate() {
    if (KezeloKod != 0) return true;
    lbx::FutasJelzoLetrehozas();
    if (!bejelentkezes()) return false;
    lbx::foablak().nyomtatoKiiras();
    bool vegzett = false, voltLetoltes = false;
    UzenoFal(vegzett, voltLetoltes);
    if (!vegzett) return true;
    IndulasiErtesitesek();
    return cegValasztas();
}

}  // namespace lbx
