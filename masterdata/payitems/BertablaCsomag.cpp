#include "masterdata/payitems/BertablaCsomag.h"

#include <cstdio>

#include "core/files/Globalis.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

std::vector<std::string> BertablaCsomagFajlok(const std::string& ev) {
    std::vector<std::string> v;
    for (int nn = 1; nn <= 44; ++nn)
        v.push_back("bt" + NullaTolt(std::to_string(nn), 2) + ev + ".dta");
    v.insert(v.end(), {"adatlap" + ev + ".def", "Fennorembl.bmp", "fennor_chlp.txt",
                       "fennor_drfhlp.txt", "fennor_jvlaphlp.txt", "fennor_jrhlp.txt",
                       "fennor_bszhlp.txt", "feortabl.dta", "jogc" + ev + ".dta",
                       "kont" + ev + ".dta", "irszam.dta", "im1.bmp", "im2.bmp", "im3.bmp"});
    return v;
}

bool BertablaCsomagolas() {
    const std::string mappa = pathJoin({ProgramKonyvtar, CSOMAGOLAS_MAPPA});
    if (!folderExists(findPath(mappa))) {
        ui().message(std::string(CSOMAGOLAS_NINCS_MAPPA) + mappa);
        return false;
    }
    const std::string csomag = pathJoin({findPath(mappa), CSOMAGOLAS_FAJL});
    if (fileExists(findPath(csomag))) std::remove(findPath(csomag).c_str());
    std::string kimaradt;
    for (const std::string& nev : BertablaCsomagFajlok(EvSzam)) {
        const UrlapValasz v =
            UrlapMegnyitas("TMForm.OsszePakol",
                           {{"mibe", csomag}, {"mit", findPath(pathJoin({findPath(mappa), nev}))}});
        if (!v.megnyilt) return false;  // the pack is not available: said so
        if (!v.ok) kimaradt += "\n" + nev;
    }
    if (!kimaradt.empty()) {
        ui().message(std::string(CSOMAGOLAS_HIANY) + kimaradt);
        return false;
    }
    ui().message(CSOMAGOLAS_KESZ);
    return true;
}

}  // namespace lbx
