// The SMTP sender against a real server on loopback: STARTTLS and implicit
// TLS deliveries with encoded names and an attachment, the login only inside
// TLS, certificate and host checks, refused logins and recipients, addresses
// that fail before anything is connected, and the runs that keep one
// connection for their mails: a connection made again once, never after a
// mail's content, and checked as the first.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "payslips/mail/SmtpKuldo.h"
#include "platform/Alaphelyzet.h"
#include "tests/support/SmtpSzerver.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;
using lbx::test::SmtpSzerver;
using lbx::test::SmtpSzerverBeallitas;

namespace {

class SmtpKuldoTeszt : public test::AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        ca = std::make_unique<test::TesztCA>(dir->path() + "/ca");
        ASSERT_TRUE(ca->rendben());
        tan = ca->tanusitvany("localhost");
        ASSERT_FALSE(tan.first.empty());
        melleklet = dir->path() + "/Kovcsva(0012)2025_Marcius.pdf";
        test::writeFile(melleklet, std::string("%PDF-1.4\n\x00\x01\xFF binary\r\n", 22));
    }
    SmtpBeallitas beallitas(const SmtpSzerver& s, SmtpKapcsolat k = SmtpKapcsolat::StartTls) {
        SmtpBeallitas b;
        b.host = "localhost";
        b.port = s.port();
        b.felhasznalo = "berlap";
        b.jelszo = "Titok-123";
        b.kapcsolat = k;
        b.caFajl = ca->caFajl();
        b.kapcsolodasMp = 5;
        b.atvitelMp = 20;
        return b;
    }
    SmtpUzenet uzenet() const {
        SmtpUzenet u;
        u.feladoCim = "ber@ceg.example";
        u.feladoNev = "Arvizturo Ugyintezo";
        u.cimzettCim = "kovacs.eva@example.hu";
        u.cimzettNev = "Kovács Éva";
        u.targy = "Bérszámfejtő lap - Kovcsva(0012)2025_Marcius.pdf";
        u.sorok = {"Tisztelt Kovács Éva !", "", "Árvíztűrő tükörfúrógép"};
        u.mellekletek = {melleklet};
        return u;
    }
    // Four mails, to dolgozo1..4@example.hu, sent in one run.
    std::vector<SmtpEredmeny> negyLevelEgyFutasban(const SmtpSzerver& s) {
        std::vector<SmtpEredmeny> r;
        SmtpFutas futas;
        for (int i = 1; i <= 4; ++i) {
            SmtpUzenet u = uzenet();
            u.cimzettCim = "dolgozo" + std::to_string(i) + "@example.hu";
            r.push_back(SmtpKuldes(beallitas(s), u));
        }
        return r;
    }
    std::unique_ptr<test::TesztCA> ca;
    std::pair<std::string, std::string> tan;
    std::string melleklet;
};

TEST_F(SmtpKuldoTeszt, DeliversOverStartTlsAndImplicitTlsWithTheLoginInsideTls) {
    for (bool implicit : {false, true}) {
        SCOPED_TRACE(implicit ? "SSL/TLS" : "STARTTLS");
        SmtpSzerverBeallitas sb;
        sb.implicitTls = implicit;
        SmtpSzerver s(dir->path() + (implicit ? "/srv465" : "/srv587"), tan.first, tan.second, sb);
        ASSERT_TRUE(s.fut());
        SmtpEredmeny e = SmtpKuldes(
            beallitas(s, implicit ? SmtpKapcsolat::ImplicitTls : SmtpKapcsolat::StartTls),
            uzenet());
        ASSERT_TRUE(e.ok()) << e.szoveg;
        const auto bel = s.belepesek();
        ASSERT_EQ(bel.size(), 1u);
        EXPECT_TRUE(bel[0].tls);
        EXPECT_TRUE(bel[0].sikeres);
        const auto l = s.levelek();
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].felado, "ber@ceg.example");
        EXPECT_EQ(l[0].cimzettek, std::vector<std::string>{"kovacs.eva@example.hu"});
        const test::LevelReszek r = test::levelBontas(l[0].fajl);
        EXPECT_EQ(r.from, "Arvizturo Ugyintezo <ber@ceg.example>");
        EXPECT_EQ(r.to, "Kovács Éva <kovacs.eva@example.hu>");
        EXPECT_EQ(r.subject, "Bérszámfejtő lap - Kovcsva(0012)2025_Marcius.pdf");
        EXPECT_EQ(r.contentType, "multipart/mixed");
        EXPECT_EQ(r.body, "Tisztelt Kovács Éva !\r\n\r\nÁrvíztűrő tükörfúrógép\r\n");
        ASSERT_EQ(r.mellekletek.size(), 1u);
        EXPECT_EQ(r.mellekletek[0].first, "Kovcsva(0012)2025_Marcius.pdf");
        EXPECT_EQ(test::readFile(r.mellekletek[0].second), test::readFile(melleklet));
        for (const char* nincs : {"Cc", "Bcc", "Reply-To"})
            EXPECT_EQ(std::count(r.fejlecNevek.begin(), r.fejlecNevek.end(), nincs), 0) << nincs;
    }
}

