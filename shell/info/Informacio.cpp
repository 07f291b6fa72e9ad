/*
 * Supplies the texts and small stored choices behind the information windows. Text files of the
 * program folder are read whole, brought to UTF-8 and split into lines; when a help file cannot be
 * read, a fixed text ending in the distributor's contact block takes its place. The message marker
 * and the colour scheme are each kept as one 4-byte number in a file of their own. Nothing is
 * remembered between calls, so a changed file or setting shows at the next call.
 */
#include "shell/info/Informacio.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"
#include "platform/Codepage.h"
#include "platform/Desktop.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "shell/startup/Programadatok.h"

namespace lbx {

namespace {

// n is the number of continuation bytes the lead byte calls for. The bytes C3 A1 pass: C3 asks for
// one and A1 is one. A code page 1250 "á" (E1) before a plain letter fails, as E1 asks for two;
// this is how the caller tells the encodings apart.
bool validUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80             ? 0
                : (c & 0xE0) == 0xC0 ? 1
                : (c & 0xF0) == 0xE0 ? 2
                : (c & 0xF8) == 0xF0 ? 3
                                     : -1;
        if (n < 0 || c == 0xC0 || c == 0xC1) return false;
        for (int k = 1; k <= n; ++k)
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += n + 1;
    }
    return true;
}

// The lines of a text file of the program folder; its text is taken as
// UTF-8 when it is valid UTF-8, otherwise as code page 1250.
bool szovegFajlSorai(const std::string& path, std::vector<std::string>& sorok) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    std::string t = ss.str();
    if (!validUtf8(t)) t = lbx::toUtf8(t);
    // The byte order mark is itself valid UTF-8, so it survives the check above and would
    // otherwise show up in the first line.
    if (t.rfind("\xEF\xBB\xBF", 0) == 0) t.erase(0, 3);
    sorok.clear();
    std::size_t b = 0;
    // A line break at the very end adds no empty line: "a\r\n\r\nb\n" gives "a", "" and "b".
    while (b < t.size()) {
        std::size_t e = t.find('\n', b);
        if (e == std::string::npos) e = t.size();
        std::string l = t.substr(b, e - b);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        sorok.push_back(l);
        b = e + 1;
    }
    return true;
}

// Pads with zeros to at least four digits: 7 gives "0007", 2501 stays "2501".
std::string negyJegy(int szam) {
    char b[32];
    std::snprintf(b, sizeof b, "%04d", szam);
    return b;
}

// A setting that is present but empty counts as missing and gives `alap`.
std::string beallitas(const char* kulcs, const char* alap) {
    std::string v = lbx::installSettings().get(kulcs);
    return v.empty() ? alap : v;
}

std::string szinsemaFajl() { return lbx::szintUtvonal(lbx::Szint::P, "szinsema.dta"); }

bool helpFajlSorai(const std::string& helpfilenev, std::vector<std::string>& sorok) {
    // Without this check an empty name would lead to the path of the program folder itself.
    if (helpfilenev.empty()) return false;
    std::string p = lbx::findPath(lbx::szintUtvonal(lbx::Szint::P, helpfilenev));
    return lbx::fileExists(p) && szovegFajlSorai(p, sorok);
}

}  // namespace

// Reads the file through the same helper as HelpSzovegSorai, so the two agree on what is there. An
// empty file counts as present, with no lines.
bool HelpSzovegVan(const std::string& helpfilenev) {
    std::vector<std::string> sorok;
    return helpFajlSorai(helpfilenev, sorok);
}

std::vector<std::string> HelpSzovegSorai(const std::string& helpfilenev) {
    std::vector<std::string> sorok;
    if (helpFajlSorai(helpfilenev, sorok)) return sorok;
    sorok.clear();
    sorok = {"Tisztelt Felhasználónk!",
             "",
             "Sajnos nem érhető el segítség ehhez a programfunkcióhoz.",
             "Kérjük, próbálja meg megkeresni a kézikönyvben, vagy hívja fel valamelyik "
             "ügyfélszolgálati számunkat munkaidőben.",
             "",
             "Elérhetőségeink:",
             ""};
    for (const std::string& s : ForgalmazoElerhetosegek()) sorok.push_back(s);
    return sorok;
}

