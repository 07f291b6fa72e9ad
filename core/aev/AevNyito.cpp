#include "core/aev/AevNyito.h"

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

void AEVNYITOtarolas(const AEVnyitoMezok& mezok) {
    lbx::RecordFile naplo(sizeof(AEVtype));
    naplo.assign(lbx::szintUtvonal(lbx::Szint::Y, "AEVTOROLTNYITO.DTA"));
    lbx::nyitasProtokoll(naplo, IOHiba);
    lbx::ZarasVegen naploZaras(naplo);
    AEVNYITOnyitas();
    lbx::ZarasVegen zaras(AEVNYITOfile);
    lbx::RecordFile::Lock zar(AEVNYITOfile);

    std::vector<AEVtype> marad, regi;
    for (const AEVtype& r : AEVNYITOfile.readAll<AEVtype>())
        (r.ssz == JVrek.ssz && r.jvssz == JVrek.jvssz ? regi : marad).push_back(r);

    AEVnullazas();
    AEVrek.ssz = JVrek.ssz;
    AEVrek.jvssz = JVrek.jvssz;
    AEVidoszakHonapok(JVrek.belep.raw(), AEVrek);
    for (int c = 0; c < AEV_OSZLOPOK; ++c)
        for (int s = 1; s <= AEV_SOROK; ++s)
            if (AEVszerkesztheto(c, s)) AEVcella(AEVrek, c, s) = mezoErtek(mezok.cella[c][s]);
    AEVrek.rogzido.set(MaiDatum + " " + IdoSzoveg());

    AEVtype uj = AEVrek;
    lbx::nullaBajtok(uj.pad1653);
    marad.push_back(uj);
    AEVNYITOfile.replaceAll(marad);
    // Logged once they are replaced: a save that fails logs nothing.
    if (!regi.empty()) naplo.appendAll(regi.data(), regi.size());
}

}  // namespace lbx
