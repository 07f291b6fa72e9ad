/*
 * Downloads a new program version and hands it to a separate installer. SajatFTPaktivalas prepares
 * the state and compares versions, LetoltesHTTP fetches the files of the server's list, and
 * SajatFTPbezaras starts the installer when the form closes. They share FrissitoAllapot, where
 * sikeres_letoltes and ellenorzottProgram tell the closing step whether there is a checked program
 * to install. A small file in the program folder counts the failed attempts and is removed after a
 * success.
 */
#include "maintenance/update/ProgramFrissites.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "core/files/KimenoFajl.h"
#include "core/files/Globalis.h"
#include "core/files/Masolas.h"
#include "core/files/RecordFile.h"
#include "core/text/Szovegek.h"
#include "maintenance/backup/DcfCsomag.h"
#include "maintenance/backup/Kibontas.h"
#include "maintenance/update/AdatFrissites.h"
#include "platform/Alairas.h"
#include "platform/Alaphelyzet.h"
#include "platform/Paths.h"
#include "platform/UpperCase.h"
#include "platform/Ui.h"
#include "shell/net/Http.h"
#include "shell/net/Tanusitvany.h"
#include "shell/startup/FutasJelzo.h"
#include "shell/startup/Programadatok.h"
#include "shell/update/Frissitolista.h"

extern char** environ;