// Each failure alone and inside a run whose kept connection to a trusted
// server is open: no trust carries over to another server.
TEST_F(SmtpKuldoTeszt, ConnectionFailuresLogInNowhereAndSendNothing) {
    struct Eset {
        const char* nev;
        bool starttlsKinal;
        std::string tanusitvanyNev;
        bool masikCa;
        std::string jelszo;
        std::string szovegben;
        size_t belepesek;
    };
    const std::vector<Eset> esetek = {
        {"no STARTTLS offered", false, "localhost", false, "Titok-123", "STARTTLS", 0},
        {"certificate of another host", true, "masik.example", false, "Titok-123",
         "no alternative certificate subject name matches", 0},
        {"certificate of another authority", true, "localhost", true, "Titok-123",
         "unable to get local issuer certificate", 0},
        {"refused login", true, "localhost", false, "rossz-jelszo", "535", 1},
    };
    test::TesztCA masik(dir->path() + "/masikca");
    ASSERT_TRUE(masik.rendben());
    SmtpSzerver jo(dir->path() + "/jo", tan.first, tan.second);
    ASSERT_TRUE(jo.fut());
    int n = 0;
    for (bool futasban : {false, true}) {
        for (const Eset& e : esetek) {
            SCOPED_TRACE(std::string(e.nev) + (futasban ? ", in a run" : ""));
            auto t = e.masikCa                         ? masik.tanusitvany(e.tanusitvanyNev)
                     : e.tanusitvanyNev == "localhost" ? tan
                                                       : ca->tanusitvany(e.tanusitvanyNev);
            SmtpSzerverBeallitas sb;
            sb.starttlsKinal = e.starttlsKinal;
            SmtpSzerver s(dir->path() + "/hiba" + std::to_string(++n), t.first, t.second, sb);
            ASSERT_TRUE(s.fut());
            std::optional<SmtpFutas> futas;
            if (futasban) {
                futas.emplace();
                ASSERT_TRUE(SmtpKuldes(beallitas(jo), uzenet()).ok());
            }
            SmtpBeallitas b = beallitas(s);
            b.jelszo = e.jelszo;
            SmtpEredmeny r = SmtpKuldes(b, uzenet());
            EXPECT_EQ(r.fajta, SmtpEredmenyFajta::Csatlakozas) << r.szoveg;
            EXPECT_NE(r.szoveg.find(e.szovegben), std::string::npos) << r.szoveg;
            EXPECT_EQ(r.szoveg.find(e.jelszo), std::string::npos) << r.szoveg;
            EXPECT_EQ(s.belepesek().size(), e.belepesek);
            for (const auto& bk : s.belepesek()) EXPECT_TRUE(bk.tls);
            EXPECT_TRUE(s.levelek().empty());
            EXPECT_EQ(s.kapcsolatok().nyitott, 1);
        }
    }
}

