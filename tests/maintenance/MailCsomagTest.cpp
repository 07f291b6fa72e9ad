// Packages by e-mail: the support mail over a loopback SMTP server with
// STARTTLS and a test CA, the hand-over to the mail program through a
// recording stand-in, the sender's data file and the restore of an e-mailed
// package.
#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

#include "core/files/Globalis.h"
#include "core/files/JelszoKodolas.h"
#include "core/records/Beallitasrekordok.h"
#include "core/gates/Kapuk.h"
#include "maintenance/backup/CsomagLista.h"
#include "maintenance/backup/DcfCsomag.h"
#include "maintenance/backup/Mentes.h"
#include "maintenance/backup/ZipCsomag.h"
#include "maintenance/mail/MailKuldo.h"
#include "maintenance/mail/UgyfelMail.h"
#include "payslips/mail/SmtpKuldo.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "shell/HasznalatiNaplo.h"
#include "shell/ceg/ZorqY.h"
#include "shell/kezelo/Bejelentkezes.h"
#include "shell/kezelo/Kezelok.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/startup/Foablak.h"
#include "tests/support/SmtpSzerver.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

class MailCsomagTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        ZorqYrek.nev.set("Próba Kft");
        ZorqYrek.adosz.set("12345678-2-41");
        makeFolders(pathJoin({ProgramKonyvtar, CegKonyvtar}));
        writeFile(y("DOLGADAT.DTA"), std::string(1512, 'd'));
        writeFile(y("BERJ01.DTA"), std::string(1256, '1'));
        writeFile(c("TARTASIKOT.DTA"), std::string(472, 't'));
        setNaploFigyelo([this](const std::string& s) { naplo.push_back(s); });
        setVisszatoltesMegnyitas([this] { ++megnyitas; });
        foablak().felirat = "Lonbrix 2025 - Próba Kft";
        InstallSettings& t = installSettings();
        t.set(setting::TamogatasSmtpHost, "localhost");
        t.set(setting::TamogatasSmtpFelhasznalo, "berlap");
        t.set(setting::TamogatasSmtpJelszo, "Titok-123");
        t.set(setting::TamogatasCim, "tamogatas@pelda.hu");
        t.set(setting::TamogatasNev, "Ügyfélszolgálat");
        t.set(setting::UgyfelKod, "U123");
        t.set(setting::KonyveloCegNev, "Könyvelő Iroda Kft.");
    }
    std::string y(const std::string& f) { return szintUtvonal(Szint::Y, f); }
    std::string c(const std::string& f) { return szintUtvonal(Szint::C, f); }
    std::string P(const std::string& f) { return pathJoin({ProgramKonyvtar, f}); }
    // A filled support form.
    UgyfelMailAllapot kitoltott() {
        UgyfelMailAllapot a;
        UgyfelMailAktivalas(a);
        a.felado = {"kiss@pelda.hu", "Kiss Péter", "(06)123-4567"};
        a.ESzoveg = "Nem nyílik a március.\nKöszönöm!";
        KuldesGombBeallitas(a);
        return a;
    }
    // A mail server of its own CA for "localhost".
    std::unique_ptr<SmtpSzerver> szerver(SmtpSzerverBeallitas b = {}) {
        makeFolders(*dir / "smtp");
        ca = std::make_unique<TesztCA>(*dir / "ca");
        EXPECT_TRUE(ca->rendben());
        auto [cert, kulcs] = ca->tanusitvany("localhost");
        auto s = std::make_unique<SmtpSzerver>(*dir / "smtp", cert, kulcs, b);
        EXPECT_TRUE(s->fut());
        installSettings().set(setting::TovabbiCAfajl, ca->caFajl());
        tamogatasSmtpPort = s->port();
        return s;
    }
    // A stand-in of the mail program first on PATH: it writes its arguments,
    // one a line, and exits with `kilepes`.
    void levelezo(int kilepes) {
        const std::string bin = *dir / "bin";
        makeFolders(bin);
        writeFile(bin + "/xdg-email",
                  "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " +
                      *dir / "levelezo.txt" + "\nexit " + std::to_string(kilepes) + "\n");
        ::chmod((bin + "/xdg-email").c_str(), 0755);
        const char* utvonal = std::getenv("PATH");
        if (regiPath.empty()) regiPath = utvonal ? utvonal : "";
        ::setenv("PATH", (bin + ":" + regiPath).c_str(), 1);
    }
    void TearDown() override {
        if (!regiPath.empty()) ::setenv("PATH", regiPath.c_str(), 1);
        AdatTeszt::TearDown();
    }
    std::map<std::string, std::string> evMappa() {
        std::map<std::string, std::string> v;
        for (const auto& f : std::filesystem::directory_iterator(szintKonyvtar(Szint::Y)))
            if (f.is_regular_file()) v[f.path().string()] = readFile(f.path().string());
        return v;
    }

    std::unique_ptr<TesztCA> ca;
    std::string regiPath;
    std::vector<std::string> naplo;
    int megnyitas = 0;
    MFormAllapot m;
};

