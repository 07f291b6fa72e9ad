// Deleting a stored computation (see SzamfejtesTorles.h). Every compaction
// builds the surviving records in memory and replaces the file in one step
// under its lock; the deleted records go to their logs first.
#include "payroll/storing/SzamfejtesTorles.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/gates/Kapuk.h"
#include "core/legal/Jogviszonyok.h"
#include "core/log/HasznalatiNaplo.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"
#include "platform/Ui.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx {

namespace {

void torlesNyitas(RecordFile& f, const std::string& utvonal) {
    f.assign(utvonal);
    nyitasProtokoll(f, IOHiba);
}

template <class T>
bool sajatKulcs(const T& r, const BJtype& bj) {
    return r.ssz == bj.ssz && r.jvssz == bj.jvssz && r.hanyadik == bj.hanyadik;
}

// Appends the records to the log file (nothing when there are none).
template <class T>
void naplozas(const std::string& utvonal, const std::vector<T>& rek) {
    if (rek.empty()) return;
    RecordFile f(sizeof(T));
    torlesNyitas(f, utvonal);
    ZarasVegen zaras(f);
    f.appendAll(rek.data(), rek.size());
}

// Splits the file's records into those `torlendo` picks (returned) and the
// rest, which replace the file; `f` is held under its lock by the caller.
template <class T, class Pred>
std::vector<T> kivetel(RecordFile& f, Pred&& torlendo) {
    std::vector<T> marad = f.readAll<T>(), ki;
    std::size_t j = 0;
    for (std::size_t i = 0; i < marad.size(); ++i) {
        if (torlendo(marad[i]))
            ki.push_back(marad[i]);
        else
            marad[j++] = marad[i];
    }
    marad.resize(j);
    if (!ki.empty()) f.replaceAll(marad);
    return ki;
}

// Under BERJ's lock: the result record goes (the mark of the deletion left
// first); false when the file no longer holds it.
bool eredmenyTorles(RecordFile& berj, const BJtype& bj, const JVtype& jv, const std::string& ev,
                    int honap) {
    std::vector<BJtype> rek = berj.readAll<BJtype>();
    std::size_t i = 0;
    while (i < rek.size() && !sajatKulcs(rek[i], bj)) ++i;
    if (i == rek.size()) return false;
    munkaJelzes(berj, bj);
    BJtype naplo = bj;
    naplo.torlido.setRaw(MaiDatum + " " + IdoSzoveg());
    naplozas(haviFajl(ev, "TBRJ", honap), std::vector<BJtype>{naplo});
    rek.erase(rek.begin() + static_cast<std::ptrdiff_t>(i));
    berj.replaceAllKeepingTail(rek);
    HNiras("Számfejtés törlése: (" + std::to_string(bj.ssz) + "/" + std::to_string(bj.jvssz) +
           ") " + jv.fkod.get());
    return true;
}

void jelzesElhagyasa(RecordFile& berj) {
    berj.seek(berj.count());
    berj.truncate();
}

void munkaidoTorles(const BJtype& bj, const std::string& ev, int honap, bool munkaidoIs) {
    RecordFile hmid(sizeof(HMItype));
    torlesNyitas(hmid, haviFajl(ev, "HMID", honap));
    ZarasVegen zaras(hmid);
    RecordFile::Lock zar(hmid);
    if (munkaidoIs) {
        std::vector<HMItype> ki =
            kivetel<HMItype>(hmid, [&](const HMItype& r) { return sajatKulcs(r, bj); });
        naplozas(haviFajl(ev, "HMTR", honap), ki);
        return;
    }
    std::vector<HMItype> rek = hmid.readAll<HMItype>();
    for (std::size_t i = 0; i < rek.size(); ++i)
        if (sajatKulcs(rek[i], bj)) {
            rek[i].hanyadik = 0;
            hmid.seek(static_cast<std::int64_t>(i));
            hmid.write(&rek[i]);
        }
}

// The item rows to TBRD; the sum of the weekly-advance deductions.
double sorokTorlese(const BJtype& bj, const std::string& ev, int honap) {
    RecordFile berd(sizeof(JRtype));
    torlesNyitas(berd, haviFajl(ev, "BERD", honap));
    ZarasVegen zaras(berd);
    std::vector<JRtype> ki;
    {
        RecordFile::Lock zar(berd);
        ki = kivetel<JRtype>(berd, [&](const JRtype& r) { return sajatKulcs(r, bj); });
        naplozas(haviFajl(ev, "TBRD", honap), ki);
    }
    double s = 0;
    for (const JRtype& r : ki)
        if (r.kod.raw().rfind("900129", 0) == 0) s += r.sz_ert;
    RecordFile munka(sizeof(JRtype));
    munka.assign(szintUtvonal(Szint::P, "JRMUNKA.DTA"));
    ZarasVegen mz(munka);
    munka.replaceAll(std::vector<JRtype>{});
    return s;
}

// The advances of the month are given back from the most recent record on.
void elolegekVisszaadasa(const JVtype& jv, int honap, double s) {
    s = Kerekit(0, s);
    RecordFile hb(sizeof(HBtype));
    torlesNyitas(hb, szintUtvonal(Szint::Y, "HETIBER.DTA"));
    ZarasVegen zaras(hb);
    RecordFile::Lock zar(hb);
    std::vector<HBtype> rek = hb.readAll<HBtype>();
    for (std::size_t i = rek.size(); i-- > 0 && s > 0;) {
        HBtype& r = rek[i];
        if (r.ssz != jv.ssz || r.jvssz != jv.jvssz || szamResz(r.datum.raw(), 5, 2) != honap ||
            Kerekit(0, r.visszavonva) <= 0)
            continue;
        if (s >= r.visszavonva) {
            s -= r.visszavonva;
            r.visszavonva = 0;
        } else {
            r.visszavonva -= s;
            s = 0;
        }
        if (r.visszavonva == 0) r.vvdatum.setRaw(URES_DATUM);
        hb.seek(static_cast<std::int64_t>(i));
        hb.write(&r);
    }
}

void letiltasokVisszavetele(const BJtype& bj, int honap) {
    const Integer ev = evSzamErtek();
    RecordFile tkba(sizeof(TKBtype)), tkm(sizeof(TKMtype)), tk(sizeof(TKtype)),
        tkb(sizeof(TKBtype));
    torlesNyitas(tk, szintUtvonal(Szint::C, "TARTASIKOT.DTA"));
    ZarasVegen z1(tk);
    torlesNyitas(tkm, szintUtvonal(Szint::C, "TARTKOTMOZG.DTA"));
    ZarasVegen z2(tkm);
    torlesNyitas(tkba, szintUtvonal(Szint::C, "TKBA" + EvSzam + ".DTA"));
    ZarasVegen z3(tkba);
    std::vector<TKBtype> bontasok;
    {
        RecordFile::Lock zar(tkba);
        bontasok = kivetel<TKBtype>(tkba, [&](const TKBtype& r) {
            return r.ssz == bj.ssz && r.honap == honap && r.ev == ev && r.jvssz == bj.jvssz &&
                   r.hanyadik == bj.hanyadik;
        });
    }
    {
        RecordFile::Lock zar(tkm);
        std::vector<TKMtype> mozgasok = kivetel<TKMtype>(tkm, [&](const TKMtype& r) {
            return r.ssz == bj.ssz && r.honap == honap && r.ev == ev &&
                   (r.jvssz == bj.jvssz || r.jvssz == 0) &&
                   (r.hanyadik == bj.hanyadik || r.hanyadik == 0);
        });
        RecordFile::Lock tkZar(tk);
        std::vector<TKtype> kot = tk.readAll<TKtype>();
        for (const TKMtype& m : mozgasok)
            for (std::size_t i = 0; i < kot.size(); ++i) {
                TKtype& k = kot[i];
                if (k.ssz != m.ssz || k.hatsz.raw() != m.hatsz.raw()) continue;
                if (k.ossz != 0) {
                    k.hatra += m.osszeg;
                    tk.seek(static_cast<std::int64_t>(i));
                    tk.write(&k);
                }
                break;
            }
    }
    torlesNyitas(tkb, szintUtvonal(Szint::C, "TARTKOTBONTAS2.DTA"));
    ZarasVegen z4(tkb);
    RecordFile::Lock zar(tkb);
    std::vector<TKBtype> reszek = tkb.readAll<TKBtype>();
    for (const TKBtype& b : bontasok) {
        if (b.teljes_osszeg == 0) continue;
        for (std::size_t i = 0; i < reszek.size(); ++i) {
            TKBtype& r = reszek[i];
            if (r.ssz != b.ssz || r.sorsz != b.sorsz || r.hatsz.raw() != b.hatsz.raw()) continue;
            r.hatra_van += b.levont;
            tkb.seek(static_cast<std::int64_t>(i));
            tkb.write(&r);
        }
    }
}

}  // namespace

