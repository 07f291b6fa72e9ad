// The data-version stamps: of a company year, Y\DVER<yyyy>.DTA, and of the
// data folder, D\DVER<yyyy>.DTA.
#include <chrono>
#include <thread>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/open/Megnyitas.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/startup/Munkadir.h"
#include "shell/startup/Programadatok.h"

namespace lbx {

bool VerzioBelyegOlvasas(const std::string& fajl, std::string& belyeg) {
    belyeg.clear();
    for (int kiserlet = 1;; ++kiserlet) {
        RecordFile f(1);
        f.assign(findPath(fajl));
        IOEredmeny r = f.tryOpen();
        if (r == IOEredmeny::NincsFajl) {
            VerzioBelyegIras(fajl, URES_VERZIO);
            belyeg = URES_VERZIO;
            return true;
        }
        if (r == IOEredmeny::Rendben) {
            std::vector<char> b = f.readAllBytes();
            f.close();
            belyeg.assign(b.begin(), b.end());
            belyeg = belyeg.substr(0, belyeg.find_first_of("\r\n"));
            return true;
        }
        if (kiserlet >= nyitasKiserletek) return false;
        if (nyitasSzunetMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(nyitasSzunetMs));
    }
}

void VerzioBelyegIras(const std::string& fajl, const std::string& belyeg) {
    const std::string sor = belyeg + "\n";
    RecordFile f(1);
    f.assign(findPath(fajl));
    f.replaceAll(sor.data(), sor.size());
    f.close();
}

bool AdatVerzioEllenorzes(bool uzenet) {
    std::string fajl = szintUtvonal(Szint::Y, "DVER" + EvSzam + ".DTA");
    std::string tarolt;
    // A stamp that could not be read is left as it is: an older program
    // must never lower a newer stamp it merely failed to read.
    const bool olvasva = VerzioBelyegOlvasas(fajl, tarolt);
    if (!olvasva) tarolt = URES_VERZIO;
    const std::string program = HelyiVerzio();
    const bool regebbi = olvasva && program > tarolt;
    if (regebbi) VerzioBelyegIras(fajl, program);
    UrlapBeallitas("TAutoFrisForm", {{"VerzioKiiras", "Frissítés " + tarolt + " verzióról " +
                                                          program + " verzióra."}});
    if (!uzenet) return false;
    if (olvasva && tarolt > program)
        ui().message("A hálózatban magasabb verziójú program van telepítve (telepítve: " + program +
                     " / a hálózatban: " + tarolt +
                     ")!\nKérjük, Ön is telepítse fel a frissebbet!");
    return regebbi;
}

}  // namespace lbx