namespace lbx {
namespace {

// Overrides for the installer start. An empty path or a zero varakozik means the default: the
// running program, the installer found next to it and this process's id.
TelepitoBeallitas telepito;

std::string frP(const std::string& nev) { return pathJoin({ProgramKonyvtar, nev}); }

// The file holds a single 32-bit number, the same record size that InternetHibaSzam reads.
void hibaSzamIras(int n) {
    std::int32_t szam = n;
    RecordFile f(sizeof szam);
    f.assign(findPath(frP(INTHIBA_FAJL)));
    f.replaceAll(&szam, 1);
    f.close();
}

// Splits at tabs and keeps empty fields, so positions do not shift: "a", tab, tab, "b" gives three
// fields, the middle one empty. An empty line gives one empty field.
std::vector<std::string> mezok(const std::string& sor) {
    std::vector<std::string> m;
    std::size_t eleje = 0;
    for (;;) {
        std::size_t tab = sor.find('\t', eleje);
        m.push_back(sor.substr(eleje, tab == std::string::npos ? std::string::npos : tab - eleje));
        if (tab == std::string::npos) break;
        eleje = tab + 1;
    }
    return m;
}

// A newline at the very end adds no extra line, while empty lines in between are kept. Both
// line-end styles give the same result.
std::vector<std::string> sorok(const std::string& szoveg) {
    std::vector<std::string> s;
    std::size_t eleje = 0;
    while (eleje < szoveg.size()) {
        std::size_t veg = szoveg.find('\n', eleje);
        std::string sor = szoveg.substr(eleje, veg == std::string::npos ? veg : veg - eleje);
        if (!sor.empty() && sor.back() == '\r') sor.pop_back();  // a line end is no field
        s.push_back(sor);
        if (veg == std::string::npos) break;
        eleje = veg + 1;
    }
    return s;
}

// Hash digits may be listed in capitals; lowering A to F is enough, since a hexadecimal text has
// no other letters.
std::string kisbetus(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Fetches one listed file into a side file and puts it in place only when
// its hash is the listed one.
bool ellenorzottLetoltes(const std::string& cim, const std::string& helyi, const std::string& hash,
                         long long meret) {
    const std::string resz = kimenoOldalfajl(helyi);  // this process's side file
    std::string hiba;
    HttpBeallitas b;
    b.caFajl = TovabbiCAfajl();
    b.maxBajt = meret;
    if (!HttpLetoltes(cim, resz, hiba, b)) return false;
    // The hash is checked on the side file, before it takes the place of helyi, so a wrong or
    // partial download leaves the installed file untouched.
    if (Sha256Hex(resz) != kisbetus(hash)) {
        std::remove(resz.c_str());
        return false;
    }
    try {
        kimenoOldalfajlElhelyezes(resz, helyi);  // synced, placed whole
    } catch (const IOError&) {
        std::remove(resz.c_str());
        return false;
    }
    return true;
}

// The listed size: a whole number of bytes from 1 on.
bool listaMeret(const std::string& s, long long& meret) {
    // Eighteen digits always fit in a long long, whose largest value has nineteen, so stoll cannot
    // overflow. Signs and spaces are refused by the digit test, and "0" by the last line.
    if (s.empty() || s.size() > 18 || s.find_first_not_of("0123456789") != std::string::npos)
        return false;
    meret = std::stoll(s);
    return meret > 0;
}

std::string frissitendoProgram() {
    return telepito.programFajl.empty() ? ProgramFajl() : telepito.programFajl;
}

const AlaphelyzetResz telepitoAlaphelyzet(Reteg::maintenance, "telepito", [] { telepito = {}; });

}  // namespace

TelepitoBeallitas& telepitoBeallitas() { return telepito; }

// Prefers the copy in the helper folder and falls back to the program's own folder. The fallback
// is returned without checking that it exists; a failure shows when SajatFTPbezaras tries to start
// it.
std::string TelepitoProgram(const std::string& programFajl) {
    const std::string mappa = std::filesystem::path(programFajl).parent_path().string();
    const std::string telepitett =
        std::filesystem::path(pathJoin({mappa, SEGEDPROGRAM_MAPPA, "EXEnevez"}))
            .lexically_normal()
            .string();
    return fileExists(telepitett) ? telepitett : pathJoin({mappa, "EXEnevez"});
}

// The name is joined to the program folder, so it must not lead out of it: "x.dta" passes,
// "../x.dta" and "C:x" do not.
bool CsupaszFajlnev(const std::string& nev) {
    return !nev.empty() && nev != "." && nev != ".." &&
           nev.find_first_of("/\\:") == std::string::npos;
}

// A missing, unopenable or empty file counts as no failures.
int InternetHibaSzam() {
    std::string f = findPath(frP(INTHIBA_FAJL));
    if (!fileExists(f)) return 0;
    RecordFile r(sizeof(std::int32_t));
    r.assign(f);
    if (r.tryOpen() != IOEredmeny::Rendben) return 0;
    std::int32_t n = 0;
    if (r.count() > 0) r.read(&n);
    r.close();
    return n;
}

void SajatFTPaktivalas(FrissitoAllapot& a) {
    a.CsikLathato = false;
    a.Csik = 0;
    a.volt_letoltes = false;
    a.EFajlnev.clear();
    a.Eszoveg.clear();
    a.LabelLocal = HelyiVerzio() + " verzió telepítve";
    a.cimkekPirosak = false;
    // The first nine characters are compared as text, and this must happen before the suffix is
    // added to LabelNet. An unknown net version is never reported as newer.
    if (a.LabelNet != "Ismeretlen" && a.LabelLocal.substr(0, 9) < a.LabelNet.substr(0, 9)) {
        a.cimkekPirosak = true;
        a.LabelNet += " letölthető!";
    }
    int szerver = FrissitoSzerverSorszam();
    a.Label2 = szerver == 1   ? "Internet - SERVER 2."
               : szerver == 2 ? "Internet - SERVER 3."
                              : "Internet - SERVER 1.";
}

void LetoltesHTTP(FrissitoAllapot& a) {
    a.LetoltesEngedve = false;
    a.sikeres_letoltes = false;
    a.ellenorzottProgram.clear();
    // Tested before any network access; a program file that may not be replaced here ends the
    // attempt without raising the failure count.
    if (!ProgramFajlCserelheto(frissitendoProgram())) {
        a.Eszoveg = CSOMAGKEZELO_FRISSIT_UZENET;
        ui().message(CSOMAGKEZELO_FRISSIT_UZENET);
        return;
    }
    const int hibak = InternetHibaSzam();
    std::string lista;
    if (!HitelesFajllista(lista)) {
        hibaSzamIras(hibak + 1);
        ui().message("Nincs letölthető fájl lista.");
        return;
    }
    a.Eszoveg = "Fájlok letöltése. Türelmet kérek...";
    std::string alap = FrissitoSzerverCim();
    while (!alap.empty() && alap.back() == '/') alap.pop_back();
    const bool https = FrissitoCimRendben(alap);
    for (const std::string& sor : sorok(lista)) {
        std::vector<std::string> m = mezok(sor);
        // A line with fewer than five fields is filled up with empty ones, so the references below
        // are valid; the checks then drop it.
        m.resize(std::max<std::size_t>(m.size(), 5));
        const std::string &tavoli = m[0], &nev = m[1], &datum = m[2], &hash = m[3];
        long long meret = 0;
        if (!CsupaszFajlnev(nev) || !Sha256HexRendben(hash) || !listaMeret(m[4], meret)) continue;
        const std::string helyi = findPath(frP(nev));
        std::string helyiDatum = fileExists(helyi) ? FajlDatumSzoveg(helyi) : URES_FAJLDATUM;
        // The list gives a day without a time, so the local time is cut to ten characters. A file
        // from the same day is not fetched again; "0000.00.00" forces the download.
        if (!(datum > helyiDatum.substr(0, 10) || datum == "0000.00.00")) continue;
        a.EFajlnev = nev;
        if (!https || tavoli.empty()) continue;
        const std::uint64_t szabad = szabadHely(ProgramKonyvtar);
        // listaMeret lets through positive sizes only, so the cast to unsigned keeps the value. A
        // file that does not fit is skipped and the loop goes on.
        if (static_cast<std::uint64_t>(meret) > szabad) {
            ui().message("Nincs elég szabad hely a(z) " + nev +
                         " letöltéséhez: " + std::to_string(meret) + " bájt kellene, " +
                         std::to_string(szabad) + " bájt szabad.");
            continue;
        }
        if (!ellenorzottLetoltes(alap + "/" + tavoli, helyi, hash, meret)) continue;
        // Only a name containing ".EX" makes the download successful; data files alone do not.
        // With several such names the last one is installed.
        if (upperCase(nev).find(".EX") != std::string::npos) {
            a.sikeres_letoltes = true;
            a.ellenorzottProgram = helyi;
        }
    }
    a.Eszoveg = "A letöltés befejeződött.";
    if (a.sikeres_letoltes) {
        a.volt_letoltes = true;
        const std::string csomag = findPath(frP("datacsom.dta"));
        // The data package is unpacked only once a new program has arrived, so that data and
        // program change together.
        if (fileExists(csomag)) {
            bool kesz = false;
            FlistaSorok flista;
            SzetPakolDCF(csomag, ProgramKonyvtar, kesz, flista);
        }
        // AdatFileFrissites later copies this .DEF file from the program folder to the data
        // folder.
        FileMasolas(findPath(frP("ADATLAP" + EvSzam + ".DTA")), false,
                    frP("ADATLAP" + EvSzam + ".DEF"));
        a.Eszoveg = "Nyomja meg a \"Telepítés\" gombot!";
        a.MegseFelirat = "&Telepítés";
        std::string ih = findPath(frP(INTHIBA_FAJL));
        if (fileExists(ih)) std::remove(ih.c_str());
    } else {
        hibaSzamIras(hibak + 1);
    }
    a.EFajlnev.clear();
}

// Returns true only when the installer is running; the form then ends the program. In the other
// cases the program goes on.
bool SajatFTPbezaras(FrissitoAllapot& a) {
    if (!a.sikeres_letoltes || a.ellenorzottProgram.empty() || !fileExists(a.ellenorzottProgram))
        return false;
    const std::string program = frissitendoProgram();
    const std::string ut = telepito.telepito.empty() ? TelepitoProgram(program) : telepito.telepito;
    const std::string pid =
        std::to_string(telepito.varakozik > 0 ? telepito.varakozik : ::getpid());
    // The installer receives the process id to wait for, the downloaded program and the program
    // file to replace, in this order.
    std::vector<std::string> arg{ut, pid, a.ellenorzottProgram, program};
    std::vector<char*> argv;
    // argv points into the strings of arg, so arg must stay unchanged until the spawn. The closing
    // null pointer is required by posix_spawn.
    for (std::string& s : arg) argv.push_back(s.data());
    argv.push_back(nullptr);
    pid_t gyerek = 0;
    // The path must be absolute, because posix_spawn would resolve a relative one against the
    // current folder.
    if (ut.empty() || ut[0] != '/' ||
        ::posix_spawn(&gyerek, ut.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        ui().message("A telepítő program nem indítható: " + ut);
        return false;
    }
    // The running mark is cleared only after a successful start, since this process keeps running
    // if the installer could not be launched.
    FutasJelzoTorles();
    return true;
}

}  // namespace lbx
