// The employee sheet's check of the typed values before a save.
#include "core/text/Bevitel.h"
#include "masterdata/employees/DolgozoLap.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

using DRB = DRlapBevitel;
using DRSz = BevitelSzabaly<DRB>;

constexpr DRSz drSzoveg(const char* nev, std::string DRB::*mezo, std::size_t n) {
    return bevittSzoveg<DRB>(nev, mezo, n);
}
constexpr DRSz drDatum(const char* nev, std::string DRB::*mezo) {
    return bevittDatum<DRB>(nev, mezo);
}

constexpr std::size_t DR_VAROS = mezoKapacitas(&DRtype::all_varos);
constexpr std::size_t DR_UTCA = mezoKapacitas(&DRtype::all_utca);
constexpr std::size_t DR_CIMRESZ = mezoKapacitas(&DRtype::all_hazsz);

const DRSz DR_SZABALYOK[] = {
    drSzoveg("Egyedi azonosító", &DRB::Eazon, mezoKapacitas(&DRtype::Eazon)),
    drSzoveg("Vagyonőr igazolvány száma", &DRB::Vagyonigsz, mezoKapacitas(&DRtype::Vagyonigsz)),
    drSzoveg("Titulus", &DRB::titulus1, mezoKapacitas(&DRtype::titulus1)),
    drSzoveg("Vezetéknév", &DRB::vez_nev1, mezoKapacitas(&DRtype::vez_nev1)),
    drSzoveg("Keresztnév", &DRB::ker_nev1, mezoKapacitas(&DRtype::ker_nev1)),
    drSzoveg("Előző név titulusa", &DRB::titulus2, mezoKapacitas(&DRtype::titulus2)),
    drSzoveg("Előző vezetéknév", &DRB::vez_nev2, mezoKapacitas(&DRtype::vez_nev2)),
    drSzoveg("Előző keresztnév", &DRB::ker_nev2, mezoKapacitas(&DRtype::ker_nev2)),
    drSzoveg("Születési vezetéknév", &DRB::vez_nev3, mezoKapacitas(&DRtype::vez_nev3)),
    drSzoveg("Születési keresztnév", &DRB::ker_nev3, mezoKapacitas(&DRtype::ker_nev3)),
    drSzoveg("Anyja leánykori vezetékneve", &DRB::avez_nev, mezoKapacitas(&DRtype::avez_nev)),
    drSzoveg("Anyja leánykori keresztneve", &DRB::aker_nev, mezoKapacitas(&DRtype::aker_nev)),
    drSzoveg("Születési ország", &DRB::Szulorszag, mezoKapacitas(&DRtype::Szulorszag)),
    drSzoveg("Születési hely", &DRB::szulhely, mezoKapacitas(&DRtype::szulhely)),
    drDatum("Születési idő", &DRB::szulido),
    drSzoveg("EU-ban kiadott adóazonosító", &DRB::EUadoazon, mezoKapacitas(&DRtype::EUadoazon)),
    drSzoveg("Családi gazdaság száma", &DRB::csalgazd, mezoKapacitas(&DRtype::csalgazd)),
    drSzoveg("Vidékfejlesztési regisztrációs szám", &DRB::reg_szam,
             mezoKapacitas(&DRtype::reg_szam)),
    drSzoveg("Őstermelői szám", &DRB::ostermsz, mezoKapacitas(&DRtype::ostermsz)),
    drSzoveg("Őstermelői okmány száma", &DRB::ostokmssz, mezoKapacitas(&DRtype::ostokmssz)),
    drDatum("Őstermelői okmány érvényességének kezdete", &DRB::ostokmkezd),
    drDatum("Őstermelői okmány érvényességének vége", &DRB::ostokmvege),
    drSzoveg("Külföldi állam", &DRB::kulf_all, mezoKapacitas(&DRtype::kulf_all)),
    drSzoveg("Állampolgárság", &DRB::allamp, mezoKapacitas(&DRtype::allamp)),
    drSzoveg("Igazolvány szám", &DRB::szigszam, mezoKapacitas(&DRtype::szigszam)),
    drSzoveg("Oktatási azonosító", &DRB::okt_azon, mezoKapacitas(&DRtype::okt_azon)),
    drSzoveg("Állandó lakcím: város", &DRB::all_varos, DR_VAROS),
    drSzoveg("Állandó lakcím: közterület", &DRB::all_utca, DR_UTCA),
    drSzoveg("Állandó lakcím: házszám", &DRB::all_hazsz, DR_CIMRESZ),
    drSzoveg("Állandó lakcím: épület", &DRB::all_epul, DR_CIMRESZ),
    drSzoveg("Állandó lakcím: lépcsőház", &DRB::all_lh, DR_CIMRESZ),
    drSzoveg("Állandó lakcím: emelet", &DRB::all_em, DR_CIMRESZ),
    drSzoveg("Állandó lakcím: ajtó", &DRB::all_ajto, DR_CIMRESZ),
    drSzoveg("Tartózkodási hely: város", &DRB::th_varos, DR_VAROS),
    drSzoveg("Tartózkodási hely: közterület", &DRB::th_utca, DR_UTCA),
    drSzoveg("Tartózkodási hely: házszám", &DRB::th_hazsz, DR_CIMRESZ),
    drSzoveg("Tartózkodási hely: épület", &DRB::th_epul, DR_CIMRESZ),
    drSzoveg("Tartózkodási hely: lépcsőház", &DRB::th_lh, DR_CIMRESZ),
    drSzoveg("Tartózkodási hely: emelet", &DRB::th_em, DR_CIMRESZ),
    drSzoveg("Tartózkodási hely: ajtó", &DRB::th_ajto, DR_CIMRESZ),
    drSzoveg("Levelezési cím: város", &DRB::lev_varos, DR_VAROS),
    drSzoveg("Levelezési cím: közterület", &DRB::lev_utca, DR_UTCA),
    drSzoveg("Levelezési cím: házszám", &DRB::lev_hazsz, DR_CIMRESZ),
    drSzoveg("Levelezési cím: épület", &DRB::lev_epul, DR_CIMRESZ),
    drSzoveg("Levelezési cím: lépcsőház", &DRB::lev_lh, DR_CIMRESZ),
    drSzoveg("Levelezési cím: emelet", &DRB::lev_em, DR_CIMRESZ),
    drSzoveg("Levelezési cím: ajtó", &DRB::lev_ajto, DR_CIMRESZ),
    drSzoveg("Telefon", &DRB::telefon, mezoKapacitas(&DRtype::telefon)),
    drSzoveg("Mobil", &DRB::mobil, mezoKapacitas(&DRtype::mobil)),
    drDatum("Orvosi felülvizsgálat", &DRB::orvFelulv),
    drSzoveg("E-mail cím", &DRB::Emailcim, mezoKapacitas(&SZABtype::Emailcim)),
};

}  // namespace

DRlapMezo DRlapEllenorzes(const DRlapBevitel& a, const std::vector<DRlapMezo>& kihagyva) {
    const BevitelHiba<DRB> h = bevitelHiba(a, DR_SZABALYOK, kihagyva);
    if (h.mezo) ui().message(h.uzenet);
    return h.mezo;
}

}  // namespace lbx
