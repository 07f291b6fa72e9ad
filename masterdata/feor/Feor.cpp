#include "masterdata/feor/Feor.h"

#include <fstream>
#include <set>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx {
namespace {

void feorFajlNyitas() {
    FEORTABLfile.assign(szintUtvonal(Szint::D, "FEORTABL.DTA"));
    FEORTABLnyitas();
}

std::string nyolc(const std::string& kod) { return utf8Substr(JobbraTolt(kod, 8), 0, 8); }

}  // namespace

std::string feorListaSor(const FEORtype& r) {
    return " " + nyolc(r.kod.get()) + " " + BalLevagJobbraTolt(r.nev.get(), 60);
}

std::vector<std::string> feorListaSorok() {
    feorFajlNyitas();
    ZarasVegen zaras(FEORTABLfile);
    std::vector<std::string> sorok;
    for (const FEORtype& r : FEORTABLfile.readAll<FEORtype>()) sorok.push_back(feorListaSor(r));
    return sorok;
}

std::string feorEredmeny(const std::string& sor) { return utf8Substr(sor, 0, 60); }

int FEORtablaOlvasas() {
    const std::string utvonal = findPath(pathJoin({ProgramKonyvtar, "FEORKONV.TXT"}));
    std::ifstream be(utvonal, std::ios::binary);
    if (!be) throw IOError(IOEredmeny::NincsFajl, utvonal);
    feorFajlNyitas();
    ZarasVegen zaras(FEORTABLfile);
    std::set<std::string> kodok;
    for (const FEORtype& r : FEORTABLfile.readAll<FEORtype>()) kodok.insert(nyolc(r.kod.get()));
    std::vector<FEORtype> ujak;
    std::string nyers;
    while (std::getline(be, nyers)) {
        if (!nyers.empty() && nyers.back() == '\r') nyers.pop_back();
        const std::string sor = toUtf8(nyers);
        FEORtype r{};
        r.kod1.set(std::string(8, ' '));
        r.nev1.set(std::string(60, ' '));
        r.kod.set(TabMezo(1, 3, 8, sor));
        r.nev.set(TabMezo(1, 4, 60, sor));
        const std::string kod = nyolc(r.kod.get());
        if (Levag(kod).empty() || !kodok.insert(kod).second) continue;
        ujak.push_back(r);
    }
    if (!ujak.empty()) FEORTABLfile.appendAll(ujak.data(), ujak.size());
    ui().message(std::to_string(ujak.size()) + " tételt felvittem.");
    return static_cast<int>(ujak.size());
}

}  // namespace lbx
