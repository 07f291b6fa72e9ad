// Writing the shipped files of a year from the reference source.
#include <filesystem>

#include "core/files/Fajlok.h"
#include "core/files/RecordFile.h"
#include "core/sort/Rendezesek.h"
#include "data/Referenciaadat.h"
#include "platform/Paths.h"

namespace lbx {
namespace {

// Builds a year's shipped data files in two stages: all three sources are read first, then the
// target folder is created and written. A fault in a source thus throws before the target is
// touched. The central list comes first because both the default tables and the posting settings
// are resolved against it.
std::string ketJegy(int nn) { return (nn < 10 ? "0" : "") + std::to_string(nn); }

template <class T>
void rekordokIrasa(const std::string& fajl, const std::vector<T>& rekordok) {
    // The record length is the size of T in memory, so the layout of the struct is the layout of
    // the file.
    RecordFile f(sizeof(T));
    f.assign(fajl);
    f.replaceAll(rekordok);
    f.close();
}

}  // namespace

void referenciaFajlokIrasa(const std::string& forrasKonyvtar, const std::string& celKonyvtar,
                           const std::string& ev) {
    std::vector<JRtype> kozponti =
        jogcimForrasOlvasas(pathJoin({forrasKonyvtar, "jogcimek.csv"}), ev);
    std::vector<Alaptabla> tablak =
        alaptablaForrasOlvasas(pathJoin({forrasKonyvtar, "alaptablak.txt"}), kozponti);
    std::vector<KONTtype> kontir =
        kontirForrasOlvasas(pathJoin({forrasKonyvtar, "kontir.csv"}), kozponti);

    std::filesystem::create_directories(celKonyvtar);
    const std::string jogc = pathJoin({celKonyvtar, "JOGC" + ev + ".DTA"});
    rekordokIrasa(jogc, kozponti);
    {
        // The sort works on the global BERDfile, so its path is saved here and put back by the
        // destructor, also when JogcimRendezes throws.
        struct Visszaallito {
            std::string utvonal = BERDfile.path();
            ~Visszaallito() { BERDfile.assign(utvonal); }
        } visszaallito;
        BERDfile.assign(jogc);
        JogcimRendezes();
    }
    // The table number takes two digits before the year: table 3 of 2024 goes to BT032024.DTA.
    for (const Alaptabla& t : tablak)
        rekordokIrasa(pathJoin({celKonyvtar, "BT" + ketJegy(t.nn) + ev + ".DTA"}), t.sorok);
    rekordokIrasa(pathJoin({celKonyvtar, "KONT" + ev + ".DTA"}), kontir);
    // The tables the user supplies: shipped empty.
    rekordokIrasa(pathJoin({celKonyvtar, "FEORTABL.DTA"}), std::vector<char>{});
    rekordokIrasa(pathJoin({celKonyvtar, "irszam.dta"}), std::vector<char>{});
    rekordokIrasa(pathJoin({celKonyvtar, "ADATLAP" + ev + ".DEF"}), std::vector<char>{});
}

}  // namespace lbx
