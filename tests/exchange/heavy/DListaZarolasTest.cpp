// The take-over from another company while another workstation (a second
// process) holds one of the own files the copy writes: nothing of the
// employee is written, the run stops with a message naming the file, and the
// rerun after the lock is gone brings the employee over whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"
#include "core/log/HasznalatiNaplo.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Naplo.h"
#include "core/text/Szovegek.h"
#include "exchange/dlistaimport/DListaImport.h"
#include "platform/Paths.h"
#include "tests/support/CegFixture.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

namespace dl = dlistaimport;

// A second process holding the exclusive lock of a file until released.
class ZarTarto {
  public:
    explicit ZarTarto(const std::string& utvonal) {
        if (::pipe(kesz_) != 0 || ::pipe(vege_) != 0) throw std::runtime_error("pipe");
        pid_ = gyerekben([&] {
            // A parent that dies ends the wait below.
            ::close(kesz_[0]);
            ::close(vege_[1]);
            RecordFile f(1);
            f.assign(utvonal);
            IOEredmeny r{};
            nyitasProtokoll(f, r);
            RecordFile::Lock zar(f);
            char c = 'z';
            if (::write(kesz_[1], &c, 1) != 1) throw std::runtime_error("write");
            if (::read(vege_[0], &c, 1) < 0) throw std::runtime_error("read");
        });
        char c = 0;
        if (::read(kesz_[0], &c, 1) != 1) throw std::runtime_error("the holder did not start");
    }
    // Releases the lock; true when the holder ended cleanly.
    bool elenged() {
        char c = 'v';
        if (::write(vege_[1], &c, 1) != 1) return false;
        return bevar(pid_);
    }
    ~ZarTarto() {
        for (int fd : {kesz_[0], kesz_[1], vege_[0], vege_[1]}) ::close(fd);
    }

  private:
    int kesz_[2] = {-1, -1};
    int vege_[2] = {-1, -1};
    pid_t pid_ = -1;
};

class DListaZarolasTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        forras = pathJoin({MunkaKonyvtar, "CEG00002", "2025"});
        makeFolders(forras);
        DRtype anna = dolgozoRekord(5);
        anna.adoazon.set("8412345678");
        anna.vez_nev1.set("Kiss");
        anna.ker_nev1.set("Anna");
        rekordokIrasa(pathJoin({forras, "DOLGADAT.DTA"}), std::vector<DRtype>{anna});
        rekordokIrasa(pathJoin({forras, "JOGVISZ.DTA"}),
                      std::vector<JVtype>{jogviszonyRekord(5, 1, 1, "2025.01.01")});
        rekordokIrasa(pathJoin({forras, "JOGVMUNK.DTA"}),
                      std::vector<JVMtype>{munkaadatRekord(5, 1, 1, "2025.01.01")});
        rekordokIrasa(pathJoin({forras, "BERTABLA.DTA"}),
                      std::vector<JRtype>{berdSor(5, 1, 1, 0, "1101", 1000)});
        TKtype kot{};
        kot.ssz = 5;
        kot.ossz = 50000;
        rekordokIrasa(pathJoin({MunkaKonyvtar, "CEG00002", "TARTASIKOT.DTA"}),
                      std::vector<TKtype>{kot});
    }

    dl::DListaImportErtekek ertekek() const {
        dl::DListaImportErtekek p;
        p.Eutv = forras;
        p.EDatum = "2025.03.01";
        p.sorok = dl::ListaOlvasas(forras).sorok;
        return p;
    }

    void zarolva(Szint szint, const char* nev);

    // What the own files hold (a missing file as empty).
    std::string allapot() const {
        std::string s;
        for (const char* nev :
             {"DOLGADAT.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA", "BERTABLA.DTA", "SSZCONF.DTA"}) {
            const std::string p = szintUtvonal(Szint::Y, nev);
            s += std::string(nev) + ":" + (fileExists(p) ? readFile(p) : "") + "|";
        }
        const std::string tk = szintUtvonal(Szint::C, "TARTASIKOT.DTA");
        return s + (fileExists(tk) ? readFile(tk) : "");
    }

    std::string forras;
};

// The file `nev` held by a second process while the run copies Kiss Anna,
// then the rerun once it is free.
void DListaZarolasTeszt::zarolva(Szint szint, const char* nev) {
    const dl::DListaImportErtekek p = ertekek();
    ASSERT_EQ(p.sorok.size(), 1u);
    {
        ZarTarto tarto(szintUtvonal(szint, nev));
        const std::string elotte = allapot();
        ui->expectAsk("Egészen biztosan hozzáfűzhetem", true)
            .expectMessage(std::string("A(z) ") + nev +
                           " fájlt egy másik munkahely éppen használja, ezért Kiss Anna "
                           "(8412345678) nem került át")
            .expectMessage("Az átemelés félbeszakadt. Átemelt dolgozók száma: 0.");
        EXPECT_EQ(dl::RogzitesFuttatas(p), 0);
        EXPECT_TRUE(ui->done()) << ui->report();
        EXPECT_EQ(allapot(), elotte);
        EXPECT_TRUE(tarto.elenged());
    }

    ui->expectAsk("Egészen biztosan hozzáfűzhetem", true)
        .expectMessage("Az átemelés befejeződött. Átemelt dolgozók száma: 1.");
    EXPECT_EQ(dl::RogzitesFuttatas(p), 1);
    EXPECT_TRUE(ui->done()) << ui->report();
    const auto dolgozok = rekordokOlvasasa<DRtype>(szintUtvonal(Szint::Y, "DOLGADAT.DTA"));
    ASSERT_EQ(dolgozok.size(), 1u);
    const auto jv = rekordokOlvasasa<JVtype>(szintUtvonal(Szint::Y, "JOGVISZ.DTA"));
    ASSERT_EQ(jv.size(), 1u);
    EXPECT_EQ(jv[0].ssz, dolgozok[0].ssz);
    EXPECT_EQ(rekordokOlvasasa<JVMtype>(szintUtvonal(Szint::Y, "JOGVMUNK.DTA")).size(), 1u);
    const auto kot = rekordokOlvasasa<TKtype>(szintUtvonal(Szint::C, "TARTASIKOT.DTA"));
    ASSERT_EQ(kot.size(), 1u);
    EXPECT_EQ(kot[0].ssz, dolgozok[0].ssz);
}

TEST_F(DListaZarolasTeszt, RelationshipFileHeldStopsBeforeTheEmployeeIsWritten) {
    zarolva(Szint::Y, "JOGVISZ.DTA");
}

// The company's obligation file is the last one the copy writes.
TEST_F(DListaZarolasTeszt, LastFileOfTheCopyHeldStopsBeforeAnythingIsWritten) {
    zarolva(Szint::C, "TARTASIKOT.DTA");
}

}  // namespace
}  // namespace lbx::test
