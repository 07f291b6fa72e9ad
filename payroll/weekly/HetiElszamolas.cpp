// The monthly settlement of the weekly payments: build, sort and printout of
// htfile.dta (see HetiElszamolas.h).
#include "payroll/weekly/HetiElszamolas.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/people/Nevek.h"
#include "core/print/Nyconf.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/sort/Quicksort.h"
#include "core/text/Szovegek.h"
#include "payroll/weekly/HetiFajlok.h"
#include "platform/Alaphelyzet.h"
#include "platform/CsikFutas.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx::heti {

HTtype HTrek{};
RecordFile HTfile(sizeof(HTtype));

namespace {
const AlaphelyzetResz hetiElszAlaphelyzet(Reteg::payroll, "heti-elszamolas", [] {
    HTrek = {};
    HTfile.close();
    HTfile.assign({});
});

std::string munkaFajl(const char* nev) { return pathJoin({ProgramKonyvtar, nev}); }

bool kodKezdet(const JRtype& r, const char* elotag) { return r.kod.raw().rfind(elotag, 0) == 0; }

// The pay of one payroll result for the month record.
struct EredmenyResz {
    double ledolg = 0, unnep = 0, szab = 0, betegszab = 0, gyed = 0;
};

EredmenyResz eredmenyResz(HTtype& w, int bermod, const BJtype& b, const std::vector<HMItype>& hmi,
                          const std::vector<JRtype>& berd) {
    EredmenyResz e;
    const HMItype* h = nullptr;
    for (const HMItype& x : hmi)
        if (HMIhezTartozik(x, b.ssz, b.jvssz, b.hanyadik)) {
            h = &x;
            break;
        }
    if (!h) return e;
    for (int i = 0; i < 42; ++i) {
        switch (h->nap[i].kod) {
            case 1:
                w.ledolgora += h->ora[i].ora;
                break;
            case 2:
                w.szabora += w.napiora;
                break;
            case 8:
                w.unnepora += w.napiora;
                break;
            case 6:
                w.betegszabora += w.napiora;
                break;
            case 7:
                w.tappenzora += w.napiora;
                break;
            default:
                break;
        }
    }
    const auto& sz = h->szamlalo;
    w.naptari += sz[hmiSzamlalo::naptari];
    w.ledolgnap += sz[hmiSzamlalo::ledolgozott];
    w.szabnap += sz[hmiSzamlalo::fizSzabadsag];
    w.unnepnap += sz[hmiSzamlalo::fizUnnep];
    w.betegszabnap += sz[hmiSzamlalo::betegszab];
    w.tappenznap += sz[hmiSzamlalo::tappenz];
    w.pihenonap += sz[hmiSzamlalo::munkaszunet];
    w.fiztavnap += sz[hmiSzamlalo::fizTavollet];
    w.fntavnap += sz[hmiSzamlalo::fnTavollet];

    const JRtype* alap = nullptr;
    const JRtype* gyed = nullptr;
    for (const JRtype& r : berd) {
        if (r.ssz != b.ssz || r.jvssz != b.jvssz || r.hanyadik != b.hanyadik) continue;
        if (!alap && kodKezdet(r, "1101")) alap = &r;
        if (!gyed && kodKezdet(r, "16012")) gyed = &r;
    }
    const double R = b.tavoldij;
    e.szab = Kerekit(2, sz[hmiSzamlalo::fizSzabadsag] * R);
    const double fiztav = Kerekit(2, sz[hmiSzamlalo::fizTavollet] * R);
    e.betegszab = b.betegsz;
    if (alap) {
        if (bermod == 0 || bermod == 3) {
            e.ledolg = b.ledolgoz;
            e.unnep = alap->sz_ert - e.ledolg - e.szab - fiztav - e.betegszab;
        } else if (bermod == 1 || bermod == 2) {
            e.unnep = Kerekit(2, sz[hmiSzamlalo::fizUnnep] * R);
            e.ledolg = alap->sz_ert - e.szab - fiztav - e.unnep - e.betegszab;
        }
    }
    if (gyed) e.gyed = gyed->sz_ert;
    return e;
}

void eredmenyHozzaadas(HTtype& w, const BJtype& b, const EredmenyResz& e) {
    const double szja = b.szjam + b.szjak - b.szjakem - b.szjakek;
    const double egbPenzbeli = Kerekit(0, b.aegbiztd * 3 / 100);
    // The TB contribution less the family contribution allowance taken off it
    // (the month of a result computed by the separate contributions has none).
    const double tbJarulek = b.TBjarUj != 0 ? b.TBjarUj - b.csalkedvjar_t : 0;
    w.nettohoz += b.nettohoz;
    w.brutto += b.brutto;
    w.ledolgjov += e.ledolg;
    w.unnepjov += e.unnep;
    w.szabjov += e.szab;
    w.betegszabjov += e.betegszab;
    w.tappenz += b.tappenz;
    w.gyed += e.gyed;
    w.szja += szja;
    const double egbpenz = egbPenzbeli - b.cskj_pegb;
    const double egbterm = b.egbiztd - egbPenzbeli - b.cskj_tegb;
    const double nyugdij = b.nyugdd - b.cskj_nyj;
    w.egbpenz += egbpenz;
    w.egbterm += egbterm;
    w.mepj += b.MEPJD;
    w.nyugdij += nyugdij;
    w.jarossz += szja + egbpenz + egbterm + b.MEPJD + nyugdij + tbJarulek;
    w.tavoldij = b.tavoldij;
    w.netto += Kerekit(0, b.nettohoz + b.brutto + b.kifizj - nyugdij -
                              (b.egbiztd - b.cskj_tegb - b.cskj_pegb) - b.MNYP - szja - b.MEPJD -
                              b.egyeble - b.LevSzocho - tbJarulek);
}

HTtype hetiRekord(const HTtype& w, const HBtype& p) {
    HTtype h{};
    HTnullazas(h);
    h.ssz = w.ssz;
    h.jvssz = w.jvssz;
    h.nev = w.nev;
    h.havi = 0;
    h.datum = p.datum;
    h.brutto = p.elszam;
    if (p.teljes) {
        h.szja = Kerekit(0, p.elszam * 15 / 100);
        h.egbpenz = Kerekit(0, p.elszam * 7 / 100);
        h.nyugdij = Kerekit(0, p.elszam * 10 / 100);
        h.mepj = Kerekit(0, p.elszam * 1.5 / 100);
        h.jarossz = p.levonasok;
    }
    h.egyeblev = p.levonas;
    h.netto = p.utalva;
    h.kifizetve = p.elszam - p.levonas - p.levonasok - p.utalva;
    return h;
}

void fajlIras(const std::string& utvonal, const std::vector<HTtype>& rek) {
    RecordFile f(sizeof(HTtype));
    f.assign(utvonal);
    f.replaceAll(rek);
    f.close();
}

}  // namespace

