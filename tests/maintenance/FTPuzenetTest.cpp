// The FTP transfers against a local pyftpdlib server: over explicit TLS with
// a certificate of the test, and refused without TLS or trust.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/files/RecordFile.h"

#include "maintenance/ftp/FTPatvitel.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "tests/maintenance/FtpSzerver.h"
#include "tests/maintenance/JavitoTeszt.h"

namespace lbx::test {
namespace {

// Runs the program's FTP client against a server started by the test on this machine. The fixture
// prepares the server's folder with files to fetch and a place for certificates; each test starts
// its servers, connects, transfers and then looks at the files on both sides. The server's list of
// received commands shows what was sent before a connection was refused. The shown messages and
// the client's texts are searched for the password at the end, when all transfers have left their
// traces.
constexpr const char* FTP_FELH = "lbxteszt";
constexpr const char* FTP_JELSZO = "Tk9#titok-4711";

// Kept outside the fixture because the hook is a plain function; it must be emptied before each
// use.
std::vector<std::string> oldalSzinkronok;  // the side files synced before their placement
void oldalSzinkronFelvetel(const char* lepes, const std::string& utvonal) {
    if (std::string(lepes) == "fsync") oldalSzinkronok.push_back(utvonal);
}

// The server root gets an upload folder, an empty file, which must count as a failed download, and
// a message with a code page 1250 byte, which must arrive unchanged.
class FTPuzenet : public JavitoTeszt {
  protected:
    void SetUp() override {
        JavitoTeszt::SetUp();
        gyoker = *dir / "ftp";
        tanusitvanyok = *dir / "tls";
        makeFolders(gyoker + "/be");
        makeFolders(tanusitvanyok);
        writeFile(gyoker + "/ures.txt", "");
        writeFile(gyoker + "/uzenet.txt", "KINEK: Kiss P\xE9ter\r\n");
    }

    // Nothing the program showed or kept names the password.
    void jelszoSehol(const FTPugyfel& u) {
        for (const std::string& s : ui->shown()) EXPECT_EQ(s.find(FTP_JELSZO), std::string::npos);
        EXPECT_EQ(u.Eszoveg.find(FTP_JELSZO), std::string::npos);
        EXPECT_EQ(u.EFajlnev.find(FTP_JELSZO), std::string::npos);
    }

