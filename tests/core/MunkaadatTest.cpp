#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/records/Munkaadat.h"
#include "core/records/RekordSegito.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;

namespace {

class Munkaadat : public test::AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        JOGVMUNKfile.assign(szintUtvonal(Szint::Y, "JOGVMUNK.DTA"));
        TFfile.assign(szintUtvonal(Szint::Y, "TOBBESFOGL_DOLG.DTA"));
        IRSZAMfile.assign(szintUtvonal(Szint::P, "irszam.dta"));
    }
    template <class T>
    void fajl(RecordFile& f, void (*nyito)(), const std::vector<T>& v) {
        nyito();
        f.appendAll(v.data(), v.size());
        f.close();
    }
};

JVMtype jvm(Integer azon, Integer ssz, Integer jvssz, Integer JVMssz) {
    JVMtype r = ujRekord<JVMtype>(&JVMnullazas);
    r.azon = azon;
    r.ssz = ssz;
    r.jvssz = jvssz;
    r.JVMssz = JVMssz;
    return r;
}

IRSZtype irsz(const std::string& kod, const std::string& varos) {
    IRSZtype r{};
    r.irsz.set(kod);
    r.varos.set(varos);
    return r;
}

}  // namespace

TEST_F(Munkaadat, NewWorkDataInAnEmptyFileGetsOneAndOne) {
    JVMtype r = jvm(0, 7, 1, 0);
    UjJVMkulcsok(r);
    EXPECT_EQ(r.azon, 1);
    EXPECT_EQ(r.JVMssz, 1);
}

TEST_F(Munkaadat, NewWorkDataNumbersAreFileWideAndPerRelationship) {
    // azon 1..5 not in order; relationship 7/1 holds JVMssz 1 and 2, other
    // relationships hold higher work-data numbers.
    fajl(JOGVMUNKfile, &JOGVMUNKnyitas,
         std::vector<JVMtype>{jvm(3, 7, 1, 2), jvm(5, 8, 1, 4), jvm(1, 7, 1, 1), jvm(4, 7, 2, 6),
                              jvm(2, 9, 9, 1)});
    JVMtype r = jvm(0, 7, 1, 0);
    UjJVMkulcsok(r);
    EXPECT_EQ(r.azon, 6);
    EXPECT_EQ(r.JVMssz, 3);
    JVMtype m = jvm(0, 7, 3, 0);
    UjJVMkulcsok(m);
    EXPECT_EQ(m.azon, 6);
    EXPECT_EQ(m.JVMssz, 1);
}

TEST_F(Munkaadat, NewOtherEmployerSerialCountsPerEmployeeAndRelationship) {
    std::vector<TFtype> v(4);
    Integer adat[4][3] = {{1, 10, 1}, {4, 10, 1}, {2, 10, 2}, {9, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        v[i] = ujRekord<TFtype>(&TFnullazas);
        v[i].sorszam = adat[i][0];
        v[i].dolgozo = adat[i][1];
        v[i].jogviszony = adat[i][2];
    }
    fajl(TFfile, &TOBBESFOGLnyitas, v);
    EXPECT_EQ(UjTFsorszam(10, 1), 5);
    EXPECT_EQ(UjTFsorszam(10, 2), 3);
    EXPECT_EQ(UjTFsorszam(0, 0), 10);
    EXPECT_EQ(UjTFsorszam(11, 1), 1);
}

TEST_F(Munkaadat, PostalCodeLookUpIgnoresBlanksAndTakesTheFirstMatch) {
    fajl(IRSZAMfile, &IRSZAMnyitas,
         std::vector<IRSZtype>{irsz("1011 ", "Budapest  "), irsz(" 6800", " Hódmezővásárhely"),
                               irsz("1011", "Másik")});
    struct Eset {
        std::string be, vart;
    } esetek[] = {{"1011", "Budapest"}, {"6800 ", "Hódmezővásárhely"}, {"9999", ""}};
    for (const auto& e : esetek) EXPECT_EQ(IrszamVaros(e.be), e.vart) << e.be;
    EXPECT_FALSE(IRSZAMfile.isOpen());
}

TEST_F(Munkaadat, PostalCodeLookUpWithoutTheFileFindsNothing) {
    EXPECT_EQ(IrszamVaros("1011"), "");
}

TEST(JVMlistak, PayModesAndWorkingTimeTexts) {
    EXPECT_STREQ(listaElem(bermodLista, 4), "Óra+telj.%");
    EXPECT_STREQ(listaElem(vegzIgenyLista, 0), "Nincs kiválasztva - ÁLLÍTSA BE!");
    EXPECT_STREQ(listaElem(midoLista, 3), "Eseti munkavégzés");
    EXPECT_STREQ(listaElem(mkszamLista, 1), "Órák elszámolása havonként");
    EXPECT_STREQ(listaElem(fmodLista, 1), "Szellemi");
}
