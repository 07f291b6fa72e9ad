// The backup form's folder field and the save.
#include "maintenance/backup/Mentes.h"

#include <filesystem>
#include <fstream>

#include "core/files/Globalis.h"
#include "core/text/Szovegek.h"
#include "maintenance/backup/DcfCsomag.h"
#include "maintenance/backup/Kotetek.h"
#include "maintenance/backup/ZipCsomag.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/ceg/ZorqY.h"

namespace lbx {
namespace {

std::string mentesVegjelNelkul(std::string p) {
    p = normalizePath(p);
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

// `korabbiMegvan`: the copy failed and left the target's earlier backup
// whole.
void mentesEredmeny(FlistaSorok& flista, bool ok, bool korabbiMegvan) {
    flista.push_back("");
    flista.push_back(ok ? Levag(ZorqYrek.nev.get()) + " cég " + EvSzam +
                              ". évének mentése megtörtént."
                        : "*** A mentés nem volt sikeres! ***");
    if (!ok && korabbiMegvan) flista.push_back(KORABBI_MENTES_MEGMARADT);
    flista.push_back("");
}

void lemezreIras(FlistaSorok& flista) {
    flista.push_back("");
    flista.push_back("Lemezre írás megkezdése...");
    flista.push_back("");
}

}  // namespace

std::string mentesUtvonalFajl() { return pathJoin({ProgramKonyvtar, CegKonyvtar, "MENT_UTV.txt"}); }

void MFormAllapot::FormActivate() {
    EUtvonal = szintKonyvtar(Szint::C);
    std::ifstream be(findPath(mentesUtvonalFajl()), std::ios::binary);
    std::string sor;
    if (be && std::getline(be, sor)) {
        if (!sor.empty() && sor.back() == '\r') sor.pop_back();
        EUtvonal = toUtf8(sor);
    }
}

void MFormAllapot::FormClose() { Flista.clear(); }

void MFormAllapot::EUtvonalExit() {
    std::string t = Levag(EUtvonal);
    if (!t.empty() && (t.back() == '\\' || t.back() == '/')) t.pop_back();
    EUtvonal = t;
    const std::string fajl = findPath(mentesUtvonalFajl());
    if (!folderExists(folderOf(fajl))) return;
    std::ofstream ki(fajl, std::ios::binary | std::ios::trunc);
    if (ki) ki << fromUtf8(t) << "\r\n";
}

void MFormAllapot::TallozasGombClick() {
    const std::string kezdet =
        folderExists(findPath(Levag(EUtvonal))) ? Levag(EUtvonal) : ProgramKonyvtar;
    if (std::optional<std::string> v = ui().chooseFolder("Útvonal kiválasztás", kezdet)) {
        if (folderExists(findPath(*v)))
            EUtvonal = *v;
        else
            ui().message("Nem létező útvonal!");
    }
    EUtvonalExit();
}

void MFormAllapot::CBdcfClick() {
    if (CBdcf && !ui().ask("Nagy méretű adatbázis esetén (sok könyvelt tétel) ezzel a beállítással "
                           "nagyobbak lesznek a fájlok és ez problémákat okozhat. Ragaszkodik a "
                           "beállításhoz?"))
        CBdcf = false;
}

bool MFormAllapot::MentesGombClick() {
    const std::string T = mentesVegjelNelkul(Levag(EUtvonal));
    if (T == mentesVegjelNelkul(pathJoin({MunkaKonyvtar, CegKonyvtar})) ||
        T == mentesVegjelNelkul(pathJoin({ProgramKonyvtar, CegKonyvtar})))
        ui().message(
            "A mentést erre az útvonalra csak akkor van értelme elkészíteni, ha valami rövid "
            "távú céllal teszi. Ellenkező esetben célszerű egy olyan eszközre kiírni, amit el "
            "tud tenni a géptől függetlenül, pl. pendrive, külső merevlemez stb.\nAmennyiben "
            "megsérül a számítógépe, ez a mentés nem fog segíteni Önnek, csak ha az a "
            "számítógéptől teljesen elkülönül.");
    bool ok = false, korabbi = false;
    if (CBdcf) {
        const std::string pack = dcfCsomagNev();
        std::error_code e;
        std::filesystem::remove(pack, e);
        const bool csomagolva = BecsomagoljaDCF(Flista);
        lemezreIras(Flista);
        ok = csomagolva && FloppyraMasolDCF(EUtvonal, pack, Flista, &korabbi);
    } else {
        const std::string zip = zipCsomagNev();
        if (!BecsomagoljaZIP(zip, Flista)) {
            ui().message(
                "HIBA A CSOMAGOLÁSKOR!\nLépjen ki a programból, várjon pár másodpercet, "
                "lépjen be ismét és próbálja újra.");
            return false;
        }
        lemezreIras(Flista);
        ok = FloppyraMasol(EUtvonal, szintKonyvtar(Szint::C) + "/", fileNameOf(zip), Flista,
                           &korabbi);
    }
    mentesEredmeny(Flista, ok, korabbi);
    return ok;
}

}  // namespace lbx
