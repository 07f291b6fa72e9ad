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

void rekordOlvasas() {
    EMCnyitas();
    ZarasVegen zaras(EMC2file);
    EMC2file.seek(0);
    if (EMC2file.count() > 0) EMC2file.read(&SMTPrek);
    SMTPatalakitas();
}

}  // namespace smtp_beall

SMTPbeallMezok SMTPbeallBetoltes() {
    smtp_beall::rekordOlvasas();
    const SMTPszovegek sz = SMTPszovegekOlvasas(SMTPrek);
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
    EMC2file.exclusively([&] {
        EMC2file.seek(0);
        if (EMC2file.count() > 0) EMC2file.read(&SMTPrek);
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
    });
    return true;
}

std::string SMTPkapcsolatPort(int kapcsolat) { return kapcsolat == 1 ? "465" : "587"; }

MailBeallitas MailBeallitasOlvasas() {
    const SMTPbeallMezok m = SMTPbeallBetoltes();
    MailBeallitas b;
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
