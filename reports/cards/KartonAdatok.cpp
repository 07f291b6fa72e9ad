// The payroll cards' files, read whole once and indexed (see KartonAdatok.h).
#include "reports/cards/KartonAdatok.h"

#include <string_view>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "core/relations/JogviszonyAdatok.h"
#include "platform/Alaphelyzet.h"
#include "platform/Paths.h"

namespace lbx {

namespace {

KartonSorozat* sorozat = nullptr;
const AlaphelyzetResz sorozatAlaphelyzet(Reteg::reports, "kartonok", [] { sorozat = nullptr; });

const std::vector<std::uint32_t> NINCS;
const std::vector<ADATBEtype> NINCS_SOR;

template <class T>
std::vector<T> egeszFajl(RecordFile& f, void (*nyitas)()) {
    ZarasVegen zaras(f);
    nyitas();
    return f.readAll<T>();
}

}  // namespace

KartonSorozat::KartonSorozat() : adatok_(std::make_unique<Adatok>()), elozo_(sorozat) {
    sorozat = this;
}
KartonSorozat::~KartonSorozat() { sorozat = elozo_; }
KartonSorozat* KartonSorozat::aktualis() { return sorozat; }

std::uint32_t kartonJelzok(const std::string& kod) {
    using namespace kartonJel;
    const std::string_view k(kod);
    std::uint32_t j = 0;
    if (k.starts_with("90091")) j |= j90091;
    if (k.starts_with("157")) j |= j157;
    if (k.starts_with("214")) j |= j214;
    if (k.starts_with("2122")) j |= j2122;
    if (k.starts_with("122")) j |= j122;
    if (k.starts_with("85")) j |= j85;
    if (k.starts_with("9001")) j |= j9001;
    if (k.starts_with("9002")) j |= j9002;
    if (k.starts_with("1259")) j |= j1259;
    if (k.starts_with("114")) j |= j114;
    for (const char* p : {"2016", "2017", "2018", "2019"})
        if (k.starts_with(p)) j |= j2016_2019;
    if (k.starts_with("155")) j |= j155;
    return j;
}

const std::vector<std::uint32_t>& KartonHonap::sorai(const BJtype& bj) const {
    auto it = tetelIndex.find({bj.ssz, bj.jvssz, bj.JVMssz, bj.hanyadik});
    return it == tetelIndex.end() ? NINCS : it->second;
}

const KartonHonap& KartonSorozat::Adatok::honap(int m) {
    KartonHonap& h = honapok[m - 1];
    if (h.betoltve) return h;
    const std::string adat = adatEvKonyvtar(EvSzam);
    BERJfile.assign(haviFajl(adat, "BERJ", m));
    BERDfile.assign(haviFajl(adat, "BERD", m));
    HMIDfile.assign(haviFajl(masolatEvKonyvtar(EvSzam), "HMID", m));
    std::vector<JRtype> sorok = egeszFajl<JRtype>(BERDfile, BERDnyitas);
    h.eredmenyek = egeszFajl<BJtype>(BERJfile, BERJnyitas);
    h.munkaidok = egeszFajl<HMItype>(HMIDfile, HMIDnyitas);

    for (std::uint32_t i = 0; i < h.eredmenyek.size(); ++i)
        h.eredmenyIndex[kartonKulcs(h.eredmenyek[i].ssz, h.eredmenyek[i].jvssz)].push_back(i);
    h.tetelek.reserve(sorok.size());
    for (std::uint32_t i = 0; i < sorok.size(); ++i) {
        const JRtype& r = sorok[i];
        h.tetelek.push_back({kartonJelzok(r.kod.raw()), r.sz_alap, r.sz_ert, r.ktsg_ft});
        h.tetelIndex[{r.ssz, r.jvssz, r.JVMssz, r.hanyadik}].push_back(i);
    }
    for (std::uint32_t i = 0; i < h.munkaidok.size(); ++i)
        h.munkaidoIndex[kartonKulcs(h.munkaidok[i].ssz, h.munkaidok[i].jvssz)].push_back(i);
    h.betoltve = true;
    return h;
}

std::string KartonSorozat::Adatok::nyugdijPenztar(Integer ssz) {
    if (!nypBetoltve) {
        nypBetoltve = true;
        DOLGNYPfile.assign(pathJoin({masolatEvKonyvtar(EvSzam), "DOLGNYP.DTA"}));
        if (DOLGNYPfile.tryOpen() == IOEredmeny::Rendben) {
            std::vector<NYPtype> tagsagok;
            {
                ZarasVegen zaras(DOLGNYPfile);
                tagsagok = DOLGNYPfile.readAll<NYPtype>();
            }
            for (const NYPtype& t : tagsagok) nyp[t.ssz] = t.kod.get() + " " + t.nev.get();
        }
    }
    auto it = nyp.find(ssz);
    return it == nyp.end() ? "nem tagja magánnyugdíjpénztárnak" : it->second;
}

const std::vector<ADATBEtype>& KartonSorozat::Adatok::nyitoSorok(Integer ssz, Integer jvssz) {
    if (!adatlapBetoltve) {
        adatlapBetoltve = true;
        const std::string nev = "ADATLAP" + EvSzam + ".DTA";
        FileHelyire(pathJoin({adatEvKonyvtar(EvSzam), nev}), false);
        ADATLAPfile.assign(pathJoin({masolatEvKonyvtar(EvSzam), nev}));
        for (const ADATBEtype& r : egeszFajl<ADATBEtype>(ADATLAPfile, ADATLAPnyitas))
            adatlap[kartonKulcs(r.ssz, r.jvssz)].push_back(r);
    }
    auto it = adatlap.find(kartonKulcs(ssz, jvssz));
    return it == adatlap.end() ? NINCS_SOR : it->second;
}

JVMtype KartonSorozat::Adatok::munkaadat(const std::string& datum) {
    if (!jvmBetoltve) {
        jvmBetoltve = true;
        jvm = egeszFajl<JVMtype>(JOGVMUNKfile, JOGVMUNKnyitas);
    }
    return JVMdatumra(jvm.data(), jvm.size(), JVrek, datum);
}

}  // namespace lbx