TEST_F(MailCsomagTeszt, SendButtonNeedsEveryField) {
    UgyfelMailAllapot a = kitoltott();
    EXPECT_TRUE(a.KuldesEngedve);
    EXPECT_TRUE(a.Einfo.empty());
    struct Eset {
        const char* miert;
        void (*valtoztat)(UgyfelMailAllapot&);
    };
    for (const Eset& e : std::initializer_list<Eset>{
             {"no dot", [](UgyfelMailAllapot& a) { a.felado.cim = "kiss@pelda"; }},
             {"no at", [](UgyfelMailAllapot& a) { a.felado.cim = "kiss.pelda.hu"; }},
             {"blank address", [](UgyfelMailAllapot& a) { a.felado.cim = "   "; }},
             {"no name", [](UgyfelMailAllapot& a) { a.felado.nev = " "; }},
             {"no area code", [](UgyfelMailAllapot& a) { a.felado.telefon = "(  )123-4567"; }},
             {"no number", [](UgyfelMailAllapot& a) { a.felado.telefon = "(06)   -    "; }},
             {"no request", [](UgyfelMailAllapot& a) { a.ESzoveg.clear(); }}}) {
        UgyfelMailAllapot b = kitoltott();
        e.valtoztat(b);
        KuldesGombBeallitas(b);
        EXPECT_FALSE(b.KuldesEngedve) << e.miert;
        EXPECT_EQ(b.Einfo, "Töltsön ki minden mezőt!") << e.miert;
        EXPECT_TRUE(b.EinfoHiba);
    }
    EXPECT_EQ(a.ETargy, "Segítségkérés Lonbrix 2025 - Próba Kft");
    EXPECT_EQ(a.CBmentes, "2025. év mentés csatolva");
}

TEST_F(MailCsomagTeszt, SupportMailGoesToTheSupportMailboxInsideTls) {
    auto srv = szerver();
    writeFile(tamogatasiCsomagNev(), "a csomag bajtjai");
    UgyfelMailAllapot a = kitoltott();
    ui->expectMessage("A mail küldése megtörtént. Amennyiben nem kap rá olvasási");
    KuldesGombClick(a);
    EXPECT_TRUE(a.Einfo.empty());
    ASSERT_EQ(srv->levelek().size(), 1u);
    const FogadottLevel l = srv->levelek()[0];
    EXPECT_EQ(l.cimzettek, std::vector<std::string>{"tamogatas@pelda.hu"});
    EXPECT_EQ(l.felado, "kiss@pelda.hu");
    const LevelReszek r = levelBontas(l.fajl);
    EXPECT_NE(r.from.find("Kiss Péter"), std::string::npos) << r.from;
    EXPECT_NE(r.to.find("Ügyfélszolgálat"), std::string::npos) << r.to;
    EXPECT_EQ(r.subject, "Segítségkérés Lonbrix 2025 - Próba Kft");
    EXPECT_NE(r.contentType.find("multipart/mixed"), std::string::npos);
    EXPECT_NE(r.body.find("Reg. felhasználó: (U123) Könyvelő Iroda Kft.\r\nTelefonszám     : "
                          "(06)123-4567\r\n\r\nNem nyílik a március.\r\nKöszönöm!"),
              std::string::npos)
        << r.body;
    ASSERT_EQ(r.mellekletek.size(), 1u);
    EXPECT_EQ(r.mellekletek[0].first, "CSOMAG2025_12345678.DZP");
    EXPECT_EQ(readFile(r.mellekletek[0].second), "a csomag bajtjai");
    for (const BelepesKiserlet& b : srv->belepesek()) EXPECT_TRUE(b.tls);
}

