// The pay-item code replacement (see JogcimCsere.h).
#include "maintenance/codes/JogcimCsere.h"

#include <map>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/people/Nevek.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "maintenance/repair/JavitoSegedek.h"
#include "masterdata/payitems/JRfajlok.h"
#include "masterdata/payitems/JRlap.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/UpperCase.h"

namespace lbx::jcs {
namespace {

// The first pay item (never a heading) of the code in the list.
const JRtype* jcsListaTetel(const std::vector<JRtype>& lista, const std::string& kod) {
    // The searched code goes through kod8 so that it has the same form as the text rekKod gives.
    // The pointer returned points into lista, so the caller must keep that list alive while using
    // it.
    const std::string k = kod8(kod);
    for (const JRtype& r : lista)
        if (!fejsorJogcim(r) && rekKod(r) == k) return &r;
    return nullptr;
}

std::vector<JRtype> jcsLista(JCSmod mod) {
    // CsakKod has no list of its own and shares the central one with MindenKozponti.
    return jogcimFajlOlvasas(mod == JCSmod::MindenCeges ? cegesJogcimFajl() : kozpontiJogcimFajl());
}

std::string jcsKodMezo(const std::string& kod) { return upperCase(Levag(kod)); }

// The closed computations of the month: their four keys.
std::set<std::vector<Integer>> jcsLezartak(int m) {
    // The set holds ssz, jvssz, JVMssz and hanyadik in this order. Csere builds its lookup key
    // from a stored row in the same order, and the two must stay in step or closed rows would no
    // longer be recognised.
    std::set<std::vector<Integer>> k;
    for (const BJtype& b : javito::beolvasHaVan<BJtype>(javito::evFajl(javito::haviNev("BERJ", m))))
        if (BJlezart(b)) k.insert({b.ssz, b.jvssz, b.JVMssz, b.hanyadik});
    return k;
}

bool jcsJelolt(const CsereAdatok& a, const JRtype& r) {
    return a.jeloltek.count({r.ssz, r.jvssz}) > 0;
}

}  // namespace

bool ListaBetoltes(std::vector<JCSsor>& sorok) {
    sorok.clear();
    const std::vector<DRtype> dolgozok = javito::beolvas<DRtype>(javito::evFajl("DOLGADAT.DTA"));
    const std::vector<JVtype> jogviszonyok = javito::beolvas<JVtype>(javito::evFajl("JOGVISZ.DTA"));
    // The job title of the first work data of each relationship valid on
    // the working date.
    std::map<std::pair<Integer, Integer>, std::string> munkakorok;
    for (const JVMtype& m : javito::beolvas<JVMtype>(javito::evFajl("JOGVMUNK.DTA"))) {
        const std::string kezd = m.ErvKezd.raw(), vege = m.ErvVege.raw();
        // The dates are compared as texts, which works while they are written year first with
        // padded month and day. An empty bound is open on that side. Since emplace never
        // overwrites, the first valid work data in file order gives the title and later ones are
        // ignored.
        if ((uresDatum(kezd) || kezd <= MaiDatum) && (uresDatum(vege) || vege >= MaiDatum))
            munkakorok.emplace(std::make_pair(m.ssz, m.jvssz), m.MKor.get());
    }
    bool hiba = false;
    for (const JVtype& jv : jogviszonyok) {
        const DRtype* dr = nullptr;
        for (const DRtype& d : dolgozok)
            if (d.ssz == jv.ssz) {
                dr = &d;
                break;
            }
        if (!dr) {
            if (!hiba)
                ui().message("Súlyos hiba! Nem találom a dolgozó adatait! Hívja a forglamazót!");
            // The flag keeps the message to one showing however many relationships lack an
            // employee. Such a relationship gets no line, the others are still listed, and the
            // result is false.
            hiba = true;
            continue;
        }
        auto mk = munkakorok.find({jv.ssz, jv.jvssz});
        // A relationship without valid work data is still listed, with an empty title.
        const std::string munkakor = mk == munkakorok.end() ? std::string() : mk->second;
        sorok.push_back(
            {jv.ssz, jv.jvssz,
             BalraTolt(std::to_string(jv.ssz), 4) + " " + BalraTolt(std::to_string(jv.jvssz), 2) +
                 " " + BalLevagJobbraTolt(DolgozoNeve(*dr), 20) + " " +
                 JobbraTolt(dr->adoazon.get(), 12) + " " + BalLevagJobbraTolt(munkakor, 20)});
    }
    return !hiba;
}

KodAllapot KodEllenorzes(const std::string& regi, const std::string& uj, int kezd, int vege) {
    KodAllapot a;
    a.regi = jcsKodMezo(regi);
    a.uj = jcsKodMezo(uj);
    bool talalt = false;
    // With either code empty there is no lookup and no message, only rendben left false, so a
    // half-filled form is not reported as an error.
    if (!a.regi.empty() && !a.uj.empty()) {
        // The company list is used here whatever the mode, which this check does not receive. The
        // list is a temporary, so the pointer found in it may only be tested for null, not kept.
        talalt = jcsListaTetel(jogcimFajlOlvasas(cegesJogcimFajl()), a.uj) != nullptr;
        if (!talalt) {
            ui().message(JCS_NINCS_KOD);
            a.uj.clear();
            a.ujHiba = true;
        }
    }
    // An empty range of months such as 5 to 4 fails, while 0 to 0 (none chosen) passes; Csere then
    // skips the monthly files.
    a.rendben = talalt && kezd <= vege;
    return a;
}

std::vector<JRlistaElem> ValasztoSorok(JCSmod mod) {
    std::vector<JRlistaElem> sorok;
    for (const JRtype& r : jcsLista(mod)) sorok.push_back(JRvalasztoElem(r));
    return sorok;
}

std::string ValasztottKod(JCSmod mod, bool ok, const std::string& valasz) {
    if (ok) {
        // The code is cut by characters and not by bytes, so an accented letter in the line does
        // not shift the cut. The list is read again and the code returned comes from the record,
        // trimmed, not from the line.
        const std::string k = kod8(utf8Substr(valasz, 0, 8));
        for (const JRtype& r : jcsLista(mod))
            if (rekKod(r) == k) return Levag(r.kod.get());
    }
    // Reached both when the chooser was cancelled and when no record has the chosen code.
    ui().message("Nem tudom betölteni a központi alap jogcímlistát!");
    return {};
}

bool RendbengombClick(const CsereAdatok& a) {
    if (!ui().ask("Biztosan indíthatom?")) return false;
    Csere(a);
    ui().progressStep(0);
    return true;
}

int Csere(const CsereAdatok& a) {
    // Both codes are brought to the eight-character upper-case form, because the rows are compared
    // with regi through rekKod; a shorter or lower-case text would match nothing.
    const std::string regi = kod8(upperCase(a.regi));
    const std::string uj = kod8(upperCase(a.uj));
    int db = 0;
    // Monthly rows are rewritten only when just the code changes. The modes that copy a whole pay
    // item skip this block and work on the wage tables alone.
    if (a.mod == JCSmod::CsakKod && a.kezd > 0 && a.vege > 0) {
        for (int m = a.kezd; m <= a.vege; ++m) {
            const std::string nev = javito::haviNev("BERD", m);
            const std::string utvonal = javito::evFajl(nev);
            if (!fileExists(findPath(utvonal))) continue;
            // A month without its file is passed over before this point, but a failed safety copy
            // ends the whole run. Months done before it stay rewritten and are counted in the
            // result, and the wage tables are not reached.
            if (!javito::biztonsagiMasolatok({nev})) return db;
            // The closed keys are collected before the rows are opened, one set for each month,
            // since a computation closed in one month may be open in the next.
            const std::set<std::vector<Integer>> lezartak = jcsLezartak(m);
            zaroltModositas<JRtype>(utvonal, [&](std::vector<JRtype>& recs) {
                bool valtozott = false;
                for (std::size_t i = 0; i < recs.size(); ++i) {
                    JRtype& r = recs[i];
                    javito::haladas(i + 1, recs.size());
                    if (rekKod(r) != regi || !jcsJelolt(a, r)) continue;
                    // Rows of a closed computation keep the old code. If a ticked relationship has
                    // the code in two computations and one is closed, only the row of the open one
                    // changes, and db grows by 1.
                    if (lezartak.count({r.ssz, r.jvssz, r.JVMssz, r.hanyadik})) continue;
                    r.kod.set(uj);
                    ++db;
                    valtozott = true;
                }
                return valtozott;
            });
        }
        ui().message("Parancs végrehajtva a tárolt adatokon. " + std::to_string(db) +
                     " csere történt.");
    }
    if (!a.bert) return db;

    JRtype minta{};
    if (a.mod != JCSmod::CsakKod) {
        const std::vector<JRtype> lista = jcsLista(a.mod);
        const JRtype* t = jcsListaTetel(lista, uj);
        // The new pay item is looked up before the safety copy and before any write, so an unknown
        // code leaves BERTABLA.DTA untouched.
        if (!t) {
            ui().message(JCS_NINCS_KOD);
            return 0;
        }
        // The item is copied by value, because lista and the pointer into it end with this block
        // while the template is needed in the callback below.
        minta = *t;
    }
    if (!javito::biztonsagiMasolatok({"BERTABLA.DTA"})) return 0;
    // Counting starts again, so the stored monthly rows reported above are not added to the
    // wage-table count.
    db = 0;
    zaroltModositas<JRtype>(javito::evFajl("BERTABLA.DTA"), [&](std::vector<JRtype>& recs) {
        for (std::size_t i = 0; i < recs.size(); ++i) {
            JRtype& r = recs[i];
            javito::haladas(i + 1, recs.size());
            if (rekKod(r) != regi || !jcsJelolt(a, r)) continue;
            if (a.mod == JCSmod::CsakKod) {
                r.kod.set(uj);
            } else {
                // The template's fields under the row's own keys, so the row
                // stays in its wage table.
                JRtype k = minta;
                // All four keys must be taken over before the assignment to r. One left out would
                // keep the template's value and detach the row from its relationship or
                // computation.
                k.ssz = r.ssz;
                k.jvssz = r.jvssz;
                k.JVMssz = r.JVMssz;
                k.hanyadik = r.hanyadik;
                r = k;
            }
            ++db;
        }
        return db > 0;
    });
    ui().message("A bértáblákban " + std::to_string(db) + " csere történt.");
    return db;
}

}  // namespace lbx::jcs
