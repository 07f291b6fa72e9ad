#include "payslips/mail/SMTPbeallitas.h"

#include "core/files/Fajlok.h"
#include "core/files/HaviFajlok.h"
#include "core/files/JelszoKodolas.h"
#include "core/files/SMTPjelszo.h"
#include "core/records/Beallitasrekordok.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Ui.h"

namespace lbx {
namespace smtp_beall {

template <std::size_t N>
std::string nyilt(const Szoveg<N>& t) {
    return toUtf8(JelszoKodolas(t.raw()));
}

template <std::size_t N>
void tarol(Szoveg<N>& t, const std::string& szoveg) {
    t.setRaw(JelszoKodolas(fromUtf8(Levag(szoveg)).substr(0, 50)));
}

void rekordOlvasas() {
    EMCnyitas();
    ZarasVegen zaras(EMC2file);
    EMC2file.seek(0);
    if (EMC2file.count() > 0) EMC2file.read(&SMTPrek);
    if (SMTPrek.jelszoForma != SMTP_JELSZO_LEZART && !SMTPrek.SMTPpwd.empty())
        SMTPjelszoAtalakitas();
}

}  // namespace smtp_beall

SMTPbeallMezok SMTPbeallBetoltes() {
    using smtp_beall::nyilt;
    smtp_beall::rekordOlvasas();
    SMTPbeallMezok m;
    m.ESMTPhostNev = nyilt(SMTPrek.SMTPhostNev);
    m.ESMTPhostport = std::to_string(SMTPrek.SMTPhostport);
    m.ESMTPuserNev = nyilt(SMTPrek.SMTPuserNev);
    m.ESMTPpwd = toUtf8(SMTPjelszoOlvasas(SMTPrek));
    m.EMailKuldoNev = nyilt(SMTPrek.MailKuldoNev);
    m.EMailKuldoCim = nyilt(SMTPrek.MailKuldoCim);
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
        using smtp_beall::tarol;
        tarol(SMTPrek.SMTPhostNev, m.ESMTPhostNev);
        SMTPrek.SMTPhostport = static_cast<Word>(port);
        tarol(SMTPrek.SMTPuserNev, m.ESMTPuserNev);
        SMTPjelszoLezaras(SMTPrek, fromUtf8(Levag(m.ESMTPpwd)));
        tarol(SMTPrek.MailKuldoNev, EkezetTelenites(Levag(m.EMailKuldoNev)));
        tarol(SMTPrek.MailKuldoCim, m.EMailKuldoCim);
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
