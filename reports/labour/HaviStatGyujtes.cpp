// The collection pass of the monthly labour report and of its full-time-
// equivalent twin: one walk over the month's working-time records, the result
// table and, for the report, the lines of tfmunka.txt (see HaviStat.h).
#include <optional>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/RecordFile.h"
#include "core/people/Nevek.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "reports/host/RiportFutas.h"
#include "reports/labour/HaviStat.h"
#include "reports/labour/HaviStatKozos.h"

namespace lbx {

namespace {

// The money of one working-time record.
struct hsPenz {
    double b = 0, c = 0, d = 0;
};

double hsParos2(double x) { return parosKerekites(x * 100) / 100; }
double hsKerekit2(double x) { return Kerekit(2, x); }

void hsPenzHozzaadas(std::array<double, 4>& sor, const hsPenz& p) {
    sor[1] += p.b;
    sor[2] += p.c;
    sor[3] += p.d;
}

}  // namespace

std::string tfmunkaUtvonal() { return pathJoin({ProgramKonyvtar, CegKonyvtar, "tfmunka.txt"}); }

HaviStatEredmeny HaviStatGyujtes(const HStatErtekek& p) {
    RiportFutas* futas = RiportFutas::aktualis();
    std::optional<RiportFutas> sajat;
    if (!futas) futas = &sajat.emplace();
    HaviStatAdatok a = haviStatBeolvasas(*futas, p.CBhonap, false);
    HaviStatEredmeny e = haviStatGyujtes(p, a, *futas);
    tfmunkaIras(e.munkafajl);
    return e;
}

void tfmunkaIras(const std::vector<std::string>& sorok) {
    std::string bajtok;
    for (const std::string& s : sorok) bajtok += fromUtf8(s) + "\r\n";
    RecordFile munka(1);
    munka.setWorkFile(true);
    munka.assign(tfmunkaUtvonal());
    ZarasVegen z(munka);
    munka.replaceAll(bajtok.data(), bajtok.size());
}

namespace {

// The one walk of both: the monthly labour report, or with `egyenertekes`
// its full-time-equivalent twin (no long-absence test, no work-file lines).
HaviStatEredmeny haviStatMenet(const HStatErtekek& p, HaviStatForras& a, RiportFutas& futas,
                               bool egyenertekes) {
    const int m = p.CBhonap;
    const std::string irsz = Levag(p.EIRSZ);
    const int ev = evSzamErtek();
    const bool munkafajl = !egyenertekes;

    HaviStatEredmeny e;
    HaviStatTabla& t = e.tabla;
    HaviStatNapok napok;
    std::vector<BJtype> eredmenyek;
    std::vector<JRtype> tetelek;
    const std::int64_t n = a.munkaidoSzama();
    for (std::int64_t i = 0; i < n; ++i) {
        const HMItype& h = a.munkaido(i);
        futas.csik(i + 1, n);
        if (h.hanyadik == 0) {
            haviStatSzamfejtesNelkul(
                h.ssz, egyenertekes ? "nem tudtam mindent betölteni! " : "nincs számfejtés! ");
            continue;
        }
        const JVMtype* jvm = a.munkaadata(h.ssz, h.jvssz, h.JVMssz);
        const bool irszJo = jvm && (irsz.empty() || kodKezdet(jvm->mhirsz.get(), irsz.c_str()));
        const JVtype* jv = irszJo ? a.jogviszonya(h.ssz, h.jvssz) : nullptr;
        // The long-absence test is the headcount report's alone.
        const bool szamit = egyenertekes || p.CBkiesoTilt || LetszambaSzamit(h);
        const bool vett = jv && szamit && !munkaugyiKihagyott(jv->jelleg, jvm->mido, !egyenertekes);
        const bool csakPenz = !egyenertekes && jv && !vett && jv->jelleg == 32 && jvm->mido == 3;

        const DRtype* dr = a.dolgozoja(h.ssz);
        if (!dr) {
            if (munkafajl) e.munkafajl.emplace_back();
            continue;
        }
        std::string sor;
        if (munkafajl)
            sor = BalLevagJobbraTolt(DolgozoNeve(*dr), 30) + " " +
                  BalraTolt(std::to_string(h.ssz), 6) + " " +
                  BalraTolt(std::to_string(h.jvssz), 4) + " " +
                  BalraTolt(std::to_string(h.JVMssz), 4) + " " + (szamit ? "IGEN" : "NEM ") + " ";
        if (!vett && !csakPenz) {
            if (munkafajl) e.munkafajl.push_back(std::move(sor));
            continue;
        }

        // The twin takes only the results and items of the record's own work
        // data, takes the 1153 and 1154 items off (b) and counts every 1191.
        hsPenz pz;
        a.eredmenyei(h, eredmenyek);
        for (const BJtype& bj : eredmenyek) {
            if (egyenertekes && bj.JVMssz != h.JVMssz) continue;
            const double osszeg = bj.brutto - bj.betegsz - bj.tappenz;
            pz.b += osszeg;
            if (bj.modszer != 0) pz.d += osszeg;
            if (csakPenz) continue;
            a.tetelei(bj, tetelek);
            for (const JRtype& jr : tetelek) {
                if (egyenertekes && jr.JVMssz != h.JVMssz) continue;
                const std::string kod = jr.kod.get();
                if (kodKezdet(kod, "85")) pz.c += jr.sz_ert;
                if (kodKezdet(kod, "1153") || kodKezdet(kod, "1154")) {
                    if (egyenertekes) pz.b -= jr.sz_ert;
                    if (bj.modszer == 0) pz.d += jr.sz_ert;
                }
                if (kodKezdet(kod, "1156") || kodKezdet(kod, "160")) pz.b -= jr.sz_ert;
                if (kodKezdet(kod, "1191") && (egyenertekes || jr.sz_ert != 0))
                    t[HS_TULORA][0] += parosKerekites(jr.szorzo);
            }
        }
        const bool kulfoldi = !magyarAllampolgar(*dr, true);
        if (csakPenz) {
            if (kulfoldi) hsPenzHozzaadas(t[HS_KULFOLDI], pz);
            hsPenzHozzaadas(t[static_cast<int>(MunkaugyiKategoria::NemAllomany)], pz);
            e.munkafajl.push_back(sor + (kulfoldi ? "    " : " HU ") + "CSAK ÁLL.NEM.T FT ");
            continue;
        }

        if (munkafajl)
            sor += OsszegFormaz(12, 0, pz.b) + " " + OsszegFormaz(12, 0, pz.c) + " " +
                   OsszegFormaz(12, 0, pz.d) + (kulfoldi ? "    " : " HU ");
        if (kulfoldi) hsPenzHozzaadas(t[HS_KULFOLDI], pz);
        // The headcount report counts the age row by records, the twin by
        // weighted days.
        const bool kor = hsKorcsoport(*dr, ev);
        if (kor && !egyenertekes) t[HS_KOR][0] += 1;
        const MunkaugyiKategoria k =
            munkaugyiKategoria(jvm->mido, jvm->fmod, jvm->Hora, jv->jelleg);
        const int ki = static_cast<int>(k);
        if (k != MunkaugyiKategoria::Nincs) {
            hsPenzHozzaadas(t[ki], pz);
            if (munkafajl) sor += munkaugyiKategoriaSzoveg(k, jv->jelleg);
        }
        const int oraSor = munkaugyiOraCsoport(jvm->mido, jvm->Hora, k);
        // A counted day weighs 1 in the headcount report (days coded 32 count
        // too, a foreigner by the citizenship as stored); in the twin it
        // weighs daily hours / 8, on days coded below 10 only.
        const double suly = egyenertekes ? jvm->NapiOra / 8.0 : 1.0;
        const bool kulfoldiNap = egyenertekes ? kulfoldi : !magyarAllampolgar(*dr, false);
        for (const HMInap& c : h.nap) {
            const bool napSzamit = c.kod < 10 || (!egyenertekes && c.kod == 32);
            if (c.nap < 1 || c.nap > 31 || !napSzamit) continue;
            if (k != MunkaugyiKategoria::Nincs) napok.kategoria[c.nap][ki] += suly;
            if (c.kod == 1 && oraSor >= 0) t[HS_ORA_TELJES_FIZIKAI + oraSor][0] += jvm->NapiOra;
            if (kulfoldiNap) napok.kulfoldi[c.nap] += suly;
            if (kor && egyenertekes) napok.kor[c.nap] += suly;
        }
        if (munkafajl) e.munkafajl.push_back(std::move(sor));
    }

    haviStatZaras(t, napok, m, egyenertekes, egyenertekes ? &hsKerekit2 : &hsParos2, p.CBezerFt);
    HMInullazas();
    HaviAlapNaptarBetoltes(m);

    return e;
}

}  // namespace

HaviStatEredmeny haviStatGyujtes(const HStatErtekek& p, HaviStatForras& a, RiportFutas& futas) {
    return haviStatMenet(p, a, futas, false);
}

HaviStatTabla ujHaviStatGyujtes(const HStatErtekek& p, HaviStatForras& a, RiportFutas& futas) {
    return haviStatMenet(p, a, futas, true).tabla;
}

}  // namespace lbx
