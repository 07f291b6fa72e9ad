// The working-time part of the payslip between the page head and the gross
// income: the choice of block by the relationship's kind and the layout
// setting, and the working-time frame line with its developer message.
#include <algorithm>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/gates/Kapuk.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Config.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/BJosszesito.h"
#include "payslips/worktime/BerlapMunkaido.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

bool nincsBlokk() {
    const int j = JVrek.jelleg;
    // Kind 19 gets a block only when the tanmido setting is on; the kinds in the list below get
    // none under any setting.
    if (!CONFIGrek.tanmido && j == 19) return true;
    for (int k : {18, 24, 25, 26, 27, 50, 51, 55, 56})
        if (j == k) return true;
    return false;
}

void blokkValasztas(BerlapAllapot& a) {
    namespace s = hmiSzamlalo;
    if (nincsBlokk()) return;
    const int j = JVrek.jelleg;
    // Kinds 1 and 7 get a single line: 31 calendar days with 4 lost days print 27 insured days.
    if (j == 1 || j == 7) {
        const int kieso = HMIrek.szamlalo[s::kieso];
        NyomtatFile.writeln(
            a.Margo + "Biztosított napok: " + egeszSzam(HMIrek.szamlalo[s::naptari] - kieso, 2) +
            "    Össz.kieső nap : " + egeszSzam(kieso, 2));
        return;
    }
    if (j == 4) {
        const std::string ho = EvSzam + "." + ketJegy(a.honap);
        const std::string kezd = BJrek.ervkezd.get(), vege = BJrek.ervvege.get();
        // The period is printed only when it reaches outside the payslip's month. From 2024.02.10
        // to 2024.03.20 on the March payslip is shown, because "2024.02" sorts before "2024.03".
        if (evHonap(kezd) < ho || evHonap(vege) > ho)
            NyomtatFile.writeln(a.Margo + "Számfejtés vonatkozási időszaka " + kezd + " - " + vege);
        return;
    }
    if (CONFIGrek.midomod == 3) {
        // The framed calendar starts at the left edge. The margin stays empty in the state, so the
        // base-wage line and the frame line after it also lose their indent.
        a.Margo.clear();
        NapkodosMunkaidoBlokk(a);
    } else {
        MunkaidoBlokk(a);
    }
}

std::string uzenetOsszeg(double x) { return OsszegFormaz(12, 2, x); }

// Puts the sums behind the frame line into one message: the full hours for settings 2 and 3, the
// hours outside the relationship for the rest. It changes nothing in the state.
void fejlesztoiUzenet(const BerlapAllapot& a, int mkkieso) {
    const BerlapOrak& o = a.orak;
    std::string t;
    if (mkkieso == 2 || mkkieso == 3) {
        t = "crek.mkkieso=" + std::to_string(mkkieso) + "\n" +
            "teljesmunkaora=" + TizedesSzoveg(o.teljesmunkaora) +
            " mkeret=" + OsszegFormaz(12, 0, JVMrek.mkeret) +
            " osszledolgozott=" + uzenetOsszeg(o.osszledolgozott);
    } else {
        t = std::string("Nem volt munkaviszonyban-nal csökkentve\n") +
            "crek.mkkieso<>2 és <>3 (else ág)\n" + "mkeret=" + OsszegFormaz(12, 0, JVMrek.mkeret) +
            " osszledolgozott=" + uzenetOsszeg(o.osszledolgozott) +
            " össznemalkora=" + uzenetOsszeg(o.ossznemalkora);
    }
    t += " idoszakszabadora=" + uzenetOsszeg(o.idoszakszabadora) +
         " idoszakbetegora=" + uzenetOsszeg(o.idoszakbetegora) +
         " idoszaktappenzora=" + uzenetOsszeg(o.idoszaktappenzora) +
         " idoszakigazolatlanora=" + uzenetOsszeg(o.idoszakigazolatlanora) +
         " idoszakfiztavora=" + uzenetOsszeg(o.idoszakfiztavora) +
         " idoszaknemalkora=" + uzenetOsszeg(o.idoszaknemalkora) +
         " idoszakfiznszabora=" + uzenetOsszeg(o.idoszakfiznszabora) +
         " idoszakkiesoora=" + uzenetOsszeg(o.idoszakkiesoora);
    ui().message(t);
}

}  // namespace

