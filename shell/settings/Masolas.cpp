/*
 * Writes settings of the open company into the folders of the checked companies, after one
 * confirmation in MasolasRendben, which picks the routine by mit. Each of the three routines
 * builds its target list with celok and then has hozzaferhetok check the rights for the whole
 * list, so nothing is written before both are done. They differ in how they treat a failure: the
 * posting settings skip a company and name it at the end, the path copy counts its successes, and
 * the mail copy stops at the first failure.
 */
#include "shell/settings/Masolas.h"

#include <cstdio>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/files/SMTPjelszo.h"
#include "core/records/Beallitasrekordok.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/ShellSzoveg.h"
#include "shell/kezelo/Kezelok.h"

namespace lbx {

namespace {

// ceg points into the caller's register vector, so a Cel must not outlive that vector or be used
// after it is resized.
struct Cel {
    std::string konyvtar;  // trimmed folder name
    const ZorqYtype* ceg;
};

// The checked companies other than the open one, in register order.
std::vector<Cel> celok(const std::vector<ZorqYtype>& cegek, const std::vector<bool>& kijelolt) {
    std::vector<Cel> out;
    // The loop stops at the end of the shorter vector, so a register line without a matching check
    // mark counts as unchecked.
    for (std::size_t i = 0; i < cegek.size() && i < kijelolt.size(); ++i) {
        if (!kijelolt[i]) continue;
        // The stored name is trimmed first because the comparison and the later paths both need it
        // without padding. The comparison ignores case, so the open company is left out however
        // its folder is spelled.
        std::string f = Levag(cegek[i].konyvt.get());
        if (lbx::shell::equalsNoCase(f, CegKonyvtar)) continue;
        out.push_back({f, &cegek[i]});
    }
    return out;
}

std::string felsorolas(const std::vector<std::string>& nevek) {
    std::string s;
    for (const std::string& n : nevek) s += (s.empty() ? "" : ", ") + n;
    return s;
}

// Settings go only into companies the logged-in operator may enter: with one
// forbidden target nothing is copied at all.
bool hozzaferhetok(const std::vector<Cel>& cel) {
    std::vector<std::string> tiltott;
    // Collects each forbidden folder instead of stopping at the first, so that one message can
    // name them all.
    for (const Cel& c : cel)
        if (!KezeloHozzaferes(KezeloKod, c.ceg->cegkod)) tiltott.push_back(c.konyvtar);
    if (tiltott.empty()) return true;
    lbx::ui().message(
        "A beállításokat csak olyan cégbe másolhatja, amelyhez joga van. Nincs joga ezekhez: " +
        felsorolas(tiltott) + ". A másolás nem történt meg.");
    return false;
}

}  // namespace

std::string MasolasListaSor(const ZorqYtype& ceg) {
    return lbx::shell::cutPadRight(ceg.konyvt.get(), 8) + " " + ceg.nev.get();
}

void MasolasCegekbe(const std::vector<ZorqYtype>& cegek, const std::vector<bool>& kijelolt) {
    const std::string nev = "KONT" + EvSzam + ".DTA";
    const std::vector<Cel> cel = celok(cegek, kijelolt);
    if (!hozzaferhetok(cel)) return;
    std::vector<std::string> kimaradt;
    for (const Cel& c : cel) {
        // KONTfile is a shared global: the records are read into memory and the file is closed
        // before the target is opened.
        KONTfile.assign(lbx::szintUtvonal(lbx::Szint::Y, nev));
        KONTnyitas();
        std::vector<KONTtype> forras = KONTfile.readAll<KONTtype>();
        KONTfile.close();

        std::string cel = lbx::pathJoin({MunkaKonyvtar, c.konyvtar, EvSzam, nev});
        // The name test comes first: for a name that is not plain, the || ends the check before
        // KonyvtarEllenorzes gets the path built from it.
        if (!lbx::isPlainName(c.konyvtar) || !KonyvtarEllenorzes(cel, true)) {
            kimaradt.push_back(c.konyvtar);
            continue;
        }
        lbx::RecordFile f(sizeof(KONTtype));
        f.assign(cel);
        lbx::IOEredmeny eredmeny{};
        lbx::nyitasProtokoll(f, eredmeny);
        f.replaceAll(forras);
        f.close();
    }
    if (kimaradt.empty())
        lbx::ui().message("A másolás megtörtént.");
    else
        lbx::ui().message("A másolás megtörtént, kivéve ezeket a cégeket: " + felsorolas(kimaradt) +
                          ".");
}

void UtvonalMasolas(const std::vector<ZorqYtype>& cegek, const std::vector<bool>& kijelolt,
                    const std::string& Eutvonal) {
    std::string utvonal = Eutvonal;
    // The stored folder ends in a backslash: "C:\AB" is written as "C:\AB\" followed by CR and LF.
    if (utvonal.empty() || utvonal.back() != '\\') utvonal += '\\';
    const std::string sor = lbx::fromUtf8(utvonal) + "\r\n";
    const std::vector<Cel> cel = celok(cegek, kijelolt);
    if (!hozzaferhetok(cel)) return;
    int db = 0;
    for (const Cel& c : cel) {
        if (!lbx::isPlainName(c.konyvtar)) continue;
        std::string cel =
            lbx::findPath(lbx::pathJoin({ProgramKonyvtar, c.konyvtar, "ABEVUTV.TXT"}));
        std::FILE* f = std::fopen(cel.c_str(), "wb");
        if (!f) continue;
        bool ok = std::fwrite(sor.data(), 1, sor.size(), f) == sor.size();
        // fclose writes out what stdio still buffers, so an error such as a full disk may show
        // only here; a company counts only when both calls succeed.
        if (std::fclose(f) != 0) ok = false;
        if (ok) ++db;
    }
    lbx::ui().message("A másolás " + std::to_string(db) + " cégbe megtörtént.");
}

void MailBeallitasMasolas(const std::vector<ZorqYtype>& cegek, const std::vector<bool>& kijelolt) {
    const std::vector<Cel> cel = celok(cegek, kijelolt);
    if (!hozzaferhetok(cel)) return;
    const std::string forras = lbx::szintUtvonal(lbx::Szint::C, "EMC2.DTA");
    const std::string jelszoForras = lbx::szintUtvonal(lbx::Szint::C, lbx::SMTP_JELSZO_FAJL);
    for (const Cel& c : cel) {
        std::string mappa = lbx::pathJoin({MunkaKonyvtar, c.konyvtar});
        std::string celFajl = lbx::pathJoin({mappa, "EMC2.DTA"});
        // Each copy is the owner's only before a byte of it is written.
        bool kesz = lbx::isPlainName(c.konyvtar) && KonyvtarEllenorzes(celFajl, true);
        // kesz carries the result from step to step: the password file is attempted only after
        // EMC2.DTA was copied.
        if (kesz) {
            lbx::sajatFajlElokeszites(celFajl);
            kesz = FileMasolas(forras, false, lbx::findPath(celFajl));
        }
        // The sealed password opens only with the nonce and tag of its side file.
        if (kesz && lbx::fileExists(lbx::findPath(jelszoForras))) {
            const std::string celJelszo = lbx::pathJoin({mappa, lbx::SMTP_JELSZO_FAJL});
            lbx::sajatFajlElokeszites(celJelszo);
            kesz = FileMasolas(lbx::findPath(jelszoForras), false, lbx::findPath(celJelszo));
        }
        if (!kesz) {
            lbx::ui().message("A másolás \"" + mappa + "\" könyvtárba meghiúsult!");
            lbx::ui().message("A másolás nem történt meg minden kijelölt cégbe!");
            // Companies handled before this one keep their new files; those after it are left
            // untouched.
            return;
        }
    }
    lbx::ui().message("A másolás megtörtént.");
}

void MasolasRendben(int mit, const std::vector<ZorqYtype>& cegek, const std::vector<bool>& kijelolt,
                    const std::string& Eutvonal) {
    if (!lbx::ui().ask("Egészen biztosan másolhatom?")) return;
    switch (mit) {
        case 1:
            MasolasCegekbe(cegek, kijelolt);
            break;
        case 2:
            UtvonalMasolas(cegek, kijelolt, Eutvonal);
            break;
        case 3:
            MailBeallitasMasolas(cegek, kijelolt);
            break;
        default:
            break;
    }
}

}  // namespace lbx
