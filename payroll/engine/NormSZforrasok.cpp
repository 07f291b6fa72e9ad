// The files the computation form reads: the program-folder copies of the
// month (refreshed before they are read), the employees, the work file, and
// the builder of the work list, which its own subsystem part installs.
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/MasolatKovetes.h"
#include "core/files/Nyitas.h"
#include "core/legal/EvesOsszegek.h"
#include "payroll/engine/NormSZ.h"
#include "platform/Alaphelyzet.h"
#include "platform/Paths.h"

namespace lbx {

namespace {

std::function<void(SzamfejtesAllapot&)> munkalistaEpito;
std::function<void(SzamfejtesAllapot&, bool)> munkalistaBetolto;
NormSZhorgok normSZhorgokPeldany;

// Empties all three hooks together when the base state is restored, so nothing installed earlier
// carries over. An emptied function makes its step a no-op.
const AlaphelyzetResz NormSZforrasokAlaphelyzet(Reteg::payroll, "szamfejtes-horgok", [] {
    munkalistaEpito = nullptr;
    munkalistaBetolto = nullptr;
    normSZhorgokPeldany = {};
});

// The refresh takes the path in the data folder, while the read takes the same month's path in the
// copy folder. Reading first would return the copy as it stood before the refresh.
template <class T>
std::vector<T> frissHaviMasolat(const char* tove, int honap) {
    masolatFrissites(haviFajl(adatEvKonyvtar(EvSzam), tove, honap));
    return protokollRekordok<T>(haviFajl(masolatEvKonyvtar(EvSzam), tove, honap), IOHiba);
}

}  // namespace

// A later call replaces the earlier builder, and an empty function uninstalls it.
void munkalistaEpitoBeallitas(std::function<void(SzamfejtesAllapot&)> epito) {
    munkalistaEpito = std::move(epito);
}

void munkalistaBetoltoBeallitas(std::function<void(SzamfejtesAllapot&, bool)> betolto) {
    munkalistaBetolto = std::move(betolto);
}

NormSZhorgok& normSZhorgok() { return normSZhorgokPeldany; }

NormSZforrasok szabvanyosForrasok() {
    NormSZforrasok f;
    f.berj = [](int honap) {
        // frissHaviMasolat refreshes only the file it reads, so the month's BERD copy is refreshed
        // here although only BERJ records are returned.
        masolatFrissites(haviFajl(adatEvKonyvtar(EvSzam), "BERD", honap));
        return frissHaviMasolat<BJtype>("BERJ", honap);
    };
    f.hmid = [](int honap) { return frissHaviMasolat<HMItype>("HMID", honap); };
    f.dolgozok = [] {
        return protokollRekordok<DRtype>(pathJoin({masolatEvKonyvtar(EvSzam), "DOLGADAT.DTA"}),
                                         IOHiba);
    };
    f.JRmunkaFeltolt = [](SzamfejtesAllapot& a) {
        // Calling an empty std::function throws, so without an installed builder the state is left
        // as it is.
        if (munkalistaEpito) munkalistaEpito(a);
    };
    // Reads back the work file that MunkafajlKiiras writes, in row order.
    f.taroltSorok = [] {
        return protokollRekordok<JRtype>(szintUtvonal(Szint::P, "JRMUNKA.DTA"), IOHiba);
    };
    f.kivaHonap = [](int honap) { return KIVAhonap(honap); };
    f.JRMlistaBetoltes = [](SzamfejtesAllapot& a, bool ujra) {
        if (munkalistaBetolto) munkalistaBetolto(a, ujra);
    };
    return f;
}

}  // namespace lbx
