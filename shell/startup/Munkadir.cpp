#include "shell/startup/Munkadir.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/files/Globalis.h"
#include "core/files/RecordFile.h"
#include "core/gates/Kapuk.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/startup/FutasJelzo.h"

namespace lbx {
namespace {

std::string osszevetheto(const std::string& konyvtar) {
    std::error_code ec;
    std::string s = std::filesystem::weakly_canonical(normalizePath(konyvtar), ec).string();
    if (ec) s = normalizePath(konyvtar);
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

}  // namespace

bool KonyvtarBelepheto(const std::string& konyvtar) {
    if (konyvtar.empty()) return false;
    std::string p = findPath(konyvtar);
    return folderExists(p) && ::access(p.c_str(), X_OK) == 0;
}

bool ElsoSorOlvasas(const std::string& fajl, std::string& sor) {
    std::ifstream in(findPath(fajl), std::ios::binary);
    if (!in) return false;
    sor.clear();
    std::getline(in, sor);
    while (!sor.empty() && (sor.back() == '\r' || sor.back() == '\n')) sor.pop_back();
    return true;
}

void MunkadirIras(const std::string& indulasiKonyvtar) {
    const std::string konyvtar = normalizePath(indulasiKonyvtar);
    const std::string munkadir = pathJoin({konyvtar, "MUNKADIR.TXT"});
    std::ofstream out(munkadir, std::ios::binary | std::ios::trunc);
    out << konyvtar << "\n";
    if (!out.flush()) throw IOError(IOEredmeny::Megtagadva, munkadir);
}

MunkadirEredmeny MunkadirBeolvas(const std::string& indulasiKonyvtar,
                                 const std::string& telepitesi) {
    MunkadirEredmeny e;
    ProgramKonyvtar = normalizePath(indulasiKonyvtar);
    MunkaKonyvtar = ProgramKonyvtar;

    std::string sor;
    if (ElsoSorOlvasas(pathJoin({ProgramKonyvtar, "MUNKADIR.TXT"}), sor))
        MunkaKonyvtar = sor;
    else
        e.munkadirUj = true;

    if (FejlesztoiKornyezet()) ProgramKonyvtar = normalizePath(telepitesi);

    if (!KonyvtarBelepheto(MunkaKonyvtar)) {
        std::string masodik = pathJoin({ProgramKonyvtar, "MUNKAD_2.TXT"});
        if (FejlesztoiKornyezet()) ui().message("Átirányítás \"" + masodik + "\" tartalma alapján");
        if (fileExists(findPath(masodik))) {
            if (ElsoSorOlvasas(masodik, sor)) {
                MunkaKonyvtar = sor;
                if (!KonyvtarBelepheto(MunkaKonyvtar)) {
                    FutasJelzoTorles();
                    e.kilepes = true;
                    return e;
                }
                e.lokalis = true;
            }
        } else {
            MunkaKonyvtar.clear();
            ui().message("Nem találom a munka könyvtárt...");
            FutasJelzoTorles();
            e.kilepes = true;
            return e;
        }
    }

    CegKonyvtar = "00000000";
    EvSzam = "2025";

    if (osszevetheto(ProgramKonyvtar) != osszevetheto(telepitesi))
        ui().message("Figyelem! A program nem a helyéről (" + normalizePath(telepitesi) +
                     ") fut! Hívja a forgalmazót!\nSaját útvonal : \"" + ProgramKonyvtar + "\"");
    e.vegzett = true;
    return e;
}

}  // namespace lbx
