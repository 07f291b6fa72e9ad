// The full-time-equivalent monthly labour statistics: every counted day
// weighs daily hours / 8 (see HaviStat.h).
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

namespace {

double hsKerekit2(double x) { return Kerekit(2, x); }

}  // namespace

HaviStatTabla UjHaviStatGyujtes(const HStatErtekek& p) {
    RiportFutas* futas = RiportFutas::aktualis();
    std::optional<RiportFutas> sajat;
    if (!futas) futas = &sajat.emplace();
    HaviStatAdatok a = haviStatBeolvasas(*futas, p.CBhonap, true);
    return ujHaviStatGyujtes(p, a, *futas);
}

HaviStatTabla ujHaviStatGyujtes(const HStatErtekek& p, HaviStatForras& a, RiportFutas& futas) {
    const int m = p.CBhonap;
    const std::string irsz = Levag(p.EIRSZ);
    const int ev = evSzamErtek();

    HaviStatTabla t{};
    HaviStatNapok napok;
    std::vector<BJtype> eredmenyek;
    std::vector<JRtype> tetelek;
    const std::int64_t n = a.munkaidoSzama();
    for (std::int64_t i = 0; i < n; ++i) {
        const HMItype& h = a.munkaido(i);
        futas.csik(i + 1, n);
        if (h.hanyadik == 0) {
            haviStatSzamfejtesNelkul(h.ssz, "nem tudtam mindent betölteni! ");
            continue;
        }
        const DRtype* dr = a.dolgozoja(h.ssz);
        if (!dr) continue;
        const JVMtype* jvm = a.munkaadata(h.ssz, h.jvssz, h.JVMssz);
        if (!jvm || (!irsz.empty() && !kodKezdet(jvm->mhirsz.get(), irsz.c_str()))) continue;
        const JVtype* jv = a.jogviszonya(h.ssz, h.jvssz);
        if (!jv || munkaugyiKihagyott(jv->jelleg, jvm->mido, false)) continue;

        double A = 0, B = 0, C = 0;
        a.eredmenyei(h, eredmenyek);
        for (const BJtype& bj : eredmenyek) {
            if (bj.JVMssz != h.JVMssz) continue;
            const double osszeg = bj.brutto - bj.betegsz - bj.tappenz;
            A += osszeg;
            if (bj.modszer != 0) C += osszeg;
            a.tetelei(bj, tetelek);
            for (const JRtype& jr : tetelek) {
                if (jr.JVMssz != h.JVMssz) continue;
                const std::string kod = jr.kod.get();
                if (kodKezdet(kod, "85")) B += jr.sz_ert;
                if (kodKezdet(kod, "1153") || kodKezdet(kod, "1154")) {
                    A -= jr.sz_ert;
                    if (bj.modszer == 0) C += jr.sz_ert;
                }
                if (kodKezdet(kod, "1156") || kodKezdet(kod, "160")) A -= jr.sz_ert;
                if (kodKezdet(kod, "1191")) t[HS_TULORA][0] += parosKerekites(jr.szorzo);
            }
        }
        const bool kulfoldi = !magyarAllampolgar(*dr, true);
        if (kulfoldi) {
            t[HS_KULFOLDI][1] += A;
            t[HS_KULFOLDI][2] += B;
            t[HS_KULFOLDI][3] += C;
        }
        const MunkaugyiKategoria k =
            munkaugyiKategoria(jvm->mido, jvm->fmod, jvm->Hora, jv->jelleg);
        const int ki = static_cast<int>(k);
        if (k != MunkaugyiKategoria::Nincs) {
            t[ki][1] += A;
            t[ki][2] += B;
            t[ki][3] += C;
        }
        const bool kor = hsKorcsoport(*dr, ev);
        const int oraSor = munkaugyiOraCsoport(jvm->mido, jvm->Hora, k);
        const double egyenertek = jvm->NapiOra / 8.0;
        for (const HMInap& c : h.nap) {
            if (c.nap < 1 || c.nap > 31 || c.kod >= 10) continue;
            if (k != MunkaugyiKategoria::Nincs) napok.kategoria[c.nap][ki] += egyenertek;
            if (c.kod == 1 && oraSor >= 0) t[HS_ORA_TELJES_FIZIKAI + oraSor][0] += jvm->NapiOra;
            if (kulfoldi) napok.kulfoldi[c.nap] += egyenertek;
            if (kor) napok.kor[c.nap] += egyenertek;
        }
    }
    haviStatZaras(t, napok, m, true, &hsKerekit2, p.CBezerFt);
    HMInullazas();
    HaviAlapNaptarBetoltes(m);
    return t;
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
    if (m < 0 || m > 12 || HonapNullaTiltas(m)) return;
    RiportFutas futas;
    const HaviStatTabla t = UjHaviStatGyujtes(p);
    UjHaviStatNyomtatas(p, t);
    futas.vege();
}

}  // namespace lbx
