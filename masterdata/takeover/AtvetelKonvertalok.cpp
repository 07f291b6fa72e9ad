// The record converters of the yearly takeover, by the byte ranges of the
// record layouts: what passes from last year, what is cleared.
#include <cstring>

#include "masterdata/takeover/Atvetel.h"

namespace lbx {
namespace {

// [tol, ig) bytes of `forras` into `cel`.
void bajtMasolas(void* cel, const void* forras, std::size_t tol, std::size_t ig) {
    std::memcpy(static_cast<char*>(cel) + tol, static_cast<const char*>(forras) + tol, ig - tol);
}
// [tol, ig] bytes (inclusive, as the layouts list them) set to 0.
void bajtNullazas(void* cel, std::size_t tol, std::size_t ig) {
    std::memset(static_cast<char*>(cel) + tol, 0, ig - tol + 1);
}
// A text field emptied: its length byte 0.
void szovegUrites(void* cel, std::size_t hol) { static_cast<char*>(cel)[hol] = 0; }

}  // namespace

void JVrekKonvertalas(const JVtype& forras, JVtype& cel, bool kedvModositas) {
    JVnullazas();
    const int regiTan = JVrek.RegiTanSzerzFajta;
    JVtype c = forras;
    c.RegiTanSzerzFajta = regiTan;
    c.EvesSzoc = 0;
    if (kedvModositas && c.SZJA25osszeg == SZJA_KEDV_REGI) c.SZJA25osszeg = SZJA_KEDV_UJ;
    if (kedvModositas && c.SZJA30osszeg == SZJA_KEDV_REGI) c.SZJA30osszeg = SZJA_KEDV_UJ;
    c.ures4 = c.ures5 = c.ures6 = 0;
    c.ures7 = c.ures8 = c.ures9 = c.ures10 = 0;
    for (Szoveg<10>* t : {&c.ures11, &c.ures12, &c.ures13, &c.ures14, &c.moddat, &c.modido})
        t->set("    .  .  ");
    cel = c;
}

void JVMrekKonvertalas(const JVMtype& forras, JVMtype& cel) {
    JVMtype c{};
    JVMnullazas(c);
    static constexpr std::size_t tartomanyok[][2] = {
        {0, 12},    {16, 38},   {40, 134},  {134, 148}, {148, 184}, {184, 204},
        {208, 228}, {228, 239}, {239, 243}, {243, 342}, {368, 376}, {422, 444}};
    for (const auto& t : tartomanyok) bajtMasolas(&c, &forras, t[0], t[1]);
    bajtNullazas(&c, 342, 345);
    bajtNullazas(&c, 348, 363);
    bajtNullazas(&c, 376, 399);
    szovegUrites(&c, 400);
    szovegUrites(&c, 411);
    cel = c;
}

void DRrekKonvertalas(const DRtype& forras, DRtype& cel) {
    DRtype c = forras;
    bajtNullazas(&c, 1208, 1211);
    for (std::size_t hol : {1281, 1302, 1323, 1344, 1365, 1406, 1447, 1458, 1469, 1480})
        szovegUrites(&c, hol);
    bajtNullazas(&c, 1492, 1507);
    cel = c;
}

void CONFIGrekKonvertalas(const CONFIGtype& forras, CONFIGtype& cel) {
    CONFIGnullazas();
    CONFIGtype c = CONFIGrek;
    static constexpr std::size_t tartomanyok[][2] = {
        {0, 64}, {68, 96}, {96, 157}, {157, 168}, {168, 210}, {212, 260}, {280, 288}, {450, 453}};
    for (const auto& t : tartomanyok) bajtMasolas(&c, &forras, t[0], t[1]);
    bajtNullazas(&c, 64, 67);
    bajtNullazas(&c, 260, 267);
    bajtNullazas(&c, 272, 279);
    bajtNullazas(&c, 288, 311);
    for (std::size_t hol : {312, 323, 334, 345, 366, 387, 408, 429}) szovegUrites(&c, hol);
    cel = c;
}

void ABEVCONFrekKonvertalas(const ABEVCONFtype& forras, ABEVCONFtype& cel) {
    bajtMasolas(&cel, &forras, 0, 1116);
    for (std::size_t hol : {1116, 1157, 1198, 1239, 1280, 1301, 1322, 1343, 1364, 1375, 1386, 1397})
        szovegUrites(&cel, hol);
    bajtNullazas(&cel, 1408, 1423);
}

}  // namespace lbx
