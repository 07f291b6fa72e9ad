// The mail settings as the earlier builds stored them: the texts scrambled
// with JelszoKodolas and the password sealed under the unsalted key, its pair
// alone in the side file; the record's gaps are kept as they are (an earlier
// build rewrote the record it had read).
#pragma once

#include <cstring>
#include <string>

#include "core/files/Fajlok.h"
#include "core/files/JelszoKodolas.h"
#include "core/files/SMTPjelszo.h"
#include "core/records/Beallitasrekordok.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Secrets.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {

inline void regiLezartIras(SMTPtype rek, const SMTPszovegek& sz) {
    rek.SMTPhostNev.setRaw(JelszoKodolas(sz.host));
    rek.SMTPuserNev.setRaw(JelszoKodolas(sz.felhasznalo));
    rek.MailKuldoNev.setRaw(JelszoKodolas(sz.kuldoNev));
    rek.MailKuldoCim.setRaw(JelszoKodolas(sz.kuldoCim));
    std::string nyilt = sz.jelszo;
    nyilt.resize(50, '\0');
    const std::string lezart =
        sealAesGcm(installSettings().get(setting::JelszoKulcs), "EMC2.DTA SMTPpwd", nyilt);
    rek.SMTPpwd.hossz = 50;
    std::memcpy(rek.SMTPpwd.karakterek, lezart.data() + GCM_NONCE_BYTES, 50);
    rek.jelszoForma = SMTP_JELSZO_LEZART;
    writeFile(szintUtvonal(Szint::C, SMTP_JELSZO_FAJL),
              lezart.substr(0, GCM_NONCE_BYTES) + lezart.substr(GCM_NONCE_BYTES + 50));
    writeFile(szintUtvonal(Szint::C, "EMC2.DTA"),
              std::string(reinterpret_cast<const char*>(&rek), sizeof rek));
}

}  // namespace lbx::test
