#include "masterdata/obligations/TKlista.h"

#include <cstring>

#include "core/files/Fajlok.h"
#include "core/files/HaviFajlok.h"
#include "core/people/Nevek.h"
#include "core/records/Dolgozo.h"
#include "core/text/Szovegek.h"
#include "masterdata/obligations/KotSegedek.h"
#include "platform/Codepage.h"
#include "platform/Ui.h"

namespace lbx {
namespace {

// One obligation: employee, decision number and date.
bool tkAzonos(const TKtype& a, const TKtype& b) {
    return a.ssz == b.ssz && a.hatsz.raw() == b.hatsz.raw() && a.kelte.raw() == b.kelte.raw();
}

}  // namespace

std::string TKformCaption() {
    return "Letiltások / tartási kötelezettségek (" + std::to_string(DRrek.ssz) + ") " +
           Levag(DolgozoNeve());
}

bool TKmegLevonando(const TKtype& r) {
    return (r.ossz > 0 && r.hatra != 0) || (r.ossz == 0 && (r.hszaz != 0 || r.hmin != 0));
}

bool TKkifizetve(const TKtype& r) { return r.ossz > 0 && r.hatra == 0; }

std::string TKlistaSor(const TKtype& r, int rekordszam) {
    std::string s = r.kelte.get() + " " + r.hatsz.get() + " " + utf8Substr(r.kedvn.get(), 0, 20) +
                    " " + OsszegFormaz(12, 0, r.ossz) + " ";
    if (!r.aktiv && TKmegLevonando(r))
        s += TK_DEAKTIVALT;
    else
        s += OsszegFormaz(12, 0, r.hatra) + " " + OsszegFormaz(5, 1, r.hszaz) + " " +
             OsszegFormaz(8, 0, r.hmin);
    return s + "     [" + std::to_string(rekordszam) + "]";
}

std::vector<ListaElem> TKlistaFeltoltes(Integer ssz) {
    std::vector<ListaElem> sorok;
    std::vector<TKtype> recs = masolatRekordok<TKtype>("TARTASIKOT.DTA");
    for (std::size_t i = 0; i < recs.size(); ++i)
        if (recs[i].ssz == ssz)
            sorok.push_back({TKlistaSor(recs[i], static_cast<int>(i)), TKkifizetve(recs[i]),
                             rekordBajtjai(recs[i])});
    return sorok;
}

bool TKrekordOlvasas(int rekordszam) {
    TARTASIKOTnyitas();
    ZarasVegen zaras(TARTASIKOTfile);
    if (rekordszam < 0 || rekordszam >= TARTASIKOTfile.count()) return false;
    TARTASIKOTfile.seek(rekordszam);
    TARTASIKOTfile.read(&TKrek);
    return true;
}

TorlesEredmeny TKtorles(const ListaElem& valasztott) {
    TARTASIKOTnyitas();
    ZarasVegen zaras(TARTASIKOTfile);
    std::optional<TKtype> torolt = naplozottTorles<TKtype>(
        TARTASIKOTfile, valasztott.rekord, tkAzonos, cegFajl(TK_TOROLT_FAJL),
        [](const TKtype& r) { return Levag(r.hatsz.get()) + " törlés"; });
    if (!torolt) {
        ui().message(
            "A bejegyzést időközben törölték vagy megváltozott a határozat száma vagy kelte, "
            "ezért nem töröltem. Frissítse a listát!");
        return TorlesEredmeny::eltunt;
    }
    TKrek = *torolt;
    return TorlesEredmeny::torolve;
}

bool TKcsere(const ListaElem& felso, const ListaElem& also) {
    if (felso.rekord.size() != sizeof(TKtype) || also.rekord.size() != sizeof(TKtype)) return false;
    TKtype a, b;
    std::memcpy(&a, felso.rekord.data(), sizeof a);
    std::memcpy(&b, also.rekord.data(), sizeof b);
    TARTASIKOTnyitas();
    ZarasVegen zaras(TARTASIKOTfile);
    const bool kesz = mutatottCsere<TKtype>(TARTASIKOTfile, [&](const std::vector<TKtype>& recs) {
        return szomszedosHelyek(recs, a, b, tkAzonos,
                                [&](const TKtype& r) { return r.ssz == a.ssz; });
    });
    if (!kesz)
        ui().message(
            "A bejegyzést időközben törölték vagy módosították, ezért nem cseréltem fel. "
            "Frissítse a listát!");
    return kesz;
}

}  // namespace lbx