void MunkaidoKeretSor(BerlapAllapot& a) {
    // The mktaj setting suppresses the line even for pay mode 3.
    if (JVMrek.bermod != 3 || CONFIGrek.mktaj) return;
    const BerlapOrak& o = a.orak;
    const int mkkieso = CONFIGrek.mkkieso;
    const double mkeret = JVMrek.mkeret;
    // Holidays and rest days that the default calendar has but the month's record lacks are taken
    // off the unpaid leave. With 176 unpaid hours, 8 missing holiday hours and 64 missing rest
    // hours, 104 remain; the result does not go below zero.
    double fizNelkul = o.fiznszabOra;
    if (fizNelkul > 0 && mkkieso != 3)
        fizNelkul = std::max(
            0.0, fizNelkul - ((o.alapUnnepOra - o.fizUnnepOra) + (o.alapPihenoOra - o.pihenoOra)));
    const double levonva = o.osszledolgozott + o.idoszakszabadora + o.idoszakbetegora +
                           o.idoszaktappenzora + o.idoszakigazolatlanora + o.idoszakfiztavora +
                           o.idoszaknemalkora;
    const std::string eleje = a.Margo + "Munkaidő keret : ";
    const std::string kozep = " óra / " + std::to_string(JVMrek.mkido) +
                              " hó  El.szám kezdet: " + egeszSzam(JVMrek.mkkezd, 2);
    // In a one-month frame used up with the help of unpaid leave, only the frame size is printed,
    // without remainder or overtime: 168 - 64 - 104 = 0 takes this branch.
    if (JVMrek.mkido == 1 && fizNelkul > 0 && mkeret - levonva - fizNelkul <= 0) {
        const std::string F = mkkieso == 2 ? tizedesSzam(mkeret - o.idoszaknemalkora, 4, 0)
                                           : egeszSzam(JVMrek.mkeret, 4);
        NyomtatFile.writeln(eleje + F + kozep + (mkkieso == 2 ? ". hó " : ". hó"));
        return;
    }
    if (FejlesztoiKornyezet()) fejlesztoiUzenet(a, mkkieso);
    std::string F;
    double R;
    if (mkkieso == 3) {
        // F is only the printed frame size. R starts from the uncut hours because levonva already
        // contains idoszaknemalkora; starting from F would subtract those hours twice.
        F = tizedesSzam(o.teljesmunkaora - o.idoszaknemalkora, 4, 0);
        R = o.teljesmunkaora - levonva - o.idoszakfiznszabora - o.idoszakkiesoora;
    } else {
        // With setting 2, a frame of 168 and 40 hours outside the relationship, 128 is printed. If
        // levonva is 160 (those 40 plus 120 worked) and there is no unpaid leave, R is 8 hours
        // remaining.
        F = mkkieso == 2 ? tizedesSzam(mkeret - o.idoszaknemalkora, 4, 0)
                         : egeszSzam(JVMrek.mkeret, 4);
        R = mkeret - levonva - o.idoszakfiznszabora;
    }
    // An exact zero goes to the overtime branch and prints as 0; a negative R is printed with its
    // sign turned.
    if (R > 0)
        NyomtatFile.writeln(eleje + F + kozep + ". hó Fennmarad: " + tizedesSzam(R, 3, 0) + " óra");
    else
        NyomtatFile.writeln(eleje + F + kozep + ". hó Túlmunka: " + tizedesSzam(-R, 3, 0) + " óra");
}

void BerlapMunkaidoResz(BerlapAllapot& a) {
    // The fee texts must be set first, because the blocks print them. A false result drops only
    // the block; the frame line and the closing blank line still follow.
    if (BerlapTavdijSzoveg(a)) blokkValasztas(a);
    MunkaidoKeretSor(a);
    NyomtatFile.writeln();
}

}  // namespace lbx