TEST_F(MailCsomagTeszt, SupportMailFailuresSendNothingAndKeepThePackage) {
    struct Eset {
        const char* miert;
        SmtpSzerverBeallitas b;
        const char* hiba;
    };
    SmtpSzerverBeallitas nincsTls, rosszJelszo, elutasit;
    nincsTls.starttlsKinal = false;
    rosszJelszo.jelszo = "masik";
    elutasit.elutasitott = {"tamogatas@pelda.hu"};
    for (const Eset& e : {Eset{"no STARTTLS", nincsTls, "Csatlakozási hiba: "},
                          Eset{"login refused", rosszJelszo, "Csatlakozási hiba: "},
                          Eset{"recipient refused", elutasit, "Küldési hiba: "}}) {
        std::filesystem::remove_all(*dir / "smtp");
        std::filesystem::remove_all(*dir / "ca");
        auto srv = szerver(e.b);
        writeFile(tamogatasiCsomagNev(), "csomag");
        UgyfelMailAllapot a = kitoltott();
        ui->expectMessage(e.hiba);
        KuldesGombClick(a);
        EXPECT_EQ(a.Einfo.rfind(e.hiba, 0), 0u) << e.miert << ": " << a.Einfo;
        EXPECT_TRUE(srv->levelek().empty()) << e.miert;
        EXPECT_TRUE(fileExists(tamogatasiCsomagNev()));
        EXPECT_EQ(a.Einfo.find("Titok-123"), std::string::npos);
        if (!e.b.starttlsKinal) {
            EXPECT_TRUE(srv->belepesek().empty()) << "no login in the clear";
        }
    }
}

// A server that stores the mail and closes before its answer: the form says
// the mail may have arrived, never that it failed, and it went once.
TEST_F(MailCsomagTeszt, ASupportMailWithoutTheServersAnswerMayHaveArrived) {
    SmtpSzerverBeallitas b;
    b.taroltaEsBont = {"tamogatas@pelda.hu"};
    auto srv = szerver(b);
    writeFile(tamogatasiCsomagNev(), "csomag");
    UgyfelMailAllapot a = kitoltott();
    ui->expectMessage(SMTP_BIZONYTALAN);
    KuldesGombClick(a);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(a.Einfo.rfind(SMTP_BIZONYTALAN, 0), 0u) << a.Einfo;
    EXPECT_EQ(srv->levelek().size(), 1u);
}

