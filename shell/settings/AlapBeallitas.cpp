/*
 * Loads the program's basic settings from four files into the form's data, checks fields as they
 * are left, and stores the form back. Betoltes reads through the global record buffers and
 * remembers the print settings as opened. Rogzites converts the number fields, compares the files
 * with what was opened, makes a safety copy, and only then has Mentes write under locks. The
 * comparison rests on the work copy made by CrekMunkafileba, so that must exist before a store;
 * without it Rogzites stops at the safety copy.
 */
#include "shell/settings/AlapBeallitas.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/Masolas.h"
#include "core/print/Nyconf.h"
#include "core/records/Config.h"
#include "core/text/Szovegek.h"
#include "platform/Alaphelyzet.h"
#include "platform/Clock.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/ceg/ZorqY.h"
#include "core/records/RekordSegito.h"

namespace lbx {

namespace {

// The print settings as the form opened them (Betoltes): a margin is stored
// only where the form changed it.
NYCONFtype nyconfMegnyitott{};
// While this is false the opened margins are unknown, and margokBeallitas takes all three from the
// form without looking for a conflict.
bool nyconfMegnyitva = false;
const AlaphelyzetResz alapbeallitasAlaphelyzet(Reteg::shell, "alapbeallitas", [] {
    nyconfMegnyitott = NYCONFtype{};
    nyconfMegnyitva = false;
});

// The form's margins (szamok[2..4]) put into the print settings `most` as
// the file holds them: a margin the form shows as it was opened keeps the
// file's value, so another workstation's margin stored meanwhile stays.
// False, with `most` unchanged, when a margin the form changed was changed
// in the file too, to another value.
bool margokBeallitas(NYCONFtype& most, const long long (&szamok)[5]) {
    // The three arrays share one order: left margin, top margin, printable rows. A margin added to
    // one must be added to the others and to the write-back at the end.
    const Integer beirt[3] = {static_cast<Integer>(szamok[2]), static_cast<Integer>(szamok[3]),
                              static_cast<Integer>(szamok[4])};
    const Integer nyitott[3] = {nyconfMegnyitott.balmargo, nyconfMegnyitott.fentmargo,
                                nyconfMegnyitott.maxsor};
    Integer uj[3] = {most.balmargo, most.fentmargo, most.maxsor};
    for (int i = 0; i < 3; ++i) {
        // Opened as 5, still 5 in the form, 8 in the file by now: the 8 stays.
        if (nyconfMegnyitva && beirt[i] == nyitott[i]) continue;
        // Opened as 5, changed to 7 in the form and to 8 in the file: refused. If the file holds 7
        // as well, both sides agree and there is no conflict.
        if (nyconfMegnyitva && uj[i] != nyitott[i] && uj[i] != beirt[i]) return false;
        uj[i] = beirt[i];
    }
    // Written back only after the loop, so a conflict at the last margin leaves the first two
    // unchanged as well.
    most.balmargo = uj[0];
    most.fentmargo = uj[1];
    most.maxsor = uj[2];
    return true;
}

std::string intbeallUtvonal() { return lbx::szintUtvonal(Szint::P, "intbeall.dta"); }

// Whole number of a field as the number reader reads it.
bool egesz(const std::string& szoveg, long long& v) { return EgeszSzam(SzamBeolvas(szoveg), v); }

// The percentage as a number; false for a text such as "1-2".
bool szazalek(const std::string& szoveg, double& v) {
    // SzamErtek reports a bad text by throwing; here that becomes false, so the callers can answer
    // with a message.
    try {
        v = SzamErtek(szoveg);
        return true;
    } catch (const lbx::ConversionError&) {
        return false;
    }
}

// Text of a number for an edit field: 70.0 gives "70", 72.5 gives "72,5" with a decimal comma. The
// 1e15 limit keeps the cast within the range of long long; other values go through %g, which keeps
// six significant digits.
std::string valosSzoveg(double v) {
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char b[64];
    std::snprintf(b, sizeof b, "%g", v);
    std::string s = b;
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

// Reads record 0 of a one-record settings file into its buffer.
template <class T>
void egyRekordOlvasas(lbx::RecordFile& f, const std::string& utvonal, void (*nyito)(), T& rek) {
    f.assign(utvonal);
    nyito();
    // An empty file has no record 0 to read, so `rek` is not filled from it and the caller's
    // earlier contents matter.
    if (f.count() > 0) {
        f.seek(0);
        f.read(&rek);
    }
    f.close();
}

// Overwrites record 0 with the whole buffer. A caller that means to change one field has to read
// the record first, or the other fields go back as the buffer happens to hold them.
template <class T>
void egyRekordIras(lbx::RecordFile& f, const std::string& utvonal, void (*nyito)(), const T& rek) {
    f.assign(utvonal);
    nyito();
    f.seek(0);
    f.write(&rek);
    f.close();
}

// True for the empty string too, not only for a date mask of blanks and dots such as "    .  .  ".
bool uresDatum(const std::string& s) { return s.find_first_not_of(" .") == std::string::npos; }

// Accepts an empty date or one whose first four characters are the working year; month and day are
// not looked at. Anything else is replaced: with EvSzam "2025" and `javitas` ".01.01" the field
// becomes "2025.01.01", and false tells the caller that it was rewritten.
bool kivaDatumKilepes(std::string& mezo, const char* javitas) {
    if (uresDatum(mezo) || mezo.substr(0, 4) == EvSzam) return true;
    mezo = EvSzam + javitas;
    lbx::ui().message("Nem volt helyes az időszak kijelölés, módosítottam. Ellenőrizze!");
    return false;
}

}  // namespace

namespace alapbeall {

// The enumerator's value is the index, so the lists must stand in the order of Lista; at() throws
// for a value past the end. The reference stays valid for the whole run because the lists are
// static.
const std::vector<std::string>& elemek(Lista l) {
    static const std::vector<std::vector<std::string>> listak = {
        {"Normál", "KIVA - Kisvállalkozói adó"},
        {"Havi díjasnál nem bont (normál)", "Havi díjasnál is bontsa meg!"},
        {"Válasszon!", "1 - TB kifizetőhely", "2 - Családtámogatási kif.hely"},
        {"Kifizető/munkáltató nyomtatása", "Megadott cégnév nyomtatás"},
        {"Napok+órák", "Napokban", "Órákban", "Grafikus tábla"},
        {"Válasszon!", "Nem volt jogviszonyban: külön kimutatva",
         "Nem volt jogviszonyban: a keretből levonva", "Minden távollét a keretből levonva"},
        {"Cafeteria listán külön", "Nettóhoz adva"},
        {"kiegészítőből vonja le", "alap (20 napból) vonja le", "arányosan vonja le"},
        {"Normál működés", "Kombinált óra és telj. bér"},
        {"KIVA alap", "Nem KIVA alap"},
        {"Kérem válasszon", "A kedvezmény alapjába beletartozik a betegszabadság (teljes bruttó)",
         "Kedvezmény számítási alapba ne számolja bele a betegszabadságot"},
        {"Courier 8 pont", "Courier New 10 pont"},
        {"Server 1.", "Server 2.", "Server 3."},
    };
    return listak.at(static_cast<std::size_t>(l));
}

}  // namespace alapbeall

std::string CrekMunkaUtvonal() {
    return lbx::pathJoin({ProgramKonyvtar, CegKonyvtar, "crekmunka.dta"});
}

// Sets aside the record as it stands in CONFIG.DTA now. Rogzites later takes this copy as the
// state the form opened, so after a store that changed the record it has to be made anew before
// the next one.
void CrekMunkafileba() {
    egyRekordOlvasas(CONFIGfile, lbx::szintUtvonal(Szint::Y, "CONFIG.DTA"), &CONFIGnyitas,
                     CONFIGrek);
    std::string munka = CrekMunkaUtvonal();
    // The company's folder under the program folder may not exist yet, and the copy needs it.
    std::filesystem::create_directories(lbx::folderOf(munka));
    lbx::RecordFile f(sizeof(CONFIGtype));
    f.assign(lbx::findPath(munka));
    f.replaceAll(&CONFIGrek, 1);
    f.close();
}

// A missing copy is no error. Once it is gone Rogzites refuses to store, so this belongs after the
// last store of the form.
void CrekMunkaTorles() {
    std::string munka = lbx::findPath(CrekMunkaUtvonal());
    if (lbx::fileExists(munka)) std::remove(munka.c_str());
}

void Betoltes(AlapBeallAdatok& a) {
    a.CBintFriss = false;
    // The setting is the first byte of the file: nonzero means on. A file that is missing or empty
    // leaves it off.
    if (std::FILE* f = std::fopen(lbx::findPath(intbeallUtvonal()).c_str(), "rb")) {
        int c = std::fgetc(f);
        a.CBintFriss = c != EOF && c != 0;
        std::fclose(f);
    }
    egyRekordOlvasas(SERVCONFfile, lbx::szintUtvonal(Szint::P, "SERVCONF.DTA"), &SERVCONFnyitas,
                     SERVCONFrek);
    a.CBserver = SERVCONFrek.szerver;
    egyRekordOlvasas(CONFIGfile, lbx::szintUtvonal(Szint::Y, "CONFIG.DTA"), &CONFIGnyitas,
                     CONFIGrek);
    egyRekordOlvasas(NYCONFfile, lbx::szintUtvonal(Szint::C, "NYCONF.DTA"), &NYCONFnyitas,
                     NYCONFrek);
    // Taken straight after the read, before anything can alter NYCONFrek: margokBeallitas needs
    // the margins exactly as the file held them.
    nyconfMegnyitott = NYCONFrek;
    nyconfMegnyitva = true;

    const CONFIGtype& r = CONFIGrek;
    a.CBadomod = r.adomod;
    a.EKIVAkezd = r.kivakezd.get();
    a.EKIVAvege = r.kivavege.get();
    a.CBkombi = r.kombi;
    // The record holds 251 for the form's 1; any other stored value shows as 0. Mentes turns it
    // back, so only 251 or 0 is written.
    a.CBfizunmod = r.fizunmod == 251 ? 1 : 0;
    a.CBkifizetohely = r.kifizetohely;
    a.CBkifmod = r.kifmod;
    a.ETEAOR = Levag(r.teaor.get());
    a.CBkif_nev = r.kif_nev;
    a.ECegnev = r.kif_nev == 1 ? Levag(r.kif_cegnev.get()) : std::string();
    a.CBlap0901 = r.lap0901;
    // Any nonzero value counts as on here, while the flags compared with 1 below read other values
    // as off. Mentes writes all of them back as 1 or 0.
    a.CBcsalkedvftra = r.csalkedvftra != 0;
    a.CBbesor = r.besor;
    a.CBunnepKiiras = r.unnepkiiras;
    a.CBeves = r.eves;
    a.CBnetto = r.netto;
    a.CBcafszja = r.cafszja;
    a.CBhelyNyomt = r.helynyomt;
    a.CBtenylegesSzocho = r.tenylegesszocho;
    a.CBmidomod = r.midomod;
    a.CBMKkieso = r.mkkieso;
    a.CBnettohoz8505 = r.nettohoz8505;
    // Rounded to the nearest whole number for the form, which then stores that whole number.
    a.CBszabkorrkiir = static_cast<int>(std::lround(r.szabkorrkiir));
    a.CBspecbeall = r.specbeall;
    a.CBKeretFizUnTiltas = r.keretfizuntiltas == 1;
    a.CBtanmido = r.tanmido;
    a.CBkulszolgegyben = r.kulszolgegyben;
    a.CBbontasTiltasa = r.bontastiltasa == 1;
    a.CBalairtilt = r.alairtilt == 1;
    a.CBmkTaj = r.mktaj;
    a.CBmegb_ido = r.megb_ido == 1;
    a.CBMKautomataElsz = r.mkautomataelsz == 1;
    a.CBJ12206auto = r.j12206auto;
    a.CBtanKIVA = r.tankiva;
    a.CBbsz44 = r.bsz44;
    a.CBSzocKedv122re = r.szockedv122re;
    a.CBnemalap126 = r.nemalap126 == 1;
    a.CBbetutipus = r.betutipus;

    a.EPDFnyomt = Levag(r.pdfnyomt.get());
    if (a.EPDFnyomt.empty()) {
        // The default goes only into the form; the record gets it when the operator stores, which
        // is what the message asks for.
        a.EPDFnyomt = ALAP_PDF_NYOMTATO;
        lbx::ui().message(
            "Nem volt beállítva az alapértelmezett PDF nyomtató. \"Rögzítés\" gombbal zárja "
            "majd be az ablakot!");
    }
    a.EPDFvarakozik = std::to_string(r.pdfvarakozik);
    // Values out of range are corrected in CONFIGrek, not in the file: 20 days become 0, and 50
    // percent becomes 70 below. Both must come before the two texts are made from them.
    if (CONFIGrek.bszemeltnap < 0 || CONFIGrek.bszemeltnap > 15) CONFIGrek.bszemeltnap = 0;
    if (!(CONFIGrek.bszemeltszaz >= 70 && CONFIGrek.bszemeltszaz <= 100))
        CONFIGrek.bszemeltszaz = 70;
    a.EBSZemeltNap = std::to_string(CONFIGrek.bszemeltnap);
    a.EBSZemeltSzaz = valosSzoveg(CONFIGrek.bszemeltszaz);

    // Has to follow the loading of CBkifizetohely, CBlap0901 and CBkifmod, since it clears the
    // last two when the first is 0.
    KifizetohelyValtozas(a);
    a.EBalMargo = std::to_string(NYCONFrek.balmargo);
    a.EFentMargo = std::to_string(NYCONFrek.fentmargo);
    a.EMaxsor = std::to_string(NYCONFrek.maxsor);
}

// The two dependent settings are dropped when CBkifizetohely is 0; choosing another value later
// does not bring them back.
void KifizetohelyValtozas(AlapBeallAdatok& a) {
    if (a.CBkifizetohely) return;
    a.CBlap0901 = false;
    a.CBkifmod = 0;
}

// Takes the name from the record buffer again, so a name typed before the change is lost.
void KifNevValtozas(AlapBeallAdatok& a) { a.ECegnev = Levag(CONFIGrek.kif_cegnev.get()); }

bool KIVAidoszakEngedelyezett(const AlapBeallAdatok& a) { return a.CBadomod == 1; }
bool CegnevEngedelyezett(const AlapBeallAdatok& a) { return a.CBkif_nev == 1; }

// Accepts whole numbers from 0 to 15. Any other text is reported and replaced by "0", and false is
// returned.
bool BSZemeltNapKilepes(AlapBeallAdatok& a) {
    long long v = 0;
    if (egesz(a.EBSZemeltNap, v) && v >= 0 && v <= 15) return true;
    lbx::ui().message("Az értéknek 0 és 15 közöttinek kell lennie!");
    a.EBSZemeltNap = "0";
    return false;
}

// The percentage matters only when there are days to apply it to: with 0 days "20" passes, with 3
// days "65" is reported and becomes "70". Days that cannot be read count as none here.
bool BSZemeltSzazKilepes(AlapBeallAdatok& a) {
    long long nap = 0;
    if (!egesz(a.EBSZemeltNap, nap) || nap <= 0) return true;
    double v = 0;
    if (szazalek(a.EBSZemeltSzaz, v) && v >= 70 && v <= 100) return true;
    lbx::ui().message(
        "Amennyiben van beállítva emelt összegű kifizetés nap, az értéknek 70 és 100 közöttinek "
        "kell lennie!");
    a.EBSZemeltSzaz = "70";
    return false;
}

// The period is checked only in tax mode 1; a start outside the working year becomes its 1
// January.
bool KIVAkezdKilepes(AlapBeallAdatok& a) {
    return !KIVAidoszakEngedelyezett(a) || kivaDatumKilepes(a.EKIVAkezd, ".01.01");
}

// The same rule for the end of the period, corrected to 31 December.
bool KIVAvegeKilepes(AlapBeallAdatok& a) {
    return !KIVAidoszakEngedelyezett(a) || kivaDatumKilepes(a.EKIVAvege, ".12.31");
}

// Tax number "12345678-2-41", MaiDatum "2025.03.07" and a clock at 9:05:02 give
// "CONFIG_12345678_20250307_090502.DTA". Two copies made for a company within the same second
// share one name.
std::string CrekKorabbiMentesUtvonal() {
    // The first 8 characters of the company's tax number name the copy; any
    // character that could reach outside the file name becomes "_".
    std::string t = lbx::utf8Substr(ZorqYrek.adosz.get(), 0, 8);
    // Works byte by byte, so an accented letter of two bytes becomes two underscores.
    for (char& c : t)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
              c == '-'))
            c = '_';
    std::string datum;
    for (char c : MaiDatum)
        if (c != '.') datum += c;
    lbx::DateTime most = lbx::now();
    char ido[16];
    // The remainders keep each part to two digits, so the text fits the buffer.
    std::snprintf(ido, sizeof ido, "%02d%02d%02d", most.hour % 100, most.minute % 100,
                  most.second % 100);
    return lbx::pathJoin({lbx::szintKonyvtar(Szint::Y), "AUTOMENT",
                          "CONFIG_" + t + "_" + datum + "_" + ido + ".DTA"});
}

