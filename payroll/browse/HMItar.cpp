// The stored working-time browser (see HMItar.h).
#include "payroll/browse/HMItar.h"

#include <cstring>
#include <map>
#include <set>
#include <tuple>

#include "core/dates/Datumok.h"
#include "core/files/Atsorolas.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/gates/Kapuk.h"
#include "core/people/Nevek.h"
#include "core/print/Nyconf.h"
#include "core/print/NyomtFejlec.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Dolgozo.h"
#include "core/records/RekordSegito.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx::hmitar {
namespace {

// The line of the printout: 85 times the rule character.
constexpr int DUPL_VONAL = 85;
constexpr int DUPL_SZELES = 88;

std::string szam(int n, int w) { return BalraTolt(std::to_string(n), w); }

std::string haviAdat(const char* tove, int honap) {
    return haviFajl(adatEvKonyvtar(EvSzam), tove, honap);
}
std::string masolat(const std::string& nev) { return pathJoin({masolatEvKonyvtar(EvSzam), nev}); }

// The employees of the read copy by code, the first of each code.
class Nevsor {
  public:
    explicit Nevsor(std::vector<DRtype> dolgozok) : dolgozok_(std::move(dolgozok)) {
        for (std::size_t i = 0; i < dolgozok_.size(); ++i) elso_.emplace(dolgozok_[i].ssz, i);
    }
    std::string nev(Integer ssz) const {
        auto it = elso_.find(ssz);
        // No employee: the name of the reset employee buffer, empty.
        return it != elso_.end() ? DolgozoNeve(dolgozok_[it->second]) : std::string();
    }

  private:
    std::vector<DRtype> dolgozok_;
    std::map<Integer, std::size_t> elso_;
};

Nevsor nevsorMasolatbol() {
    return Nevsor(protokollRekordok<DRtype>(masolat("DOLGADAT.DTA"), IOHiba));
}

void DuplikaltFejlec(const std::string& honapSzoveg) {
    NyomtFejlec();
    NyomtatFile.writeln();
    NyomtatFile.writeln(Kozepre("Duplikálódott tételek a havi munkaidő adatbázisban", DUPL_SZELES));
    NyomtatFile.writeln(Kozepre(EvSzam + " " + honapSzoveg, DUPL_SZELES));
    NyomtatFile.writeln(
        " Kód Dolgozó neve                  Jogv JVM Ssz   NAPT   MUNK LEDOLG  KIESŐ  BETEG  "
        "TÁPP.");
    NyomtatFile.writeln(KarakterIsmetles(27, DUPL_VONAL));
}

void DuplikaltLablec() { NyomtatFile.writeln(KarakterIsmetles(27, DUPL_VONAL)); }

void munkaFajl(const std::string& nev, const std::vector<HMItype>& recs) {
    RecordFile f(sizeof(HMItype));
    f.assign(masolat(nev));
    ZarasVegen zaras(f);
    f.replaceAll(recs);
}

}  // namespace

std::string HonapFelirat(int honap) {
    return honap >= 0 && honap <= 12 ? HONAP_VALASZTO[honap] : std::string();
}

std::string HMIsor(const HMItype& h, const std::string& nev) {
    using namespace hmiSzamlalo;
    return szam(h.ssz, 4) + " " + BalLevagJobbraTolt(nev, 30) + " " + szam(h.jvssz, 3) + " " +
           szam(h.JVMssz, 3) + " " + szam(h.hanyadik, 3) + " " + szam(h.szamlalo[naptari], 6) +
           " " + szam(h.munkanap, 6) + " " + szam(h.szamlalo[ledolgozott], 6) + " " +
           szam(h.szamlalo[kieso], 6) + " " + szam(h.szamlalo[betegszab], 6) + " " +
           szam(h.szamlalo[tappenz], 6);
}

std::string ListaSor(const HMItype& h, const std::string& nev, std::int64_t rekord) {
    return HMIsor(h, nev) + "    [" + std::to_string(rekord) + "]";
}

int DolgozoSzuro(std::string_view doboz) {
    long long v = 0;
    return EgeszSzam(SzamBeolvas(doboz), v) ? static_cast<int>(v) : 0;
}

std::string TetelSzoveg(int kijelolt, int darab) {
    if (kijelolt < 0) return std::to_string(darab) + " tétel";
    return std::to_string(kijelolt + 1) + "/" + std::to_string(darab) + " tétel";
}

std::vector<std::string> ListaBetoltes(int honap, std::string_view dolgozoDoboz) {
    FileHelyire(pathJoin({adatEvKonyvtar(EvSzam), "DOLGADAT.DTA"}), false);
    const Nevsor nevsor = nevsorMasolatbol();
    const std::vector<HMItype> recs = protokollRekordok<HMItype>(haviAdat("HMID", honap), IOHiba);
    const int szuro = DolgozoSzuro(dolgozoDoboz);
    std::vector<std::string> sorok;
    for (std::size_t i = 0; i < recs.size(); ++i) {
        if (szuro != 0 && szuro != recs[i].ssz) continue;
        sorok.push_back(ListaSor(recs[i], nevsor.nev(recs[i].ssz), static_cast<std::int64_t>(i)));
    }
    return sorok;
}