TEST_F(MailCsomagTeszt, SupportCommandPacksThenAsksTheCode) {
    int mutatva = 0;
    urlapNyitoRegisztralas("TUgyfelMailForm", [&](const UrlapKeres& k) {
        UrlapValasz v;
        v.megnyilt = true;
        mutatva += k.mutat;
        return v;
    });
    writeFile(c("CSOMAG.DCF"), "regi pack");
    ui->expectMessage("Ennek az opciónak a használatához biztonsági jelszót kell kérnie")
        .expectSecret("", "rossz")
        .expectMessage("Hibás kód");
    EXPECT_FALSE(m.MailUgyelszolgalatnakClick());
    EXPECT_EQ(mutatva, 0);
    EXPECT_FALSE(fileExists(c("CSOMAG.DCF")));
    EXPECT_TRUE(fileExists(zipCsomagNev()));  // the package stays

    ui->expectMessage("Ennek az opciónak")
        .expectSecret("", std::to_string(napiEngedelykod(2025, 3, 14)));
    EXPECT_TRUE(m.MailUgyelszolgalatnakClick());
    EXPECT_EQ(mutatva, 1);

    // a package that cannot be written: the support wording, no code asked
    std::filesystem::remove(zipCsomagNev());
    makeFolders(zipCsomagNev());
    writeFile(c("CSOMAG.DCF"), "regi pack");
    ui->expectMessage(
        "HIBA A CSOMAGOLÁSKOR!\nLépjen ki a programból, várjon néhány másodpercet, majd lépjen "
        "be ismét és próbálja újraküldeni!");
    EXPECT_FALSE(m.MailUgyelszolgalatnakClick());
    EXPECT_FALSE(fileExists(c("CSOMAG.DCF")));
    EXPECT_EQ(mutatva, 1);
}

// What goes to support is a copy of the package without the mail password
// and the operators' password hashes; the office's package keeps them.
TEST_F(MailCsomagTeszt, SupportPackageCarriesNoSecrets) {
    SMTPnullazas();
    SMTPtype smtp = SMTPrek;
    smtp.SMTPhostNev.setRaw(JelszoKodolas("smtp.pelda.hu"));
    smtp.SMTPpwd.setRaw(JelszoKodolas("Titok-123"));
    writeFile(c("EMC2.DTA"), std::string(reinterpret_cast<const char*>(&smtp), sizeof smtp));
    ASSERT_TRUE(UjKezelo("Anna", "jelszo"));
    ULSTnyitas();
    const std::vector<ULSTtype> kezelok = ULSTfile.readAll<ULSTtype>();
    ULSTfile.close();
    ASSERT_EQ(kezelok.size(), 1u);
    const std::string hash = kezelok[0].jelszo.raw(), jelszo = smtp.SMTPpwd.raw();
    ASSERT_FALSE(hash.empty());
    urlapNyitoRegisztralas("TUgyfelMailForm", [&](const UrlapKeres&) {
        UrlapValasz v;
        v.megnyilt = true;
        return v;
    });
    ui->expectMessage("Ennek az opciónak")
        .expectSecret("", std::to_string(napiEngedelykod(2025, 3, 14)));
    ASSERT_TRUE(m.MailUgyelszolgalatnakClick());

    auto kibontva = [&](const std::string& csomag, const std::string& mappa) {
        makeFolders(mappa);
        bool kesz = false;
        FlistaSorok sorok;
        EXPECT_TRUE(SzetPakolZIP(csomag, mappa, kesz, sorok)) << csomag;
        std::map<std::string, std::string> v;
        for (const auto& f : std::filesystem::directory_iterator(mappa))
            v[f.path().filename().string()] = readFile(f.path().string());
        return v;
    };
    const auto tamogatas = kibontva(tamogatasiCsomagNev(), *dir / "tamogatas");
    EXPECT_EQ(fileNameOf(tamogatasiCsomagNev()), fileNameOf(zipCsomagNev()));
    ASSERT_TRUE(tamogatas.count("EMC2.DTA"));
    ASSERT_TRUE(tamogatas.count("DOLGADAT.DTA"));
    for (const auto& [nev, adat] : tamogatas) {
        EXPECT_EQ(adat.find(jelszo), std::string::npos) << nev;
        EXPECT_EQ(adat.find(hash), std::string::npos) << nev;
    }
    SMTPtype kapott{};
    std::memcpy(&kapott, tamogatas.at("EMC2.DTA").data(), sizeof kapott);
    EXPECT_EQ(kapott.SMTPpwd.raw(), "");
    EXPECT_EQ(JelszoKodolas(kapott.SMTPhostNev.raw()), "smtp.pelda.hu");
    const auto iroda = kibontva(zipCsomagNev(), *dir / "iroda");
    EXPECT_NE(iroda.at("EMC2.DTA").find(jelszo), std::string::npos);
}