namespace {

// The record as the form opened it, from its work copy; false when there is
// none to be read (the safety copy then reports it).
bool megnyitottConfig(CONFIGtype& r) {
    lbx::RecordFile munka(sizeof(CONFIGtype));
    munka.assign(CrekMunkaUtvonal());
    // A work copy that cannot be opened is an ordinary answer here, not an exception.
    if (munka.tryOpen() != lbx::IOEredmeny::Rendben) return false;
    const bool van = munka.count() > 0;
    if (van) munka.read(&r);
    munka.close();
    return van;
}

// Whether the open CONFIG.DTA still holds the record the form opened: a
// store of the settings from another workstation meanwhile changed it.
bool configMaradt(const CONFIGtype& megnyitott) {
    // CONFIGfile must be open, and locked by the caller if the answer is to hold. An empty file is
    // compared as a value-initialised record, not as unchanged.
    CONFIGtype most{};
    if (CONFIGfile.count() > 0) {
        CONFIGfile.seek(0);
        CONFIGfile.read(&most);
    }
    return azonosBajtok(most, megnyitott);
}

// The safety copy of the record as it was when the form opened (`regi`, as
// megnyitottConfig read it; nullptr: none could be read).
bool CrekKorabbiMentese(const CONFIGtype* regi) {
    std::string cel = CrekKorabbiMentesUtvonal();
    bool kesz = false;
    // With `regi` null nothing is written and the message appears, which ends a store that has no
    // opened record to compare with.
    if (KonyvtarEllenorzes(cel, true) && regi) {
        lbx::RecordFile mentes(sizeof(CONFIGtype));
        mentes.assign(lbx::findPath(cel));
        mentes.replaceAll(regi, 1);
        mentes.close();
        kesz = true;
    }
    if (!kesz)
        lbx::ui().message(
            "Nem lehet menteni a beállításokat. Próbálja újra, ha továbbra sem sikerül, jelezze "
            "a problémát a program Forgalmazójánál!");
    return kesz;
}

// Ties a form text to its name in the error message and to the place of its number. It only points
// into the caller's objects and must not outlive them.
struct SzamMezo {
    const std::string* szoveg;
    const char* nev;
    long long* ertek;
};

// Writes the settings; false (nothing of CONFIG.DTA, NYCONF.DTA and
// SERVCONF.DTA written) when CONFIG.DTA no longer holds `megnyitott`, looked
// at under the lock of the write.
bool Mentes(const AlapBeallAdatok& a, const long long (&szamok)[5], double szaz,
            const CONFIGtype* megnyitott) {
    // Only the fields named below are replaced; the rest of the record keeps what CONFIGrek
    // already held. The buffer is filled before the locks are taken, so it carries the form's
    // values even if the store is then refused.
    CONFIGtype& r = CONFIGrek;
    r.adomod = a.CBadomod;
    r.kivakezd.set(a.EKIVAkezd);
    r.kivavege.set(a.EKIVAvege);
    r.kombi = a.CBkombi;
    r.fizunmod = a.CBfizunmod == 1 ? 251 : 0;
    r.kifizetohely = a.CBkifizetohely;
    r.kifmod = a.CBkifmod;
    r.teaor.set(Levag(a.ETEAOR));
    r.kif_nev = a.CBkif_nev;
    r.kif_cegnev.set(a.ECegnev);
    r.lap0901 = a.CBlap0901;
    r.csalkedvftra = a.CBcsalkedvftra ? 1 : 0;
    r.besor = a.CBbesor;
    r.unnepkiiras = a.CBunnepKiiras;
    r.eves = a.CBeves;
    r.netto = a.CBnetto;
    r.cafszja = a.CBcafszja;
    r.helynyomt = a.CBhelyNyomt;
    r.tenylegesszocho = a.CBtenylegesSzocho;
    r.midomod = a.CBmidomod;
    r.mkkieso = a.CBMKkieso;
    r.nettohoz8505 = a.CBnettohoz8505;
    r.szabkorrkiir = a.CBszabkorrkiir;
    r.specbeall = a.CBspecbeall;
    r.keretfizuntiltas = a.CBKeretFizUnTiltas ? 1 : 0;
    r.tanmido = a.CBtanmido;
    r.kulszolgegyben = a.CBkulszolgegyben;
    r.bontastiltasa = a.CBbontasTiltasa ? 1 : 0;
    r.alairtilt = a.CBalairtilt ? 1 : 0;
    r.mktaj = a.CBmkTaj;
    r.megb_ido = a.CBmegb_ido ? 1 : 0;
    r.mkautomataelsz = a.CBMKautomataElsz ? 1 : 0;
    r.j12206auto = a.CBJ12206auto;
    r.tankiva = a.CBtanKIVA;
    r.bsz44 = a.CBbsz44;
    r.szockedv122re = a.CBSzocKedv122re;
    r.nemalap126 = a.CBnemalap126 ? 1 : 0;
    r.betutipus = a.CBbetutipus;
    r.pdfnyomt.set(Levag(a.EPDFnyomt));
    // The wait is capped: 12 typed in the form is stored as 5.
    r.pdfvarakozik = static_cast<Integer>(szamok[0] > 5 ? 5 : szamok[0]);
    r.bszemeltnap = static_cast<Integer>(szamok[1]);
    r.bszemeltszaz = szaz;

    // The print settings' margins go into their record as it stands, under
    // its lock held across the settings' own write: a margin changed on both
    // workstations refuses the whole store.
    NYCONFfile.assign(lbx::szintUtvonal(Szint::C, "NYCONF.DTA"));
    NYCONFnyitas();
    // A return inside the lambdas leaves only the lambda, so this flag carries the outcome out of
    // both.
    bool irva = false;
    // NYCONF.DTA is locked first and CONFIG.DTA inside it. Other code that needs both must keep
    // this order, or two workstations could wait for each other.
    NYCONFfile.exclusively([&] {
        // Read again under the lock, so the other print settings keep their latest stored values
        // and only margins change.
        NYCONFtype ny = NYCONFrek;
        if (NYCONFfile.count() > 0) {
            NYCONFfile.seek(0);
            NYCONFfile.read(&ny);
        }
        // A margin conflict leaves before CONFIG.DTA is even opened.
        if (!margokBeallitas(ny, szamok)) return;
        CONFIGfile.assign(lbx::szintUtvonal(Szint::Y, "CONFIG.DTA"));
        CONFIGnyitas();
        CONFIGfile.exclusively([&] {
            // Rogzites has already looked, but its lock was released since; only this look under
            // the exclusive lock rules out a store in between.
            if (megnyitott && !configMaradt(*megnyitott)) return;
            CONFIGfile.seek(0);
            CONFIGfile.write(&CONFIGrek);
            CONFIGfile.truncate();
            irva = true;
        });
        CONFIGfile.close();
        // The margins follow only when CONFIG.DTA was written, so a refusal leaves both files as
        // they were.
        if (!irva) return;
        NYCONFfile.seek(0);
        NYCONFfile.write(&ny);
        NYCONFrek = ny;
    });
    NYCONFfile.close();
    if (!irva) return false;

    // Read afresh so that only the server choice changes in the record, and done last so that a
    // refused store does not reach it.
    egyRekordOlvasas(SERVCONFfile, lbx::szintUtvonal(Szint::P, "SERVCONF.DTA"), &SERVCONFnyitas,
                     SERVCONFrek);
    SERVCONFrek.szerver = a.CBserver;
    egyRekordIras(SERVCONFfile, lbx::szintUtvonal(Szint::P, "SERVCONF.DTA"), &SERVCONFnyitas,
                  SERVCONFrek);
    return true;
}

}  // namespace

