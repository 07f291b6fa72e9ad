// The mail settings as the earlier builds stored them, every key from
// JelszoKulcs: all texts scrambled with JelszoKodolas; the texts scrambled so
// and the password sealed under the unsalted key, its pair alone in the side
// file (the record's gaps kept as they are: an earlier build rewrote the
// record it had read); or every text under salted keys.
#pragma once

#include <cstring>
#include <filesystem>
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

// The texts and the password scrambled with JelszoKodolas (jelszoForma 0),
// EMC2.DTA of `mappa`.
inline void kodoltIras(SMTPtype rek, const SMTPszovegek& sz, const std::string& mappa) {
    rek.SMTPhostNev.setRaw(JelszoKodolas(sz.host));
    rek.SMTPuserNev.setRaw(JelszoKodolas(sz.felhasznalo));
    rek.SMTPpwd.setRaw(JelszoKodolas(sz.jelszo));
    rek.MailKuldoNev.setRaw(JelszoKodolas(sz.kuldoNev));
    rek.MailKuldoCim.setRaw(JelszoKodolas(sz.kuldoCim));
    rek.jelszoForma = 0;
    std::filesystem::create_directories(mappa);
    writeFile(pathJoin({mappa, "EMC2.DTA"}),
              std::string(reinterpret_cast<const char*>(&rek), sizeof rek));
}

// One text under the salted key of `cel` derived from `titok`.
inline std::string soKeveres(std::string_view szoveg, std::string_view cel,
                             const std::string& titok, const std::string& so) {
    unsigned char k[50];
    hkdfSha256(titok, so, cel, k, sizeof k);
    std::string ki(szoveg.substr(0, 50));
    for (std::size_t i = 0; i < ki.size(); ++i)
        ki[i] = static_cast<char>(static_cast<unsigned char>(ki[i]) ^ k[i]);
    return ki;
}

inline std::string rekordSo(const std::string& bajtok) {
    return bajtok.substr(51, 1) + bajtok.substr(258, 2) + bajtok.substr(273, 3);
}

// Every text under salted keys derived from JelszoKulcs, the password sealed
// so (jelszoForma 1): EMC2.DTA and its side file in `mappa`.
inline void kulcsLezartIras(SMTPtype rek, const SMTPszovegek& sz, const std::string& mappa) {
    const std::string kulcs = installSettings().get(setting::JelszoKulcs);
    const std::string so = "\x11\x22\x33\x44\x55\x66";
    rek.salt51 = static_cast<Byte>(so[0]);
    std::memcpy(rek.salt258, so.data() + 1, 2);
    std::memcpy(rek.salt273, so.data() + 3, 3);
    auto tarol = [&](Szoveg<50>& t, const std::string& szoveg, const char* cel) {
        std::memset(t.karakterek, 0, 50);
        t.setRaw(soKeveres(szoveg, cel, kulcs, so));
    };
    tarol(rek.SMTPhostNev, sz.host, "EMC2.DTA SMTPhostNev");
    tarol(rek.SMTPuserNev, sz.felhasznalo, "EMC2.DTA SMTPuserNev");
    tarol(rek.MailKuldoNev, sz.kuldoNev, "EMC2.DTA MailKuldoNev");
    tarol(rek.MailKuldoCim, sz.kuldoCim, "EMC2.DTA MailKuldoCim");
    std::string nyilt = sz.jelszo;
    nyilt.resize(50, '\0');
    const std::string lezart = sealAesGcm(kulcs, "EMC2JELSZO.DTA SMTPpwd", nyilt, so);
    rek.SMTPpwd.hossz = 50;
    std::memcpy(rek.SMTPpwd.karakterek, lezart.data() + GCM_NONCE_BYTES, 50);
    rek.jelszoForma = SMTP_JELSZO_LEZART;
    std::filesystem::create_directories(mappa);
    writeFile(pathJoin({mappa, SMTP_JELSZO_FAJL}),
              lezart.substr(0, GCM_NONCE_BYTES) + lezart.substr(GCM_NONCE_BYTES + 50));
    writeFile(pathJoin({mappa, "EMC2.DTA"}),
              std::string(reinterpret_cast<const char*>(&rek), sizeof rek));
}

}  // namespace lbx::test