// A server that repeats the login in its refusal: the failure text holds
// the answer's code, nothing of its text.
TEST_F(SmtpKuldoTeszt, AnswersOfTheLoginNeverReachTheFailureText) {
    SmtpSzerverBeallitas sb;
    sb.belepestVisszhangoz = true;
    SmtpSzerver s(dir->path() + "/srv", tan.first, tan.second, sb);
    ASSERT_TRUE(s.fut());
    SmtpBeallitas b = beallitas(s);
    b.jelszo = "rossz-jelszo";
    const SmtpEredmeny r = SmtpKuldes(b, uzenet());
    EXPECT_EQ(r.fajta, SmtpEredmenyFajta::Csatlakozas) << r.szoveg;
    EXPECT_EQ(s.belepesek().size(), 1u);
    EXPECT_NE(r.szoveg.find("(535)"), std::string::npos) << r.szoveg;
    for (const char* nincs : {"rossz-jelszo", "AGJlcmxhcABy", "Rejected", "5.7.8"})
        EXPECT_EQ(r.szoveg.find(nincs), std::string::npos) << r.szoveg;
}

TEST_F(SmtpKuldoTeszt, WithoutTheTestCaTheServerIsNotTrusted) {
    SmtpSzerver s(dir->path() + "/srv", tan.first, tan.second);
    SmtpBeallitas b = beallitas(s);
    b.caFajl.clear();
    SmtpEredmeny r = SmtpKuldes(b, uzenet());
    EXPECT_EQ(r.fajta, SmtpEredmenyFajta::Csatlakozas);
    EXPECT_TRUE(s.belepesek().empty());
    EXPECT_TRUE(s.levelek().empty());
}

TEST_F(SmtpKuldoTeszt, RefusedRecipientIsASendingFailureWithTheServersAnswer) {
    SmtpSzerverBeallitas sb;
    sb.elutasitott = {"kovacs.eva@example.hu"};
    SmtpSzerver s(dir->path() + "/srv", tan.first, tan.second, sb);
    SmtpEredmeny r = SmtpKuldes(beallitas(s), uzenet());
    EXPECT_EQ(r.fajta, SmtpEredmenyFajta::Kuldes);
    EXPECT_NE(r.szoveg.find("(550 5.1.1 Mailbox unavailable)"), std::string::npos) << r.szoveg;
    EXPECT_TRUE(s.levelek().empty());
}

// The mails of a run, each to its own recipient with its own attachment, go
// over one connection with one login; the end of the run closes it, mails
// outside a run have a connection each, and the reset closes a kept one.
TEST_F(SmtpKuldoTeszt, ARunSendsItsMailsOverOneConnection) {
    for (bool implicit : {false, true}) {
        SCOPED_TRACE(implicit ? "SSL/TLS" : "STARTTLS");
        SmtpSzerverBeallitas sb;
        sb.implicitTls = implicit;
        SmtpSzerver s(dir->path() + (implicit ? "/futas465" : "/futas587"), tan.first, tan.second,
                      sb);
        ASSERT_TRUE(s.fut());
        const SmtpBeallitas b =
            beallitas(s, implicit ? SmtpKapcsolat::ImplicitTls : SmtpKapcsolat::StartTls);
        std::vector<std::string> mellekletek;
        {
            SmtpFutas futas;
            for (int i = 1; i <= 4; ++i) {
                SmtpUzenet u = uzenet();
                u.cimzettCim = "dolgozo" + std::to_string(i) + "@example.hu";
                mellekletek.push_back(dir->path() + "/lap" + std::to_string(i) + ".pdf");
                test::writeFile(mellekletek.back(), "%PDF-" + std::string(i * 700, char('a' + i)));
                u.mellekletek = {mellekletek.back()};
                const SmtpEredmeny e = SmtpKuldes(b, u);
                ASSERT_TRUE(e.ok()) << i << ": " << e.szoveg;
            }
            EXPECT_EQ(s.kapcsolatok().nyitott, 1);
        }
        EXPECT_EQ(s.kapcsolatok(true).lezart, 1);
        const auto bel = s.belepesek();
        ASSERT_EQ(bel.size(), 1u);
        EXPECT_TRUE(bel[0].tls && bel[0].sikeres);
        const auto l = s.levelek();
        ASSERT_EQ(l.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(l[i].cimzettek,
                      std::vector<std::string>{"dolgozo" + std::to_string(i + 1) + "@example.hu"});
            const test::LevelReszek r = test::levelBontas(l[i].fajl);
            ASSERT_EQ(r.mellekletek.size(), 1u);
            EXPECT_EQ(test::readFile(r.mellekletek[0].second), test::readFile(mellekletek[i]));
            EXPECT_EQ(r.subject, "Bérszámfejtő lap - Kovcsva(0012)2025_Marcius.pdf");
        }

        ASSERT_TRUE(SmtpKuldes(b, uzenet()).ok());
        ASSERT_TRUE(SmtpKuldes(b, uzenet()).ok());
        EXPECT_EQ(s.kapcsolatok(true).lezart, 3);

        SmtpFutas futas;
        ASSERT_TRUE(SmtpKuldes(b, uzenet()).ok());
        mindenAlaphelyzet();
        EXPECT_EQ(s.kapcsolatok(true).lezart, 4);
        EXPECT_EQ(s.kapcsolatok().nyitott, 4);
    }
}

