// The data-version stamp of a company year, Y\DVER<yyyy>.DTA.
#include <fstream>

#include "core/files/Globalis.h"
#include "core/files/RecordFile.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/open/Megnyitas.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/startup/Munkadir.h"
#include "shell/startup/Programadatok.h"

namespace {

void stampIras(const std::string& fajl, const std::string& stamp) {
    std::ofstream out(fajl, std::ios::binary | std::ios::trunc);
    out << stamp << "\n";
    if (!out.flush()) throw lbx::IOError(lbx::IOEredmeny::Megtagadva, fajl);
}

}  // namespace

namespace lbx {

bool AdatVerzioEllenorzes(bool uzenet) {
    std::string fajl = szintUtvonal(Szint::Y, "DVER" + EvSzam + ".DTA");
    std::string tarolt;
    if (!ElsoSorOlvasas(fajl, tarolt)) {
        tarolt = "0.00.0000";
        stampIras(fajl, tarolt);
    }
    const std::string program = HelyiVerzio();
    const bool regebbi = program > tarolt;
    if (regebbi) stampIras(findPath(fajl), program);
    UrlapBeallitas("TAutoFrisForm", {{"VerzioKiiras", "Frissítés " + tarolt + " verzióról " +
                                                          program + " verzióra."}});
    if (!uzenet) return false;
    if (tarolt > program)
        ui().message("A hálózatban magasabb verziójú program van telepítve (telepítve:" + program +
                     " / a hálózatban:" + tarolt + ")!\nKérjük, Ön is telepítse fel a frissebbet!");
    return regebbi;
}

}  // namespace lbx