void TartasiMozgasokVisszavetele(const BJtype& bj, int honap) { letiltasokVisszavetele(bj, honap); }

void munkaJelzes(RecordFile& berj, const BJtype& bj) { berj.writeTail(&bj, JELZES_BAJTOK); }

bool felbeMaradtJavitas(RecordFile& berj, int honap) {
    const std::vector<char> farok = berj.readTail();
    if (farok.empty()) return false;
    if (farok.size() >= JELZES_BAJTOK) {
        BJtype kulcs{};
        std::memcpy(&kulcs, farok.data(), JELZES_BAJTOK);
        bool van = false;
        {
            RecordView v = berj.view();
            for (std::size_t i = 0; i < v.count() && !van; ++i)
                van = sajatKulcs(v.as<BJtype>(i), kulcs);
        }
        if (!van) {
            const std::string ev = adatEvKonyvtar(EvSzam);
            RecordFile berd(sizeof(JRtype));
            torlesNyitas(berd, haviFajl(ev, "BERD", honap));
            ZarasVegen bz(berd);
            {
                RecordFile::Lock zar(berd);
                kivetel<JRtype>(berd, [&](const JRtype& r) { return sajatKulcs(r, kulcs); });
            }
            munkaidoTorles(kulcs, ev, honap, false);
        }
    }
    jelzesElhagyasa(berj);
    return true;
}

