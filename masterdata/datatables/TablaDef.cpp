#include "masterdata/datatables/TablaDef.h"

#include <algorithm>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/sort/Quicksort.h"
#include "core/text/Szovegek.h"
#include "masterdata/accounts/SzamlaSegito.h"
#include "platform/Ui.h"

namespace lbx {
namespace {

std::vector<TABLADEFtype> definiciok() {
    ADATLAPDEFnyitas();
    ZarasVegen zaras(ADATLAPDEFfile);
    return ADATLAPDEFfile.readAll<TABLADEFtype>();
}

}  // namespace

void TDfajlBeallitas(const std::string& fnev) {
    ADATLAPDEFfile.assign(szintUtvonal(Szint::D, fnev + ".DEF"));
}

std::string TDlistaSor(const TABLADEFtype& r, int rekordszam, bool& jelolt) {
    const std::string nev = r.nev.get();
    const std::string vege = "      [" + std::to_string(rekordszam) + "]";
    jelolt = !nev.empty() && nev[0] == '\\';
    if (jelolt)
        return JobbraTolt(r.kod.get(), 8) + " " + BalLevagJobbraTolt(nev.substr(1), 95) + vege;
    std::string s = JobbraTolt(r.kod.get(), 8) + " " + BalLevagJobbraTolt(nev, 30);
    for (int i = 0; i < ADATLAP_OSZLOPOK; ++i) {
        const std::string k = r.keplet[i].get();
        s += " ";
        if (!r.engedelyezve[i])
            s += "----------";
        else
            s += k.empty() ? "|  ADAT  |" : BalLevagJobbraTolt(k, 10);
    }
    return s + vege;
}

std::vector<TDsor> TDlistaBetoltes() {
    std::vector<TDsor> sorok;
    const std::vector<TABLADEFtype> recs = definiciok();
    for (std::size_t i = 0; i < recs.size(); ++i) {
        TDsor s;
        s.szoveg = TDlistaSor(recs[i], static_cast<int>(i), s.jelolt);
        s.rekord = recs[i];
        sorok.push_back(std::move(s));
    }
    return sorok;
}

bool TDolvasas(int rekordszam) {
    const std::vector<TABLADEFtype> recs = definiciok();
    if (rekordszam < 0 || rekordszam >= static_cast<int>(recs.size())) return false;
    TABLADEFrek = recs[rekordszam];
    return true;
}

int TDmegnyitas(const TDsor& valasztott) {
    const std::int64_t hely =
        mutatottMegnyitasa(definiciok(), valasztott.rekord, ListaAzonosito(valasztott.szoveg),
                           azonosBajtok<TABLADEFtype>, TABLADEFrek);
    if (hely < 0) ui().message(TD_ELTUNT_MEGNYITAS);
    return static_cast<int>(hely);
}

TorlesEredmeny TDtorles(const TDsor& valasztott) {
    if (!ui().ask(TD_TORLES_KERDES)) return TorlesEredmeny::maradt;
    const auto torolt = mutatottKivetele(ADATLAPDEFfile, valasztott.rekord,
                                         azonosBajtok<TABLADEFtype>, std::string());
    if (!torolt) {
        ui().message(
            "A sort időközben törölték vagy módosították, ezért nem töröltem. Frissítse a listát!");
        return TorlesEredmeny::eltunt;
    }
    return TorlesEredmeny::torolve;
}

int TDmozgatas(const std::vector<TDsor>& sorok, int sor, bool fel) {
    const int masik = fel ? sor - 1 : sor + 1;
    const int n = static_cast<int>(sorok.size());
    if (sor < 0 || sor >= n || masik < 0 || masik >= n) return sor;
    const TABLADEFtype& felso = sorok[static_cast<std::size_t>(std::min(sor, masik))].rekord;
    const TABLADEFtype& also = sorok[static_cast<std::size_t>(std::max(sor, masik))].rekord;
    ADATLAPDEFnyitas();
    ZarasVegen zaras(ADATLAPDEFfile);
    std::int64_t uj = -1;
    const bool kesz =
        mutatottCsere<TABLADEFtype>(ADATLAPDEFfile, [&](const std::vector<TABLADEFtype>& recs) {
            const auto h = szomszedosHelyek(recs, felso, also, azonosBajtok<TABLADEFtype>,
                                            [](const TABLADEFtype&) { return true; });
            uj = fel ? h.first : h.second;
            return h;
        });
    if (kesz) return static_cast<int>(uj);
    ui().message(
        "A sort időközben törölték vagy módosították, ezért nem cseréltem fel. Frissítse a "
        "listát!");
    return sor;
}

bool TDrendezes() {
    if (!ui().ask(TD_RENDEZES_KERDES)) return false;
    TABLADEFtype pivot{};
    rendezFajl<TABLADEFtype>(ADATLAPDEFfile, &ADATLAPDEFnyitas, pivot, 1,
                             [](const TABLADEFtype& r) { return r.kod.get(); });
    return true;
}

TDlapAdatok TDlapBetoltes(const TABLADEFtype& r) {
    TDlapAdatok a;
    a.kod = r.kod.get();
    a.nev = r.nev.get();
    for (int i = 0; i < ADATLAP_OSZLOPOK; ++i) {
        a.engedelyezve[i] = r.engedelyezve[i] != 0;
        a.keplet[i] = r.keplet[i].get();
        a.atsor[i] = r.atsor[i].get();
        a.szures[i] = r.szures[i].get();
        a.XLSlap[i] = std::to_string(r.XLSlap[i]);
        a.XLSsor[i] = r.XLSsor[i].get();
        a.XLSosz[i] = r.XLSosz[i].get();
    }
    return a;
}

bool TDrogzites(const TDlapAdatok& a, TABLADEFtype megnyitott, int pozicio) {
    Integer lapok[ADATLAP_OSZLOPOK];
    for (int i = 0; i < ADATLAP_OSZLOPOK; ++i) {
        long long v = 0;
        if (!EgeszSzam(Levag(a.XLSlap[i]), v)) {
            ui().message(TD_NEM_EGESZ);
            return false;
        }
        lapok[i] = static_cast<Integer>(v);
    }
    const TABLADEFtype elotte = TABLADEFrek;
    TABLADEFrek.kod.set(JobbraTolt(a.kod, 8));
    TABLADEFrek.nev.set(Levag(a.nev));
    for (int i = 0; i < ADATLAP_OSZLOPOK; ++i) {
        TABLADEFrek.engedelyezve[i] = a.engedelyezve[i] ? 1 : 0;
        TABLADEFrek.keplet[i].set(Levag(a.keplet[i]));
        TABLADEFrek.atsor[i].set(Levag(a.atsor[i]));
        TABLADEFrek.szures[i].set(Levag(a.szures[i]));
        TABLADEFrek.XLSlap[i] = lapok[i];
        TABLADEFrek.XLSsor[i].set(a.XLSsor[i]);
        TABLADEFrek.XLSosz[i].set(a.XLSosz[i]);
    }
    ADATLAPDEFnyitas();
    ZarasVegen zaras(ADATLAPDEFfile);
    if (pozicio < 0) {
        // The code's check and the append under one lock.
        RecordFile::Lock zar(ADATLAPDEFfile);
        for (const TABLADEFtype& r : ADATLAPDEFfile.readAll<TABLADEFtype>())
            if (r.kod.get() == TABLADEFrek.kod.get()) {
                TABLADEFrek = elotte;
                zar.elengedes();
                ui().message(TD_VAN_KOD);
                return false;
            }
        ADATLAPDEFfile.append(&TABLADEFrek);
        return true;
    }
    if (megnyitottFelulirasa(ADATLAPDEFfile, megnyitott, pozicio, TABLADEFrek) >= 0) return true;
    TABLADEFrek = elotte;
    ui().message(TD_ELTUNT_MENTES);
    return false;
}

}  // namespace lbx
