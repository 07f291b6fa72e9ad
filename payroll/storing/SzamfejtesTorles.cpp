// Deleting a stored computation (see SzamfejtesTorles.h). Every compaction
// builds the surviving records in memory and replaces the file in one step
// under its lock; the deleted records go to their logs first.
#include "payroll/storing/SzamfejtesTorles.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/files/EvZar.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/gates/Kapuk.h"
#include "core/legal/Jogviszonyok.h"
#include "core/log/HasznalatiNaplo.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaido.h"
#include "core/records/RekordSegito.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/BSZlista.h"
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
// rest, which replace the file; `elotte` gets the picked ones first (their
// log), when there are any. `f` is held under its lock by the caller.
template <class T, class Pred, class Elotte>
std::vector<T> kivetel(RecordFile& f, Pred&& torlendo, Elotte&& elotte) {
    std::vector<T> marad = f.readAll<T>(), ki;
    std::size_t j = 0;
    for (std::size_t i = 0; i < marad.size(); ++i) {
        if (torlendo(marad[i]))
            ki.push_back(marad[i]);
        else
            marad[j++] = marad[i];
    }
    marad.resize(j);
    if (!ki.empty()) {
        elotte(ki);
        f.replaceAll(marad);
    }
    return ki;
}

template <class T, class Pred>
std::vector<T> kivetel(RecordFile& f, Pred&& torlendo) {
    return kivetel<T>(f, torlendo, [](const std::vector<T>&) {});
}

// The mark of a deletion (see SzamfejtesTorles.h): the log copy of its result
// record without the last byte, so that no reader counts it; its gaps carry
// the record counts of the logs when it was left, whether the working time
// goes too, and the sign of the mark.
constexpr std::size_t TORLES_JELZES_BAJTOK = sizeof(BJtype) - 1;
constexpr std::size_t TBRJ_HOL = offsetof(BJtype, pad178);
constexpr std::size_t TBRD_HOL = offsetof(BJtype, pad842);
constexpr std::size_t HMTR_HOL = offsetof(BJtype, pad1171);
constexpr std::size_t MUNKAIDO_HOL = offsetof(BJtype, pad316);
constexpr std::size_t JEL_HOL = offsetof(BJtype, pad1253);
constexpr char TORLES_JEL[2] = {'T', 'J'};
static_assert(sizeof(BJtype::pad178) >= 4 && sizeof(BJtype::pad842) >= 4 &&
              sizeof(BJtype::pad1171) >= 4 && JEL_HOL + 2 <= TORLES_JELZES_BAJTOK);

struct TorlesJelzes {
    BJtype naplo;  // the log copy, its gaps empty
    std::uint32_t tbrj = 0, tbrd = 0, hmtr = 0;
    bool munkaidoIs = false;
};

std::uint32_t rekordSzam(const std::string& utvonal, std::size_t meret) {
    std::error_code e;
    const auto bajtok = std::filesystem::file_size(findPath(utvonal), e);
    return e ? 0 : static_cast<std::uint32_t>(bajtok / meret);
}

void torlesJelzesIras(RecordFile& berj, const TorlesJelzes& t) {
    char b[sizeof(BJtype)];
    std::memcpy(b, &t.naplo, sizeof b);
    std::memcpy(b + TBRJ_HOL, &t.tbrj, 4);
    std::memcpy(b + TBRD_HOL, &t.tbrd, 4);
    std::memcpy(b + HMTR_HOL, &t.hmtr, 4);
    b[MUNKAIDO_HOL] = t.munkaidoIs ? 1 : 0;
    std::memcpy(b + JEL_HOL, TORLES_JEL, 2);
    berj.writeTail(b, TORLES_JELZES_BAJTOK);
}

std::optional<TorlesJelzes> torlesJelzesOlvasas(const std::vector<char>& farok) {
    if (farok.size() != TORLES_JELZES_BAJTOK ||
        std::memcmp(farok.data() + JEL_HOL, TORLES_JEL, 2) != 0)
        return std::nullopt;
    TorlesJelzes t;
    char b[sizeof(BJtype)] = {};
    std::memcpy(b, farok.data(), TORLES_JELZES_BAJTOK);
    std::memcpy(&t.tbrj, b + TBRJ_HOL, 4);
    std::memcpy(&t.tbrd, b + TBRD_HOL, 4);
    std::memcpy(&t.hmtr, b + HMTR_HOL, 4);
    t.munkaidoIs = b[MUNKAIDO_HOL] != 0;
    std::memset(b + TBRJ_HOL, 0, sizeof(BJtype::pad178));
    std::memset(b + TBRD_HOL, 0, sizeof(BJtype::pad842));
    std::memset(b + HMTR_HOL, 0, sizeof(BJtype::pad1171));
    std::memset(b + MUNKAIDO_HOL, 0, sizeof(BJtype::pad316));
    std::memset(b + JEL_HOL, 0, sizeof(BJtype::pad1253));
    std::memcpy(&t.naplo, b, sizeof b);
    return t;
}