bool SzamfejtesTorles(const BJtype& bj, const JVtype& jv, int honap, bool munkaidoIs) {
    const std::string ev = adatEvKonyvtar(EvSzam);
    bool torolve = false;
    {
        RecordFile berj(sizeof(BJtype));
        torlesNyitas(berj, haviFajl(ev, "BERJ", honap));
        ZarasVegen zaras(berj);
        // The whole deletion under the month's lock: no storing meets it half done.
        RecordFile::Lock zar(berj);
        felbeMaradtJavitas(berj, honap);
        torolve = eredmenyTorles(berj, bj, jv, ev, honap);
        if (torolve) {
            munkaidoTorles(bj, ev, honap, munkaidoIs);
            const double s = sorokTorlese(bj, ev, honap);
            if (s > 0) elolegekVisszaadasa(jv, honap, s);
            letiltasokVisszavetele(bj, honap);
            for (const char* nev : {"TKMID.DTA", "TKBONTMUN.DTA", "TKBONTMUNMARAD.DTA"})
                std::remove(szintUtvonal(Szint::P, nev).c_str());
            jelzesElhagyasa(berj);
        }
    }
    if (!torolve) {
        ui().message(TORLES_MAR_NINCS);
        return false;
    }
    FileHelyire(haviFajl(ev, "BERJ", honap), false);
    FileHelyire(haviFajl(ev, "BERD", honap), false);
    return true;
}

bool TorlesGombClick(int honap, const std::string& kijeloltSor, const JVtype& jv) {
    const int rekord = kijeloltSor.empty() ? -1 : ListaAzonosito(kijeloltSor);
    if (rekord < 0) {
        ui().message(TORLES_NINCS_KIJELOLVE);
        return false;
    }
    const std::string ev = adatEvKonyvtar(EvSzam);
    if (EgyeniVallalkozo(jv.jelleg) && jv.atalanyadozo == 1)
        for (int m = honap + 1; m <= 12; ++m)
            for (const BJtype& r : protokollRekordok<BJtype>(haviFajl(ev, "BERJ", m), IOHiba))
                if (r.ssz == jv.ssz && r.jvssz == jv.jvssz) {
                    ui().message(TORLES_ATALANYADOZO);
                    return false;
                }
    if (!ui().ask(TORLES_KERDES)) return false;
    const bool munkaidoIs = UrlapMegnyitas("THMIDtorlesForm").ok;
    const std::vector<BJtype> masolat =
        protokollRekordok<BJtype>(haviFajl(masolatEvKonyvtar(EvSzam), "BERJ", honap), IOHiba);
    if (rekord >= static_cast<int>(masolat.size())) {
        ui().message(TORLES_MAR_NINCS);
        return false;
    }
    BJrek = masolat[static_cast<std::size_t>(rekord)];
    if (!SzamfejtesTorles(BJrek, jv, honap, munkaidoIs)) return false;
    ui().message(munkaidoIs ? TORLES_KESZ_MUNKAIDOVEL : TORLES_KESZ);
    return true;
}

}  // namespace lbx
