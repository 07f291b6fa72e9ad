// The program update: labels, the download run over a signed file list from
// a loopback https server, and the installer that replaces the program file.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <thread>

#include "core/files/Globalis.h"
#include "core/files/RecordFile.h"
#include "maintenance/backup/DcfCsomag.h"
#include "maintenance/update/ProgramFrissites.h"
#include "platform/Alairas.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "shell/startup/FutasJelzo.h"
#include "shell/startup/Programadatok.h"
#include "shell/update/Frissitolista.h"
#include "tests/support/HttpSzerver.h"
#include "tests/support/RendszerProgram.h"
#include "tests/support/TestKornyezet.h"

// POSIX leaves the declaration of environ to the program. posix_spawn below passes it on to the
// child.
extern char** environ;

namespace lbx::test {
namespace {

// A signing key of the maker made for the test.
struct Kulcs {
    // Each fixture gets a fresh random key pair, so nothing may depend on a fixed key or
    // signature.
    Kulcs() : k(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free) {}
    // The raw Ed25519 public key is 32 bytes, which gives 64 lower-case hex digits, the form
    // stored in the FrissitoKulcs setting.
    std::string nyilvanosHex() const {
        unsigned char b[32];
        // Goes in as the size of the buffer and comes back as the number of bytes written.
        size_t n = sizeof b;
        EVP_PKEY_get_raw_public_key(k.get(), b, &n);
        static const char* h = "0123456789abcdef";
        std::string s;
        // High half first: the byte 0x3f becomes "3f".
        for (size_t i = 0; i < n; ++i) (s += h[b[i] >> 4]) += h[b[i] & 15];
        return s;
    }
    // Signs the exact bytes of adat and returns the raw signature, not hex. One changed character
    // or line end in the list makes it invalid.
    std::string alairas(const std::string& adat) const {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> c(EVP_MD_CTX_new(),
                                                                  &EVP_MD_CTX_free);
        // The digest stays null because Ed25519 does its own hashing; OpenSSL refuses a digest
        // here.
        EVP_DigestSignInit(c.get(), nullptr, nullptr, nullptr, k.get());
        // An Ed25519 signature is always 64 bytes long.
        std::string s(64, '\0');
        size_t n = s.size();
        // Ed25519 signs in one call only; it has no update and final steps.
        EVP_DigestSign(c.get(), reinterpret_cast<unsigned char*>(s.data()), &n,
                       reinterpret_cast<const unsigned char*>(adat.data()), adat.size());
        return s;
    }
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> k;
};

// The file's modification time set to midnight of a yyyy.mm.dd date.
void datumra(const std::string& fajl, const std::string& datum) {
    // For "2025.02.01" this gives tm_year 125, tm_mon 1 and tm_mday 1, as years count from 1900
    // and months from 0.
    std::tm t{};
    t.tm_year = std::stoi(datum.substr(0, 4)) - 1900;
    t.tm_mon = std::stoi(datum.substr(5, 2)) - 1;
    t.tm_mday = std::stoi(datum.substr(8, 2));
    // Lets mktime work out whether summer time applies; a fixed 0 would move summer dates off
    // local midnight by an hour.
    t.tm_isdst = -1;
    utimbuf u{std::mktime(&t), std::mktime(&t)};
    ASSERT_EQ(::utime(fajl.c_str(), &u), 0);
}

class ProgramFrissitesTeszt : public AdatTeszt {
  protected:
    // The order matters: the server needs its folders when it is made, and its address and
    // certificate can go into the settings only once it exists.
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        // The installed version label follows from this date: 2025.04.14 shows as 25.04.0414.
        ProgramDatum = "2025.04.14";
        srvDir = *dir / "srv";
        makeFolders(srvDir);
        makeFolders(*dir / "tls");
        // Makes the test key the one that lists are checked against, so what kulcs signs is
        // accepted.
        installSettings().set(setting::FrissitoKulcs, kulcs.nyilvanosHex());
        srv = std::make_unique<HttpsSzerver>(srvDir, *dir / "tls", "");
        ASSERT_TRUE(srv->fut());
        installSettings().set(setting::FrissitoSzerver1, srv->cim() + "/update/");
        // The server's certificate comes from the test itself, so it has to be named as a further
        // trusted one for the https connection to succeed.
        installSettings().set(setting::TovabbiCAfajl, srv->tanusitvany());
        makeFolders(srvDir + "/update");
    }
    std::string P(const std::string& nev) const { return ProgramKonyvtar + "/" + nev; }
    // Offers a file on the server; its line of the list.
    std::string kinal(const std::string& tavoli, const std::string& helyi, const std::string& datum,
                      const std::string& tartalom) {
        // The hash and size in the line belong to the content written here. A test that overwrites
        // the file afterwards gets a line that no longer fits it.
        writeFile(srvDir + "/update/" + tavoli, tartalom);
        // Five fields split by tabs: name on the server, local name, date, SHA-256 and size in
        // bytes.
        return tavoli + "\t" + helyi + "\t" + datum + "\t" +
               Sha256Hex(srvDir + "/update/" + tavoli) + "\t" + std::to_string(tartalom.size());
    }
    // Publishes the list (signed unless told) and fetches the lists.
    void lista(const std::vector<std::string>& sorok, const std::string& sorveg = "\r\n",
               bool alairt = true) {
        std::string s;
        for (const std::string& sor : sorok) s += sor + sorveg;
        writeFile(srvDir + "/update/filelist.txt", s);
        // The unsigned case still has a well-formed signature, but over other content, so it fails
        // in the check and not for its form.
        writeFile(srvDir + "/update/filelist.sig",
                  alairt ? kulcs.alairas(s) : kulcs.alairas(s + "x"));
        writeFile(srvDir + "/update/lbx25ver.txt", "25.04.0520\r\n");
        // Fetching succeeds with a bad signature too; that list is refused later, in LetoltesHTTP.
        ASSERT_TRUE(ListaBetoltesHTTP());
    }
    // Counts runs, not files: a run that brings no checked program file adds one, however many of
    // its lines failed.
    int hibak() { return InternetHibaSzam(); }

