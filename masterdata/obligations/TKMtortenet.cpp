#include "masterdata/obligations/TKMtortenet.h"

#include <algorithm>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Jogviszony.h"
#include "core/records/RekordSegito.h"
#include "core/text/Szovegek.h"
#include "masterdata/obligations/KotSegedek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

bool atengedi(const std::string& alsoDatum, int ev, int honap) {
    return resz(alsoDatum, 0, 7) <= std::to_string(ev) + "." + NullaTolt(std::to_string(honap), 2);
}

bool sajat(const TKMtype& m, const TKtype& tk) {
    return m.ssz == tk.ssz && m.hatsz.raw() == tk.hatsz.raw();
}

bool vanRegiFajl(const std::string& ev) {
    return folderExists(findPath(cegFajl(ev))) &&
           fileExists(findPath(cegFajl(pathJoin({ev, "TARTKM.DTA"}))));
}

std::vector<TKMmozgas> regiResz(const TKtype& tk, const std::string& alsoDatum, int ev,
                                std::size_t meret) {
    std::vector<TKMmozgas> out;
    std::vector<char> b = masolatBajtok(pathJoin({std::to_string(ev), "TARTKM.DTA"}), meret);
    for (std::size_t i = 0; i + meret <= b.size(); i += meret) {
        TKMmozgas m{TKMtype{}, meret < sizeof(TKMtype)};
        std::memcpy(&m.r, b.data() + i, meret);
        const bool evJo = ev == 2011 ? m.r.ev <= 2011 : m.r.ev == ev;
        if (sajat(m.r, tk) && evJo && atengedi(alsoDatum, m.r.ev, m.r.honap)) out.push_back(m);
    }
    return out;
}

std::string aktualisSor(const TKMtype& m) {
    return std::to_string(m.ev) + "." + NullaTolt(std::to_string(m.honap), 2) + " " +
           OsszegFormaz(15, 2, m.osszeg) + " " + BalraTolt(std::to_string(m.jvssz), 3) + " " +
           BalraTolt(std::to_string(m.hanyadik), 2);
}

std::string regiSor(const TKMmozgas& m) {
    if (!m.regi) return aktualisSor(m.r);
    return std::to_string(m.r.ev) + "." + NullaTolt(std::to_string(TKMregiHonap(m.r.honap)), 2) +
           " " + OsszegFormaz(15, 2, m.r.osszeg) + std::string(7, ' ');
}

}  // namespace

int TKMregiHonap(int honap) {
    while (honap > 100) honap -= 100;
    return honap;
}

std::string TKMalsoDatum(Integer ssz) {
    std::vector<JVtype> jvk = osszesRekord<JVtype>(JOGVISZfile, &JOGVISZnyitas);
    std::string legkorabbi;
    bool van = false;
    for (const JVtype& jv : jvk) {
        if (jv.ssz != ssz) continue;
        std::string d = jv.belep.get();
        if (!van || d < legkorabbi) legkorabbi = d;
        van = true;
    }
    return legkorabbi;
}

TKMreszek TKMreszekBeolvasas(const TKtype& tk, const std::string& alsoDatum) {
    TKMreszek r;
    if (alsoDatum < "2012.01.01" && vanRegiFajl("2011")) {
        r.van2011 = true;
        r.ev2011 = regiResz(tk, alsoDatum, 2011, TKM_2011_MERET);
    }
    if (alsoDatum < "2013.01.01" && vanRegiFajl("2012")) {
        r.van2012 = true;
        r.ev2012 = regiResz(tk, alsoDatum, 2012, sizeof(TKMtype));
    }
    if (alsoDatum < "2014.01.01" && vanRegiFajl("2013")) {
        r.van2013 = true;
        r.ev2013 = regiResz(tk, alsoDatum, 2013, sizeof(TKMtype));
    }
    const int nyitottEv = evSzamErtek();
    if (nyitottEv < 2014) return r;
    std::vector<TKMtype> mozgasok = masolatRekordok<TKMtype>("TARTKOTMOZG.DTA");
    for (int ev = 2014; ev <= nyitottEv; ++ev) {
        if (resz(alsoDatum, 0, 4) > std::to_string(ev)) continue;
        std::vector<TKMtype> evi;
        for (const TKMtype& m : mozgasok) {
            r.legnagyobbEv = std::max<int>(r.legnagyobbEv, m.ev);
            if (sajat(m, tk) && m.ev == ev && atengedi(alsoDatum, m.ev, m.honap)) evi.push_back(m);
        }
        r.aktualis.emplace_back(ev, std::move(evi));
    }
    return r;
}

TKMlista TKMlistaBetoltes(const TKtype& tk, const std::string& alsoDatum) {
    TKMlista l;
    TKMreszek r = TKMreszekBeolvasas(tk, alsoDatum);
    auto regi = [&](bool van, const char* fejlec, const std::vector<TKMmozgas>& mozgasok) {
        if (!van) return;
        l.sorok.push_back({fejlec, false});
        for (const TKMmozgas& m : mozgasok) {
            l.sorok.push_back({regiSor(m), false});
            l.osszeg += m.r.osszeg;
        }
    };
    regi(r.van2011, "----------   Korábbi   -----------", r.ev2011);
    regi(r.van2012, "----------   2012. év  -----------", r.ev2012);
    regi(r.van2013, "----------   2013. év  -----------", r.ev2013);
    for (const auto& [ev, mozgasok] : r.aktualis) {
        l.sorok.push_back({std::to_string(ev) == EvSzam
                               ? std::string("---------- Aktuális év -----------")
                               : "----------   " + std::to_string(ev) + ". év  -----------",
                           false});
        for (const TKMtype& m : mozgasok) {
            l.sorok.push_back({aktualisSor(m), m.osszeg < 0});
            l.osszeg += m.osszeg;
        }
    }
    // With no full amount there is nothing to correct: the outstanding amount
    // is not used, and "0 less the deductions" would be a negative debt.
    l.javithato = std::to_string(r.legnagyobbEv) <= EvSzam && tk.ossz != 0 &&
                  Kerekit(0, tk.hatra) != Kerekit(0, tk.ossz - l.osszeg);
    return l;
}

bool TKMjavitas(double osszeg) {
    if (!ui().ask(TKM_JAVITAS_KERDES)) return false;
    TARTASIKOTnyitas();
    ZarasVegen zaras(TARTASIKOTfile);
    // Found by its numbers and corrected under one lock: only the outstanding
    // amount changes, on the record as the file holds it now.
    RecordFile::Lock zar(TARTASIKOTfile);
    std::vector<TKtype> recs = TARTASIKOTfile.readAll<TKtype>();
    for (std::size_t i = 0; i < recs.size(); ++i) {
        if (recs[i].ssz == TKrek.ssz && recs[i].hatsz.raw() == TKrek.hatsz.raw()) {
            TKtype r = recs[i];
            r.hatra = r.ossz - osszeg;
            TARTASIKOTfile.seek(static_cast<std::int64_t>(i));
            TARTASIKOTfile.write(&r);
            TKrek = r;
            return true;
        }
    }
    return false;
}

}  // namespace lbx
