// The full-time-equivalent monthly labour statistics: the collection (the
// walk of HaviStatGyujtes.cpp, every counted day weighing daily hours / 8)
// and its page (see HaviStat.h).
#include <optional>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/text/Szovegek.h"
#include "reports/host/RiportFutas.h"
#include "reports/labour/HaviStat.h"
#include "reports/labour/HaviStatKozos.h"

namespace lbx {

// Produces the reduced monthly labour report in two separate steps: the collection reads the
// month's data into a table, and the printing works from that table and the form's values alone.
// The collection uses the report run already in progress, or opens one of its own that lasts until
// it returns. UjHaviStat ties the steps together: it checks the month, opens a run, collects,
// prints and ends the run.
HaviStatTabla UjHaviStatGyujtes(const HStatErtekek& p) {
    RiportFutas* futas = RiportFutas::aktualis();
    std::optional<RiportFutas> sajat;
    if (!futas) futas = &sajat.emplace();
    HaviStatAdatok a = haviStatBeolvasas(*futas, p.CBhonap, true);
    return ujHaviStatGyujtes(p, a, *futas);
}

void UjHaviStatNyomtatas(const HStatErtekek& p, const HaviStatTabla& t) {
    const int m = p.CBhonap;
    NyomtFejlec();
    NyomtatFile.writeln(
        NyKiemelBe + Kozepre("Egyenértékes (redukált) havi munkaügyi jelentés", 90) + NyKiemelKi);
    NyomtatFile.writeln();
    NyomtatFile.writeln(haviStatIdoszakSor(m, p.EDatum));
    NyomtatFile.writeln();
    haviStatSzakaszCim("Létszám, kereset és egyéb munkajövedelem");
    haviStatLetszamTabla(t, {" Átlagos ", "  stat.  ", "állományi", " létszám "});
    // The second page is started just when this cell is not 0; otherwise the hours table follows
    // on the first page.
    if (t[HS_KOR][0] != 0) {
        NyomtatFile.write(NyPica + NyLapdobas);
        NyomtFejlec();
        NyomtatFile.writeln(NySzelesBe + "         Havi munkaügyi jelentés" + NySzelesKi);
        NyomtatFile.writeln();
        NyomtatFile.writeln(haviStatIdoszakSor(m, p.EDatum));
        NyomtatFile.writeln();
        NyomtatFile.writeln(
            NyElite + "      " + NyPica +
            "Létszám, kereset és egyéb munkajövedelem adatok folytatása (2. oldal)");
        NyomtatFile.writeln();
    }
    haviStatSzakaszCim("Teljesített munkaórák száma");
    haviStatOraTabla(t);
    NyomtatFile.writeln();
    NyomtatFile.write(NyPica + NyLapdobas);
}

void UjHaviStat(const HStatErtekek& p) {
    const int m = p.CBhonap;
    // The month is checked before a run is opened, so a refused month leaves no output.
    // UjHaviStatGyujtes does not check it itself.
    if (m < 0 || m > 12 || HonapNullaTiltas(m)) return;
    RiportFutas futas;
    const HaviStatTabla t = UjHaviStatGyujtes(p);
    UjHaviStatNyomtatas(p, t);
    futas.vege();
}

}  // namespace lbx