// A server that ends the connection after two mails (with 421, or without a
// word) at the next MAIL: that mail goes once more over a new connection,
// checked and logged in as the first, and the run goes on.
TEST_F(SmtpKuldoTeszt, AConnectionTheServerEndsIsMadeAgainAndTheRunGoesOn) {
    for (bool szotlanul : {false, true}) {
        SCOPED_TRACE(szotlanul ? "closed without a word" : "421");
        SmtpSzerverBeallitas sb;
        sb.kapcsolatonkentLevel = 2;
        sb.szotlanulZar = szotlanul;
        SmtpSzerver s(dir->path() + (szotlanul ? "/szotlan" : "/421"), tan.first, tan.second, sb);
        ASSERT_TRUE(s.fut());
        {
            SmtpFutas futas;
            for (int i = 1; i <= 5; ++i) {
                SmtpUzenet u = uzenet();
                u.cimzettCim = "dolgozo" + std::to_string(i) + "@example.hu";
                const SmtpEredmeny e = SmtpKuldes(beallitas(s), u);
                EXPECT_TRUE(e.ok()) << i << ": " << e.szoveg;
            }
        }
        const auto l = s.levelek();
        ASSERT_EQ(l.size(), 5u);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(l[i].cimzettek,
                      std::vector<std::string>{"dolgozo" + std::to_string(i + 1) + "@example.hu"});
        const test::SmtpKapcsolatok k = s.kapcsolatok(true);
        EXPECT_EQ(k.nyitott, 3);
        EXPECT_EQ(k.bontott, 2);
        EXPECT_EQ(k.lezart, 3);
        const auto bel = s.belepesek();
        ASSERT_EQ(bel.size(), 3u);
        for (const auto& bk : bel) EXPECT_TRUE(bk.tls && bk.sikeres);
    }
}

// In a run a refused recipient stays that mail's failure, sent once; the
// mails after it go out.
TEST_F(SmtpKuldoTeszt, InARunARefusedRecipientFailsAloneAndTheNextMailsGoOut) {
    SmtpSzerverBeallitas sb;
    sb.elutasitott = {"dolgozo2@example.hu"};
    SmtpSzerver s(dir->path() + "/srv", tan.first, tan.second, sb);
    ASSERT_TRUE(s.fut());
    const std::vector<SmtpEredmeny> r = negyLevelEgyFutasban(s);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_TRUE(r[0].ok()) << r[0].szoveg;
    EXPECT_EQ(r[1].fajta, SmtpEredmenyFajta::Kuldes) << r[1].szoveg;
    EXPECT_NE(r[1].szoveg.find("550"), std::string::npos) << r[1].szoveg;
    EXPECT_TRUE(r[2].ok()) << r[2].szoveg;
    EXPECT_TRUE(r[3].ok()) << r[3].szoveg;
    const auto l = s.levelek();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1].cimzettek, std::vector<std::string>{"dolgozo3@example.hu"});
    // The refused mail was tried once; the refusal may cost the connection.
    const test::SmtpKapcsolatok k = s.kapcsolatok();
    EXPECT_EQ(k.elutasitott, 1);
    EXPECT_LE(k.nyitott, 2);
    EXPECT_EQ(s.belepesek().size(), static_cast<size_t>(k.nyitott));
}

