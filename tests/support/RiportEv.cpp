#include "tests/support/RiportEv.h"

#include <cstring>
#include <set>
#include <tuple>

#include "core/files/Fajlok.h"

#include "core/text/Szovegek.h"
#include "platform/Paths.h"

namespace lbx::test {

namespace {

template <class T>
T nullas() {
    T r;
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    return r;
}

std::string kod8(const std::string& kod) { return JobbraTolt(kod, 8); }

}  // namespace

MHSZtype mszhRekord(Integer ssz, Integer jvssz, const std::string& munkaszam, Double arany) {
    MHSZtype r = nullas<MHSZtype>();
    MHSZnullazas(r);
    r.ssz = ssz;
    r.jvssz = jvssz;
    r.kod.set(munkaszam);
    r.Arany = arany;
    return r;
}

MSZtype munkaszamRekord(const std::string& kod, const std::string& nev) {
    MSZtype r = nullas<MSZtype>();
    MSZnullazas(r);
    r.kod.set(kod);
    r.Nev.set(JobbraTolt(nev, 40));
    return r;
}

DBtype bankszamlaRekord(Integer ssz, float fixft, float szaz, const std::string& kezd,
                        const std::string& vege) {
    DBtype r = nullas<DBtype>();
    r.ssz = ssz;
    r.szla.set("11111111-22222222");
    r.bnev.set("Bank");
    r.kezd.setRaw(kezd);
    r.vege.setRaw(vege);
    r.fixft = fixft;
    r.szaz = szaz;
    return r;
}

TKMtype levonasRekord(Integer ssz, Integer jvssz, Integer ev, Integer honap, Double osszeg) {
    TKMtype r = nullas<TKMtype>();
    r.ssz = ssz;
    r.jvssz = jvssz;
    r.ev = ev;
    r.honap = honap;
    r.hatsz.set("H-1");
    r.osszeg = osszeg;
    r.hanyadik = 1;
    return r;
}

KONTtype kontRekord(const std::string& kod, const std::string& nev, const std::string& tar,
                    const std::string& kov, const std::string& figyMsz) {
    KONTtype r = nullas<KONTtype>();
    r.Jogcim.set(kod8(kod));
    r.Nev.set(JobbraTolt(nev, 50));
    r.tar.set(tar);
    r.Kov.set(kov);
    r.FigyMSZ.set(figyMsz);
    return r;
}

JRtype jogcimRekord(const std::string& kod, const std::string& nev, Integer egyseg, Double erteke) {
    JRtype r = berdSor(0, 0, 0, 0, kod, 0);
    r.nev.set(JobbraTolt(nev, 50));
    r.egyseg = egyseg;
    r.erteke = erteke;
    return r;
}

RiportEv RiportEv::minta() {
    RiportEv ev;
    struct Fo {
        Integer ssz;
        const char* vez;
        const char* ker;
        Integer jelleg;
        const char* irsz;
        const char* kk;
        const char* kilep;
    };
    const Fo fok[] = {{1, "Kiss", "Anna", 0, "1111", "KK1", URES_DATUM},
                      {2, "Nagy", "Béla", 1, "2000", URES_DATUM, URES_DATUM},
                      {3, "Tóth", "Csaba", 7, "1111", "KK3", URES_DATUM},
                      {4, "Szabó", "Dóra", 48, "3000", "", URES_DATUM},
                      {5, "Fekete", "Ede", 0, "1111", "", "2025.03.31"},
                      {9, nullptr, nullptr, 0, "1111", "", URES_DATUM}};
    for (const Fo& f : fok) {
        if (f.vez)
            ev.dolgozok.push_back(
                nevesDolgozo(f.ssz, f.vez, f.ker, "84" + std::to_string(10000000 + f.ssz)));
        JVtype jv = jogviszonyRekord(f.ssz, 1, f.jelleg, "2024.01.01", f.kilep);
        jv.aktiv = 1;
        ev.jogviszonyok.push_back(jv);
        JVMtype m = munkaadatRekord(f.ssz, 1, 1, "2024.01.01");
        m.mhirsz.set(f.irsz);
        m.mhnev.set(std::string("Telephely ") + f.irsz);
        m.ktsghely.set(f.kk);
        ev.munkaadatok.push_back(m);
    }
    for (const char* k : {"A", "B", "C", "A12"})
        ev.munkaszamok.push_back(munkaszamRekord(k, std::string("Munkaszám ") + k));
    ev.kont = {kontRekord("1101", "Alapbér", "5411", "4711", "B"),
               kontRekord("1101", "Alapbér", "5410", "4710"),
               kontRekord("BANK", "Utalás bankszámlára", "4710", "3840"),
               kontRekord("4101", "Letiltás", "4710", "4790")};
    ev.jogcimek = {jogcimRekord("1101", "Alapbér", 0, 0), jogcimRekord("4101", "Letiltás", 1, 15),
                   jogcimRekord("1181", "Távolléti díj", 0, 0)};
    return ev;
}

BJtype& RiportEv::eredmeny(int honap, Integer ssz, double brutto, Integer hanyadik) {
    BJtype b = berjRekord(ssz, 1, 1, hanyadik);
    b.brutto = brutto;
    berj[honap].push_back(b);
    return berj[honap].back();
}

JRtype& RiportEv::sor(int honap, Integer ssz, const std::string& kod, double ertek,
                      Integer hanyadik) {
    JRtype r = berdSor(ssz, 1, 1, hanyadik, kod, ertek);
    for (const JRtype& j : jogcimek)
        if (JobbLevag(j.kod.get()) == kod) r.nev = j.nev;
    berd[honap].push_back(r);
    return berd[honap].back();
}

void RiportEv::hordozoEredmenyek() {
    for (auto& [honap, sorok] : berd) {
        std::set<std::tuple<Integer, Integer, Integer>> van;
        for (const BJtype& b : berj[honap]) van.emplace(b.ssz, b.jvssz, b.hanyadik);
        for (const JRtype& r : sorok)
            if (van.emplace(r.ssz, r.jvssz, r.hanyadik).second)
                eredmeny(honap, r.ssz, 0, r.hanyadik);
    }
}

void RiportEv::lapBeallitas(Integer sorok, Byte pica, Byte elite, Byte surit) {
    NYCONFtype mentett = NYCONFrek;
    NYCONFnullazas();
    NYCONFtype ny = NYCONFrek;
    NYCONFrek = mentett;
    ny.maxsor = sorok;
    ny.pica = pica;
    ny.elite = elite;
    ny.surit = surit;
    nyconf = ny;
}

void RiportEv::mindenHonap() {
    CegEv::mindenHonap();
    for (int m = 1; m <= 12; ++m) mszh[m];
}

void RiportEv::iras() const {
    TorzsadatEv::iras();
    iras(szintKonyvtar(Szint::Y), szintKonyvtar(Szint::C));
}

void RiportEv::masolatIras() const {
    const std::string y = masolatEvKonyvtar(EvSzam);
    CegEv::iras(y);
    rekordokIrasa(pathJoin({y, "DOLGBANK.DTA"}), bankszamlak);
    iras(y, pathJoin({ProgramKonyvtar, CegKonyvtar}));
}

void RiportEv::iras(const std::string& y, const std::string& c) const {
    for (const auto& [m, recs] : mszh) rekordokIrasa(haviFajl(y, "MSZH", m), recs);
    rekordokIrasa(pathJoin({y, "MSZAMOK.DTA"}), munkaszamok);
    rekordokIrasa(pathJoin({c, "TARTKOTMOZG.DTA"}), levonasok);
    rekordokIrasa(pathJoin({y, "KONT" + EvSzam + ".DTA"}), kont);
    rekordokIrasa(pathJoin({y, "JOGC" + EvSzam + ".DTA"}), jogcimek);
    if (config) rekordokIrasa(pathJoin({y, "CONFIG.DTA"}), std::vector<CONFIGtype>{*config});
    if (nyconf) rekordokIrasa(pathJoin({c, "NYCONF.DTA"}), std::vector<NYCONFtype>{*nyconf});
}

FejlecCegadat riportCeg() {
    return {"Minta Kft.", "1111", "Budapest", "Fő utca 1.", "12345678-2-41"};
}

void RiportTeszt::SetUp() {
    AdatTeszt::SetUp();
    cegEv();
    MaiDatum = "2025.06.10";
    makeFolders(masolatEvKonyvtar(EvSzam));
    makeFolders(pathJoin({ProgramKonyvtar, CegKonyvtar}));
    szabvanyosFajlnevek();
    setFejlecCegForras(riportCeg);
    std::shared_ptr<int> db = elonezet_;
    setNyomtMegmutato([db] { ++*db; });
}

void RiportTeszt::iras() {
    ev.mindenHonap();
    ev.iras();
}

void RiportTeszt::gyujtesElott() {
    iras();
    ev.masolatIras();
    JOGVMUNKfile.assign(pathJoin({masolatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"}));
}

std::size_t elofordulas(const std::string& s, const std::string& minta) {
    std::size_t n = 0;
    for (std::size_t p = s.find(minta); p != std::string::npos; p = s.find(minta, p + 1)) ++n;
    return n;
}

void benchEvMappak(const std::string& gyoker, bool egyMappa) {
    MunkaKonyvtar = pathJoin({gyoker, "D"});
    ProgramKonyvtar = egyMappa ? MunkaKonyvtar : pathJoin({gyoker, "P"});
    CegKonyvtar = "CEG1";
    EvSzam = "2025";
    makeFolders(szintKonyvtar(Szint::Y));
    makeFolders(masolatEvKonyvtar(EvSzam));
    makeFolders(pathJoin({ProgramKonyvtar, CegKonyvtar}));
    NyomtatFile.assign(pathJoin({ProgramKonyvtar, "nyomtat.txt"}));
}

}  // namespace lbx::test
