#include "core/files/SMTPjelszo.h"

#include <cstring>
#include <optional>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/JelszoKodolas.h"
#include "core/files/RecordFile.h"
#include "core/records/Beallitasrekordok.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Secrets.h"

namespace lbx {
namespace {

constexpr std::string_view JELSZO_CEL = "EMC2.DTA SMTPpwd";
constexpr std::size_t JELSZO_MEZO = 50;

std::string kulcs() { return installSettings().get(setting::JelszoKulcs); }

std::string oldalFajl() { return szintUtvonal(Szint::C, SMTP_JELSZO_FAJL); }

std::string parokOlvasas() {
    RecordFile f(SMTP_JELSZO_PAR);
    f.assign(oldalFajl());
    if (f.tryOpen() != IOEredmeny::Rendben) return {};
    const std::vector<char> b = f.readAllBytes();
    f.close();
    return std::string(b.begin(), b.end());
}

std::string mezoBajtok(const SMTPtype& rek) {
    return std::string(rek.SMTPpwd.karakterek, JELSZO_MEZO);
}

// The plain 50 bytes of a sealed field and the pair that opened them.
std::optional<std::string> nyitas(const SMTPtype& rek, const std::string& parok,
                                  std::string* par = nullptr) {
    const std::string titkos = mezoBajtok(rek);
    for (std::size_t i = 0; i + SMTP_JELSZO_PAR <= parok.size(); i += SMTP_JELSZO_PAR) {
        const std::string p = parok.substr(i, SMTP_JELSZO_PAR);
        std::optional<std::string> nyilt = openAesGcm(
            kulcs(), JELSZO_CEL, p.substr(0, GCM_NONCE_BYTES) + titkos + p.substr(GCM_NONCE_BYTES));
        if (nyilt) {
            if (par) *par = p;
            return nyilt;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string SMTPjelszoOlvasas(const SMTPtype& rek) {
    if (rek.jelszoForma != SMTP_JELSZO_LEZART) return JelszoKodolas(rek.SMTPpwd.raw());
    std::optional<std::string> nyilt = nyitas(rek, parokOlvasas());
    if (!nyilt) return {};
    std::string s = *nyilt;
    while (!s.empty() && s.back() == '\0') s.pop_back();
    return s;
}

void SMTPjelszoLezaras(SMTPtype& rek, std::string_view jelszo) {
    std::string nyilt(jelszo.substr(0, JELSZO_MEZO));
    nyilt.resize(JELSZO_MEZO, '\0');
    const std::string lezart = sealAesGcm(kulcs(), JELSZO_CEL, nyilt);
    std::string parok = lezart.substr(0, GCM_NONCE_BYTES) +
                        lezart.substr(GCM_NONCE_BYTES + JELSZO_MEZO, GCM_TAG_BYTES);
    // The pair of the stored record stays beside the new one until the
    // record is written.
    if (EMC2file.isOpen() && EMC2file.count() > 0) {
        SMTPtype tarolt{};
        EMC2file.seek(0);
        EMC2file.read(&tarolt);
        std::string regiPar;
        if (tarolt.jelszoForma == SMTP_JELSZO_LEZART && nyitas(tarolt, parokOlvasas(), &regiPar))
            parok += regiPar;
    }
    RecordFile f(SMTP_JELSZO_PAR);
    f.assign(findPath(oldalFajl()));
    f.replaceAll(parok.data(), parok.size() / SMTP_JELSZO_PAR);
    f.close();
    rek.SMTPpwd.hossz = static_cast<std::uint8_t>(JELSZO_MEZO);
    std::memcpy(rek.SMTPpwd.karakterek, lezart.data() + GCM_NONCE_BYTES, JELSZO_MEZO);
    rek.jelszoForma = SMTP_JELSZO_LEZART;
}

bool SMTPjelszoAtalakitas() {
    return EMC2file.exclusively([] {
        if (EMC2file.count() == 0) return false;
        EMC2file.seek(0);
        EMC2file.read(&SMTPrek);
        if (SMTPrek.jelszoForma == SMTP_JELSZO_LEZART || SMTPrek.SMTPpwd.empty()) return false;
        SMTPjelszoLezaras(SMTPrek, JelszoKodolas(SMTPrek.SMTPpwd.raw()));
        EMC2file.seek(0);
        EMC2file.write(&SMTPrek);
        return true;
    });
}

}  // namespace lbx