// In a run the second of four mails meets a server that stores it and closes
// before the answer to its end, or one that closes at its recipient on every
// connection. A mail whose content went out is never sent again (it may have
// arrived); one that failed before its content is tried on one new
// connection, not on a third; the other mails go out once each.
TEST_F(SmtpKuldoTeszt, AMailIsTriedAgainOnlyOnceAndNeverAfterItsContent) {
    struct Eset {
        const char* nev;
        bool tarolva;
        SmtpEredmenyFajta fajta;
        int peldany, bontott, nyitott;
    };
    const std::vector<Eset> esetek = {
        {"stored, closed before its answer", true, SmtpEredmenyFajta::Bizonytalan, 1, 1, 2},
        {"closed at its recipient every time", false, SmtpEredmenyFajta::Kuldes, 0, 2, 3},
    };
    const std::string masodik = "dolgozo2@example.hu";
    int n = 0;
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        SmtpSzerverBeallitas sb;
        (e.tarolva ? sb.taroltaEsBont : sb.cimzettnelBont) = {masodik};
        SmtpSzerver s(dir->path() + "/ujra" + std::to_string(++n), tan.first, tan.second, sb);
        ASSERT_TRUE(s.fut());
        const std::vector<SmtpEredmeny> r = negyLevelEgyFutasban(s);
        for (int i : {0, 2, 3}) EXPECT_TRUE(r[i].ok()) << i << ": " << r[i].szoveg;
        EXPECT_EQ(r[1].fajta, e.fajta) << r[1].szoveg;
        std::map<std::string, int> peldanyok;
        for (const auto& l : s.levelek())
            for (const std::string& c : l.cimzettek) ++peldanyok[c];
        EXPECT_EQ(peldanyok[masodik], e.peldany);
        for (int i : {1, 3, 4})
            EXPECT_EQ(peldanyok["dolgozo" + std::to_string(i) + "@example.hu"], 1);
        const test::SmtpKapcsolatok k = s.kapcsolatok(true);
        EXPECT_EQ(k.bontott, e.bontott);
        EXPECT_EQ(k.nyitott, e.nyitott);
        EXPECT_EQ(s.belepesek().size(), static_cast<size_t>(e.nyitott));
    }
}

// The new connection after the server ended the kept one is checked as the
// first: a certificate of another host, or of another authority, shown on it
// is refused before any login, and the mail stays unsent.
TEST_F(SmtpKuldoTeszt, TheNewConnectionOfARunChecksTheServerAsTheFirst) {
    test::TesztCA masik(dir->path() + "/masikca");
    ASSERT_TRUE(masik.rendben());
    struct Eset {
        const char* nev;
        std::pair<std::string, std::string> tanusitvany;
        std::string szovegben;
    };
    const std::vector<Eset> esetek = {
        {"another host", ca->tanusitvany("masik.example"),
         "no alternative certificate subject name matches"},
        {"another authority", masik.tanusitvany("localhost"),
         "unable to get local issuer certificate"},
    };
    int n = 0;
    for (bool implicit : {false, true}) {
        for (const Eset& e : esetek) {
            SCOPED_TRACE(std::string(e.nev) + (implicit ? ", SSL/TLS" : ", STARTTLS"));
            ASSERT_FALSE(e.tanusitvany.first.empty());
            SmtpSzerverBeallitas sb;
            sb.implicitTls = implicit;
            sb.kapcsolatonkentLevel = 1;
            sb.kesobbiCert = e.tanusitvany.first;
            sb.kesobbiKulcs = e.tanusitvany.second;
            SmtpSzerver s(dir->path() + "/csere" + std::to_string(++n), tan.first, tan.second, sb);
            ASSERT_TRUE(s.fut());
            const SmtpBeallitas b =
                beallitas(s, implicit ? SmtpKapcsolat::ImplicitTls : SmtpKapcsolat::StartTls);
            SmtpFutas futas;
            ASSERT_TRUE(SmtpKuldes(b, uzenet()).ok());
            SmtpUzenet u = uzenet();
            u.cimzettCim = "dolgozo2@example.hu";
            const SmtpEredmeny r = SmtpKuldes(b, u);
            EXPECT_EQ(r.fajta, SmtpEredmenyFajta::Csatlakozas) << r.szoveg;
            EXPECT_NE(r.szoveg.find(e.szovegben), std::string::npos) << r.szoveg;
            EXPECT_EQ(s.kapcsolatok().bontott, 1);
            EXPECT_EQ(s.belepesek().size(), 1u);
            ASSERT_EQ(s.levelek().size(), 1u);
            EXPECT_EQ(s.levelek()[0].cimzettek, std::vector<std::string>{"kovacs.eva@example.hu"});
        }
    }
}

