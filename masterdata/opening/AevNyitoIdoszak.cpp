#include "masterdata/opening/AevNyitoIdoszak.h"

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"

namespace lbx {
namespace {

std::string honapSzoveg(Integer honap) {
    return honap == 0 ? AEV_NEM_ERTELMEZETT : EvSzam + ". " + HonapNev(honap);
}

std::string negyedevSzoveg(Integer negyedev) {
    switch (negyedev) {
        case 3:
            return "I. negyedév";
        case 6:
            return "II. negyedév";
        case 9:
            return "III. negyedév";
        default:
            return AEV_NEM_ERTELMEZETT;
    }
}

}  // namespace

AEVidoszak AEVidoszakLeiras(const AEVtype& szamitott, const AEVtype& mutatott) {
    AEVidoszak d;
    d.negyedevOszlop = szamitott.negyedev != 0;
    d.honap1Oszlop = szamitott.honap1 != 0;
    d.honap2Oszlop = szamitott.honap2 != 0;
    d.negyedev = negyedevSzoveg(mutatott.negyedev);
    d.honap1 = honapSzoveg(mutatott.honap1);
    d.honap2 = honapSzoveg(mutatott.honap2);
    d.honap3 = EvSzam + ". " + HonapNev(mutatott.honap3);
    return d;
}

}  // namespace lbx
