// The backup form's packages by e-mail: the package to the mail program, the
// package to the support service, and the restore of an e-mailed package.
#include <filesystem>

#include "core/files/Globalis.h"
#include "core/files/Masolas.h"
#include "core/files/RecordFile.h"
#include "core/gates/Kapuk.h"
#include "maintenance/backup/DcfCsomag.h"
#include "maintenance/backup/Mentes.h"
#include "maintenance/backup/ZipCsomag.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/UpperCase.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {
namespace {

// A missing file is no error, and the error_code form keeps a failed removal from throwing.
void csomagTorles(const std::string& fajl) {
    std::error_code e;
    if (fileExists(fajl)) std::filesystem::remove(fajl, e);
}

}  // namespace

// Packs in the format CBdcf selects, then opens the mail form for that package. Only a failed ZIP
// packing stops before the form; the form's answer decides just the closing line of the list.
void MFormAllapot::MailbeGombClick() {
    int mit = 4;
    if (CBdcf) {
        // The earlier pack goes first, so that the mail cannot carry one left from a previous run.
        csomagTorles(dcfCsomagNev());
        BecsomagoljaDCF(Flista);
    } else {
        if (!BecsomagoljaZIP(zipCsomagNev(), Flista)) {
            ui().message(
                "HIBA A CSOMAGOLÁSKOR!\nLépjen ki a programból, várjon pár másodpercet, "
                "lépjen be ismét és próbálja újra.");
            return;
        }
        // The form gets the package kind as text: 2 stands for the ZIP, 4 for the DCF pack, the
        // same values MailCsomag tells apart.
        mit = 2;
    }
    Flista.insert(Flista.end(), {"", "Mail küldés megkezdése...", ""});
    const UrlapValasz v = UrlapMegnyitas("TMailKuldoForm", {{"mit", std::to_string(mit)}});
    Flista.push_back("");
    Flista.push_back(v.ok ? "Az adatok mentve a kimenő levelek közé"
                          : "*** A küldés nem volt sikeres! ***");
    Flista.push_back("");
}

// True means that the support form was opened, not that a mail went out: the form's own answer is
// not read. The package is made before the code is asked for, so a refused code leaves the new ZIP
// in place.
bool MFormAllapot::MailUgyelszolgalatnakClick() {
    csomagTorles(dcfCsomagNev());
    if (!BecsomagoljaZIP(zipCsomagNev(), Flista)) {
        ui().message(
            "HIBA A CSOMAGOLÁSKOR!\nLépjen ki a programból, várjon néhány másodpercet, majd "
            "lépjen be ismét és próbálja újraküldeni!");
        return false;
    }
    ui().message(
        "Ennek az opciónak a használatához biztonsági jelszót kell kérnie az "
        "Ügyfélszolgálattól. Ezt munkaidőben tudja megtenni telefonszámunkon.");
    if (!EngedelykodKeres()) return false;
    UrlapMegnyitas("TUgyfelMailForm");
    return true;
}

// False when the operator declines, picks nothing or the file cannot be copied; otherwise the
// result of the restore itself.
bool MFormAllapot::EmailbolGombClick() {
    if (!BiztosanKerdes()) return false;
    const std::string dcf = "DCF csomag (*.dcf *.DCF *.000)",
                      dzp = "ZIP csomag (*.dzp *.DZP *.000)";
    // CBdcf only decides which filter is offered first; both kinds can be chosen either way.
    std::optional<std::string> valasztott =
        ui().chooseFile("Visszatöltés E-mail-ből", szintKonyvtar(Szint::C),
                        CBdcf ? dcf + ";;" + dzp : dzp + ";;" + dcf, false);
    if (!valasztott || valasztott->empty()) return false;
    const std::string fajl = findPath(*valasztott);
    Flista.push_back("Biztonsági másolat jelenlegi állapotról");
    // The restore core works on a package in the company folder: the chosen
    // file is read into a side file there, checked whole before anything
    // changes, and removed afterwards.
    const std::string oldal = szintUtvonal(Szint::C, "MAILCSOMAG.TMP");
    // A side file left by an interrupted run is cleared before the copy.
    csomagTorles(oldal);
    bool masolva = false;
    try {
        // A false result and an IOError are treated alike: `masolva` stays false and the restore
        // is not begun.
        masolva = BinarisFileMasolas(fajl, oldal);
    } catch (const IOError&) {
    }
    if (!masolva) {
        // A copy that broke off may have left part of the file behind.
        csomagTorles(oldal);
        ui().message("A fájl nem olvasható: " + fajl);
        return false;
    }
    // The kind is read from the chosen file's name, since the side file has a fixed one. DZP may
    // stand anywhere in it: "dzp_mentes.000" is taken as ZIP, "mentes.000" as DCF.
    const bool zip = upperCase(fileNameOf(fajl)).find("DZP") != std::string::npos;
    bool kesz = false;
    try {
        kesz = csomagVisszatoltes(oldal, zip, "", "Visszatöltés mail-ből: " + fileNameOf(fajl),
                                  Flista, fajl);
    } catch (...) {
        // The removal after the block is skipped by an exception, so the side file is deleted here
        // before the exception goes on to the caller.
        csomagTorles(oldal);
        throw;
    }
    csomagTorles(oldal);
    return kesz;
}

}  // namespace lbx
