/*
 * Works out which menu items an operator may use in a company and hands the list to whatever
 * function the main window has installed. A fixed table ties menu items to right numbers, and
 * menuEngedelyek turns it into a list of permitted and refused items through the rights check of
 * Kezelok. MenupontokBeallitasa does this for the current operator and company. Nothing here
 * watches for changes, so it has to be called again after a login, a change of company or a change
 * of rights.
 */
#include "shell/kezelo/Menupontok.h"

#include "core/files/Globalis.h"
#include "shell/ceg/ZorqY.h"
#include "shell/kezelo/Kezelok.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

namespace {

// Both marks are negative so that they cannot meet a real right number, which runs from 0 to 23.
constexpr int CSAK_RENDSZER = -1;  // only the system operator
constexpr int SOHA = -2;           // always disabled

struct Tetel {
    int jog;
    const char* komponens;
    std::vector<std::string> utvonal;
};

// One right may govern several items: 17 switches two and 18 switches three. The rights 0, 6, 10,
// 15 and 16 have no item here, so granting or refusing them changes nothing in this list.
const std::vector<Tetel>& tetelek() {
    static const std::vector<Tetel> t = {
        {1, "Kezelkbelltsa1", {"Beállítások", "Kezelők &jogosultságainak beállítása"}},
        {2, "Hasznlatinapl1", {"Beállítások", "Használati napló"}},
        {3, "Knyveltcgmveletek1", {"Beállítások", "Könyvelt &cég műveletek"}},
        {4, "Adatmentes1", {"Beállítások", "&Adatmentési műveletek"}},
        {5, "Nyomtatbelltsa1", {"Beállítások", "&Nyomtató beállítása"}},
        {7, "Programfrisstsletltse1", {"Segítség", "Program frissítés letöltése"}},
        {8, "Karbantartfeladatok1", {"Segítség", "Karbantartó feladatok"}},
        {9, "Alaprtelmezsekbelltsa1", {"Beállítások", "Alapértelmezések &beállítása"}},
        {11, "rzsadatok1", {"Törzsadatok"}},
        {12, "Haviteendk1", {"Havi teendők"}},
        {13, "Lekrdezsek1", {"Lekérdezések"}},
        {14, "Kiegsztk1", {"Kiegészítők"}},
        {17, "Munkaszmokkezelse1", {"Törzsadatok", "Munkaszámok kezelése"}},
        {17, "Havimunkaszmbonts1", {"Havi teendők", "Havi munkaszám szerinti bontás"}},
        {18, "Dolgozkbejeletse11T10411", {"Törzsadatok", "Dolgozók be/kijelentése"}},
        {18, "ABEVexport11081", {"Havi teendők", "ÁNYK export 08 havi bevallás"}},
        {18, "ABEVexport11581", {"Havi teendők", "ÁNYK export 58 havi bevallás"}},
        {19, "Brszmfejts1", {"Havi teendők", "Bérszámfejtés"}},
        {20, "Adotthaviutalsokrgztse1", {"Havi teendők", "Adott havi utalások rögzítése"}},
        {21, "Feladsknyvelprogramnak1", {"Havi teendők", "Feladás könyvelő programnak"}},
        {22, "Havizrs1", {"Havi teendők", "Havi adatok (végleges) lezárása"}},
        {23, "Adatokimportlsa", {"Segítség", "Karbantartó feladatok", "Adatok importálása"}},
        {CSAK_RENDSZER,
         "Brjogcmekbelltsa1",
         {"Segítség", "Karbantartó feladatok", "Bér jogcímek, kontír lista beállítása",
          "Központi alap jogcímek"}},
        {CSAK_RENDSZER,
         "Kontrozsalaplista1",
         {"Segítség", "Karbantartó feladatok", "Bér jogcímek, kontír lista beállítása",
          "Kontírozás alaplista"}},
        {CSAK_RENDSZER,
         "Alapbrtblkbelltsa1",
         {"Segítség", "Karbantartó feladatok", "Alap bértáblák beállítása"}},
        {CSAK_RENDSZER,
         "Adattblkbelltsa1",
         {"Segítség", "Karbantartó feladatok", "Adattáblák beállítása"}},
        {SOHA,
         "resjelenltiv1",
         {"Havi teendők", "Havi / heti nyomtatások", "Munkaidő nyilvántartó lap"}},
    };
    return t;
}

// The holder is created at the first call, so it is ready even when other static objects use it
// during start-up. It returns a reference, through which the applier is set and cleared.
std::function<void(const std::vector<MenuEngedely>&)>& alkalmazo() {
    static std::function<void(const std::vector<MenuEngedely>&)> a;
    return a;
}

}  // namespace

std::vector<MenuEngedely> menuEngedelyek(int kezelo, int ceg) {
    std::vector<MenuEngedely> out;
    for (const Tetel& t : tetelek()) {
        bool be;
        // The two marks are sorted out before the rights check. As a right number, -2 would match
        // no usual record and the check would leave its result at true.
        if (t.jog == SOHA)
            be = false;
        else if (t.jog == CSAK_RENDSZER)
            be = kezelo == RENDSZER_KEZELO;
        else
            be = kezelo == RENDSZER_KEZELO || KezeloJogEllenorzes(kezelo, ceg, t.jog);
        out.push_back({t.komponens, t.utvonal, be});
    }
    return out;
}

void setMenuAlkalmazo(std::function<void(const std::vector<MenuEngedely>&)> a) {
    alkalmazo() = std::move(a);
}

void MenupontokBeallitasa() {
    if (KezeloKod == lbx::RENDSZER_KEZELO) KezeloNev = "Sys Op";
    auto engedelyek = lbx::menuEngedelyek(KezeloKod, ZorqYrek.cegkod);
    // Without an installed applier the list is dropped; calling an empty std::function would
    // throw.
    if (lbx::alkalmazo()) lbx::alkalmazo()(engedelyek);
}

namespace {
const AlaphelyzetResz menupontokAlaphelyzet(Reteg::shell, "menu alkalmazo",
                                            [] { alkalmazo() = {}; });
}  // namespace

}  // namespace lbx
