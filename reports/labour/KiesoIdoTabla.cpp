// "Kieső idő tábla" (see MunkaidoTablak.h). Each month's working-time and
// pay-item copies are read once and applied to the relationships by key.
#include <unordered_map>
#include <vector>

#include "core/files/HaviFajlok.h"
#include "core/print/NyomtatFajl.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "reports/host/RiportFutas.h"
#include "reports/labour/KiesoIdoReszek.h"
#include "reports/labour/MunkaidoTablaKozos.h"
#include "reports/labour/MunkaidoTablak.h"

namespace lbx {

namespace {

const std::vector<std::string> KIESO_OSZLOPFEJ = {
    "Dolgozó adatai            Foglalk.  Munkanap  Ledolg. FN.távol FN.szab. Bal.tápp "
    "Igazolatl.Táppénz Kieső",
    "SSz./JV Név               módja     nap  óra nap  óra nap  óra nap  óra nap  óra nap  óra nap "
    " óra napok",
    std::string(54, ' ') + std::string(50, '-'),
    "                          Délutános Éjszakás Túlmunka (ebből:)   normál hétvége  ünnepnap    "
    "egyéb",
    std::string(104, '-')};

}  // namespace

// Only adds to the day rows, so several records of one relationship, and several months, sum up in
// the same KiesoAllas. The hours stay untouched until kiesoSorok derives them.
void kiesoNapok(const HMItype& h, KiesoAllas& a) {
    namespace sz = hmiSzamlalo;
    a.nap[0] += h.munkanap;
    a.nap[1] += h.szamlalo[sz::ledolgozott];
    a.nap[2] += h.szamlalo[sz::fnTavollet];
    a.nap[3] += h.szamlalo[sz::fnSzabadsag];
    // These two rows have no stored counter read here. Each matching cell counts as one day, so
    // three cells of code 12 add 3 to row 4.
    for (const HMInap& c : h.nap) {
        if (c.kod == 12) ++a.nap[4];
        if (c.kod == 14) ++a.nap[5];
    }
    a.nap[6] += h.szamlalo[sz::tappenz];
    a.nap[7] += h.szamlalo[sz::kieso];
}

void kiesoFejlec(int oldal, int honaptol, int honapig, const FTertekek& szuro) {
    tablaFejlec("      Kieső idő tábla      ", oldal, honaptol, honapig, szuro, KIESO_OSZLOPFEJ);
}

// Call it once per relationship, after all months are gathered: each call adds the rows to the
// totals again. Hours are days times the daily hours, so 20 days at 8 hours give 160.
int kiesoSorok(const JVtype& jv, const std::string& nev, const JVMtype& jvm, KiesoAllas& a,
               KiesoAllas& osszes) {
    for (int r = 0; r < KIESO_NAPSOROK; ++r) a.ora[r] = parosKerekites(a.nap[r] * jvm.NapiOra);
    // Must follow the loop above, which fills this row too. For an hourly-paid relationship the
    // pay-item hours replace the product, while the day count stays as recorded.
    if (jvm.bermod == 1) a.ora[KIESO_LEDOLG] = a.ora1101;
    const int sorok = tablaSorok(jv, nev, bermodSzoveg(jvm.bermod), a.nap, a.ora, a.potlek);
    for (int r = 0; r < KIESO_NAPSOROK; ++r) {
        osszes.nap[r] += a.nap[r];
        osszes.ora[r] += a.ora[r];
    }
    for (int r = 0; r < POTLEK_SOROK; ++r) osszes.potlek[r] += a.potlek[r];
    return sorok;
}

// The totals are never reset between pages, so a block printed after relationship i covers
// everything listed up to i. The lambda reads them at the moment tablaLapVege calls it.
void kiesoLapVege(std::size_t i, std::size_t n, int& sorok, int& oldal, const KiesoAllas& osszes) {
    tablaLapVege(i, n, sorok, oldal, [&] { tablaOsszesites(osszes.ora, osszes.potlek); });
}

// Works in three passes: choose the work data and filter, gather month by month, then print in
// file order. The vectors munkaadat, listazott and allas share the index of t.jogviszonyok. If
// honaptol is after honapig, no month is read and the listed rows stay zero.
void KiesoIdoTabla(int honaptol, int honapig, const FTertekek& szuro) {
    if (HonapNullaTiltas(honaptol) || HonapNullaTiltas(honapig)) return;
    RiportFutas futas;
    const MunkaidoTorzs t = tablaElokeszites(futas, honaptol, honapig);
    const std::size_t n = t.jogviszonyok.size();

    // One date in the last month selects the work data, which then applies to the whole range,
    // earlier months included.
    const std::string datum = EvSzam + "." + ketJegy(honapig) + ".31";
    std::vector<JVMtype> munkaadat(n);
    std::vector<char> listazott(n, 0);
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> kulcsok;
    for (std::size_t i = 0; i < n; ++i) {
        const JVtype& jv = t.jogviszonyok[i];
        auto it = t.dolgozoMunkaadatai.find(jv.ssz);
        munkaadat[i] = it == t.dolgozoMunkaadatai.end()
                           ? JVMdatumra(nullptr, 0, jv, datum)
                           : JVMdatumra(it->second.data(), it->second.size(), jv, datum);
        listazott[i] = tablaSzures(munkaadat[i], jv.jelleg, szuro);
        // A key keeps a list of indexes, so relationships with the same number pair each receive
        // the month's figures.
        if (listazott[i]) kulcsok[tablaKulcs(jv.ssz, jv.jvssz)].push_back(i);
    }

    std::vector<KiesoAllas> allas(n);
    for (int m = honaptol; m <= honapig; ++m) {
        const HaviMunkaido h = haviRekordok<HMItype>("HMID", m);
        const HaviTetelek tetelek = haviTetelek(m, haviMasolat<BJtype>("BERJ", m));
        // The map's order does not matter, since sums go to allas by index and printing follows
        // the file.
        for (const auto& [kulcs, jvk] : kulcsok) {
            auto it = h.jogviszony.find(kulcs);
            // Without a working-time record in the month, its pay items are not added either.
            if (it == h.jogviszony.end()) continue;
            for (std::size_t i : jvk) {
                KiesoAllas& a = allas[i];
                for (std::size_t r : it->second) kiesoNapok(h.rekordok[r], a);
                // Stands outside the record loop so that pay items are added once a month, however
                // many records the key has.
                tetelekHozzaadasa(tetelek, kulcs, a.potlek,
                                  munkaadat[i].bermod == 1 ? &a.ora1101 : nullptr);
            }
        }
    }

    KiesoAllas osszes;
    int sorok = 0, oldal = 1;
    // Unlisted relationships also pass through the loop, so the page-end check sees the last index
    // even when that relationship is filtered out.
    for (std::size_t i = 0; i < n; ++i) {
        futas.csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(n));
        if (sorok == 0) {
            kiesoFejlec(oldal, honaptol, honapig, szuro);
            // The page heading counts as 10 lines towards the page length.
            sorok = 10;
        }
        if (listazott[i]) {
            const JVtype& jv = t.jogviszonyok[i];
            sorok += kiesoSorok(jv, t.nev(jv.ssz), munkaadat[i], allas[i], osszes);
        }
        kiesoLapVege(i, n, sorok, oldal, osszes);
    }
    futas.vege();
}

}  // namespace lbx
