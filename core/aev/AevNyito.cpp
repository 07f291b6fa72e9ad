#include "core/aev/AevNyito.h"

#include <cstring>
#include <optional>
#include <vector>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/gates/Kapuk.h"
#include "core/records/Jogviszony.h"
#include "core/records/Nullazas.h"
#include "core/text/Szovegek.h"
#include "platform/Ui.h"
#include "core/records/RekordSegito.h"

namespace lbx {

void AEVidoszakHonapok(const std::string& belep, AEVtype& r) {
    std::string elozo = ElozoNap(belep);
    long long ho = 0;
    if (!EgeszSzam(SzamBeolvas(lbx::resz(elozo, elozo.size() - 5, 2)), ho))
        throw lbx::ConversionError("'" + belep + "' is not a valid date");
    const int h3 = static_cast<int>(ho);
    const int helye = (h3 - 1) % 3;  // 0, 1, 2: first, second, third month of its quarter
    r.honap3 = h3;
    r.honap2 = helye >= 1 ? h3 - 1 : 0;
    r.honap1 = helye == 2 ? h3 - 2 : 0;
    r.negyedev = h3 >= 4 ? (h3 - 1) / 3 * 3 : 0;
}

bool AEVNYITOkeres(Integer ssz, Integer jvssz) {
    AEVNYITOnyitas();
    lbx::ZarasVegen zaras(AEVNYITOfile);
    lbx::RecordFile::Lock zar(AEVNYITOfile);
    for (const AEVtype& r : AEVNYITOfile.readAll<AEVtype>()) {
        if (r.ssz == ssz && r.jvssz == jvssz) {
            AEVrek = r;
            return true;
        }
    }
    return false;
}

void AEVNYITObetoltes(Integer ssz, Integer jvssz) {
    AEVnullazas();
    AEVNYITOkeres(ssz, jvssz);
}

bool AEVszerkesztheto(int oszlop, int sor) {
    static constexpr int negyedevSorok[] = {3, 6, 20, 23, 32, 35};
    static constexpr int honapSorok[] = {2, 3, 6, 16, 20, 22, 23, 32, 34, 35};
    if (oszlop == 0) {
        for (int s : negyedevSorok)
            if (s == sor) return true;
    } else if (oszlop >= 1 && oszlop <= 3) {
        for (int s : honapSorok)
            if (s == sor) return true;
    }
    return false;
}

namespace {

Double mezoErtek(const std::string& szoveg) {
    try {
        return SzamErtek(szoveg);
    } catch (const lbx::ConversionError&) {
        return 0;
    }
}

}  // namespace

bool AEVNYITOtarolas(const AEVnyitoMezok& mezok, const std::optional<AEVtype>& megnyitott) {
    lbx::RecordFile naplo(sizeof(AEVtype));
    naplo.assign(lbx::szintUtvonal(lbx::Szint::Y, "AEVTOROLTNYITO.DTA"));
    lbx::nyitasProtokoll(naplo, IOHiba);
    lbx::ZarasVegen naploZaras(naplo);
    AEVNYITOnyitas();
    bool tarolva = false;
    {
        lbx::ZarasVegen zaras(AEVNYITOfile);
        lbx::RecordFile::Lock zar(AEVNYITOfile);

        std::vector<AEVtype> marad, regi;
        for (const AEVtype& r : AEVNYITOfile.readAll<AEVtype>())
            (r.ssz == JVrek.ssz && r.jvssz == JVrek.jvssz ? regi : marad).push_back(r);
        // The record the sheet opened must still be the relationship's
        // first one, byte for byte, and a sheet that opened none must find
        // none: another workstation's store meanwhile is not written over.
        const bool valtozatlan =
            megnyitott ? !regi.empty() && azonosBajtok(regi[0], *megnyitott) : regi.empty();
        if (valtozatlan) {
            AEVtype uj{};
            AEVnullazas(uj);
            uj.ssz = JVrek.ssz;
            uj.jvssz = JVrek.jvssz;
            AEVidoszakHonapok(JVrek.belep.raw(), uj);
            for (int c = 0; c < AEV_OSZLOPOK; ++c)
                for (int s = 1; s <= AEV_SOROK; ++s)
                    if (AEVszerkesztheto(c, s)) AEVcella(uj, c, s) = mezoErtek(mezok.cella[c][s]);
            uj.rogzido.set(MaiDatum + " " + IdoSzoveg());
            lbx::nullaBajtok(uj.pad1653);
            marad.push_back(uj);
            AEVNYITOfile.replaceAll(marad);
            // Logged once they are replaced: a save that fails logs nothing.
            if (!regi.empty()) naplo.appendAll(regi.data(), regi.size());
            AEVrek = uj;
            tarolva = true;
        }
    }
    if (!tarolva) lbx::ui().message(AEV_ELTUNT_MENTES);
    return tarolva;
}

}  // namespace lbx
