/*
 * Shows the message wall, looks for a newer program version and opens the update form or a notice,
 * at start-up or from the menu. The start-up path shows the wall first and then runs the check;
 * the menu command goes straight to the download and the form. Both take the version from the list
 * in the program folder, and reading it erases it, so one download is answered once.
 */
#include "shell/update/Uzenofal.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/gates/Kapuk.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/info/Informacio.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/startup/Munkadir.h"
#include "shell/startup/Programadatok.h"
#include "shell/update/Frissitolista.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/HelpForm.h"

namespace lbx {

namespace {

std::string P(const std::string& nev) {
    return lbx::findPath(lbx::pathJoin({ProgramKonyvtar, nev}));
}

// An installation the package manager keeps looks for no update of its own.
bool automatikusKereses() {
    if (!lbx::ProgramFajlCserelheto()) return false;
    std::string intbeall = P("intbeall.dta");
    // The file can only switch the search on: when it is empty, starts with a zero byte or its
    // time is over, AutomataFrissites decides.
    if (lbx::fileExists(intbeall) && !FejlesztoiKornyezet() &&
        MaiDatum < lbx::AUTOMATA_VEGE_DATUM) {
        std::ifstream in(intbeall, std::ios::binary);
        char b = 0;
        if (in.get(b) && b != 0) return true;
    }
    return AutomataFrissites();
}

// First line of the downloaded version list; the list is erased after reading.
std::string taviVerzio() {
    std::string f = P(lbx::VERZIOLISTA);
    std::string v;
    if (lbx::fileExists(f)) {
        lbx::ElsoSorOlvasas(f, v);
        // Erased even when its first line is empty; a second call returns an empty text until the
        // next download.
        std::remove(f.c_str());
    }
    return v;
}

}  // namespace

std::string FrissitesElerhetoSzoveg(const std::string& verzio) {
    return "Frissítés érhető el: " + verzio +
           " verzió.\nLetöltése: \"Segítség\" menü -> \"Program frissítés letöltése\".";
}

void UzenoFal(bool& vegzett, bool& volt_letoltes) {
    vegzett = false;
    // The index is not needed here; the call opens SERVCONF.DTA, which is made with its default
    // record when missing.
    lbx::FrissitoSzerverSorszam();
    std::string fal = P("fennor_ufal25.txt");
    // Opened at the end, so the position is the file's size and an empty wall is not shown.
    std::ifstream in(fal, std::ios::binary | std::ios::ate);
    if (in && in.tellg() > 0) {
        in.close();
        auto v = lbx::UrlapMegnyitas<lbx::szerzodes::HelpForm>(
            {.Caption = "Üzenőfal", .helpfilenev = "fennor_ufal25.txt", .torolheto = true});
        // The file stays with length zero, which the size test above skips at the next start.
        if (v.ki.CBtorolheto) ::truncate(fal.c_str(), 0);
    }
    VanElerhetoFrissites(vegzett, volt_letoltes);
}

void VanElerhetoFrissites(bool& vegzett, bool& volt_letoltes) {
    vegzett = false;
    std::string helyi = lbx::HelyiVerzio();
    bool letoltve = false;
    if (automatikusKereses()) {
        if (lbx::GepOffline())
            lbx::ui().message("Nem érem el az internetet!");
        else
            letoltve = lbx::ListaBetoltesHTTP();
    }
    // Read also when nothing was fetched now, so a list already in the folder still leads to a
    // notice. The comparison below goes character by character: "25.09" sorts before "25.10"
    // because both have the same width.
    std::string tavoli = taviVerzio();

    // Only a version list that offers a newer version than this one
    // announces an update: a date alone says nothing about what is there.
    if (!tavoli.empty() && tavoli > helyi) {
        // True only when all three lists arrived; after a partial download the notice is shown
        // instead of the form.
        if (letoltve) {
            const std::string hiba =
                "Nem tudom letölteni a frissítéseket. ÉRTESÍTSE A RENDSZERGAZDÁT!";
            const bool automata = AutomataFrissites();
            // InternetHibaRendben is asked only in automatic mode; otherwise the form opens
            // directly.
            if (automata && !InternetHibaRendben()) {
                lbx::ui().message(hiba);
            } else {
                std::map<std::string, std::string> m{{"LabelNet", tavoli + " verzió"}};
                if (automata) m.emplace("automatikus", "1");
                auto v = lbx::UrlapMegnyitas("TSajatFTPform", m);
                // A field the form did not return reads as empty and so counts as no success.
                if (automata && v.mezok["sikeres_letoltes"] != "1") lbx::ui().message(hiba);
                // Set on this path alone; on the others the caller's own value stays, so it must
                // be initialised before the call.
                volt_letoltes = v.mezok["volt_letoltes"] == "1";
            }
        } else if (HelpSzovegVan(FRISSITES_HELP)) {
            lbx::UrlapMegnyitas<lbx::szerzodes::HelpForm>(
                {.Caption = "Frissítés érhető el!", .helpfilenev = FRISSITES_HELP});
        } else {
            lbx::ui().message(FrissitesElerhetoSzoveg(tavoli));
        }
    }

    if (FejlesztoiKornyezet() && DatumNoveles(MaiDatum, 2) >= lbx::KOV_FRISS_DATUM)
        lbx::ui().message(
            "FIGYELEM! SAJÁT RENDSZERÜZENET!\nFrissítés a Netre + KovFrissDatum változtatása! "
            "Betárolt: 2025.05.19");
    // Means that the check ran to its end, also when no update was found or the download failed.
    vegzett = true;
}

void IndulasiErtesitesek() {
    if (!lbx::fileExists(P("akc2501.dta")) && MaiDatum < "2022.01.01")
        lbx::UrlapMegnyitas("TAkciosForm");
    // This notice needs its message file present and its marker file absent, and its last day
    // still counts, unlike the limit of the offer above.
    if (!lbx::fileExists(P("uzi2501.dta")) && lbx::fileExists(P("uzenet2501.dta")) &&
        MaiDatum <= "2025.01.15")
        lbx::UrlapMegnyitas("TRendszerUzenetForm");
}

void Programfrisstsletltse1Click() {
    if (!lbx::ProgramFajlCserelheto()) {
        lbx::ui().message(lbx::CSOMAGKEZELO_FRISSIT_UZENET);
        return;
    }
    if (lbx::GepOffline())
        lbx::ui().message("Nincs internet");
    else
        lbx::ListaBetoltesHTTP();
    // The form opens whatever version was read, without comparing it to the local one, because the
    // user asked for it.
    std::string tavoli = taviVerzio();
    lbx::UrlapMegnyitas("TSajatFTPform", {{"LabelNet", tavoli + " verzió"}});
}

}  // namespace lbx
