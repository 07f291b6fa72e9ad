// The loopback servers the tests start end with the process that started
// them, also when that one is killed: a killed test leaves none running.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "tests/support/Folyamatok.h"
#include "tests/support/HttpSzerver.h"
#include "tests/support/SmtpSzerver.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/TesztFolyamat.h"

namespace lbx::test {
namespace {

int cimPortja(const std::string& cim) { return std::stoi(cim.substr(cim.rfind(':') + 1)); }

TEST(TesztSzerverek, AServerEndsWithTheKilledProcessThatStartedIt) {
    TempDir dir;
    TesztCA ca(dir / "ca");
    ASSERT_TRUE(ca.rendben());
    const auto tan = ca.tanusitvany("localhost");
    ASSERT_FALSE(tan.first.empty());
    writeFile(dir / "www/a.txt", "a");
    struct Eset {
        const char* nev;
        std::function<int()> inditas;  // in the child: the server's port, 0 when it did not start
    };
    const Eset esetek[] = {
        {"http",
         [&] {
             auto* s = new HttpSzerver(dir / "www");
             return s->fut() ? cimPortja(s->cim()) : 0;
         }},
        {"https",
         [&] {
             makeFolders(dir / "https");
             auto* s = new HttpsSzerver(dir / "www", dir / "https", "");
             return s->fut() ? cimPortja(s->cim()) : 0;
         }},
        {"smtp",
         [&] {
             auto* s = new SmtpSzerver(dir / "smtp", tan.first, tan.second);
             return s->fut() ? s->port() : 0;
         }},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        int cso[2];
        ASSERT_EQ(::pipe(cso), 0);
        const pid_t gyerek = gyerekben([&] {
            ::close(cso[0]);
            const int port = e.inditas();
            for (int i = 0; i < 100 && port > 0 && !portFogad(port); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            [[maybe_unused]] const ssize_t n = ::write(cso[1], &port, sizeof port);
            ::raise(SIGKILL);  // the server object is never destroyed
        });
        ::close(cso[1]);
        int port = 0;
        ASSERT_EQ(::read(cso[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));
        ::close(cso[0]);
        int st = 0;
        ASSERT_EQ(::waitpid(gyerek, &st, 0), gyerek);
        ASSERT_TRUE(WIFSIGNALED(st));
        ASSERT_GT(port, 0);
        bool fogad = true;
        for (int i = 0; i < 100 && fogad; ++i) {
            fogad = portFogad(port);
            if (fogad) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_FALSE(fogad) << "the server still listens on " << port;
    }
}

}  // namespace
}  // namespace lbx::test
