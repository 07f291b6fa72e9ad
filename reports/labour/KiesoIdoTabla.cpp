// "Kieső idő tábla" (see MunkaidoTablak.h). Each month's working-time and
// pay-item copies are read once and applied to the relationships by key.
#include <numeric>
#include <unordered_map>
#include <vector>

#include "core/print/NyomtatFajl.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "reports/host/RiportFutas.h"
#include "reports/labour/MunkaidoTablaKozos.h"
#include "reports/labour/MunkaidoTablak.h"

namespace lbx {

namespace {

// The day rows: working days, worked, unpaid absence, unpaid leave, accident
// sick pay, unexcused absence, sick pay, lost days.
constexpr int KIESO_NAPSOROK = 8;
constexpr int KIESO_LEDOLG = 1;

struct KiesoAllas {
    double nap[KIESO_NAPSOROK] = {};
    double ora[KIESO_NAPSOROK] = {};
    double ora1101 = 0;  // the "1101" quantities of an hourly-paid relationship
    Potlekok potlek = {};
};

const std::vector<std::string> KIESO_OSZLOPFEJ = {
    "Dolgozó adatai            Foglalk.  Munkanap  Ledolg. FN.távol FN.szab. Bal.tápp Igazolatl.Táppénz Kieső",
    "SSz./JV Név               módja     nap  óra nap  óra nap  óra nap  óra nap  óra nap  óra nap  óra napok",
    std::string(54, ' ') + std::string(50, '-'),
    "                          Délutános Éjszakás Túlmunka (ebből:)   normál hétvége  ünnepnap    egyéb",
    std::string(104, '-')};

void kiesoNapok(const HMItype& h, KiesoAllas& a) {
    namespace sz = hmiSzamlalo;
    a.nap[0] += h.munkanap;
    a.nap[1] += h.szamlalo[sz::ledolgozott];
    a.nap[2] += h.szamlalo[sz::fnTavollet];
    a.nap[3] += h.szamlalo[sz::fnSzabadsag];
    for (const HMInap& c : h.nap) {
        if (c.kod == 12) ++a.nap[4];
        if (c.kod == 14) ++a.nap[5];
    }
    a.nap[6] += h.szamlalo[sz::tappenz];
    a.nap[7] += h.szamlalo[sz::kieso];
}

void kiesoOsszesites(const KiesoAllas& o) {
    NyomtatFile.writeln(tablaVonal());
    std::string s = "     Órák összesítése               ";
    for (int r = 0; r < KIESO_NAPSOROK - 1; ++r) s += FixpontosSzoveg(o.ora[r], 8, 0) + " ";
    NyomtatFile.writeln(s + FixpontosSzoveg(o.ora[KIESO_NAPSOROK - 1], 5, 0));
    NyomtatFile.writeln(potlekSor("     - pótlékolt órák     ", o.potlek));
    NyomtatFile.write(NyLapdobas);
}

}  // namespace

void KiesoIdoTabla(int honaptol, int honapig, const FTertekek& szuro) {
    RiportFutas futas;
    const TablaTorzs t = tablaElokeszites(futas, honaptol, honapig);
    const std::size_t n = t.jogviszonyok.size();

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
        if (listazott[i]) kulcsok[tablaKulcs(jv.ssz, jv.jvssz)].push_back(i);
    }

    std::vector<KiesoAllas> allas(n);
    for (int m = honaptol; m <= honapig; ++m) {
        const HaviMunkaido h = haviMunkaido(m);
        const HaviTetelek tetelek = haviTetelek(m);
        for (const auto& [kulcs, jvk] : kulcsok) {
            auto it = h.jogviszony.find(kulcs);
            if (it == h.jogviszony.end()) continue;
            for (std::size_t i : jvk) {
                KiesoAllas& a = allas[i];
                for (std::size_t r : it->second) kiesoNapok(h.rekordok[r], a);
                tetelekHozzaadasa(tetelek, kulcs, a.potlek,
                                  munkaadat[i].bermod == 1 ? &a.ora1101 : nullptr);
            }
        }
    }

    KiesoAllas osszes;
    int sorok = 0, oldal = 1;
    for (std::size_t i = 0; i < n; ++i) {
        futas.csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(n));
        if (sorok == 0) {
            tablaFejlec("      Kieső idő tábla      ", oldal, honaptol, honapig, szuro,
                        KIESO_OSZLOPFEJ);
            sorok = 10;
        }
        if (listazott[i]) {
            const JVtype& jv = t.jogviszonyok[i];
            const JVMtype& jvm = munkaadat[i];
            KiesoAllas& a = allas[i];
            for (int r = 0; r < KIESO_NAPSOROK; ++r) a.ora[r] = parosKerekites(a.nap[r] * jvm.NapiOra);
            if (jvm.bermod == 1) a.ora[KIESO_LEDOLG] = a.ora1101;
            std::string s = BalraTolt(std::to_string(jv.ssz), 4) + "/" +
                            BalraTolt(std::to_string(jv.jvssz), 2) + " " +
                            BalLevagJobbraTolt(t.nev(jv.ssz), 17) + " " + bermodSzoveg(jvm.bermod);
            for (int r = 0; r < KIESO_NAPSOROK - 1; ++r) s += napOraCsoport(a.nap[r], a.ora[r]);
            NyomtatFile.writeln(s + FixpontosSzoveg(a.nap[KIESO_NAPSOROK - 1], 5, 0));
            ++sorok;
            if (std::accumulate(a.potlek.begin(), a.potlek.end(), 0.0) != 0) {
                NyomtatFile.writeln(potlekSor("     -pótlékolt órák      ", a.potlek));
                ++sorok;
            }
            for (int r = 0; r < KIESO_NAPSOROK; ++r) {
                osszes.nap[r] += a.nap[r];
                osszes.ora[r] += a.ora[r];
            }
            for (int r = 0; r < POTLEK_SOROK; ++r) osszes.potlek[r] += a.potlek[r];
        }
        if (i + 1 == n) {
            kiesoOsszesites(osszes);
        } else if (RiportFutas::lapVege(sorok, Betumeret::Elite)) {
            kiesoOsszesites(osszes);
            ++oldal;
            sorok = 0;
        }
    }
    futas.vege();
}

}  // namespace lbx
