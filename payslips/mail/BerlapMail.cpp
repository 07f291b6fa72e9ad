/*
 * Mails one payslip PDF as an attachment, on request packed into a password-protected ZIP. The
 * public senders all end in one routine, which reads the mail settings, fills the text template
 * line by line with the names, packs the PDF when asked and hands the message to SmtpKuldes. The
 * employee and the company come from records already loaded (SZABrek, DRrek, ZorqYrek), so these
 * must belong to the payslip being sent. Failures are told to the operator on the spot; callers
 * learn the outcome through Done and Ok.
 */
#include "payslips/mail/BerlapMail.h"

#include <zip.h>

#include <cstdio>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/IOEredmeny.h"
#include "core/files/Nyitas.h"
#include "core/files/Oldalfajlok.h"
#include "core/files/RecordFile.h"
#include "core/people/Nevek.h"
#include "core/records/Dolgozo.h"
#include "core/text/Szovegek.h"
#include "payslips/mail/SMTPbeallitas.h"
#include "payslips/mail/SmtpKuldo.h"
#include "platform/Alaphelyzet.h"
#include "platform/Codepage.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/UpperCase.h"
#include "shell/ceg/ZorqY.h"

namespace lbx {

std::string PDFKonyvtar;

namespace berlap_mail {

BerlapMailHorog horog;

const AlaphelyzetResz pdfKonyvtarAlaphelyzet(Reteg::payslips, "levelezes", [] {
    PDFKonyvtar.clear();
    horog = {};
});

void lepes(BerlapMailLepes l, const std::string& melleklet) {
    if (horog) horog(l, melleklet);
}

constexpr const char* alapSorok[] = {
    "Tisztelt *?DOLGOZO !",
    "",
    "Mellékelten küldjük bérszámfejtő lapját",
    "",
    "Üdvözlettel,",
    "*?CEGNEV",
    "Bérszámfejtési ügyintéző",
};

constexpr const char* ALAP_SZOLGALTATO_DOMAIN = "gmail.com";
constexpr const char* ALAP_SZOLGALTATO_HOST = "smtp.gmail.com";
constexpr const char* ALAP_ZIP_PROGRAM_CIM = "https://www.7-zip.org";
constexpr const char* ALAP_ZIP_PROGRAM_HELY = "a Download menüpont alatt.";

// The default text as the file holds it: code page 1250, CR LF.
std::string alapTartalom() {
    std::string t;
    for (const char* s : alapSorok) t += fromUtf8(s) + "\r\n";
    return t;
}

void alapIras(RecordFile& uj) {
    const std::string t = alapTartalom();
    uj.appendAll(t.data(), t.size());
}

// Only the first occurrence in the line is replaced; a line without the placeholder stays as it
// is.
void cserel(std::string& sor, const std::string& mit, const std::string& mire) {
    const std::size_t p = sor.find(mit);
    if (p != std::string::npos) sor.replace(p, mit.size(), mire);
}

using Valtozat = BerlapKuldo;

// Done turns true on each return and says only that the attempt is over; Ok alone tells that the
// mail went out. Bizonytalan may be null.
void kuldes(Valtozat v, const std::string& mappa, const std::string& pdfNev, bool Zip, bool& Done,
            bool& Ok, bool* Bizonytalan) {
    Ok = false;
    Done = false;
    if (Bizonytalan) *Bizonytalan = false;
    const std::string zipNev = berlapZipNev(pdfNev);
    const MailBeallitas m = MailBeallitasOlvasas();
    if (!m.nyitott) {
        ui().message(SMTP_IDEGEN_KULDES);
        Done = true;
        return;
    }

    SmtpUzenet u;
    u.feladoCim = m.kuldoCim;
    u.feladoNev = m.kuldoNev;
    u.targy = BERLAP_TARGY + pdfNev;
    const std::string dolgozo = DolgozoNeve();
    const std::string ceg = Levag(ZorqYrek.nev.get());
    const std::string konyvelo = Levag(installSettings().get(setting::KonyveloCegNev));
    std::vector<std::string> sablon;
    try {
        sablon = berlapEmailSablon();
    } catch (const IOError& e) {
        // A mail whose text did not read goes nowhere.
        ui().message(BERLAP_SZOVEG_HIBA + std::string(e.what()));
        Done = true;
        return;
    }
    for (const std::string& s : sablon)
        u.sorok.push_back(berlapHelyettesites(s, dolgozo, ceg, konyvelo));
    if (Zip)
        for (const std::string& s : berlapTitkositasiFigyelmeztetesek()) u.sorok.push_back(s);

    if (Zip) {
        bool kesz = false, ok = false;
        lepes(BerlapMailLepes::Csomagolas, pathJoin({mappa, zipNev}));
        // A failed packing leaves mellekletek empty, so the send below is skipped and the bare PDF
        // is not mailed in place of the ZIP; the packing routine has already told the operator.
        TitkositottZIPkeszites(mappa, pdfNev, zipNev, berlapZipJelszo(), kesz, ok);
        if (ok) u.mellekletek.push_back(pathJoin({mappa, zipNev}));
    } else {
        u.mellekletek.push_back(pathJoin({mappa, pdfNev}));
    }
    u.cimzettCim = Levag(SZABrek.Emailcim.get());
    u.cimzettNev = dolgozo;

    std::string hibaSzoveg;
    if (!u.mellekletek.empty()) {
        SmtpBeallitas b;
        b.host = m.host;
        b.port = m.port;
        b.kapcsolat = m.kapcsolat == 1 ? SmtpKapcsolat::ImplicitTls : SmtpKapcsolat::StartTls;
        // Szolgaltato takes its host from the installation settings and fixes port 587 with
        // STARTTLS; Uj keeps the host and port of the mail settings and changes only the
        // connection to STARTTLS. The login stays that of the mail settings in each case.
        if (v == Valtozat::Szolgaltato) {
            b.host = installSettings().get(setting::LevelSzolgaltatoHost, ALAP_SZOLGALTATO_HOST);
            b.port = 587;
            b.kapcsolat = SmtpKapcsolat::StartTls;
        } else if (v == Valtozat::Uj) {
            b.kapcsolat = SmtpKapcsolat::StartTls;
        }
        b.felhasznalo = m.felhasznalo;
        b.jelszo = m.jelszo;
        b.caFajl = installSettings().get(setting::TovabbiCAfajl);
        lepes(BerlapMailLepes::Kuldes, u.mellekletek.front());
        const SmtpEredmeny e = SmtpKuldes(b, u);
        // This step is reported once SmtpKuldes returns, whatever the result; the hook must not
        // take it for success.
        lepes(BerlapMailLepes::Elkuldve, u.mellekletek.front());
        Ok = e.ok();
        if (Bizonytalan) *Bizonytalan = e.fajta == SmtpEredmenyFajta::Bizonytalan;
        hibaSzoveg = smtpHibaSzoveg(e);
    }
    if (!hibaSzoveg.empty()) ui().message(hibaSzoveg);
    Done = true;
}

}  // namespace berlap_mail

std::string berlapPdfKonyvtar() { return pathJoin({adatEvKonyvtar(EvSzam), "PDF"}); }

void BerlapEmailSzovegAlap() {
    RecordFile f(1);
    f.assign(szintUtvonal(Szint::C, BERLAP_EMAIL_FAJL));
    elhagyottOldalfajlokMappaban(folderOf(findPath(f.path())));
    f.createWith([](RecordFile& uj) { berlap_mail::alapIras(uj); });
    f.close();
}

std::vector<std::string> berlapEmailSablon() {
    RecordFile f(1);
    f.assign(szintUtvonal(Szint::C, BERLAP_EMAIL_FAJL));
    IOEredmeny eredmeny = IOEredmeny::Rendben;
    nyitasProtokoll(f, eredmeny, berlap_mail::alapIras);
    // The text opened is read, also when it is replaced or removed
    // meanwhile: a file under this name is only ever made or replaced whole.
    std::vector<char> b;
    {
        RecordFile::HeldFileLock zar(f);
        b = f.readAllBytes();
    }
    f.close();
    const std::string tartalom(b.begin(), b.end());
    std::vector<std::string> sorok;
    std::size_t p = 0;
    // Text after the last line feed counts as a line, but a closing line feed adds none: a, CR LF,
    // b gives the two lines a and b with or without a final CR LF. An empty file gives no lines.
    while (p < tartalom.size()) {
        std::size_t q = tartalom.find('\n', p);
        if (q == std::string::npos) q = tartalom.size();
        std::string sor = tartalom.substr(p, q - p);
        if (!sor.empty() && sor.back() == '\r') sor.pop_back();
        sorok.push_back(toUtf8(sor));
        p = q + 1;
    }
    return sorok;
}

std::string berlapHelyettesites(std::string sor, const std::string& dolgozo,
                                const std::string& cegnev, const std::string& konyvelo) {
    // The placeholders do not clash: "*?CEGNEV" does not match inside "*?KONYVELOCEGNEV", because
    // the "*?" must stand directly before the name.
    berlap_mail::cserel(sor, "*?DOLGOZO", dolgozo);
    berlap_mail::cserel(sor, "*?CEGNEV", cegnev);
    berlap_mail::cserel(sor, "*?KONYVELOCEGNEV", konyvelo);
    return sor;
}

// The password rule in this text must match berlapZipJelszo; change one and the other has to
// follow. The leading empty line parts it from the template text.
std::vector<std::string> berlapTitkositasiFigyelmeztetesek() {
    const std::string cim =
        installSettings().get(setting::ZipProgramCim, berlap_mail::ALAP_ZIP_PROGRAM_CIM);
    const std::string hely =
        installSettings().get(setting::ZipProgramHely, berlap_mail::ALAP_ZIP_PROGRAM_HELY);
    return {
        "",
        "FIGYELEM! A csatolt melléklet titkosítva van, a megnyitáshoz szükséges jelszó a dolgozó "
        "édesanyjának leánykori nevének első 4 karaktere csupa nagybetűvel és a dolgozó születési "
        "dátumának hónapja + napja 2-2 karakteren. Pl. ha anyja neve Kiss Mária, születési dátuma "
        "1988.04.15, akkor a jelszó \"KISS0415\" (idézőjelek nélkül).",
        "",
        "Amennyiben nincs programja a titkosított ZIP fájl megnyitásához, letöltheti a " + cim +
            " oldalról, " + hely + " Ennek segítségével meg tudja nyitni a csatolt fájlt.",
    };
}

// Spaces are dropped before the first four characters are taken, so a three-letter family name is
// filled up from the given name. The offsets count from 0: 1988.04.15 gives 04 at 5 and 15 at 8,
// and with a name beginning Kiss the result is KISS0415.
std::string berlapZipJelszo() {
    std::string nev;
    for (char c : AnyjaNeve())
        if (c != ' ') nev += c;
    const std::string szul = DRrek.szulido.get();
    return upperCase(utf8Substr(nev, 0, 4) + resz(szul, 5, 2) + resz(szul, 8, 2));
}

// Only the last extension is exchanged: lap.01.pdf gives lap.01.zip, and a name without a dot,
// lap, gives lap.zip.
std::string berlapZipNev(const std::string& pdfNev) {
    const std::size_t p = pdfNev.rfind('.');
    return (p == std::string::npos ? pdfNev + "." : pdfNev.substr(0, p + 1)) + "zip";
}

void TitkositottZIPkeszites(const std::string& mappa, const std::string& pdfNev,
                            const std::string& zipNev, const std::string& jelszo, bool& Done,
                            bool& Ok) {
    Ok = false;
    Done = false;
    const std::string zipUt = pathJoin({mappa, zipNev});
    const std::string pdfUt = findPath(pathJoin({mappa, pdfNev}));
    // An older ZIP is removed first. If it is still there afterwards, nothing is packed and Ok
    // stays false, so an old archive is not taken for the new one.
    if (fileExists(findPath(zipUt))) std::remove(findPath(zipUt).c_str());
    if (fileExists(pdfUt) && !fileExists(zipUt)) {
        int hiba = 0;
        zip_t* za = zip_open(zipUt.c_str(), ZIP_CREATE | ZIP_EXCL, &hiba);
        if (za) {
            const std::string kulcs = fromUtf8(upperCase(jelszo));
            zip_source_t* src = zip_source_file(za, pdfUt.c_str(), 0, -1);
            zip_int64_t i = src ? zip_file_add(za, pdfNev.c_str(), src, ZIP_FL_OVERWRITE) : -1;
            // libzip takes over the source only when zip_file_add succeeds; after a failure it has
            // to be freed here.
            if (i < 0 && src) zip_source_free(src);
            bool jo = i >= 0 &&
                      zip_set_file_compression(za, static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE,
                                               0) == 0 &&
                      zip_file_set_encryption(za, static_cast<zip_uint64_t>(i), ZIP_EM_AES_256,
                                              kulcs.c_str()) == 0;
            if (jo) {
                // libzip reads the PDF and writes the archive only in zip_close, so errors can
                // still appear here; a failed close leaves the handle open, and zip_discard must
                // release it.
                jo = zip_close(za) == 0;
                if (!jo) zip_discard(za);
            } else {
                zip_discard(za);
            }
            Ok = jo && fileExists(zipUt);
            if (!Ok) std::remove(zipUt.c_str());
        }
    }
    if (!Ok) ui().message(ZIP_HIBA);
    Done = true;
}

bool levelSzolgaltatoHost(const std::string& host) {
    const std::string domain = installSettings().get(setting::LevelSzolgaltatoDomain,
                                                     berlap_mail::ALAP_SZOLGALTATO_DOMAIN);
    // An empty domain would be found in every host, so it is refused first. The test ignores case
    // and accepts a match anywhere in the host: SMTP.Gmail.com contains the default gmail.com.
    if (Levag(domain).empty()) return false;
    return upperCase(host).find(upperCase(Levag(domain))) != std::string::npos;
}

// Needs PDFKonyvtar set beforehand, as do the two variants below; berlapLapKuldese takes the
// folder from its caller instead.
void EgyLapKuldese(const std::string& pdfNev, bool Zip, bool& Done, bool& Ok, bool* Bizonytalan) {
    berlap_mail::kuldes(BerlapKuldo::Normal, PDFKonyvtar, pdfNev, Zip, Done, Ok, Bizonytalan);
}
void EgyLapKuldeseGmail(const std::string& pdfNev, bool Zip, bool& Done, bool& Ok,
                        bool* Bizonytalan) {
    berlap_mail::kuldes(BerlapKuldo::Szolgaltato, PDFKonyvtar, pdfNev, Zip, Done, Ok, Bizonytalan);
}
void EgyLapKuldeseUJ(const std::string& pdfNev, bool Zip, bool& Done, bool& Ok, bool* Bizonytalan) {
    berlap_mail::kuldes(BerlapKuldo::Uj, PDFKonyvtar, pdfNev, Zip, Done, Ok, Bizonytalan);
}

void berlapLapKuldese(BerlapKuldo kuldo, const std::string& mappa, const std::string& pdfNev,
                      bool Zip, bool& Done, bool& Ok, bool* Bizonytalan) {
    berlap_mail::kuldes(kuldo, mappa, pdfNev, Zip, Done, Ok, Bizonytalan);
}

// An empty hook is allowed and turns the step reports off: lepes tests it before each call.
void setBerlapMailHorog(BerlapMailHorog h) { berlap_mail::horog = std::move(h); }

}  // namespace lbx
