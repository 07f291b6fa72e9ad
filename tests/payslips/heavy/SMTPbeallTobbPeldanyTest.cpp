// The mail settings saved on two workstations with LevelTitok secrets of
// their own, as real processes: settings the other installation stores
// between a save's first look and its lock are left as they are.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "core/files/Globalis.h"
#include "core/files/RecordFile.h"
#include "core/files/SMTPjelszo.h"
#include "core/records/Beallitasrekordok.h"
#include "payslips/mail/SMTPbeallitas.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "tests/support/CegFixture.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

class SMTPbeallTobbPeldany : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        szabvanyosFajlnevek();
    }
    static SMTPbeallMezok mezok(const std::string& host, const std::string& jelszo) {
        SMTPbeallMezok m;
        m.ESMTPhostNev = host;
        m.ESMTPhostport = "587";
        m.ESMTPpwd = jelszo;
        return m;
    }
    // True once a lock request on the file with inode `ino` waits in the
    // kernel (a line "-> ..." of /proc/locks).
    static bool zarraVar(ino_t ino) {
        std::ifstream be("/proc/locks");
        const std::string vege = ":" + std::to_string(ino) + " ";
        for (std::string sor; std::getline(be, sor);)
            if (sor.find("->") != std::string::npos && sor.find(vege) != std::string::npos)
                return true;
        return false;
    }
};

// Workstation B finds its own settings stored (no question: they open here)
// while workstation A stores its settings under its own LevelTitok: B finds
// A's under its lock, says so and writes nothing.
TEST_F(SMTPbeallTobbPeldany, SettingsAnotherInstallationStoresBeforeASavesLockAreLeftAsTheyAre) {
    const std::string emc = szintUtvonal(Szint::C, "EMC2.DTA");
    const std::string oldal = szintUtvonal(Szint::C, SMTP_JELSZO_FAJL);
    installSettings().set(setting::LevelTitok, std::string(49, 'a'));
    ASSERT_TRUE(SMTPbeallMentes(mezok("smtp.a.hu", "A-jelszava")));
    const std::string aRekord = readFile(emc);
    std::filesystem::remove(emc);
    std::filesystem::remove(oldal);
    installSettings().set(setting::LevelTitok, std::string(49, 'b'));
    ASSERT_TRUE(SMTPbeallMentes(mezok("smtp.b.hu", "B-jelszava")));
    ASSERT_NE(readFile(emc), aRekord);
    struct stat st {};
    ASSERT_EQ(::stat(oldal.c_str(), &st), 0);

    // Workstation A's save has its side file under the lock: B, looking at
    // the stored record before its own lock, waits for the pairs. Meanwhile
    // A's record lands (in place, as a writer's bytes).
    const std::string jel = *dir / "tartja";
    const pid_t a = gyerekben([&] {
        RecordFile f(SMTP_JELSZO_PAR);
        f.assign(oldal);
        if (f.tryOpen() != IOEredmeny::Rendben) std::_Exit(2);
        RecordFile::Lock zar(f);
        writeFile(jel, "");
        const auto vege = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!zarraVar(st.st_ino)) {
            if (std::chrono::steady_clock::now() > vege) std::_Exit(4);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const int fd = ::open(emc.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0 ||
            ::pwrite(fd, aRekord.data(), aRekord.size(), 0) != static_cast<ssize_t>(aRekord.size()))
            std::_Exit(3);
        ::close(fd);
    });
    ASSERT_GT(a, 0);
    while (!fileExists(jel)) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    ui->expectMessage(SMTP_IDEGEN_KOZBEN);
    EXPECT_FALSE(SMTPbeallMentes(mezok("smtp.b2.hu", "B-masik")));
    EXPECT_TRUE(bevar(a));
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(readFile(emc), aRekord);
}

}  // namespace
}  // namespace lbx::test