void HTnullazas(HTtype& r) {
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    r.datum.setRaw(URES_DATUM);
}

void HTnyitas() {
    HTfile.assign(munkaFajl("htfile.dta"));
    nyitasProtokoll(HTfile, IOHiba);
}

int HetiElszAlapHonap() {
    const int ho = szamResz(MaiDatum, 5, 2);
    return ho <= 1 ? 1 : ho - 1;
}

bool JogviszonyHonapban(const JVtype& jv, int honap) {
    const std::string ym = EvSzam + "." + ketJegy(honap) + ".";
    const std::string kilep = jv.kilep.raw();
    return jv.aktiv && jv.belep.raw() <= ym + ketJegy(HonapNapjai(evSzamErtek(), honap)) &&
           (uresDatum(kilep) || kilep >= ym + "01");
}

void ElszFeltolt(int honap, const std::string& irsz) {
    (void)irsz;
    const std::vector<DRtype> drk = evMasolat<DRtype>("DOLGADAT.DTA");
    const std::vector<JVtype> jvk = evMasolat<JVtype>("JOGVISZ.DTA");
    const std::vector<JRtype> berd = evMasolat<JRtype>("BERD" + ketJegy(honap) + ".DTA");
    const std::vector<HMItype> hmi = evMasolat<HMItype>("HMID" + ketJegy(honap) + ".DTA");
    const std::vector<BJtype> berj = evMasolat<BJtype>("BERJ" + ketJegy(honap) + ".DTA");
    const std::vector<HBtype> hb = evMasolat<HBtype>("HETIBER.DTA");
    const JVtype mentettJV = JVrek;

    std::vector<HTtype> havi;
    std::vector<int> bermod;
    {
        JVMmasolatra jvm;
        CsikFutas csik("Feldolgozás", static_cast<int>(jvk.size()));
        for (std::size_t i = 0; i < jvk.size(); ++i) {
            ui().progressStep(static_cast<int>(i + 1));
            JVrek = jvk[i];
            JVMbetoltesDatumra(EvSzam + "." + ketJegy(honap) + ".31");
            if (!JogviszonyHonapban(JVrek, honap)) continue;
            HTtype w{};
            HTnullazas(w);
            w.ssz = JVrek.ssz;
            w.jvssz = JVrek.jvssz;
            w.irsz = JVMrek.mhirsz;
            w.napiora = JVMrek.NapiOra;
            const DRtype* dr = sszSzerint(drk, JVrek.ssz);
            if (!dr) continue;
            w.nev.set(BalLevagJobbraTolt(DolgozoNeve(*dr), 40));
            w.adoazon = dr->adoazon;
            w.datum.set(EvSzam + "." + ketJegy(honap) + ".01");
            w.havi = 1;
            havi.push_back(w);
            bermod.push_back(JVMrek.bermod);
        }
    }
    JVrek = mentettJV;

    std::vector<HTtype> heti;
    CsikFutas csik("Feldolgozás", static_cast<int>(havi.size()));
    for (std::size_t k = 0; k < havi.size(); ++k) {
        ui().progressStep(static_cast<int>(k + 1));
        HTtype& w = havi[k];
        for (const BJtype& b : berj) {
            if (b.ssz != w.ssz || b.jvssz != w.jvssz) continue;
            eredmenyHozzaadas(w, b, eredmenyResz(w, bermod[k], b, hmi, berd));
        }
        for (const HBtype& p : hb) {
            if (p.ssz != w.ssz || p.jvssz != w.jvssz || resz(p.datum.raw(), 5, 2) != ketJegy(honap))
                continue;
            w.hetiossz += p.elszam;
            heti.push_back(hetiRekord(w, p));
        }
    }
    csik.zaras();
    fajlIras(munkaFajl("munka.dta"), heti);
    havi.insert(havi.end(), heti.begin(), heti.end());
    fajlIras(munkaFajl("htfile.dta"), havi);
    HtfileRendezes();
}

