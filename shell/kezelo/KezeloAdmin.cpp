/*
 * Builds the lines of three check lists from the operator, company and rights records and writes a
 * clicked check mark straight back to disk. The operator list addresses ULST.DTA by line number,
 * so its lines must stay in record order, while the company and rights lists go through the rights
 * functions of Kezelok. KListaClick and KezeloKivalasztas both leave the chosen record in the
 * shared ULSTrek.
 */
#include "shell/kezelo/KezeloAdmin.h"

#include "core/text/Szovegek.h"
#include "shell/ShellSzoveg.h"
#include "shell/ceg/ZorqY.h"
#include "shell/kezelo/Kezelok.h"

namespace lbx {

using namespace shell;

std::vector<JeloltSor> KListaBetoltes() {
    ULSTnyitas();
    auto recs = ULSTfile.readAll<ULSTtype>();
    ULSTfile.close();
    std::vector<JeloltSor> sorok;
    for (const auto& r : recs)
        sorok.push_back({BalraTolt(std::to_string(r.kod), 3) + " " + JobbraTolt(kezeloNeve(r), 30),
                         r.aktiv != 0, true, r.kod});
    return sorok;
}

void KListaClick(int sor, bool bejelolt) {
    ULSTnyitas();
    // The lock comes before the count and the read, so the record written back differs from the
    // file's current one in aktiv alone.
    RecordFile::Lock zar(ULSTfile);
    if (sor < 0 || sor >= ULSTfile.count()) {
        ULSTfile.close();
        return;
    }
    ULSTfile.seek(sor);
    ULSTfile.read(&ULSTrek);
    ULSTrek.aktiv = bejelolt ? 1 : 0;
    ULSTfile.seek(sor);
    ULSTfile.write(&ULSTrek);
    ULSTfile.close();
}

bool KezeloKivalasztas(int sor) {
    ULSTnyitas();
    bool van = sor >= 0 && sor < ULSTfile.count();
    if (van) {
        ULSTfile.seek(sor);
        ULSTfile.read(&ULSTrek);
    }
    ULSTfile.close();
    return van;
}

std::vector<JeloltSor> CListaBetoltes(int kezelo) {
    std::vector<JeloltSor> sorok;
    bool minden = KezeloHozzaferes(kezelo, 0);
    sorok.push_back({MINDEN_CEG_SOR, minden, true, 0});
    for (const auto& r : cegekOlvasasa()) {
        // Access to all companies checks and disables the company lines, since clearing a single
        // one could not take access away while the company 0 record allows it.
        bool be = minden || KezeloHozzaferes(kezelo, r.cegkod);
        sorok.push_back({BalraTolt(std::to_string(r.cegkod), 4) + " " +
                             cutPadRight(r.nev.get(), 20) + " " + r.adosz.get(),
                         be, !minden, r.cegkod});
    }
    return sorok;
}

void CListaClick(int kezelo, const JeloltSor& sor, bool bejelolt) {
    KezeloJogBeallitas(kezelo, sor.kod, 0, bejelolt);
}

std::vector<JeloltSor> FListaBetoltes(int kezelo, int ceg) {
    std::vector<JeloltSor> sorok;
    for (int j = 0; j < JOGOK_SZAMA; ++j)
        sorok.push_back({JogNev(j), KezeloJogEllenorzes(kezelo, ceg, j), j != 0, j});
    return sorok;
}

void FListaClick(int kezelo, int ceg, int sor, bool bejelolt) {
    if (sor <= 0 || sor >= JOGOK_SZAMA) return;
    KezeloJogBeallitas(kezelo, ceg, sor, bejelolt);
}

}  // namespace lbx