std::vector<std::string> ForgalmazoElerhetosegek() {
    return {"Telefon: " + beallitas(lbx::setting::ForgalmazoTelefon, "-"),
            "E-mail: " + beallitas(lbx::setting::ForgalmazoEmail, "-"),
            beallitas(lbx::setting::ForgalmazoNev, "Ügyfélszolgálat")};
}

std::string RendszerUzenetFajl(int szam) {
    return lbx::szintUtvonal(lbx::Szint::P, "uzenet" + negyJegy(szam) + ".dta");
}

std::string RendszerUzenetJelzo(int szam) {
    return lbx::szintUtvonal(lbx::Szint::P, "uzi" + negyJegy(szam) + ".dta");
}

// A missing, unreadable or empty file gives the same empty list, so the caller cannot tell them
// apart.
std::vector<std::string> RendszerUzenetSorai(int szam) {
    std::vector<std::string> sorok;
    std::string p = lbx::findPath(RendszerUzenetFajl(szam));
    if (!lbx::fileExists(p) || !szovegFajlSorai(p, sorok)) sorok.clear();
    return sorok;
}

// The marker holds the message number as its single record; hiding the message again replaces that
// record and adds none.
void RendszerUzenetElrejtes(int szam) {
    lbx::RecordFile f(4);
    f.assign(lbx::findPath(RendszerUzenetJelzo(szam)));
    std::int32_t v = szam;
    f.replaceAll(&v, 1);
    f.close();
}

bool OnlineSegitsegMegnyitas(int szam) {
    if (szam == 1) return false;
    std::string cim = lbx::installSettings().get(lbx::setting::OnlineSegitsegCim);
    // only a web address goes to the browser
    if (cim.rfind("https://", 0) != 0 && cim.rfind("http://", 0) != 0) return false;
    return lbx::openWithDesktop(cim);
}

// Takes month and day by position from "yyyy.mm.dd": "2025.04.17" adds "0417". A text shorter than
// ten characters adds "0000", just as the unreadable date "0000.00.00" does.
std::string ProgramVerzioSzoveg(const std::string& programDatum) {
    std::string hoNap = programDatum.size() >= 10
                            ? programDatum.substr(5, 2) + programDatum.substr(8, 2)
                            : std::string("0000");
    return std::string(lbx::VERZIOSZAM) + "." + hoNap;
}

std::string ProgramFajlDatuma() {
    struct stat st {};
    // On Linux this link leads to the running program, and stat follows it, so the date is that of
    // the program file and not of the link.
    if (::stat("/proc/self/exe", &st) != 0) return "0000.00.00";
    std::tm tm{};
    time_t t = st.st_mtime;
    if (!::localtime_r(&t, &tm)) return "0000.00.00";
    char b[48];
    std::snprintf(b, sizeof b, "%04d.%02d.%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return b;
}

// The stored number is returned without a range check; an unknown one gets an empty name from
// SzinSemaStilusNev.
int SzinSemaOlvasas() {
    lbx::RecordFile f(4);
    f.assign(szinsemaFajl());
    if (f.tryOpen() != lbx::IOEredmeny::Rendben) return 0;
    std::int32_t v = 0;
    if (f.count() > 0) f.read(&v);
    f.close();
    return v;
}

void SzinSemaMentes(int valasztas) {
    lbx::RecordFile f(4);
    f.assign(szinsemaFajl());
    // A local result variable keeps this opening from changing the program-wide IOHiba.
    lbx::IOEredmeny eredmeny{};
    lbx::nyitasProtokoll(f, eredmeny);
    std::int32_t v = valasztas;
    // Writing at record 0 replaces the earlier choice, which SzinSemaOlvasas reads back from
    // there.
    f.seek(0);
    f.write(&v);
    f.close();
}

std::string SzinSemaStilusNev(int valasztas) {
    switch (valasztas) {
        case 0:
            return "Windows";
        case 1:
            return "Carbon";
        case 2:
            return "Sapphire Kamri";
        default:
            return "";
    }
}

}  // namespace lbx