bool HibasTorlesGombClick(int honap) {
    if (!ui().ask("Biztosan törölhetem azokat a tételeket, amik nem tartoznak számfejtéshez?"))
        return false;
    NullasTorles(honap);
    ui().message("Az adatok archiválása megtörtént.");
    return true;
}

std::size_t NullasTorles(int honap) {
    return atsorolas<HMItype>(
        haviAdat("HMID", honap), haviAdat("THMI", honap),
        [](const HMItype& h) { return h.hanyadik == 0 ? Sors::Archiv : Sors::Marad; });
}

Duplikaltak DuplikaltKereses(const std::vector<HMItype>& recs) {
    Duplikaltak d;
    std::set<std::tuple<Integer, Integer, Integer>> kulcsok;
    for (const HMItype& h : recs)
        (kulcsok.insert({h.ssz, h.jvssz, h.hanyadik}).second ? d.marad : d.torolni).push_back(h);
    return d;
}

bool TobbszorosTorlesClick(int honap, const std::string& honapSzoveg) {
    NyomtatasKezdes();
    const Nevsor nevsor = nevsorMasolatbol();
    const std::vector<HMItype> recs = protokollRekordok<HMItype>(haviAdat("HMID", honap), IOHiba);
    const Duplikaltak d = DuplikaltKereses(recs);
    const int lapsor = NYCONFrek.maxsor;
    int sor = 0;
    std::set<std::tuple<Integer, Integer, Integer>> kulcsok;
    for (std::size_t i = 0; i < recs.size(); ++i) {
        const HMItype& h = recs[i];
        if (sor == 0) {
            DuplikaltFejlec(honapSzoveg);
            sor += 5;
        }
        if (!kulcsok.insert({h.ssz, h.jvssz, h.hanyadik}).second) {
            NyomtatFile.writeln(HMIsor(h, nevsor.nev(h.ssz)));
            ++sor;
        }
        if (sor > lapsor || i + 1 == recs.size()) {
            DuplikaltLablec();
            sor = 0;
        }
    }
    munkaFajl("TOROLNI.DTA", d.torolni);
    munkaFajl("HMID" + ketJegy(honap) + "MARAD.DTA", d.marad);
    NyomtatasVege();
    NyomtMegmutatas();
    if (!ui().ask("Törölhetem ezeket a tételeket?")) return false;
    if (!EngedelykodKeres()) return false;
    // Under the month's lock only what the printout listed goes, each record
    // found by its bytes: what another workstation stored, changed or added
    // since the printout stays, and the log gets what really goes.
    const std::string hmtr = haviAdat("HMTR", honap);
    letrehozHaNincs(hmtr);
    std::vector<HMItype> elutasitva;
    bool volt = false;
    zaroltModositas<HMItype>(haviAdat("HMID", honap), [&](std::vector<HMItype>& most) {
        const DuplikaltTorles t = DuplikaltakTorlese(most, d.torolni);
        elutasitva = t.elutasitva;
        if (t.torolt.empty()) return false;
        hozzafuz(hmtr, t.torolt);
        volt = true;
        most = t.marad;
        return true;
    });
    if (!elutasitva.empty()) {
        std::string uzenet = HMI_DUPLIKALT_ELTUNT;
        for (const HMItype& h : elutasitva) uzenet += "\n" + HMIsor(h, nevsor.nev(h.ssz));
        ui().message(uzenet);
    }
    return volt;
}

DuplikaltTorles DuplikaltakTorlese(const std::vector<HMItype>& most,
                                   const std::vector<HMItype>& torolni) {
    using Kulcs = std::tuple<Integer, Integer, Integer>;
    auto kulcs = [](const HMItype& h) { return Kulcs{h.ssz, h.jvssz, h.hanyadik}; };
    std::vector<bool> megy(most.size(), false);
    DuplikaltTorles t;
    for (const HMItype& h : torolni) {
        const std::int64_t i = mutatottHelye(most, h, azonosBajtok<HMItype>, [&](std::size_t k) {
            return static_cast<bool>(megy[k]);
        });
        if (i < 0)
            t.elutasitva.push_back(h);  // changed or deleted meanwhile
        else
            megy[static_cast<std::size_t>(i)] = true;
    }
    // A repeat goes only beside a record of its key that stays: one whose
    // first record was deleted meanwhile is no repeat any more.
    std::set<Kulcs> marado;
    for (std::size_t i = 0; i < most.size(); ++i)
        if (!megy[i]) marado.insert(kulcs(most[i]));
    for (std::size_t i = 0; i < most.size(); ++i) {
        if (megy[i] && !marado.count(kulcs(most[i]))) {
            megy[i] = false;
            t.elutasitva.push_back(most[i]);
        }
        (megy[i] ? t.torolt : t.marad).push_back(most[i]);
    }
    return t;
}

}  // namespace lbx::hmitar