void HtfileRendezes() {
    rendezFajl<HTtype>(HTfile, &HTnyitas, HTrek, 1, [](const HTtype& r) {
        return NullaTolt(szam(r.ssz), 5) + NullaTolt(szam(r.jvssz), 2) + (r.havi ? "1" : "2") +
               r.datum.raw();
    });
}

// --- Printout -----------------------------------------------------------------

namespace {

std::string osz(int w, double x) { return OsszegFormaz(w, 0, x); }
std::string db(int w, long long n) { return BalraTolt(szam(n), w); }
std::string ora(int w, double x) {
    char b[64];
    std::snprintf(b, sizeof b, "%*.0f", w, x);
    return b;
}

struct Tetel {
    std::string felirat;
    double osszeg = 0;
};

struct Osszesito {
    std::vector<Tetel> tetelek;  // at most six, in order of first appearance
    HTtype t{};                  // day counters, hours and amounts summed
    double hokoziKp = 0, hokoziUtalas = 0, hovegiKp = 0;
};

class ElszNyomtato {
  public:
    ElszNyomtato(int honap, const std::string& irsz) : honap_(honap), irsz_(irsz) {
        const double elite = NYCONFrek.elite ? NYCONFrek.elite : 9;
        hatar_ = static_cast<double>(NYCONFrek.maxsor) * NYCONFrek.pica / elite;
        HTnullazas(ossz_.t);
    }

