// The activation, period, folder and option rules of the return export form.
#include "returns/abeve/ABEVeAllapot.h"

#include <cstdio>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/IOEredmeny.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"
#include "core/legal/Jogviszonyok.h"
#include "core/lists/ListaSor.h"
#include "core/records/ABEVadozo.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "returns/abeve/JVlistaEpites.h"
#include "returns/anyk/ImportFajl.h"
#include "returns/taxpayer/ABEVtorzs.h"

namespace lbx::abeve {

// Holds the rules behind the controls of the return export form: what the chosen month means as a
// period, where the export goes, and which options are stored. FormActivate sets the starting
// state, and its order matters, since the enabling of the month box decides the period. The
// handlers change the shared ABEVeAllapot and call on one another: a period change can rebuild the
// relationship list, a folder change is stored and read back, and four of the option switches are
// saved together. The list keys and the select buttons work on the list built this way.
const char* const HONAP_VALASZTAS[18] = {
    "Válassza ki a hónapot!", HONAP_VALASZTO[1], HONAP_VALASZTO[2],  HONAP_VALASZTO[3],
    HONAP_VALASZTO[4],        HONAP_VALASZTO[5], HONAP_VALASZTO[6],  HONAP_VALASZTO[7],
    HONAP_VALASZTO[8],        HONAP_VALASZTO[9], HONAP_VALASZTO[10], HONAP_VALASZTO[11],
    HONAP_VALASZTO[12],       "Egész év",        "I. negyedév",      "II. negyedév",
    "III. negyedév",          "IV. negyedév"};
const char* const BEVALLAS_JELLEGEK[3] = {"Normál bevallás", "Önellenőrzés", "Helyesbítés"};

namespace {

std::string programCegFajl(const char* nev) {
    return pathJoin({ProgramKonyvtar, CegKonyvtar, nev});
}
std::string adatCegFajl(const char* nev) { return pathJoin({MunkaKonyvtar, CegKonyvtar, nev}); }

// The first line of a text file (code page 1250), without its line end.
bool elsoSor(const std::string& utvonal, std::string& sor) {
    std::FILE* in = std::fopen(findPath(utvonal).c_str(), "rb");
    if (!in) return false;
    std::string s;
    char buf[1024];
    // fgets takes at most 1023 bytes, so a longer line is cut. An empty file gives an empty text
    // and still true; false means only that the file could not be opened.
    if (std::fgets(buf, sizeof buf, in)) s = buf;
    std::fclose(in);
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    sor = toUtf8(s);
    return true;
}

bool mappaLetezik(const std::string& utvonal) { return folderExists(findPath(utvonal)); }

int honapja(const std::string& datum) { return szamResz(datum, 5, 2); }

bool atalanyosEVaz() {
    const std::vector<JVtype> jv =
        protokollRekordok<JVtype>(szintUtvonal(Szint::Y, "JOGVISZ.DTA"), IOHiba);
    const std::vector<DRtype> dr =
        protokollRekordok<DRtype>(szintUtvonal(Szint::Y, "DOLGADAT.DTA"), IOHiba);
    // True at the first relationship that atalanyadozoEV accepts and that has an employee record
    // of the same ssz; one without employee does not count.
    for (const JVtype& j : jv) {
        if (!atalanyadozoEV(j)) continue;
        for (const DRtype& d : dr)
            if (d.ssz == j.ssz) return true;
    }
    return false;
}

void listaUjraepites(ABEVeAllapot& a) {
    JVlistaOsszerak(a);
    JVlistaBetoltes(a);
}

}  // namespace

std::string evKod() { return resz(EvSzam, 2, 2); }

// For the open year 2024 the kind 08 asks for a form name beginning with 2408; the same form of
// another year does not match.
bool formaEvvel(const std::string& nyomtatvany, const std::string& fajta) {
    return nyomtatvany.rfind(evKod() + fajta, 0) == 0;
}

// --- Period ------------------------------------------------------------------

Idoszak IdoszakSzabaly(int i, bool cbhonapEnabled) {
    const std::string& ev = EvSzam;
    // No choice in a usable month box: empty dates and no rebuild. With the box disabled the same
    // index falls through to the default below, the open-ended range with a rebuild.
    if (i <= 0 && cbhonapEnabled) return {URES_DATUM, URES_DATUM, false};
    // For 2024 and index 4 this gives 2024.04.01 to 2024.04.30; indexes 14 to 17 below are the
    // quarters in the order of HONAP_VALASZTAS.
    if (i >= 1 && i <= 12)
        return {ev + "." + ketJegy(i) + ".01",
                ev + "." + ketJegy(i) + "." + ketJegy(HonapNapjai(evSzamErtek(), i)), true};
    switch (i) {
        case 14:
            return {ev + ".01.01", ev + ".03.31", true};
        case 15:
            return {ev + ".04.01", ev + ".06.30", true};
        case 16:
            return {ev + ".07.01", ev + ".09.30", true};
        case 17:
            return {ev + ".10.01", ev + ".12.31", true};
        default:
            return {"0000.00.00", "9999.99.99", true};
    }
}

int NegyedevJavaslat(const std::string& maiDatum, const std::string& evSzam) {
    const std::string ev = resz(maiDatum, 0, 4);
    const int m = honapja(maiDatum);
    if (ev < evSzam || m < 1 || m > 12) return 14;
    if (m < 3) return ev > evSzam ? 17 : 14;
    // Whole division moves the proposal on in the last month of a quarter: March to May give 14,
    // June to August 15, September to November 16 and December 17.
    return 13 + m / 3;
}

// Overwrites both dates, so a start date typed by hand lasts only until the next call.
void CBhonapChange(ABEVeAllapot& a) {
    const Idoszak p = IdoszakSzabaly(a.v.CBhonap, a.CBhonapEnabled);
    a.v.Ekezd = p.kezd;
    a.v.Evege = p.vege;
    if (p.ujraepites) listaUjraepites(a);
}

void EkezdExit(ABEVeAllapot& a) {
    const std::string& ny = a.v.nyomtatvany;
    if (formaEvvel(ny, "T1042") || formaEvvel(ny, "T1041") || formaEvvel(ny, "T1011"))
        listaUjraepites(a);
}

// --- Export folder -------------------------------------------------------------

std::string AlapExportUtvonal() {
    return ExportMappa(pathJoin({ProgramKonyvtar, CegKonyvtar, EXPORT_MAPPA_NEV}));
}

// The result ends in a slash whatever comes in: one is added when missing, and an empty normalized
// path becomes a lone slash.
std::string ExportMappa(const std::string& utvonal) {
    std::string s = normalizePath(utvonal);
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

std::string AbevUtvonalBeolvasas() {
    std::string utvonal = AlapExportUtvonal();
    const std::string program = programCegFajl(ABEVUTV_NEV);
    const std::string adat = adatCegFajl(ABEVUTV_NEV);
    // The copy from the data folder is made only when the program folder has no path file yet, so
    // a stored path is not overwritten. If neither exists, the default folder is returned.
    if (!fileExists(findPath(program)) && fileExists(findPath(adat)))
        FileMasolas(findPath(adat), false, program);
    std::string sor;
    if (elsoSor(program, sor)) utvonal = driveToHome(sor);
    return utvonal;
}

void EutvonalExit(ABEVeAllapot& a) {
    const std::string szoveg = Levag(a.v.Eutvonal);
    if (!szoveg.empty()) {
        try {
            szovegFajlIras(programCegFajl(ABEVUTV_NEV), fromUtf8(ExportMappa(szoveg)) + "\r\n");
        } catch (const IOError&) {
            ui().message("Hiba az útvonal visszatároláskor!");
        }
    }
    // Read back rather than kept from the field: after a failed write or with an empty field the
    // form shows the stored path or the default.
    a.v.Eutvonal = AbevUtvonalBeolvasas();
    if (!a.EOlvUtvEnabled) a.v.EOlvUtv = a.v.Eutvonal;
    if (!KonyvtarEllenorzes(ExportMappa(a.v.Eutvonal), true) || !mappaLetezik(a.v.Eutvonal))
        ui().message("Nem létező útvonal! Így nem lesz jó a feladás!");
}

void ValasztgombClick(ABEVeAllapot& a) {
    a.v.Eutvonal = MappaTallozas(a.v.Eutvonal);
    EutvonalExit(a);
}

void CBmasikGepClick(ABEVeAllapot& a) {
    a.EOlvUtvEnabled = a.CBmasikGep;
    if (!a.EOlvUtvEnabled) a.v.EOlvUtv = a.v.Eutvonal;
}

// --- Options -------------------------------------------------------------------

void CBbevJellegChange(ABEVeAllapot& a) {
    // For anything but a normal return the box is enabled and ticked at once, so every change of
    // kind resets an earlier choice by the user.
    a.CBMlaponisHEnabled = a.v.CBbevJelleg != BEVALLAS_NORMAL;
    a.v.CBMlaponisH = a.CBMlaponisHEnabled;
}

void CheckBoxBetoltes(ABEVeAllapot& a) {
    RecordFile f(1);
    f.assign(pathJoin({MunkaKonyvtar, EFOTILT_NEV}));
    ZarasVegen zaras(f);
    nyitasProtokoll(f, IOHiba);
    const std::vector<char> b = f.readAllBytes();
    // The byte order is the file's format and must match CheckBoxMentes. A shorter file sets only
    // the switches it has bytes for and leaves the others as they were.
    bool* cel[4] = {&a.v.CBjvOsszevon, &a.v.CBegyszTilt, &a.v.CBegyszLevonassal,
                    &a.v.CBEFOhibaEllenorzes};
    for (std::size_t k = 0; k < 4 && k < b.size(); ++k) *cel[k] = b[k] != 0;
}

bool CheckBoxMentes(const ABEVeAllapot& a) {
    const char b[4] = {a.v.CBjvOsszevon, a.v.CBegyszTilt, a.v.CBegyszLevonassal,
                       a.v.CBEFOhibaEllenorzes};
    try {
        RecordFile f(1);
        f.assign(pathJoin({MunkaKonyvtar, EFOTILT_NEV}));
        ZarasVegen zaras(f);
        nyitasProtokoll(f, IOHiba);
        f.replaceAll(b, 4);
        return true;
    } catch (const IOError& e) {
        ui().message("Nem tudom menteni a beállításokat. Hibakód: " +
                     std::to_string(ioKod(e.code())));
        return false;
    }
}

void CBnemBiztTiltasBetoltes(ABEVeAllapot& a) {
    const std::string ut = findPath(programCegFajl(NEMBIZTTILTAS_NEV));
    std::FILE* in = std::fopen(ut.c_str(), "rb");
    if (!in) {
        a.v.CBnemBiztTiltas = false;
        return;
    }
    const int c = std::fgetc(in);
    std::fclose(in);
    a.v.CBnemBiztTiltas = c != EOF && c != 0;
}

void CBnemBiztTiltasClick(const ABEVeAllapot& a) {
    try {
        RecordFile f(1);
        f.assign(programCegFajl(NEMBIZTTILTAS_NEV));
        f.setWorkFile(true);
        ZarasVegen zaras(f);
        const char b = a.v.CBnemBiztTiltas ? 1 : 0;
        f.replaceAll(&b, 1);
    } catch (const IOError&) {
    }
}

void CBegyszTiltClick(ABEVeAllapot& a, bool uj) {
    a.v.CBegyszTilt = uj;
    // This switch and CBegyszLevonassal exclude each other, so turning one on clears the other;
    // both may be off. Saving comes last so that the pair is stored as it now stands.
    if (uj) a.v.CBegyszLevonassal = false;
    CheckBoxMentes(a);
}

void CBegyszLevonassalClick(ABEVeAllapot& a, bool uj) {
    a.v.CBegyszLevonassal = uj;
    if (uj) a.v.CBegyszTilt = false;
    CheckBoxMentes(a);
}

void CBEFOhibaEllenorzesClick(ABEVeAllapot& a, bool uj) {
    // True switches the check off, hence the question only on the way to true; a no leaves the
    // switch false.
    if (uj) uj = ui().ask("Egészen biztosan ki akarja kapcsolni az EFO adatok ellenőrzését?");
    a.v.CBEFOhibaEllenorzes = uj;
    CheckBoxMentes(a);
}

void CBjvOsszevonClick(ABEVeAllapot& a, bool uj) {
    // The flag is set before CBhonapChange, so that a rebuild already sees it. That call also puts
    // the dates back to those of the chosen period.
    a.v.CBjvOsszevon = uj;
    CBhonapChange(a);
    CheckBoxMentes(a);
}

// --- Activation and the list ---------------------------------------------------

void FormActivate(ABEVeAllapot& a) {
    ABEVeVezerlok& v = a.v;
    const std::string& ny = v.nyomtatvany;
    a.Caption = "ÁNYK export átadás - " + ny;
    v.Eutvonal = AbevUtvonalBeolvasas();
    if (!KonyvtarEllenorzes(ExportMappa(v.Eutvonal), true))
        ui().message("Nem létező útvonal van megadva! Így nem lesz jó a feladás!");
    v.EKelt = MaiDatum;
    v.CBbevJelleg = BEVALLAS_NORMAL;
    CBbevJellegChange(a);
    v.CBhonap = -1;
    v.Ekezd = URES_DATUM;
    v.Evege = URES_DATUM;
    v.ok = false;
    v.Lista1.clear();
    v.JVlista.clear();
    a.CBmasikGep = false;
    CBmasikGepClick(a);
    v.Eutvonal = AbevUtvonalBeolvasas();
    v.EOlvUtv = v.Eutvonal;

    ABEVCONFbeolvasas();
    if (ABEVfoglalkoztatoHianyzik(ABEVCONFrek))
        ui().message(
            "FIGYELEM! Nincsenek megadva az ÁNYK-hoz szükséges beállítások!\nÁllítsa be a "
            "Beállítások -> Alapértelmezések beállítása -> ÁNYK (ABEVjava) beállítások pontban!");

    int m = honapja(MaiDatum);
    a.EkezdEnabled = false;
    a.JVlistaEnabled = true;
    if (formaEvvel(ny, "08") || formaEvvel(ny, "58")) {
        // These forms propose the month before today's, July giving 6 and January staying at 1.
        // Once the open year is past, December is proposed.
        if (resz(MaiDatum, 0, 4) > EvSzam)
            m = 12;
        else
            m = std::max(1, honapja(MaiDatum) - 1);
        a.EkezdEnabled = true;
    }
    if (formaEvvel(ny, "T1042") || formaEvvel(ny, "T1041") || formaEvvel(ny, "T1011")) {
        m = honapja(MaiDatum);
        a.EkezdEnabled = true;
    }
    a.CB0EKHOEnabled = formaEvvel(ny, "08");
    v.CB0EKHO = false;
    CBnemBiztTiltasBetoltes(a);
    // M30 forms have no month choice: CBhonap stays -1, and with the box disabled IdoszakSzabaly
    // then gives the range over all dates. Must be set before CBhonapChange runs below.
    a.CBhonapEnabled = !nyTartalmaz(ny, "M30");

    a.atalanyosEV = false;
    if (a.CBhonapEnabled) {
        if (formaEvvel(ny, "T1041") || formaEvvel(ny, "T1011")) {
            v.CBhonap = HONAP_EGESZ_EV;
        } else {
            // Determined only here, so for T1041, T1011 and M30 forms the flag stays false.
            a.atalanyosEV = atalanyosEVaz();
            if (formaEvvel(ny, "58") && a.atalanyosEV)
                v.CBhonap = NegyedevJavaslat(MaiDatum, EvSzam);
            else
                v.CBhonap = m;
        }
    }
    CBhonapChange(a);

    a.M30Enabled = nyTartalmaz(ny, "M30");
    if (fileExists(findPath(pathJoin({MunkaKonyvtar, EFOTILT_NEV})))) {
        CheckBoxBetoltes(a);
    } else {
        v.CBegyszTilt = false;
        v.CBEFOhibaEllenorzes = false;
        v.CBjvOsszevon = false;
        CheckBoxMentes(a);
    }
    a.ExportGombFelirat = nyTartalmaz(ny, "nyomtatás") ? "&Nyomtatás" : "&Export";
}

std::string JVlabelSzoveg(const ABEVeAllapot& a) {
    return PozicioSzoveg(a.v.JVlistaAktualis, static_cast<int>(a.v.JVlista.size()));
}

bool JVlistaKeyPress(ABEVeAllapot& a, const std::string& billentyu) {
    std::vector<std::string> sorok;
    sorok.reserve(a.v.JVlista.size());
    for (const JVlistaSor& s : a.v.JVlista) sorok.push_back(s.szoveg);
    int uj = -1;
    // True comes back only for Esc with no search active; during a search Esc just ends the
    // search.
    if (billentyu == BILL_ESC) {
        if (!a.kereso.aktiv()) return true;
        a.kereso.torles();
        return false;
    }
    if (billentyu == BILL_ENTER) {
        if (!a.kereso.aktiv()) {
            a.jvpozi = a.v.JVlistaAktualis;
            return false;
        }
        uj = ListaEnter(a.kereso, sorok, a.v.JVlistaAktualis);
    } else if (Nyomtathato(billentyu)) {
        uj = ListaKarakter(a.kereso, sorok, a.v.JVlistaAktualis, billentyu);
    }
    // A negative uj leaves the position alone, as for keys that are neither Enter nor printable.
    if (uj >= 0) {
        a.v.JVlistaAktualis = uj;
        a.jvpozi = uj;
    }
    return false;
}

void MindetGombClick(ABEVeAllapot& a) {
    for (JVlistaSor& s : a.v.JVlista) s.kijelolt = true;
}

void SenkitGombClick(ABEVeAllapot& a) {
    for (JVlistaSor& s : a.v.JVlista) s.kijelolt = false;
}

}  // namespace lbx::abeve
