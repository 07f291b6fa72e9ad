/*
 * Owns the shared buffers of several settings records, resets them to their defaults and opens
 * three of the settings files, filling those that have no record yet. The buffers are globals, so
 * an opening that fills a file overwrites what its buffer held. The mail settings can be taken
 * over from an older file and the KONT records from a central one. Both of these openings count
 * the records again inside exclusively() before filling, so that two running copies do not both
 * write.
 */
#include "core/records/Beallitasrekordok.h"

#include <cstring>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/files/SMTPjelszo.h"
#include "core/gates/Kapuk.h"
#include "core/records/Nullazas.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

SMTPtype SMTPrek{};
KONTtype KONTrek{};
ABEVCONFtype ABEVCONFrek{};
TABLADEFtype TABLADEFrek{};
ADATBEtype ADATBErek{};

void SMTPnullazas() {
    SMTPrek.SMTPhostNev.setRaw("");
    // The standard port for mail submission.
    SMTPrek.SMTPhostport = 587;
    SMTPrek.SMTPuserNev.setRaw("");
    SMTPrek.SMTPpwd.setRaw("");
    SMTPrek.MailKuldoNev.setRaw("");
    SMTPrek.MailKuldoCim.setRaw("");
    SMTPrek.titkosit = 0;
    SMTPrek.kapcsolat = 0;
    SMTPrek.hitelesites = 0;
    SMTPrek.jelszoForma = 0;
}

void KONTnullazas() {
    KONTrek.Jogcim.setRaw("");
    KONTrek.Nev.setRaw("");
    KONTrek.tar.setRaw("");
    KONTrek.Kov.setRaw("");
    KONTrek.ures1.setRaw("");
    KONTrek.FigyMSZ.setRaw("");
    KONTrek.tovabb.setRaw("");
    KONTrek.ures2.setRaw("");
    std::memset(KONTrek.ures3, 0, sizeof KONTrek.ures3);
}

void ABEVCONFnullazas() {
    ABEVCONFtype& r = ABEVCONFrek;
    using namespace lbx;
    uresek(r.adoazon, r.allamp, r.torzs_sz, r.adoszam, r.jogeado, r.ures1, r.kulf_all, r.ures2,
           r.ostermsz, r.csalgazd, r.reg_szam, r.ures3);
    maszkok(r.ures4, r.ures5);
    uresek(r.titulus1, r.vez_nev1, r.ker_nev1, r.titulus2, r.vez_nev2, r.ker_nev2, r.cegnev,
           r.azonosito);
    uresek(r.all_irsz, r.all_varos, r.all_utca, r.all_hazsz, r.all_epul, r.all_lh, r.all_em,
           r.all_ajto);
    uresek(r.lev_irsz, r.lev_varos, r.lev_utca, r.lev_hazsz, r.lev_epul, r.lev_lh, r.lev_em,
           r.lev_ajto);
    uresek(r.th_irsz, r.th_varos, r.th_utca, r.th_hazsz, r.th_epul, r.th_lh, r.th_em, r.th_ajto);
    uresek(r.telefon, r.email, r.uinev, r.szlaszam, r.banknev, r.asz_nev, r.asz_tel, r.asz_asz,
           r.MNYPaszN);
    uresek(r.ures6, r.ures7, r.ures8, r.ures9, r.ures10, r.ures11, r.ures12, r.ures13, r.ures14,
           r.ures15, r.ures16, r.ures17);
    nullak(r.kulfoldi, r.all_jell, r.lev_jell, r.th_jell, r.ures18, r.ures19, r.ures20, r.ures21);
}

void TABLADEFnullazas() {
    TABLADEFtype& r = TABLADEFrek;
    using namespace lbx;
    uresek(r.kod, r.nev, r.keplet, r.atsor, r.szures, r.ures, r.XLSsor, r.XLSosz);
    nullak(r.engedelyezve);
    for (auto& lap : r.XLSlap) lap = 1;
}

void ABEVCONFnyitas() {
    lbx::nyitasAlapRekorddal(
        ABEVCONFfile, IOHiba,
        [] {
            // The whole record is made anew first, so that nothing of an earlier one stays in
            // bytes the reset does not set.
            ABEVCONFrek = ABEVCONFtype{};
            ABEVCONFnullazas();
        },
        &ABEVCONFrek);
}