    std::string gyoker, tanusitvanyok;
};

TEST_F(FTPuzenet, AFileGoesUpAndComesDownWholeOverTls) {
    FtpSzerver szerver(gyoker, tanusitvanyok, FTP_FELH, FTP_JELSZO, true);
    ASSERT_TRUE(szerver.fut());
    installSettings().set(setting::FTPfelhasznalo, FTP_FELH);
    installSettings().set(setting::FTPjelszo, FTP_JELSZO);
    installSettings().set(setting::TovabbiCAfajl, szerver.tanusitvany());
    // Reads the account back from the settings, so they must be stored first; the certificate file
    // among them makes the test server trusted.
    const FTPfiok fiok = FTPfiokBeallitasbol();

    // Capturing starts before the client exists, so anything it prints during connection and
    // transfer is caught.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    FTPugyfel u;
    int frissitesek = 0;
    u.frissites = [&] { ++frissitesek; };
    ASSERT_TRUE(u.UzenetIndul("127.0.0.1", fiok.felhasznalo, fiok.jelszo, szerver.port(),
                              fiok.tanusitvanyok));
    std::string adat;
    // 7919 is odd, so the sequence 0, 239, 222 and so on passes through all 256 byte values, zero
    // and line ends included; a transfer that converts text would damage it.
    for (int i = 0; i < 10000; ++i) adat += static_cast<char>((i * 7919) % 256);
    const std::string helyi = ProgramKonyvtar + "/kuldendo.bin";
    writeFile(helyi, adat);
    bool ok = false;
    u.Feltoltes("be", "adat.bin", helyi, "Adatcsomag", ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(readFile(gyoker + "/be/adat.bin"), adat);
    EXPECT_EQ(u.Eszoveg, "Fájl feltöltése megtörtént");
    EXPECT_EQ(u.EFajlnev, "Adatcsomag");
    EXPECT_EQ(u.Csik, 100);
    EXPECT_EQ(u.masolt, 10000);
    EXPECT_FALSE(u.CsikLatszik);
    EXPECT_GT(frissitesek, 1);

    // A missing local file sends nothing and says nothing.
    u.Feltoltes("be", "nincs.bin", ProgramKonyvtar + "/nincs.bin", "Nincs", ok);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(fileExists(gyoker + "/be/nincs.bin"));

    const std::string cel = ProgramKonyvtar + "/UZENET.TXT";
    // The old content shows that neither an empty nor a missing source touches the target.
    writeFile(cel, "régi");
    u.Letoltes("ures.txt", cel, "Üzenet", ok);
    EXPECT_FALSE(ok);
    u.Letoltes("nincs-ilyen.txt", cel, "Üzenet", ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(readFile(cel), "régi");
    u.Letoltes("uzenet.txt", cel, "Üzenet", ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(readFile(cel), "KINEK: Kiss P\xE9ter\r\n");
    // written under this process's side name beside it, placed whole
    oldalSzinkronok.clear();
    // Records the side file the download syncs. The hook is global and is taken off again right
    // after the one call.
    elhelyezesLepes = oldalSzinkronFelvetel;
    u.Letoltes("be/adat.bin", cel, "Adat", ok);
    elhelyezesLepes = nullptr;
    EXPECT_TRUE(ok);
    EXPECT_EQ(readFile(cel), adat);
    EXPECT_EQ(u.EFajlnev, "Adat");
    ASSERT_EQ(oldalSzinkronok.size(), 1u);
    // The side name is the target's name, a dot, the process number, "@" and more, ending in .uj.
    // It lies beside the target and is gone once placed.
    EXPECT_EQ(oldalSzinkronok[0].rfind(cel + "." + std::to_string(::getpid()) + "@", 0), 0u)
        << oldalSzinkronok[0];
    EXPECT_EQ(oldalSzinkronok[0].substr(oldalSzinkronok[0].size() - 3), ".uj");
    EXPECT_FALSE(fileExists(oldalSzinkronok[0]));

    const std::string kimenet =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_EQ(kimenet, "");
    EXPECT_NE(szerver.parancsok().find("AUTH\n"), std::string::npos);
    EXPECT_NE(szerver.parancsok().find("STOR\n"), std::string::npos);
    jelszoSehol(u);
    EXPECT_TRUE(ui->done()) << ui->report();
}

// Each refusal has one cause: no TLS, an unknown certificate, a host name that does not match, a
// host with a user part. The missing USER command shows that the login was never begun.
TEST_F(FTPuzenet, NoAccountIsSentWithoutTlsOrWithoutATrustedCertificate) {
    FtpSzerver nyilt(gyoker, tanusitvanyok, FTP_FELH, FTP_JELSZO, false);
    ASSERT_TRUE(nyilt.fut());
    FTPugyfel u;
    ui->expectMessage("Csatlakozási hiba");
    EXPECT_FALSE(u.UzenetIndul("127.0.0.1", FTP_FELH, FTP_JELSZO, nyilt.port()));
    // Nothing goes over an account that did not connect.
    ui->expectMessage("Csatlakozási hiba");
    bool ok = true;
    writeFile(ProgramKonyvtar + "/a.txt", "a");
    u.Feltoltes("be", "a.txt", ProgramKonyvtar + "/a.txt", "a", ok);
    EXPECT_FALSE(ok);
    // TLS was asked for with AUTH, and the refusal ended the attempt before any account data.
    EXPECT_NE(nyilt.parancsok().find("AUTH"), std::string::npos);
    EXPECT_EQ(nyilt.parancsok().find("USER"), std::string::npos);
    EXPECT_EQ(nyilt.parancsok().find("PASS"), std::string::npos);

    const std::string masikTls = *dir / "tls2";
    makeFolders(masikTls);
    FtpSzerver tls(gyoker, masikTls, FTP_FELH, FTP_JELSZO, true);
    ASSERT_TRUE(tls.fut());
    // The system's certificates do not know the test's; nor does the host
    // name "localhost" match a certificate made for 127.0.0.1.
    ui->expectMessage("Csatlakozási hiba");
    EXPECT_FALSE(u.UzenetIndul("127.0.0.1", FTP_FELH, FTP_JELSZO, tls.port()));
    ui->expectMessage("Csatlakozási hiba");
    // The certificate is accepted here, so only the host name can cause the failure.
    EXPECT_FALSE(u.UzenetIndul("localhost", FTP_FELH, FTP_JELSZO, tls.port(), tls.tanusitvany()));
    EXPECT_EQ(tls.parancsok().find("USER"), std::string::npos);
    // A host that would reach past the address is refused before any try.
    ui->expectMessage("Csatlakozási hiba");
    EXPECT_FALSE(u.UzenetIndul("x@127.0.0.1", FTP_FELH, FTP_JELSZO, tls.port(), tls.tanusitvany()));
    jelszoSehol(u);
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
