// The company's pay-item list in line with the central one.
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/records/Berrekordok.h"
#include "core/sort/Rendezesek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/open/Megnyitas.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/JogcimRekKonvertalas.h"

namespace lbx {
namespace {

std::string kozpontiNev(const std::string& ev) {
    return pathJoin({MunkaKonyvtar, "JOGC" + ev + ".DTA"});
}

// Opens a pay-item list through its own file variable, created empty when missing.
std::vector<JRtype> listaOlvasas(const std::string& fajl) {
    RecordFile f(sizeof(JRtype));
    f.assign(fajl);
    IOEredmeny r{};
    nyitasProtokoll(f, r);
    std::vector<JRtype> v = f.readAll<JRtype>();
    f.close();
    return v;
}

}  // namespace

void KozpontiJogcimlistaElozoEvbol() {
    std::string uj = kozpontiNev(EvSzam);
    if (fileExists(findPath(uj)) || !vanUrlapNyito(szerzodes::JogcimRekKonvertalas::urlap)) return;
    std::vector<JRtype> elozo = listaOlvasas(kozpontiNev(std::to_string(std::stoi(EvSzam) - 1)));
    for (JRtype& r : elozo) RutinFuttatas<szerzodes::JogcimRekKonvertalas>({.rek = &r});
    BERDfile.assign(uj);
    BERDnyitas();
    BERDfile.replaceAll(elozo);
    BERDfile.close();
}

void CegesJogcimlistaIgazitas() {
    BERDfile.assign(szintUtvonal(Szint::Y, "JOGC" + EvSzam + ".DTA"));
    BERDnyitas();
    // Read, merged and written back under one lock.
    RecordFile::Lock zar(BERDfile);
    std::vector<JRtype> ceges = BERDfile.readAll<JRtype>();
    std::vector<JRtype> kozponti = listaOlvasas(kozpontiNev(EvSzam));

    if (ceges.empty()) {
        // An empty central list leaves nothing to make.
        if (!kozponti.empty()) {
            BERDfile.appendAll(kozponti.data(), kozponti.size());
            BERDfile.close();
            ui().message("Létrehoztam a céges alap jogcímlistát a központiból.");
        }
    } else if (ceges.size() < kozponti.size()) {
        for (const JRtype& k : kozponti) {
            auto it = ceges.begin();
            while (it != ceges.end() && it->kod.raw() != k.kod.raw()) ++it;
            if (it == ceges.end()) {
                ceges.push_back(k);
                continue;
            }
            JRtype uj = k;
            uj.idegennev1 = it->idegennev1;
            uj.idegennev2 = it->idegennev2;
            uj.idegennev3 = it->idegennev3;
            *it = uj;
        }
        BERDfile.replaceAll(ceges);
        BERDfile.close();
        JogcimRendezes();
        BERDnyitas();
        ui().message("Frissítettem a céges alap jogcímlista beállításait.");
    }
    BERDfile.close();
}

}  // namespace lbx