    void futtat(const std::vector<HTtype>& ht) {
        CsikFutas csik("Feldolgozás", static_cast<int>(ht.size()));
        for (std::size_t i = 0; i < ht.size(); ++i) {
            ui().progressStep(static_cast<int>(i + 1));
            if (sorok_ == 0) fejlec();
            const HTtype& w = ht[i];
            if (!w.havi) continue;
            if (!irsz_.empty() && w.irsz.get().rfind(irsz_, 0) != 0) continue;
            std::size_t j = i + 1;
            while (j < ht.size() && !ht[j].havi && ht[j].ssz == w.ssz && ht[j].jvssz == w.jvssz)
                ++j;
            blokk(w, ht, i + 1, j);
            i = j - 1;
            if (esedekes()) HetiElszLapdobas(oldal_, sorok_);
        }
        if (sorok_ + 11 >= hatar_) HetiElszLapdobas(oldal_, sorok_);
        if (sorok_ == 0) fejlec();
        osszesito();
        HetiElszLapdobas(oldal_, sorok_);
    }

  private:
    bool esedekes() const { return sorok_ >= hatar_; }
    void sor(const std::string& s) {
        NyomtatFile.writeln(s);
        ++sorok_;
    }
    void fejlec() { HetiElszFejlec(oldal_, sorok_, irsz_, honap_); }
    void toresHaKell(const HTtype& w) {
        if (!esedekes()) return;
        HetiElszLapdobas(oldal_, sorok_);
        fejlec();
        sor(NyKiemelBe + Levag(w.nev.get()) + " adatainak folytatása" + NyKiemelKi);
    }

    void osszesitobe(const std::string& felirat, double x) {
        for (Tetel& t : ossz_.tetelek)
            if (t.felirat == felirat) {
                t.osszeg += x;
                return;
            }
        if (ossz_.tetelek.size() < 6) ossz_.tetelek.push_back({felirat, x});
    }