TEST_F(MailCsomagTeszt, PackageMailHandsThePackageToTheMailProgram) {
    writeFile(P("sajattxt.txt"), "en@pelda.hu\r\n\xc9n Magam\r\n");  // code page 1250
    // the form's logic behind the registry, the operator typing the address
    std::vector<int> mitek;
    urlapNyitoRegisztralas("TMailKuldoForm", [&](const UrlapKeres& k) {
        MailKuldoAllapot a;
        MailKuldoAktivalas(a);
        EXPECT_EQ(a.sajat.cim, "en@pelda.hu");
        EXPECT_EQ(a.sajat.nev, "Én Magam");
        EXPECT_EQ(a.sajat.telefon, "");
        a.mit = keresEgesz(k, "mit", 2);
        mitek.push_back(a.mit);
        a.Ecimzett = "Címzett Neve";
        a.Eemailcim = "konyvelo@pelda.hu";
        MailKuldoKuldes(a);
        UrlapValasz v;
        v.megnyilt = true;
        v.ok = a.ok;
        return v;
    });
    levelezo(0);
    m.MailbeGombClick();
    EXPECT_EQ(readFile(*dir / "levelezo.txt"),
              "--subject\nInformáció küldése (Lonbrix)\n--attach\n" + findPath(zipCsomagNev()) +
                  "\nkonyvelo@pelda.hu\n");
    EXPECT_EQ(m.Flista.back(), "");
    EXPECT_EQ(m.Flista[m.Flista.size() - 2], "Az adatok mentve a kimenő levelek közé");

    m.CBdcf = true;
    m.Flista.clear();
    levelezo(3);
    ui->expectMessage("Hiba a levél küldésekor (3).");
    m.MailbeGombClick();
    EXPECT_EQ(mitek, (std::vector<int>{2, 4}));
    EXPECT_NE(readFile(*dir / "levelezo.txt").find(findPath(dcfCsomagNev())), std::string::npos);
    EXPECT_EQ(m.Flista[m.Flista.size() - 2], "*** A küldés nem volt sikeres! ***");

    // a mail program that cannot be started
    ::setenv("PATH", (*dir / "ures").c_str(), 1);
    ui->expectMessage("Hiba a levél küldésekor (-1).");
    EXPECT_EQ(MAPILevelKuldes("t", "", "", "a@b.hu", "", "", ""), -1);
}

TEST_F(MailCsomagTeszt, SenderDataFileIsSharedAndWrittenWhole) {
    UgyfelMailAllapot a;
    UgyfelMailAktivalas(a);
    EXPECT_EQ(readFile(P("sajattxt.txt")), "\r\n\r\n\r\n");  // made from the empty fields
    SajatAdatTarolas({"kiss@pelda.hu", "Kiss Péter", "(06)123-4567"});
    EXPECT_EQ(readFile(P("sajattxt.txt")), "kiss@pelda.hu\r\nKiss P\xe9ter\r\n(06)123-4567\r\n");
    MailKuldoAllapot k;
    MailKuldoAktivalas(k);
    EXPECT_EQ(k.sajat.nev, "Kiss Péter");
    EXPECT_EQ(k.sajat.telefon, "(06)123-4567");
    EXPECT_EQ(k.Etargy, "Információ küldése (Lonbrix)");
    EXPECT_FALSE(k.ok);
}