// The first record comes from one of two places: the callback, for a file just created, or the
// exclusive block, for a file that exists without a record. When a record is already there,
// nothing here reads it into SMTPrek.
void EMCnyitas() {
    // A failed open of the old file raises before anything is created.
    lbx::nyitasProtokoll(EMC2file, IOHiba, [](lbx::RecordFile& uj) {
        // The owner's only before the taken-over texts are in it.
        lbx::sajatFajlJogok(uj.foundPath());
        SMTPtype alap{};
        SMTPrek = alap;
        SMTPnullazas();
        std::string regi = lbx::szintUtvonal(lbx::Szint::C, "EMC.DTA");
        if (lbx::fileExists(lbx::findPath(regi))) {
            lbx::RecordFile emc(EMC_REGI_MERET);
            emc.assign(regi);
            lbx::letezoNyitas(emc);
            lbx::ZarasVegen zaras(emc);
            // Read as bytes because the old record has its own length. Only the start of the first
            // record is copied; the fields behind the six shared ones keep the defaults set above.
            std::vector<char> rek = emc.readAllBytes();
            // The first six fields lie at the same offsets.
            if (!rek.empty())
                std::memcpy(&SMTPrek, rek.data(), offsetof(SMTPtype, MailKuldoCim) + 51);
        }
        uj.write(&SMTPrek);
    });
    // Here the defaults alone are written; EMC.DTA is not consulted.
    bool irva = EMC2file.exclusively([] {
        if (EMC2file.count() != 0) return false;
        SMTPtype alap{};
        SMTPrek = alap;
        SMTPnullazas();
        EMC2file.seek(0);
        EMC2file.write(&SMTPrek);
        return true;
    });
    // After the filling the file is closed and opened again by the usual protocol, so the caller
    // gets it opened the same way in both cases.
    if (irva) {
        EMC2file.close();
        lbx::nyitasProtokoll(EMC2file, IOHiba);
    }
}

void KONTnyitas() {
    // The result goes into a local variable, not into IOHiba as in the other openings here.
    lbx::IOEredmeny sajat{};
    lbx::nyitasProtokoll(KONTfile, sajat);
    if (KONTfile.count() != 0) return;
    // With EvSzam "2020" this is KONT2020.DTA in MunkaKonyvtar. When it does not exist, KONTfile
    // stays open and empty.
    std::string kozponti = lbx::pathJoin({MunkaKonyvtar, "KONT" + EvSzam + ".DTA"});
    if (!lbx::fileExists(lbx::findPath(kozponti))) return;
    // The question is put only when FejlesztoiKornyezet() is true; otherwise the copy goes ahead
    // unasked. A refusal leaves KONTfile empty, so the next opening asks again.
    if (FejlesztoiKornyezet() &&
        !lbx::ui().ask("Betölthetem a központi alap kontírozási beállításokat?"))
        return;
    lbx::RecordFile kozp(sizeof(KONTtype));
    kozp.assign(kozponti);
    lbx::letezoNyitas(kozp);
    // Read whole and closed before KONTfile is taken exclusively, so that other copies are not
    // held up by this reading.
    std::vector<KONTtype> recs = kozp.readAll<KONTtype>();
    kozp.close();
    // Another copy may have filled it meanwhile: only an empty file is filled.
    KONTfile.exclusively([&] {
        if (KONTfile.count() != 0) return;
        // The buffer ends up with the last record copied; if the central file has no records it
        // stays as it was.
        if (!recs.empty()) KONTrek = recs.back();
        KONTfile.appendAll(recs.data(), recs.size());
    });
    KONTfile.close();
    lbx::nyitasProtokoll(KONTfile, sajat);
}

namespace {
const AlaphelyzetResz beallitasrekordokAlaphelyzet(Reteg::core, "rekordpufferek", [] {
    // These assignments do not apply the defaults of the nullazas functions, such as port 587.
    SMTPrek = {};
    KONTrek = {};
    ABEVCONFrek = {};
    TABLADEFrek = {};
    ADATBErek = {};
});
}  // namespace

}  // namespace lbx
