/*
 * Global buffers for work data, qualifications, other employers and code tables, with the routines
 * that reset them, number new records and look up towns. Each reset without arguments passes its
 * global buffer to the overload that does the work. The numbering and look-up functions likewise
 * come in pairs: the shorter form reads the whole file and hands the records to the form that
 * works on a list. A number has to be obtained before the new record is saved, since it is derived
 * from what is already there.
 */
#include "core/records/Munkaadat.h"

#include "core/text/Szovegek.h"

#include <cstring>

#include "core/files/Fajlok.h"
#include "core/records/RekordSegito.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

JVMtype JVMrek{};
DKtype DKrek{};
TFtype TFrek{};
FEORtype FEORrek{};
MSZtype MSZrek{};
MHSZtype MHSZrek{};

// setRaw writes only the length and the characters it is given, so older characters can remain
// behind a shortened text.
void JVMnullazas(JVMtype& r) {
    r.ssz = r.jvssz = r.JVMssz = r.azon = 0;
    r.ErvKezd.setRaw(URES_DATUM);
    r.ErvVege.setRaw(URES_DATUM);
    r.fmod = 0;
    r.FEOR.setRaw("");
    r.MKor.setRaw("");
    r.ures1 = 0;
    r.korkedv = 0;
    r.vegzIgeny = 0;
    r.mhirsz.setRaw("");
    r.mhnev.setRaw("");
    r.mido = r.mkeret = r.mkido = r.mkszam = 0;
    r.mkkezd = 1;
    r.NapiOra = r.Hora = 0;
    r.bermod = 0;
    r.ktsghely.setRaw("");
    r.TamNFA = r.nemBizt08 = r.NincsMido08 = r.NemBiztJelzes = 0;
    // Kept out of the date loop below because its default is a text of length 0, not the
    // ten-character mask.
    r.TamKezd.setRaw("");
    for (Datum* d : {&r.GYEDkezd, &r.GYEDvege, &r.GYESkezd, &r.GYESvege, &r.ures2, &r.ures3,
                     &r.FixKezd, &r.FixVege})
        d->setRaw(URES_DATUM);
    std::memset(r.ures4, 0, sizeof r.ures4);
    for (Integer& i : r.ures5) i = 0;
    r.AEVszaz = 0;
    for (Double& d : r.ures6) d = 0;
    r.ures7.setRaw("");
    r.ures8.setRaw("");
    r.rogzdat.setRaw("");
    r.rogzido.setRaw("");
}

void DKnullazas(DKtype& r) {
    r.ssz = 0;
    r.Vegz.setRaw("");
    r.Kiad.setRaw("");
    r.Irat.setRaw("");
    for (Integer& i : r.ures1) i = 0;
    r.ures2 = 0;
    r.ures3.setRaw("");
    r.ures4.setRaw("");
    r.ures5.setRaw("");
    r.ures6.setRaw("");
}

void TFnullazas(TFtype& r) {
    r.sorszam = 0;
    r.adoszam.setRaw("");
    r.adoazon.setRaw("");
    r.nev.setRaw("");
    r.IRSZ.setRaw("");
    r.varos.setRaw("");
    r.utca.setRaw("");
    r.jell = 0;
    for (Szoveg<8>* t : {&r.hazsz, &r.epul, &r.LH, &r.em, &r.ajto}) t->setRaw("");
    for (Datum* d : {&r.Kezd, &r.Vege, &r.ures1, &r.ures2}) d->setRaw(URES_DATUM);
    r.lakohely = 0;
    r.dolgozo = r.jogviszony = 0;
    // Clears the length byte and all 30 characters; setRaw would leave the old characters in the
    // record.
    std::memset(&r.ures3, 0, sizeof r.ures3);
}

void MSZnullazas(MSZtype& r) {
    r.ures1 = 0;
    r.kod.setRaw("");
    r.ures2 = 0;
    r.Nev.setRaw("");
    r.Bank.setRaw("");
    std::memset(r.ures3, 0, sizeof r.ures3);
}

