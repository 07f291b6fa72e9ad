#include "payslips/mail/SMTPbeallitas.h"

#include "core/files/Fajlok.h"
#include "core/files/HaviFajlok.h"
#include "core/files/SMTPjelszo.h"
#include "core/records/Beallitasrekordok.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Ui.h"

namespace lbx {
namespace smtp_beall {

// Record 0 of EMC2.DTA into SMTPrek (rewritten first when it is stored in an
// older form) and its fields as the form shows them; `forma` gets its form.
SMTPbeallMezok betoltes(SMTPforma& forma) {
    EMCnyitas();
    {
        ZarasVegen zaras(EMC2file);
        EMC2file.seek(0);
        if (EMC2file.count() > 0) EMC2file.read(&SMTPrek);
        SMTPatalakitas();
    }
    const SMTPszovegek sz = SMTPszovegekOlvasas(SMTPrek, &forma);
    SMTPbeallMezok m;
    m.ESMTPhostNev = toUtf8(sz.host);
    m.ESMTPhostport = std::to_string(SMTPrek.SMTPhostport);
    m.ESMTPuserNev = toUtf8(sz.felhasznalo);
    m.ESMTPpwd = toUtf8(sz.jelszo);
    m.EMailKuldoNev = toUtf8(sz.kuldoNev);
    m.EMailKuldoCim = toUtf8(sz.kuldoCim);
    m.CBtitkosit = SMTPrek.titkosit;
    m.CBkapcsolat = SMTPrek.kapcsolat;
    m.CBhitelesites = SMTPrek.hitelesites;
    return m;
}

bool nyitatlan(const SMTPtype& rek) {
    SMTPforma forma{};
    SMTPszovegekOlvasas(rek, &forma);
    return forma == SMTPforma::Nyitatlan;
}

}  // namespace smtp_beall

SMTPbeallMezok SMTPbeallBetoltes() {
    SMTPforma forma{};
    SMTPbeallMezok m = smtp_beall::betoltes(forma);
    if (forma == SMTPforma::Nyitatlan) ui().message(SMTP_IDEGEN_BETOLTES);
    return m;
}

bool SMTPbeallMentes(const SMTPbeallMezok& m) {
    long long port = 0;
    if (!EgeszSzam(SzamBeolvas(m.ESMTPhostport), port) || port < 1 || port > 65535) {
        ui().message("Az SMTP port (" + Levag(m.ESMTPhostport) +
                     ") nem 1 és 65535 közötti egész szám! A beállítások nem lettek tárolva.");
        return false;
    }
    // Opened first: a file the opening creates sets the buffer to the
    // default record, which must not replace the values.
    EMCnyitas();
    ZarasVegen zaras(EMC2file);
    // Settings another installation stored are replaced only when the
    // operator says so; the question is asked before the lock is taken.
    bool felulir = false;
    if (EMC2file.count() > 0) {
        SMTPtype tarolt{};
        EMC2file.seek(0);
        EMC2file.read(&tarolt);
        felulir = smtp_beall::nyitatlan(tarolt);
    }
    if (felulir && !ui().ask(SMTP_IDEGEN_FELULIRAS)) return false;
    const bool irva = EMC2file.exclusively([&] {
        EMC2file.seek(0);
        if (EMC2file.count() > 0) EMC2file.read(&SMTPrek);
        if (!felulir && EMC2file.count() > 0 && smtp_beall::nyitatlan(SMTPrek)) return false;
        SMTPszovegek sz;
        sz.host = fromUtf8(Levag(m.ESMTPhostNev));
        sz.felhasznalo = fromUtf8(Levag(m.ESMTPuserNev));
        sz.jelszo = fromUtf8(Levag(m.ESMTPpwd));
        sz.kuldoNev = fromUtf8(EkezetTelenites(Levag(m.EMailKuldoNev)));
        sz.kuldoCim = fromUtf8(Levag(m.EMailKuldoCim));
        SMTPrek.SMTPhostport = static_cast<Word>(port);
        SMTPszovegekTarolas(SMTPrek, sz);
        SMTPrek.titkosit = m.CBtitkosit;
        SMTPrek.kapcsolat = m.CBkapcsolat;
        SMTPrek.hitelesites = m.CBhitelesites;
        EMC2file.seek(0);
        EMC2file.write(&SMTPrek);
        return true;
    });
    if (!irva) ui().message(SMTP_IDEGEN_KOZBEN);
    return irva;
}

std::string SMTPkapcsolatPort(int kapcsolat) { return kapcsolat == 1 ? "465" : "587"; }

MailBeallitas MailBeallitasOlvasas() {
    SMTPforma forma{};
    const SMTPbeallMezok m = smtp_beall::betoltes(forma);
    MailBeallitas b;
    b.nyitott = forma != SMTPforma::Nyitatlan;
    b.host = m.ESMTPhostNev;
    b.port = SMTPrek.SMTPhostport;
    b.felhasznalo = m.ESMTPuserNev;
    b.jelszo = m.ESMTPpwd;
    b.kuldoNev = m.EMailKuldoNev;
    b.kuldoCim = m.EMailKuldoCim;
    b.titkosit = m.CBtitkosit;
    b.kapcsolat = m.CBkapcsolat;
    b.hitelesites = m.CBhitelesites;
    return b;
}

}  // namespace lbx