TEST_F(MailCsomagTeszt, EmailedPackageRestoresTheYearThroughTheCheckedCore) {
    ASSERT_TRUE(BecsomagoljaZIP(zipCsomagNev(), m.Flista));
    const std::string letoltesek = *dir / "Letoltesek";
    makeFolders(letoltesek);
    std::filesystem::copy_file(zipCsomagNev(), letoltesek + "/csomag2025_12345678.dzp");
    const auto eredeti = evMappa();
    writeFile(y("DOLGADAT.DTA"), std::string(1512, 'X'));

    // No, or a cancelled dialog: nothing changes
    ui->expectAsk("Biztosan ezt szeretné?", false);
    EXPECT_FALSE(m.EmailbolGombClick());
    ui->expectAsk("Biztosan ezt szeretné?", true).expectFile(std::nullopt);
    EXPECT_FALSE(m.EmailbolGombClick());
    EXPECT_EQ(readFile(y("DOLGADAT.DTA")), std::string(1512, 'X'));

    // a hostile package: nothing changes either, and the refusal names the
    // file the operator chose
    writeFile(letoltesek + "/rossz.dzp", "nem zip");
    ui->expectAsk("Biztosan ezt szeretné?", true)
        .expectFile(letoltesek + "/rossz.dzp")
        .expectMessage("\"" + letoltesek + "/rossz.dzp\" csomag nem bontható ki");
    EXPECT_FALSE(m.EmailbolGombClick());
    EXPECT_EQ(readFile(y("DOLGADAT.DTA")), std::string(1512, 'X'));
    EXPECT_NE(std::find(m.Flista.begin(), m.Flista.end(),
                        "Hiba \"" + letoltesek + "/rossz.dzp\" kibontásakor!"),
              m.Flista.end());
    EXPECT_EQ(m.Flista.back(), "A visszatöltés nem történt meg, az adatok nem változtak.");
    for (const std::string& sor : m.Flista)
        EXPECT_EQ(sor.find("MAILCSOMAG"), std::string::npos) << sor;
    EXPECT_TRUE(naplo.empty());

    installSettings().set(setting::FejlesztoiKornyezet, "1");  // safety copies all the same
    m.Flista.clear();
    ui->expectAsk("Biztosan ezt szeretné?", true)
        .expectFile(letoltesek + "/csomag2025_12345678.dzp")
        .expectMessage(VisszatoltesKeszSzoveg());
    EXPECT_TRUE(m.EmailbolGombClick());
    const auto utana = evMappa();
    for (const auto& [f, b] : eredeti) EXPECT_EQ(utana.count(f) ? utana.at(f) : "<none>", b) << f;
    // the company-level files the package carries come back into the year too
    EXPECT_EQ(utana.size(), eredeti.size() + 1);
    EXPECT_EQ(readFile(y("TARTASIKOT.DTA")), std::string(472, 't'));
    EXPECT_EQ(m.Flista.front(), "Biztonsági másolat jelenlegi állapotról");
    EXPECT_TRUE(fileExists(c("TARTASIKOT_20250314_090507.DTA")));
    EXPECT_TRUE(fileExists(c("CSOMAG2025_12345678_20250314_090507.DZP")));
    EXPECT_EQ(naplo, std::vector<std::string>{"Visszatöltés mail-ből: csomag2025_12345678.dzp"});
    EXPECT_EQ(megnyitas, 1);
    EXPECT_FALSE(fileExists(c("MAILCSOMAG.TMP")));

    // a file without "DZP" in its name is read as the own pack
    ASSERT_TRUE(BecsomagoljaDCF(m.Flista));
    std::filesystem::copy_file(dcfCsomagNev(), letoltesek + "/csomag.000");
    writeFile(y("DOLGADAT.DTA"), std::string(1512, 'Y'));
    ui->expectAsk("Biztosan ezt szeretné?", true)
        .expectFile(letoltesek + "/csomag.000")
        .expectMessage(VisszatoltesKeszSzoveg());
    EXPECT_TRUE(m.EmailbolGombClick());
    EXPECT_EQ(readFile(y("DOLGADAT.DTA")), std::string(1512, 'd'));
}

}  // namespace
}  // namespace lbx::test