TEST_F(SmtpKuldoTeszt, BadAddressesAndHostsFailBeforeConnecting) {
    // Nothing listens on the port: a failure that tried to connect would
    // be a connection failure.
    SmtpBeallitas b;
    b.host = "localhost";
    b.port = test::szabadPort();
    b.felhasznalo = "berlap";
    b.jelszo = "Titok-123";
    const std::vector<std::string> rosszCimek = {
        "kovacs.eva@example.hu\r\nBcc: masik@example.hu",
        "kovacs.eva@example.hu, masik@example.hu",
        "kovacs.eva@example.hu>",
        "Kovács Éva <kovacs.eva@example.hu>",
        "kovacs eva@example.hu",
        "kovacs.eva@@example.hu",
        "@example.hu",
        "kovacs.eva@",
        "kovacs.eva@example..hu",
        "",
    };
    for (const std::string& cim : rosszCimek) {
        SmtpUzenet u = uzenet();
        u.cimzettCim = cim;
        SmtpEredmeny r = SmtpKuldes(b, u);
        EXPECT_EQ(r.fajta, SmtpEredmenyFajta::Kuldes) << cim;
        u = uzenet();
        u.feladoCim = cim;
        EXPECT_EQ(SmtpKuldes(b, u).fajta, SmtpEredmenyFajta::Kuldes) << cim;
    }
    for (const char* host : {"smtp.example.hu/x", "user@smtp.example.hu", "a b", ""}) {
        SmtpBeallitas h = b;
        h.host = host;
        SmtpEredmeny r = SmtpKuldes(h, uzenet());
        EXPECT_EQ(r.fajta, SmtpEredmenyFajta::Csatlakozas) << host;
        EXPECT_EQ(r.szoveg.find("Titok"), std::string::npos);
    }
    EXPECT_TRUE(smtpCimRendben("kovacs.eva+ber@mail.example.hu"));
}

TEST_F(SmtpKuldoTeszt, HeaderWordsStayShortAndSplitBetweenCharacters) {
    EXPECT_EQ(mimeSzoKodolas("Plain subject"), "Plain subject");
    EXPECT_EQ(mimeSzoKodolas("Plain", true), "=?UTF-8?B?UGxhaW4=?=");
    EXPECT_EQ(mimeSzoKodolas("a\r\nBcc: x"), "=?UTF-8?B?YQ0KQmNjOiB4?=");
    const std::string hosszu(40, 'x');
    const std::string k = mimeSzoKodolas(hosszu + "őőőőőőőőőő");
    std::size_t p = 0;
    int szavak = 0;
    while (p < k.size()) {
        std::size_t q = k.find(' ', p);
        if (q == std::string::npos) q = k.size();
        EXPECT_LE(q - p, 75u);
        ++szavak;
        p = q + 1;
    }
    EXPECT_EQ(szavak, 2);
}

}  // namespace