// Whether the log holds `rek` one after the other, from record `tol` on.
template <class T, class Egyenlo>
bool naplobanVan(const std::string& utvonal, std::uint32_t tol, const std::vector<T>& rek,
                 Egyenlo&& egyenlo) {
    RecordFile f(sizeof(T));
    torlesNyitas(f, utvonal);
    ZarasVegen zaras(f);
    RecordView v = f.view();
    for (std::size_t i = tol; i + rek.size() <= v.count(); ++i) {
        std::size_t k = 0;
        while (k < rek.size() && egyenlo(v.as<T>(i + k), rek[k])) ++k;
        if (k == rek.size()) return true;
    }
    return false;
}

// A result's log copy is known by its keys and its storing and deletion times.
bool ugyanazNaplo(const BJtype& a, const BJtype& b) {
    return std::memcmp(&a, &b, offsetof(BJtype, torlido) + sizeof a.torlido) == 0;
}

enum class EredmenyTorles { torolve, nincs, lezart };

// Under BERJ's lock: the result record goes (the mark of the deletion left
// first), then to its log; nothing changes when the file no longer holds it
// or its month was closed since the list showed it.
EredmenyTorles eredmenyTorles(RecordFile& berj, const BJtype& bj, const JVtype& jv,
                              const std::string& ev, int honap, bool munkaidoIs) {
    std::vector<BJtype> rek = berj.readAll<BJtype>();
    std::size_t i = 0;
    while (i < rek.size() && !sajatKulcs(rek[i], bj)) ++i;
    if (i == rek.size()) return EredmenyTorles::nincs;
    if (BJlezart(rek[i])) return EredmenyTorles::lezart;
    TorlesJelzes t;
    t.naplo = bj;
    t.naplo.torlido.setRaw(MaiDatum + " " + IdoSzoveg());
    t.tbrj = rekordSzam(haviFajl(ev, "TBRJ", honap), sizeof(BJtype));
    t.tbrd = rekordSzam(haviFajl(ev, "TBRD", honap), sizeof(JRtype));
    t.hmtr = rekordSzam(haviFajl(ev, "HMTR", honap), sizeof(HMItype));
    t.munkaidoIs = munkaidoIs;
    torlesJelzesIras(berj, t);
    rek.erase(rek.begin() + static_cast<std::ptrdiff_t>(i));
    berj.replaceAllKeepingTail(rek);
    naplozas(haviFajl(ev, "TBRJ", honap), std::vector<BJtype>{t.naplo});
    HNiras("Számfejtés törlése: (" + std::to_string(bj.ssz) + "/" + std::to_string(bj.jvssz) +
           ") " + jv.fkod.get());
    return EredmenyTorles::torolve;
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
        kivetel<HMItype>(
            hmid, [&](const HMItype& r) { return sajatKulcs(r, bj); },
            [&](const std::vector<HMItype>& ki) { naplozas(haviFajl(ev, "HMTR", honap), ki); });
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

// The working time of a computation whose storing or deletion died: freed,
// except what a deletion that took it too had logged already, which goes.
void munkaidoJavitas(const BJtype& kulcs, const std::string& ev, int honap, const TorlesJelzes* t) {
    if (t && t->munkaidoIs) {
        std::vector<HMItype> sajat;
        for (const HMItype& r : protokollRekordok<HMItype>(haviFajl(ev, "HMID", honap), IOHiba))
            if (sajatKulcs(r, kulcs)) sajat.push_back(r);
        if (!sajat.empty() &&
            naplobanVan(haviFajl(ev, "HMTR", honap), t->hmtr, sajat, azonosBajtok<HMItype>)) {
            RecordFile hmid(sizeof(HMItype));
            torlesNyitas(hmid, haviFajl(ev, "HMID", honap));
            ZarasVegen zaras(hmid);
            RecordFile::Lock zar(hmid);
            kivetel<HMItype>(hmid, [&](const HMItype& r) { return sajatKulcs(r, kulcs); });
            return;
        }
    }
    munkaidoTorles(kulcs, ev, honap, false);
}

// The item rows to TBRD; the sum of the weekly-advance deductions.
double sorokTorlese(const BJtype& bj, const std::string& ev, int honap) {
    RecordFile berd(sizeof(JRtype));
    torlesNyitas(berd, haviFajl(ev, "BERD", honap));
    ZarasVegen zaras(berd);
    std::vector<JRtype> ki;
    {
        RecordFile::Lock zar(berd);
        ki = kivetel<JRtype>(
            berd, [&](const JRtype& r) { return sajatKulcs(r, bj); },
            [&](const std::vector<JRtype>& sorok) {
                naplozas(haviFajl(ev, "TBRD", honap), sorok);
            });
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
        // A deletion's mark; none for a storing's.
        const std::optional<TorlesJelzes> t = torlesJelzesOlvasas(farok);
        bool van = false;
        {
            RecordView v = berj.view();
            for (std::size_t i = 0; i < v.count() && !van; ++i)
                van = sajatKulcs(v.as<BJtype>(i), kulcs);
        }
        if (!van) {
            // What the one that died did not finish; a deletion's logs get
            // what it removed and had not logged yet.
            const std::string ev = adatEvKonyvtar(EvSzam);
            if (t) {
                const std::string tbrj = haviFajl(ev, "TBRJ", honap);
                const std::vector<BJtype> naplo{t->naplo};
                if (!naplobanVan(tbrj, t->tbrj, naplo, ugyanazNaplo)) naplozas(tbrj, naplo);
            }
            RecordFile berd(sizeof(JRtype));
            torlesNyitas(berd, haviFajl(ev, "BERD", honap));
            ZarasVegen bz(berd);
            {
                RecordFile::Lock zar(berd);
                const std::string tbrd = haviFajl(ev, "TBRD", honap);
                kivetel<JRtype>(
                    berd, [&](const JRtype& r) { return sajatKulcs(r, kulcs); },
                    [&](const std::vector<JRtype>& sorok) {
                        if (t && !naplobanVan(tbrd, t->tbrd, sorok, azonosBajtok<JRtype>))
                            naplozas(tbrd, sorok);
                    });
            }
            munkaidoJavitas(kulcs, ev, honap, t ? &*t : nullptr);
        }
    }
    jelzesElhagyasa(berj);
    return true;
}

bool SzamfejtesTorles(const BJtype& bj, const JVtype& jv, int honap, bool munkaidoIs) {
    const std::string ev = adatEvKonyvtar(EvSzam);
    EredmenyTorles torles = EredmenyTorles::nincs;
    {
        // The year first, as the storing takes it: the month's file is
        // opened in the year the deletion then changes, never in one a
        // restore is about to exchange.
        const EvIras evIras;
        RecordFile berj(sizeof(BJtype));
        torlesNyitas(berj, haviFajl(ev, "BERJ", honap));
        ZarasVegen zaras(berj);
        // The whole deletion under the month's lock: no storing meets it half done.
        RecordFile::Lock zar(berj);
        felbeMaradtJavitas(berj, honap);
        torles = eredmenyTorles(berj, bj, jv, ev, honap, munkaidoIs);
        if (torles == EredmenyTorles::torolve) {
            munkaidoTorles(bj, ev, honap, munkaidoIs);
            const double s = sorokTorlese(bj, ev, honap);
            if (s > 0) elolegekVisszaadasa(jv, honap, s);
            letiltasokVisszavetele(bj, honap);
            for (const char* nev : {"TKMID.DTA", "TKBONTMUN.DTA", "TKBONTMUNMARAD.DTA"})
                std::remove(szintUtvonal(Szint::P, nev).c_str());
            jelzesElhagyasa(berj);
        }
    }
    // A refusal is told once the month's lock is let go.
    if (torles != EredmenyTorles::torolve) {
        ui().message(torles == EredmenyTorles::lezart ? TORLES_LEZART : TORLES_MAR_NINCS);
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
    // The copy may have been refreshed since the list was read: the result is
    // the one whose line the list showed, never another now at its number.
    const std::int64_t hely = mutatottSorHelye(
        masolat, kijeloltSor, rekord,
        [&jv](const BJtype& b) { return b.ssz == jv.ssz && b.jvssz == jv.jvssz; },
        [honap](const BJtype& b, std::int64_t n) { return BSZbjSor(b, n, honap); });
    if (hely < 0) {
        ui().message(TORLES_MAR_NINCS);
        return false;
    }
    BJrek = masolat[static_cast<std::size_t>(hely)];
    if (!SzamfejtesTorles(BJrek, jv, honap, munkaidoIs)) return false;
    ui().message(munkaidoIs ? TORLES_KESZ_MUNKAIDOVEL : TORLES_KESZ);
    return true;
}

}  // namespace lbx