void MHSZnullazas(MHSZtype& r) {
    r.ssz = r.jvssz = 0;
    r.kod.setRaw("");
    r.Arany = 0;
}

void JVMnullazas() { JVMnullazas(JVMrek); }
void DKnullazas() { DKnullazas(DKrek); }
void TFnullazas() { TFnullazas(TFrek); }
void MSZnullazas() { MSZnullazas(MSZrek); }
void MHSZnullazas() { MHSZnullazas(MHSZrek); }

// r.ssz and r.jvssz must be filled in first, as they select the relationship. With azon 1, 2 and 5
// in the list and JVMssz 1 and 2 in this relationship, r gets azon 6 and JVMssz 3.
void UjJVMkulcsok(const std::vector<JVMtype>& jogvmunk, JVMtype& r) {
    r.azon = lbx::kovetkezoSorszam(
        jogvmunk, [](const JVMtype&) { return true; }, &JVMtype::azon);
    Integer ssz = r.ssz, jvssz = r.jvssz;
    r.JVMssz = lbx::kovetkezoSorszam(
        jogvmunk, [&](const JVMtype& m) { return m.ssz == ssz && m.jvssz == jvssz; },
        &JVMtype::JVMssz);
}

void UjJVMkulcsok(JVMtype& r) {
    UjJVMkulcsok(lbx::osszesRekord<JVMtype>(JOGVMUNKfile, &JOGVMUNKnyitas), r);
}

// Gaps are not refilled: serials 1 and 3 give 4.
int UjTFsorszam(const std::vector<TFtype>& tf, Integer dolgozo, Integer jogviszony) {
    return lbx::kovetkezoSorszam(
        tf, [&](const TFtype& r) { return r.dolgozo == dolgozo && r.jogviszony == jogviszony; },
        &TFtype::sorszam);
}

int UjTFsorszam(Integer dolgozo, Integer jogviszony) {
    return UjTFsorszam(lbx::osszesRekord<TFtype>(TFfile, &TOBBESFOGLnyitas), dolgozo, jogviszony);
}

std::string IrszamVaros(const std::vector<IRSZtype>& lista, const std::string& irsz) {
    std::string keresett = Levag(irsz);
    for (const IRSZtype& r : lista)
        if (Levag(r.irsz.get()) == keresett) return Levag(r.varos.get());
    return {};
}

std::string IrszamVaros(const std::string& irsz) {
    return IrszamVaros(lbx::osszesRekord<IRSZtype>(IRSZAMfile, &IRSZAMnyitas), irsz);
}

// Records store positions in these lists, so reordering or inserting entries changes the meaning
// of saved data. Position 0, the reset value, is a prompt in vegzIgenyLista and midoLista but a
// real choice in the other three.
const std::array<const char*, 2> fmodLista = {"Fizikai", "Szellemi"};
const std::array<const char*, 3> vegzIgenyLista = {
    "Nincs kiválasztva - ÁLLÍTSA BE!",
    "Nem igényel szakképzettséget",
    "Szakképzettséget igényel",
};
const std::array<const char*, 4> midoLista = {
    "Válasszon!",
    "Teljes munkaidős foglalkoztatás",
    "Részmunkaidős foglalkoztatás",
    "Eseti munkavégzés",
};
const std::array<const char*, 2> mkszamLista = {
    "Minden hónapban azonos jöv.",
    "Órák elszámolása havonként",
};
const std::array<const char*, 5> bermodLista = {
    "Havi díjas", "Óradíjas", "Telj. bér", "Munkaidő keret", "Óra+telj.%",
};

namespace {
// Zeroes the whole buffers, padding included. This differs from the resets above: dates get length
// 0 instead of the mask, and mkkezd becomes 0 instead of 1.
const AlaphelyzetResz munkaadatAlaphelyzet(Reteg::core, "rekordpufferek", [] {
    JVMrek = {};
    DKrek = {};
    TFrek = {};
    FEORrek = {};
    MSZrek = {};
    MHSZrek = {};
});
}  // namespace

}  // namespace lbx