    Kulcs kulcs;
    std::string srvDir;
    std::unique_ptr<HttpsSzerver> srv;
    // Kept across the runs of a test, as the download leaves its result here for SajatFTPaktivalas
    // and SajatFTPbezaras.
    FrissitoAllapot a;
};

TEST_F(ProgramFrissitesTeszt, ActivationLabelsFollowTheVersionsAndTheServerSetting) {
    struct Eset {
        std::string net;
        std::string netUtana;
        bool piros;
    };
    // The installed version is 25.04.0414. Only 25.04.0520 gets the download text and the red
    // labels; 25.04.0415, one day ahead, is left as it is, like an older version or an unknown
    // one.
    for (const Eset& e : {Eset{"25.04.0520 verzió", "25.04.0520 verzió letölthető!", true},
                          Eset{"25.04.0415 verzió", "25.04.0415 verzió", false},
                          Eset{"25.04.0410 verzió", "25.04.0410 verzió", false},
                          Eset{"Ismeretlen", "Ismeretlen", false}}) {
        FrissitoAllapot f;
        f.LabelNet = e.net;
        SajatFTPaktivalas(f);
        EXPECT_EQ(f.LabelLocal, "25.04.0414 verzió telepítve");
        EXPECT_EQ(f.LabelNet, e.netUtana);
        EXPECT_EQ(f.cimkekPirosak, e.piros) << e.net;
        EXPECT_FALSE(f.volt_letoltes);
    }
    // The stored number counts from 0, so 1 means SERVER 2. A number with no server, such as 5,
    // falls back to SERVER 1.
    for (auto [szerver, felirat] : {std::pair{0, "Internet - SERVER 1."},
                                    {1, "Internet - SERVER 2."},
                                    {2, "Internet - SERVER 3."},
                                    {5, "Internet - SERVER 1."}}) {
        std::string rek(112, '\0');
        // The choice is read from the first byte; the rest of the record stays zero.
        rek[0] = static_cast<char>(szerver);
        writeFile(P("SERVCONF.DTA"), rek);
        FrissitoAllapot f;
        SajatFTPaktivalas(f);
        EXPECT_EQ(f.Label2, felirat);
    }
}

TEST_F(ProgramFrissitesTeszt, ListedDatesDecideWhatIsFetched) {
    // The size is the last field, so with "\r\n" a carriage return left on the line would end up
    // in it. Both line ends must give the same result.
    for (const std::string sorveg : {"\r\n", "\n"}) {
        writeFile(P("regi.dta"), "regi");
        // Older than the listed 2025.02.01, so this file is fetched. The next one has exactly the
        // listed date and is kept.
        datumra(P("regi.dta"), "2025.01.10");
        writeFile(P("egyenlo.dta"), "marad");
        datumra(P("egyenlo.dta"), "2025.01.10");
        writeFile(P("mindig.dta"), "helyi");
        writeFile(P("hianyzik.dta"), "megvan");
        // The first pass leaves this file behind; it must be missing again, since a missing file
        // is fetched even with the old listed date 2024.01.01.
        std::remove(P("uj.dta").c_str());
        // Starts the failure count again from zero, so that both passes expect 1 and then 2.
        std::remove(P(INTHIBA_FAJL).c_str());
        // The date 0000.00.00 means fetch on every run. The line with two fields is skipped, while
        // the last line is complete and fails only because the server has no such file.
        lista({kinal("r.dta", "regi.dta", "2025.02.01", "frissebb"),
               kinal("e.dta", "egyenlo.dta", "2025.01.10", "nem kell"),
               kinal("m.dta", "mindig.dta", "0000.00.00", "mindig 1"),
               kinal("u.dta", "uj.dta", "2024.01.01", "uj"), "k.dta\tketmezos.dta",
               "nincs.dta\thianyzik.dta\t2099.01.01\t" + std::string(64, 'a') + "\t5"},
              sorveg);
        LetoltesHTTP(a);
        EXPECT_EQ(readFile(P("regi.dta")), "frissebb");
        EXPECT_EQ(readFile(P("egyenlo.dta")), "marad");
        EXPECT_EQ(readFile(P("mindig.dta")), "mindig 1");
        EXPECT_EQ(readFile(P("uj.dta")), "uj");
        EXPECT_FALSE(fileExists(P("ketmezos.dta")));
        EXPECT_EQ(readFile(P("hianyzik.dta")), "megvan");  // 404: kept
        // Lines that fail do not stop the run or change its closing text.
        EXPECT_EQ(a.Eszoveg, "A letöltés befejeződött.");
        // Stands for a checked program file, not for data files, so it stays false although three
        // of them arrived.
        EXPECT_FALSE(a.sikeres_letoltes);
        EXPECT_FALSE(a.LetoltesEngedve);
        EXPECT_EQ(hibak(), 1);
        // a second run fetches the every-run file again and counts once more
        lista({kinal("m.dta", "mindig.dta", "0000.00.00", "mindig 2")}, sorveg);
        LetoltesHTTP(a);
        EXPECT_EQ(readFile(P("mindig.dta")), "mindig 2");
        EXPECT_EQ(hibak(), 2);
    }
}

// Outside the fixture because the hook is a plain function and has no test object to write to.
std::vector<std::string> szinkronok;  // the side files synced before their placement
// Called with the name of each placement step and the path it works on; only the syncs are kept.
void szinkronFelvetel(const char* lepes, const std::string& utvonal) {
    if (std::string(lepes) == "fsync") szinkronok.push_back(utvonal);
}

// A fetched file is written under a side name of this process beside its
// name and placed whole from there; nothing of the download stays beside it.
TEST_F(ProgramFrissitesTeszt, AFetchedFileIsWrittenUnderThisProcesssSideName) {
    szinkronok.clear();
    // Set for this one download and cleared right after it, so that no other placement is
    // recorded.
    elhelyezesLepes = szinkronFelvetel;
    lista({kinal("m.dta", "mindig.dta", "0000.00.00", "friss")});
    LetoltesHTTP(a);
    elhelyezesLepes = nullptr;
    EXPECT_EQ(readFile(P("mindig.dta")), "friss");
    // The expected shape is mindig.dta.<pid>@ followed by something unique and .uj, so two
    // processes fetching the same file do not write to one side file.
    const std::string elotag = P("mindig.dta") + "." + std::to_string(::getpid()) + "@";
    // Searches the whole list, as other files of the run may be synced through the same hook.
    EXPECT_TRUE(std::any_of(szinkronok.begin(), szinkronok.end(), [&](const std::string& s) {
        return s.rfind(elotag, 0) == 0 && s.size() > 3 && s.compare(s.size() - 3, 3, ".uj") == 0;
    })) << (szinkronok.empty() ? "" : szinkronok.back());
    // Both sides are false for unrelated files and both true for mindig.dta, so only a leftover
    // whose name merely starts with it fails.
    for (const auto& e : std::filesystem::directory_iterator(ProgramKonyvtar))
        EXPECT_EQ(e.path().filename().string().rfind("mindig.dta", 0) == 0,
                  e.path().filename() == "mindig.dta")
            << e.path();
}

TEST_F(ProgramFrissitesTeszt, UncheckedFilesAreNeverTaken) {
    writeFile(P("x.dta"), "eredeti");
    std::string rossz = kinal("x.dta", "x.dta", "0000.00.00", "hamis");
    writeFile(srvDir + "/update/x.dta", "hamisitott");  // no longer the listed hash
    // The signature is valid here, so the names have to be refused for themselves: a parent
    // folder, a subfolder, an absolute path and "..". The last line has neither a real hash nor a
    // size.
    lista({rossz, kinal("k.dta", "../kint.dta", "0000.00.00", "kint"),
           kinal("k.dta", "a/b.dta", "0000.00.00", "kint"),
           kinal("k.dta", "/tmp/lbx_frissites_kint.dta", "0000.00.00", "kint"),
           kinal("k.dta", "..", "0000.00.00", "kint"), "h.dta\th.dta\t0000.00.00\tnem-hash"});
    LetoltesHTTP(a);
    EXPECT_EQ(readFile(P("x.dta")), "eredeti");
    EXPECT_FALSE(fileExists(P("x.dta.letoltes")));
    EXPECT_FALSE(fileExists(*dir / "kint.dta"));
    EXPECT_FALSE(folderExists(P("a")));
    EXPECT_FALSE(fileExists("/tmp/lbx_frissites_kint.dta"));
    EXPECT_FALSE(fileExists(P("h.dta")));

    // a list whose signature fails counts as no list
    lista({kinal("x.dta", "x.dta", "0000.00.00", "aláírás nélkül")}, "\r\n", false);
    // With the list refused, the run stops with this message before it looks at any line.
    ui->expectMessage("Nincs letölthető fájl lista.");
    LetoltesHTTP(a);
    EXPECT_EQ(readFile(P("x.dta")), "eredeti");
    // One from the run above with the refused lines and one from this run.
    EXPECT_EQ(hibak(), 2);
    // and so does no list at all
    std::remove(P("filelist.txt").c_str());
    // The run works from the fetched copy in the program folder, so removing that copy is enough;
    // the server still has its list.
    ui->expectMessage("Nincs letölthető fájl lista.");
    LetoltesHTTP(a);
    EXPECT_EQ(hibak(), 3);
}

// The signed size bounds each download: a line without it is skipped, a
// file that goes on past it is stopped and not taken, and a size beyond the
// free space is not fetched at all.
TEST_F(ProgramFrissitesTeszt, TheListedSizeBoundsEveryDownload) {
    // Cuts the line before its last tab, so meret has to bring its own: "\t0" gives a size of 0,
    // and an empty string leaves a line of four fields.
    auto merettel = [](std::string sor, const std::string& meret) {
        return sor.substr(0, sor.rfind('\t')) + meret;
    };
    // 200000 bytes against a listed size of 1000, so the transfer must be cut off on the way.
    const std::string nagy(200000, 'n');
    // The names and hashes are right in every line, so only the size can be the reason for a
    // refusal.
    lista({merettel(kinal("a.dta", "meret_nelkul.dta", "0000.00.00", "adat"), ""),
           merettel(kinal("b.dta", "rossz_meret.dta", "0000.00.00", "adat"), "\t4 bajt"),
           merettel(kinal("n.dta", "nulla.dta", "0000.00.00", "adat"), "\t0"),
           merettel(kinal("v.dta", "vegtelen.dta", "0000.00.00", nagy), "\t1000"),
           merettel(kinal("t.dta", "tul_nagy.dta", "0000.00.00", "adat"), "\t999999999999999999"),
           kinal("j.dta", "jo.dta", "0000.00.00", "jo adat")});
    // Only the size beyond the free space gets a message; the other refused lines pass silently.
    ui->expectMessage(
        "Nincs elég szabad hely a(z) tul_nagy.dta letöltéséhez: 999999999999999999 "
        "bájt kellene,");
    LetoltesHTTP(a);
    EXPECT_TRUE(ui->done()) << ui->report();
    // The side names of the stopped download are checked as well, since a part of it had already
    // arrived.
    for (const char* f : {"meret_nelkul.dta", "rossz_meret.dta", "nulla.dta", "vegtelen.dta",
                          "vegtelen.dta.letoltes", "vegtelen.dta.letoltes.part", "tul_nagy.dta"})
        EXPECT_FALSE(fileExists(P(f))) << f;
    // The good line stands last, to show that the refused ones before it do not end the run.
    EXPECT_EQ(readFile(P("jo.dta")), "jo adat");
}

TEST_F(ProgramFrissitesTeszt, ListsComeOnlyOverHttps) {
    // Nothing has to listen on this address: the message is about the scheme, not about a failed
    // connection.
    installSettings().set(setting::FrissitoSzerver1, "http://127.0.0.1:1/update/");
    ui->expectMessage("nem https:// kezdetű");
    EXPECT_FALSE(ListaBetoltesHTTP());
    EXPECT_FALSE(fileExists(P("filelist.txt")));
}

TEST_F(ProgramFrissitesTeszt, CheckedProgramFileIsMadeReadyForTheInstaller) {
    makeFolders(*dir / "pack");
    writeFile(*dir / "pack/PROBA.DTA", "csomagolt adat");
    bool ok = false;
    FlistaSorok flista;
    // Packs PROBA.DTA into the data package on the server, so its presence in the program folder
    // later proves that the package was unpacked.
    OsszePakol(srvDir + "/update/datacsom.dta", *dir / "pack/PROBA.DTA", ok, flista);
    ASSERT_TRUE(ok);
    writeFile(P("ADATLAP2025.DTA"), "adatlap");
    // The counter file holds a 32-bit number as raw bytes. Starting at 2 shows that a failing run
    // goes on from the stored count, to 3, and that success removes the file.
    std::int32_t ketto = 2;
    writeFile(P(INTHIBA_FAJL), std::string(reinterpret_cast<char*>(&ketto), 4));

    // a program file that fails its hash is not kept
    std::string prg = kinal("Lonbrix2025.ex", "Lonbrix2025.ex", "0000.00.00", "uj program");
    // The listed hash was taken from "uj program", so the replaced content cannot pass.
    writeFile(srvDir + "/update/Lonbrix2025.ex", "masik program");
    lista({prg});
    LetoltesHTTP(a);
    EXPECT_FALSE(a.sikeres_letoltes);
    EXPECT_FALSE(fileExists(P("Lonbrix2025.ex")));
    EXPECT_EQ(hibak(), 3);

    // The package line is put together by hand because kinal would overwrite the packed file with
    // text.
    lista({kinal("Lonbrix2025.ex", "Lonbrix2025.ex", "0000.00.00", "uj program"),
           "datacsom.dta\tdatacsom.dta\t0000.00.00\t" + Sha256Hex(srvDir + "/update/datacsom.dta") +
               "\t" + std::to_string(readFile(srvDir + "/update/datacsom.dta").size())});
    LetoltesHTTP(a);
    // The checked program file sets both flags. The run then also unpacks the package, copies
    // ADATLAP2025.DTA to .DEF and clears the failure count.
    EXPECT_TRUE(a.sikeres_letoltes);
    EXPECT_TRUE(a.volt_letoltes);
    EXPECT_EQ(readFile(P("Lonbrix2025.ex")), "uj program");
    EXPECT_EQ(readFile(P("PROBA.DTA")), "csomagolt adat");
    EXPECT_EQ(readFile(P("ADATLAP2025.DEF")), "adatlap");
    EXPECT_FALSE(fileExists(P(INTHIBA_FAJL)));
    EXPECT_EQ(a.Eszoveg, "Nyomja meg a \"Telepítés\" gombot!");
    EXPECT_EQ(a.MegseFelirat, "&Telepítés");
    EXPECT_TRUE(a.EFajlnev.empty());
    // the next activation keeps the captions and the result, not the flag
    SajatFTPaktivalas(a);
    // Must outlast the activation, because closing the window starts the installer only after a
    // successful download.
    EXPECT_TRUE(a.sikeres_letoltes);
    EXPECT_FALSE(a.volt_letoltes);
    EXPECT_EQ(a.MegseFelirat, "&Telepítés");
}

TEST_F(ProgramFrissitesTeszt, InstallerReplacesTheProgramFileOnlyAfterTheProgramEnded) {
    // closing without a checked program file only closes
    EXPECT_FALSE(SajatFTPbezaras(a));

    makeFolders(*dir / "bin");
    const std::string program = *dir / "bin/Lonbrix2025";
    // The old content and the unusual mode set below let the end of the test tell whether the file
    // was replaced and its mode kept.
    writeFile(program, "regi program");
    ::chmod(program.c_str(), 0754);
    writeFile(P("Lonbrix2025.ex"), "uj program");
    // The marker has to exist first, otherwise its absence after closing would prove nothing.
    FutasJelzoLetrehozas();
    ASSERT_TRUE(fileExists(FutasJelzoFajl()));
    // Sets by hand what a successful LetoltesHTTP leaves behind, so this test needs no download.
    a.sikeres_letoltes = true;
    a.ellenorzottProgram = P("Lonbrix2025.ex");

    // A sleeping child plays the running program whose end the installer waits for.
    pid_t alvo = 0;
    const char* argv[] = {"/bin/sleep", "30", nullptr};
    ASSERT_EQ(
        ::posix_spawn(&alvo, "/bin/sleep", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    // The installer to start, the program file to replace and the process to wait for.
    telepitoBeallitas() = {LBX_EXENEVEZ, program, alvo};
    EXPECT_TRUE(SajatFTPbezaras(a));
    EXPECT_FALSE(fileExists(FutasJelzoFajl()));
    // Gives the installer time to replace the file too early, if it did not wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(readFile(program), "regi program");  // the program still runs

    ::kill(alvo, SIGTERM);
    ::waitpid(alvo, nullptr, 0);
    // The installer works in its own process, so the result is polled: at most 200 × 50 ms, about
    // ten seconds, and no longer than needed.
    for (int i = 0; i < 200 && readFile(program) != "uj program"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(readFile(program), "uj program");
    struct stat st {};
    ASSERT_EQ(::stat(program.c_str(), &st), 0);
    // The new file takes over the mode of the old one; without the execute bits it could not be
    // started.
    EXPECT_EQ(st.st_mode & 07777, 0754u);
    EXPECT_FALSE(fileExists(P("Lonbrix2025.ex")));
    // Collects children that have already ended, without waiting for others, so none stays behind
    // as a zombie.
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

// A program file the user may not replace (a package in a system folder):
// the run says that the package manager updates it and fetches nothing, not
// even the data files, and counts no failure.
TEST_F(ProgramFrissitesTeszt, AProgramThePackageManagerKeepsIsNotUpdatedByItself) {
    // Both lines would be fetched in an ordinary run, so their absence below comes from the
    // program file's place alone.
    lista({kinal("Lonbrix2025.ex", "Lonbrix2025.ex", "0000.00.00", "uj program"),
           kinal("m.dta", "mindig.dta", "0000.00.00", "adat")});
    RendszerProgram rendszer(*dir, "usr/bin");
    telepitoBeallitas().programFajl = rendszer.fajl();
    // Only the download runs inside the call, as the other user; the checks after it run as the
    // test's own user.
    rendszer.masikFelhasznalokent([&] {
        ui->expectMessage(CSOMAGKEZELO_FRISSIT_UZENET);
        LetoltesHTTP(a);
    });
    EXPECT_FALSE(a.sikeres_letoltes);
    EXPECT_EQ(a.Eszoveg, CSOMAGKEZELO_FRISSIT_UZENET);
    EXPECT_FALSE(fileExists(P("Lonbrix2025.ex")));
    EXPECT_FALSE(fileExists(P("mindig.dta")));
    EXPECT_EQ(hibak(), 0);
    // No checked program file was fetched, so closing starts no installer.
    EXPECT_FALSE(SajatFTPbezaras(a));
}

// The installer is looked for in the installation's helpers' folder, then
// beside the program (the build).
TEST_F(ProgramFrissitesTeszt, TheInstallerIsTakenFromTheHelpersFolderOrBesideTheProgram) {
    const std::string program = *dir / "pfx/bin/Lonbrix2025";
    writeFile(program, "program");
    // The helpers' folder has no installer yet, so the path beside the program is returned, even
    // though no file exists there either.
    EXPECT_EQ(TelepitoProgram(program), *dir / "pfx/bin/EXEnevez");
    // Normalised as text, since the expected value is compared as a string and must not contain
    // steps such as "..".
    const std::string seged =
        std::filesystem::path(pathJoin({*dir / "pfx/bin", SEGEDPROGRAM_MAPPA, "EXEnevez"}))
            .lexically_normal()
            .string();
    writeFile(seged, "telepito");
    // Once it exists there, the installer in the helpers' folder comes first.
    EXPECT_EQ(TelepitoProgram(program), seged);
}

TEST_F(ProgramFrissitesTeszt, BareFileNames) {
    // Only the exact names "." and ".." are refused for their dots, so "..x" is an ordinary file
    // name.
    for (const char* jo : {"a.dta", "Lonbrix2025.ex", "..x"}) EXPECT_TRUE(CsupaszFajlnev(jo)) << jo;
    // Backslash and colon are refused as well as the slash, although Linux allows them in names.
    for (const char* rossz : {"", ".", "..", "../x", "a/b", "/tmp/x", "a\\b", "c:x"})
        EXPECT_FALSE(CsupaszFajlnev(rossz)) << rossz;
}

}  // namespace
}  // namespace lbx::test
