#include "core/records/Config.h"

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/records/Nullazas.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

CONFIGtype CONFIGrek{};
SERVCONFtype SERVCONFrek{};

using namespace lbx;

void CONFIGnullazas() {
    CONFIGtype& r = CONFIGrek;
    nullak(r.adomod, r.kifizetohely, r.kifmod, r.lap0901, r.besor, r.netto, r.eves, r.megb_ido,
           r.helynyomt, r.fizunmod, r.kif_nev, r.tartalek64, r.mkautomataelsz, r.keretfizuntiltas,
           r.mkkieso, r.bontastiltasa, r.specbeall, r.bsz44, r.midomod);
    nullak(r.tenylegesszocho, r.mktaj, r.kulszolgegyben, r.unnepkiiras, r.csalkedvftra,
           r.pdfvarakozik, r.alairtilt, r.covidkutaskedv, r.nemalap126, r.tartalek232,
           r.szabkorrkiir, r.betutipus, r.bszemeltnap, r.tankiva, r.nettohoz8505, r.tartalek264,
           r.tartalek272, r.bszemeltszaz, r.tartalek288, r.kombi, r.szockedv122re, r.j12206auto);
    maszkok(r.kivakezd, r.kivavege);
    uresek(r.teaor, r.kif_cegnev, r.tartalek312, r.tartalek345);
    r.cafszja = 1;
    r.tanmido = 1;
    r.sugas = 1;
    r.pdfnyomt.setRaw(ALAP_PDF_NYOMTATO);
    r.tartalek212 = 1;
}

void SERVCONFnullazas() { nullaBajtok(SERVCONFrek); }

void CONFIGnyitas() {
    nyitasAlapRekorddal(
        CONFIGfile, IOHiba,
        [] {
            CONFIGrek = CONFIGtype{};
            CONFIGnullazas();
        },
        &CONFIGrek);
}

namespace {
IOEredmeny servconfEredmeny{};  // the I/O result SERVCONFnyitas keeps to itself
}  // namespace

void SERVCONFnyitas() {
    nyitasAlapRekorddal(
        SERVCONFfile, servconfEredmeny, [] { SERVCONFnullazas(); }, &SERVCONFrek);
}

namespace {
const AlaphelyzetResz configAlaphelyzet(Reteg::core, "rekordpufferek", [] {
    CONFIGrek = {};
    SERVCONFrek = {};
    servconfEredmeny = {};
});
}  // namespace

}  // namespace lbx