// Returns false only after a message or the operator's No, so the caller need not report it;
// failing to open intbeall.dta for writing throws instead.
bool Rogzites(const AlapBeallAdatok& a) {
    // The whole-number fields must hold whole numbers of 0 or more written
    // in digits (the number reader would take any other text as 0); a wrong
    // one is reported before anything is asked or written.
    long long szamok[5] = {};
    // The places in `szamok` are fixed: Mentes takes 0 and 1, margokBeallitas takes 2 to 4.
    const SzamMezo mezok[] = {
        {&a.EPDFvarakozik, "PDF nyomtatás után várakozás", &szamok[0]},
        {&a.EBSZemeltNap, "Emelt összegű betegszabadság napjai", &szamok[1]},
        {&a.EBalMargo, "Bal margó", &szamok[2]},
        {&a.EFentMargo, "Fent margó sorokban", &szamok[3]},
        {&a.EMaxsor, "Nyomtatható sorok", &szamok[4]},
    };
    for (const SzamMezo& m : mezok) {
        const std::string t = Levag(*m.szoveg);
        // Refuses an empty text, "-1" and "3,5" alike; seven digits at most keep the value to
        // 9999999.
        const bool szamjegyek =
            !t.empty() && t.size() <= 7 && t.find_first_not_of("0123456789") == std::string::npos;
        if (!szamjegyek || !egesz(t, *m.ertek)) {
            lbx::ui().message(std::string("Hibás érték: \"") + m.nev +
                              "\". Nulla vagy pozitív egész számot adjon meg!");
            return false;
        }
    }
    double szaz = 0;
    if (!szazalek(a.EBSZemeltSzaz, szaz)) {
        lbx::ui().message("Hibás érték: \"Százaléka\". Számot adjon meg!");
        return false;
    }
    if (a.CBfizunmod == 1 &&
        !lbx::ui().ask("Biztosan meg akarja bontani a nyomtatásban a bruttó bért és szeretne "
                       "feltüntetni kifizetést \"fizetett ünnepre\"?"))
        return false;
    // The record the form opened must still stand: settings another
    // workstation stored meanwhile are not written over (told with nothing
    // written), looked at again under the lock of the write.
    CONFIGtype megnyitott{};
    const bool ismert = megnyitottConfig(megnyitott);
    bool maradt = true;
    if (ismert) {
        CONFIGfile.assign(lbx::szintUtvonal(Szint::Y, "CONFIG.DTA"));
        CONFIGnyitas();
        {
            // The inner block ends the shared lock before the file is closed.
            lbx::RecordFile::Lock zar(CONFIGfile, lbx::LockKind::Shared);
            maradt = configMaradt(megnyitott);
        }
        CONFIGfile.close();
    }
    if (maradt) {
        // A trial on a local copy: the merged margins are thrown away and only the answer counts.
        // Mentes does the merge again under its lock.
        NYCONFtype ny = NYCONFrek;
        egyRekordOlvasas(NYCONFfile, lbx::szintUtvonal(Szint::C, "NYCONF.DTA"), &NYCONFnyitas, ny);
        maradt = margokBeallitas(ny, szamok);
    }
    if (!maradt) {
        lbx::ui().message(CONFIG_MODOSITVA);
        return false;
    }
    // Comes before the first write, so a failed safety copy leaves all the settings files
    // untouched.
    if (!CrekKorabbiMentese(ismert ? &megnyitott : nullptr)) return false;

    // This byte is outside the locked store: it stays written even if Mentes then refuses.
    if (std::FILE* f = std::fopen(lbx::findPath(intbeallUtvonal()).c_str(), "wb")) {
        std::fputc(a.CBintFriss ? 1 : 0, f);
        std::fclose(f);
    } else {
        throw lbx::IOError(lbx::ioResultFromErrno(errno), intbeallUtvonal());
    }
    // False here means another workstation stored between the first look and the locks.
    if (Mentes(a, szamok, szaz, ismert ? &megnyitott : nullptr)) return true;
    lbx::ui().message(CONFIG_MODOSITVA);
    return false;
}

}  // namespace lbx