    void blokk(const HTtype& w, const std::vector<HTtype>& ht, std::size_t tol, std::size_t ig) {
        sor(NyKiemelBe + db(4, w.ssz) + " " + db(2, w.jvssz) + " " + w.nev.get() + " " +
            BalraTolt(w.adoazon.get(), 10) + NyKiemelKi);
        sor(vonal(100));
        const Tetel jov[] = {{"Közfogl. előleg:", w.hetiossz},
                             {"Fizetett szabadság:", w.szabjov},
                             {"Fizetett ünnep:", w.unnepjov},
                             {"Ledolgozott jöv.:", w.ledolgjov},
                             {"Betegszab.táv.díj:", w.betegszabjov},
                             {"Táppénz:", w.tappenz},
                             {"GYED összege:", w.gyed}};
        std::vector<std::string> oszlop;
        for (const Tetel& t : jov) {
            if (t.osszeg == 0) continue;
            oszlop.push_back(JobbraTolt(t.felirat, 20) + " " + osz(7, t.osszeg));
            osszesitobe(t.felirat, t.osszeg);
        }
        if (oszlop.size() < 7 && w.brutto != 0)
            oszlop.push_back(NyKiemelBe + JobbraTolt("Bruttó bér:", 20) + " " + osz(7, w.brutto) +
                             NyKiemelKi);
        while (oszlop.size() < 7) oszlop.push_back(std::string(28, ' '));
        sor("Fizetett szab.:  " + db(2, w.szabnap) + " " + ora(3, w.szabora) + " " + oszlop[0] +
            " Adóelőleg:       " + osz(7, w.szja) + " Rendsz. jöv.: " + osz(8, w.rendszjov));
        sor("Fizetett ünnep:  " + db(2, w.unnepnap) + " " + ora(3, w.unnepora) + " " + oszlop[1] +
            " Eg.bizt pénzbeli:" + osz(7, w.egbpenz) +
            (w.tavoldij != 0 ? " Távolléti díj:" + osz(8, w.tavoldij) : std::string()));
        sor("Ledolgozott nap: " + db(2, w.ledolgnap) + " " + ora(3, w.ledolgora) + " " + oszlop[2] +
            " Eg.bizt termbeni:" + osz(7, w.egbterm));
        sor("Betegszab. nap:  " + db(2, w.betegszabnap) + " " + ora(3, w.betegszabora) + " " +
            oszlop[3] + " Munkaerőp. jár.: " + osz(7, w.mepj));
        sor("Táppénz nap:     " + db(2, w.tappenznap) + " " + ora(3, w.tappenzora) + " " +
            oszlop[4] + " Nyugdíj járulék: " + osz(7, w.nyugdij));
        sor("Naptári nap:     " + db(2, w.naptari) + "     " + oszlop[5] +
            " ------------------------");
        sor("Pihenő nap:      " + db(2, w.pihenonap) + "     " + oszlop[6] + NyKiemelBe +
            " Összes jár+SZJA: " + osz(7, w.jarossz) +
            " Nettó jöv.:   " + osz(7, w.brutto - w.jarossz) + NyKiemelKi);
        if (w.nettohoz != 0)
            sor(std::string(72, ' ') + " Nettóhoz adandó: " + osz(9, w.nettohoz) + NyKiemelKi);
        toresHaKell(w);

        HTtype& t = ossz_.t;
        t.szabnap += w.szabnap;
        t.unnepnap += w.unnepnap;
        t.ledolgnap += w.ledolgnap;
        t.betegszabnap += w.betegszabnap;
        t.tappenznap += w.tappenznap;
        t.naptari += w.naptari;
        t.pihenonap += w.pihenonap;
        t.szabora += w.szabora;
        t.unnepora += w.unnepora;
        t.ledolgora += w.ledolgora;
        t.betegszabora += w.betegszabora;
        t.tappenzora += w.tappenzora;
        t.szja += w.szja;
        t.rendszjov += w.rendszjov;
        t.egbpenz += w.egbpenz;
        t.egbterm += w.egbterm;
        t.mepj += w.mepj;
        t.nyugdij += w.nyugdij;
        t.jarossz += w.jarossz;
        t.brutto += w.brutto;
        t.netto += w.netto;

        double hokoziUtalas = 0, hokoziKp = 0;
        for (std::size_t k = tol; k < ig; ++k) {
            const HTtype& p = ht[k];
            if (k == tol) {
                sor("");
                sor(NyKiemelBe +
                    "     Dátum   Heti bérelőleg    SZJA Egbizt. Nyugdíj   MEPJ.   Nettó Egyéb "
                    "levonás  Utalva Kifizetve" +
                    NyKiemelKi);
            }
            sor("  " + p.datum.get() + " " + osz(14, p.brutto) + " " + osz(7, p.szja) + " " +
                osz(7, p.egbpenz) + " " + osz(7, p.nyugdij) + " " + osz(7, p.mepj) + " " +
                osz(7, p.brutto - p.jarossz) + " " + osz(13, p.egyeblev) + " " + osz(7, p.netto) +
                " " + osz(9, p.kifizetve));
            hokoziUtalas += p.netto;
            hokoziKp += p.kifizetve;
            toresHaKell(w);
        }
        const double hovegiKp =
            w.brutto + w.nettohoz - w.jarossz - w.netto - hokoziUtalas - hokoziKp;
        sor("");
        sor("  Hóközi kifizetés: " + osz(6, hokoziKp) + "  Hóközi utalás: " + osz(6, hokoziUtalas) +
            "  Hóvégi kifizetés: " + osz(6, hovegiKp) + "  Hóvégi utalás: " + osz(6, w.netto));
        sor(std::string(100, '='));
        ossz_.hokoziKp += hokoziKp;
        ossz_.hokoziUtalas += hokoziUtalas;
        ossz_.hovegiKp += hovegiKp;
    }

