#include "core/records/Beallitasrekordok.h"

#include <cstring>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/gates/Kapuk.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

SMTPtype SMTPrek{};
KONTtype KONTrek{};

void SMTPnullazas() {
    SMTPrek.SMTPhostNev.setRaw("");
    SMTPrek.SMTPhostport = 587;
    SMTPrek.SMTPuserNev.setRaw("");
    SMTPrek.SMTPpwd.setRaw("");
    SMTPrek.MailKuldoNev.setRaw("");
    SMTPrek.MailKuldoCim.setRaw("");
    SMTPrek.titkosit = 0;
    SMTPrek.kapcsolat = 0;
    SMTPrek.hitelesites = 0;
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

namespace {

// Opens a file of another record size that must exist, retried like any open.
void regiNyitas(lbx::RecordFile& f) {
    int r = 0;
    for (int i = 0;; ++i) {
        r = f.tryOpen();
        if (r == 0) return;
        if (i + 1 >= lbx::nyitasKiserletek) throw lbx::IOError(r, f.path());
    }
}

}  // namespace

void EMCnyitas() {
    lbx::nyitasProtokoll(EMC2file, IOHiba, [](lbx::RecordFile& uj) {
        SMTPtype alap{};
        SMTPrek = alap;
        SMTPnullazas();
        std::string regi = lbx::szintUtvonal(lbx::Szint::C, "EMC.DTA");
        if (lbx::fileExists(lbx::findPath(regi))) {
            lbx::RecordFile emc(EMC_REGI_MERET);
            emc.assign(regi);
            regiNyitas(emc);
            if (emc.count() > 0) {
                char rek[EMC_REGI_MERET];
                emc.read(rek);
                // The first six fields lie at the same offsets.
                std::memcpy(&SMTPrek, rek, offsetof(SMTPtype, MailKuldoCim) + 51);
            }
            emc.close();
        }
        uj.write(&SMTPrek);
    });
    if (EMC2file.count() == 0) {
        SMTPtype alap{};
        SMTPrek = alap;
        SMTPnullazas();
        EMC2file.write(&SMTPrek);
        EMC2file.close();
        lbx::nyitasProtokoll(EMC2file, IOHiba);
    }
}

void KONTnyitas() {
    int sajat = 0;
    lbx::nyitasProtokoll(KONTfile, sajat);
    if (KONTfile.count() != 0) return;
    std::string kozponti = lbx::pathJoin({MunkaKonyvtar, "KONT" + EvSzam + ".DTA"});
    if (!lbx::fileExists(lbx::findPath(kozponti))) return;
    if (FejlesztoiKornyezet() &&
        !lbx::ui().ask("Betölthetem a központi alap kontírozási beállításokat?"))
        return;
    lbx::RecordFile kozp(sizeof(KONTtype));
    kozp.assign(kozponti);
    regiNyitas(kozp);
    std::vector<KONTtype> recs = kozp.readAll<KONTtype>();
    kozp.close();
    if (!recs.empty()) KONTrek = recs.back();
    KONTfile.appendAll(recs.data(), recs.size());
    KONTfile.close();
    lbx::nyitasProtokoll(KONTfile, sajat);
}