    void osszesito() {
        sor("");
        sor(NyKiemelBe + "Összesítő adatok" + NyKiemelKi);
        sor(vonal(100));
        std::vector<std::string> e;
        for (const Tetel& t : ossz_.tetelek)
            e.push_back(JobbraTolt(t.felirat, 20) + " " + osz(7, t.osszeg));
        while (e.size() < 6) e.push_back(std::string(28, ' '));
        const HTtype& t = ossz_.t;
        sor("Fizetett szab.:  " + db(4, t.szabnap) + " " + ora(5, t.szabora) + " " + e[0] +
            " Adóelőleg:   " + osz(8, t.szja) + " Rendsz. jöv.: " + osz(8, t.rendszjov));
        sor("Fizetett ünnep:  " + db(4, t.unnepnap) + " " + ora(5, t.unnepora) + " " + e[1] +
            " Egb.pénzbeli:" + osz(8, t.egbpenz));
        sor("Ledolgozott nap: " + db(4, t.ledolgnap) + " " + ora(5, t.ledolgora) + " " + e[2] +
            " Egb.termbeni:" + osz(8, t.egbterm));
        sor("Betegszab. nap:  " + db(4, t.betegszabnap) + " " + ora(5, t.betegszabora) + " " +
            e[3] + " MEPJ:        " + osz(8, t.mepj));
        sor("Táppénz nap:     " + db(4, t.tappenznap) + " " + ora(5, t.tappenzora) + " " + e[4] +
            " Nyugdíj jár.:" + osz(8, t.nyugdij));
        sor("Naptári nap:     " + db(4, t.naptari) + std::string(7, ' ') + e[5] +
            " ---------------------");
        sor("Pihenő nap:      " + db(4, t.pihenonap) + std::string(7, ' ') + NyKiemelBe +
            JobbraTolt("Bruttó bér:", 20) + osz(8, t.brutto) + NyKiemelKi + NyKiemelBe +
            " Össz.jár+SZJA:" + osz(8, t.jarossz) +
            " Nettó jöv.:  " + osz(8, t.brutto - t.jarossz) + NyKiemelKi);
        sor("Hóközi kifizetés: " + osz(7, ossz_.hokoziKp) + "  Hóközi utalás: " +
            osz(7, ossz_.hokoziUtalas) + "   Hóvégi kifizetés: " + osz(7, ossz_.hovegiKp) +
            "  Hóvégi utalás: " + osz(7, t.netto));
    }

    int honap_;
    std::string irsz_;
    double hatar_ = 0;
    int oldal_ = 1;
    int sorok_ = 0;
    Osszesito ossz_;
};

}  // namespace

void HetiElszFejlec(int oldal, int& sorok, const std::string& irsz, int honap) {
    NyomtFejlec();
    NyomtatFile.writeln(NyElite);
    NyomtatFile.writeln(
        "Dátum: " + MaiDatum + NyKiemelBe +
        Kozepre("Bérösszesítő elszámolás " + EvSzam + ". év " + HonapNev(honap) + " hónap", 64) +
        NyKiemelKi + " Oldal: " + BalraTolt(szam(oldal), 3));
    if (!irsz.empty())
        NyomtatFile.writeln(Kozepre("A kimutatás szűkítve \"" + irsz + "\" irányítószámra", 100));
    NyomtatFile.writeln();
    NyomtatFile.writeln(
        NyKiemelBe + "SSz. JV Dolgozó neve                             Adóazonosító" + NyKiemelKi);
    NyomtatFile.writeln(vonal(100));
    sorok = irsz.empty() ? 6 : 7;
}

void HetiElszLapdobas(int& oldal, int& sorok) {
    NyomtatFile.write(NyPica + NyLapdobas);
    ++oldal;
    sorok = 0;
}

void ElszNyomt(int honap, const std::string& irsz) {
    HTnyitas();
    std::vector<HTtype> ht = HTfile.readAll<HTtype>();
    HTfile.close();
    NyomtatasKezdes();
    ElszNyomtato(honap, irsz).futtat(ht);
    NyomtatasVege();
    NyomtMegmutatas();
}

}  // namespace lbx::heti
