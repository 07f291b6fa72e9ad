/*
 * Builds the relationship sheet: it creates the controls, lays them out in two columns and
 * connects the rules that run while the user types, picks or leaves a field. Loading, checking and
 * saving are done by other methods of the class, which rely on the list positions set up here,
 * since the index of a drop-down is what gets stored. The flag betoltes keeps changes made by the
 * program from being handled as typing. The texts remembered on entering the two employment dates
 * let the leaving handlers tell whether the user changed them.
 */
#include "masterdata/ui/relations/JVlapForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/people/Nevek.h"
#include "core/records/Config.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "core/ui/SzamMezok.h"
#include "core/ui/Vezerlok.h"
#include "masterdata/relations/JVlap.h"
#include "platform/ui/QtUi.h"

using namespace lbx;

namespace {

// The position is the stored value: 0 is the whole period and 1 to 12 are the months, so index 3
// is Március. Both ends of the allowance period use this list.
const char* const HONAPOK[] = {"Teljes időszak", "Január",   "Február", "Március",   "Április",
                               "Május",          "Június",   "Július",  "Augusztus", "Szeptember",
                               "Október",        "November", "December"};

}  // namespace

TJVlapForm::TJVlapForm(QWidget* parent) : TLapForm(parent) {
    setWindowTitle(QStringLiteral("Jogviszony adatlapja"));
    const char* jellegek[JOGVISZONY_JELLEG_DB];
    // Keeps the order of JOGVISZONY_JELLEGEK, so that the chosen index equals the kind number
    // stored in JVrek.jelleg.
    for (int i = 0; i < JOGVISZONY_JELLEG_DB; ++i) jellegek[i] = JOGVISZONY_JELLEGEK[i].nev;
    CBjelleg = listaMezo(Mezok, jellegek, JOGVISZONY_JELLEG_DB);
    CBatalanyAdozo = new QCheckBox(QStringLiteral("Átalányadózó"), Mezok);
    CBaktiv = new QCheckBox(QStringLiteral("A jogviszony aktív"), Mezok);
    CBkulf_biz = new QCheckBox(QStringLiteral("Külföldön biztosított"), Mezok);
    EBelep = maszkosMezo(Mezok, "9999.99.99");
    EKilep = maszkosMezo(Mezok, "9999.99.99");
    EMszMod = listaMezo(Mezok, MEGSZUNES_MODOK, 9, true);
    // This list can be typed into, so the length limit comes from the record field itself and
    // follows it if its capacity changes.
    EMszMod->lineEdit()->setMaxLength(static_cast<int>(decltype(JVtype::mszmod)::capacity));
    EJVkezd = maszkosMezo(Mezok, "9999.99.99");
    EJVvege = maszkosMezo(Mezok, "9999.99.99");
    Eazon = maszkosMezo(Mezok, ">99-999-999999-999");
    Eazon->setToolTip(
        QStringLiteral("A kód 1. pozícióján jelölje nyugdíjas esetén a nyugdíj fajtáját"));
    CBJVtipus = listaMezo(Mezok, JVTIPUS_LISTA, 3);
    CBTVhataly = listaMezo(Mezok, TVHATALY_LISTA, 3);
    CBEKHOs = listaMezo(Mezok, EKHOS_LISTA, 2);
    CBEKHOhatar = listaMezo(Mezok, EKHOHATAR_LISTA, 4);
    CBEKHOnemSportolo =
        new QCheckBox(QStringLiteral("Jelölje, ha az EKHO tv. 3§ (3c) bek. alapján EKHO-s"), Mezok);
    CBhivsportolo = new QCheckBox(QStringLiteral("Hivatásos sportoló"), Mezok);
    CBnemKedvNyugd =
        new QCheckBox(QStringLiteral("Nyugdíjasként is meg kell fizetnie a járulékot"), Mezok);
    CBtobbesJV =
        new QCheckBox(QStringLiteral("Több foglalkoztatóval létesített jogviszony"), Mezok);
    CBbanktilt = new QCheckBox(QStringLiteral("Banki utalás tiltva"), Mezok);
    // The lower limit is -1 here, unlike the other sums, because -1 switches the deduction off and
    // 0 means automatic.
    EEvesSzoc = szamMezo(szovegMezo(Mezok, 15),
                         {"Levont szoc.hozzájár.adó éves max.", SzamFajta::forint, -1, OSSZEG_MAX});
    EEvesSzoc->setToolTip(QStringLiteral(
        "\"0\"=automatikus, \"-1\"=letiltva, ettől eltérő esetben a megadott összeget vonja. "
        "Bővebb leírás a kézikönyvben!"));
    Etavdij = szamMezo(szovegMezo(Mezok, 10),
                       {"Távolléti díj mértéke", SzamFajta::arany, 0, TAVDIJ_SZAZALEK_MAX});
    EJarFizASZ = szovegMezo(Mezok, 20);
    EJarFizNev = szovegMezo(Mezok, 80);
    CBSZJA25kedv = listaMezo(Mezok, NEM_IGEN, 2);
    auto osszeg = [this](const char* nev) {
        return szamMezo(szovegMezo(Mezok, 15), {nev, SzamFajta::forint, 0, OSSZEG_MAX});
    };
    ESZJA25osszeg = osszeg("25 év alatti kedvezmény összege");
    ESZJA25kezd = maszkosMezo(Mezok, "9999.99.99");
    ESZJA25vege = maszkosMezo(Mezok, "9999.99.99");
    CBSZJA30kedv = listaMezo(Mezok, NEM_IGEN, 2);
    ESZJA30osszeg = osszeg("30 év alatti anyák kedvezményének összege");
    ESZJA30kezd = maszkosMezo(Mezok, "9999.99.99");
    ESZJA30vege = maszkosMezo(Mezok, "9999.99.99");
    CBcsalkedv = listaMezo(Mezok, CSALKEDV_LISTA, 3);
    CBelsohazasfajta = listaMezo(Mezok, ELSOHAZAS_LISTA, 3);
    Eelsohazasosszeg = osszeg("Első házas kedvezmény összege");
    EEHtarsNev = szovegMezo(Mezok, 50);
    EEHtarsAzon = szovegMezo(Mezok, 10);
    EEHervKezd = maszkosMezo(Mezok, "9999.99.99");
    EEHervVege = maszkosMezo(Mezok, "9999.99.99");
    CBszemKedvTip = listaMezo(Mezok, SZEMKEDV_LISTA, 2);
    CBCOVIDkutasKedv = listaMezo(Mezok, COVIDKUTASKEDV_LISTA, 3);
    CBCOVIDkutasKedv->setToolTip(QStringLiteral(
        "A 84/2022 Korm. rendelet alapján üzemanyagtöltő állomásoknak járó szocadó kedvezmény "
        "alapján"));
    CBCOVIDkedvKezd = listaMezo(Mezok, HONAPOK, 13);
    CBCOVIDkedvVege = listaMezo(Mezok, HONAPOK, 13);
    CBnincsMinTBJalap = listaMezo(Mezok, NINCSMINTBJALAP_LISTA, 4);
    LJVtipus = new QLabel(QStringLiteral("Jogviszony típusa"), Mezok);
    LnincsMinTBJalap = new QLabel(
        QStringLiteral(
            "TBJ 27.§ (2)bek. szerinti jár.fizetés alsó határra vonatkozó rendelkezést "),
        Mezok);

    // Two columns of rows, so that the sheet fits a small screen: the
    // relationship on the left, the tax allowances on the right.
    auto* fo = new QVBoxLayout(Mezok);
    auto* ketOszlop = new QHBoxLayout;
    fo->addLayout(ketOszlop);
    QGridLayout* g = nullptr;
    int sor = 0;
    // Starts a new column and sets the row counter back to 0. It has to run before the first
    // sorba, as g is null until then.
    auto oszlop = [&] {
        g = new QGridLayout;
        g->setVerticalSpacing(4);
        ketOszlop->addLayout(g);
        sor = 0;
    };
    // Adds one row to the current column. A null caption leaves column 0 empty; a single control
    // spans columns 1 and 2, and two controls share them. In the left column the employment dates
    // are the fifth row, so EBelep goes to (4, 1) and EKilep to (4, 2).
    auto sorba = [&](const QString& cimke, QWidget* w, QWidget* w2 = nullptr) {
        if (!cimke.isNull()) g->addWidget(new QLabel(cimke, Mezok), sor, 0);
        if (w2) {
            g->addWidget(w, sor, 1);
            g->addWidget(w2, sor, 2);
        } else {
            g->addWidget(w, sor, 1, 1, 2);
        }
        ++sor;
    };
    oszlop();
    sorba("Foglalkoztatás jellege", CBjelleg);
    sorba("Egyéni vállalkozó", CBatalanyAdozo);
    sorba(QString(), CBaktiv);
    sorba("Egyszerűsített foglalkoztatás esetén", CBkulf_biz);
    sorba("Belépés / kilépés", EBelep, EKilep);
    sorba("Megszűnés mód", EMszMod);
    sorba("Érvényességi adatok", EJVkezd, EJVvege);
    sorba("Foglalkoztatás minősége kód", Eazon);
    // This caption is a member because its colour changes later, so it is placed by hand. The
    // sorba call after it passes no caption, fills the same row and steps the counter.
    g->addWidget(LJVtipus, sor, 0);
    sorba(QString(), CBJVtipus);
    sorba("Spec. foglalkoztatás", CBTVhataly);
    sorba("Foglalkoztatás módja", CBEKHOs, CBEKHOhatar);
    sorba(QString(), CBEKHOnemSportolo);
    sorba(QString(), CBhivsportolo);
    sorba(QString(), CBnemKedvNyugd);
    sorba(QString(), CBtobbesJV);
    sorba(QString(), CBbanktilt);
    // The counter now points at the first unused row, 16 after rows 0 to 15. Giving that row the
    // stretch keeps the filled ones together at the top.
    g->setRowStretch(sor, 1);
    ketOszlop->addSpacing(16);
    oszlop();
    sorba(szamFelirat(EEvesSzoc), EEvesSzoc);
    sorba(szamFelirat(Etavdij), Etavdij);
    sorba("Máshol fizet járulékot, Adószám / Név", EJarFizASZ);
    sorba(QString(), EJarFizNev);
    sorba("25 év alatti kedvezmény", CBSZJA25kedv, ESZJA25osszeg);
    sorba(QString(), ESZJA25kezd, ESZJA25vege);
    sorba("30 év alatti anyák kedvezménye", CBSZJA30kedv, ESZJA30osszeg);
    sorba(QString(), ESZJA30kezd, ESZJA30vege);
    sorba("Családi kedvezmény", CBcsalkedv);
    sorba("Első házas kedv.", CBelsohazasfajta, Eelsohazasosszeg);
    sorba("Első házas társ név / adóazon.", EEHtarsNev, EEHtarsAzon);
    sorba(QString(), EEHervKezd, EEHervVege);
    sorba("Személyi kedvezmény", CBszemKedvTip);
    sorba("Kutas kedvezmény", CBCOVIDkutasKedv);
    sorba("Időszak", CBCOVIDkedvKezd, CBCOVIDkedvVege);
    g->setRowStretch(sor, 1);
    // The rule on the lower limit of the contribution base has long items:
    // its caption and drop-down take the whole width under the columns.
    fo->addWidget(LnincsMinTBJalap);
    fo->addWidget(CBnincsMinTBJalap, 0, Qt::AlignLeft);

    using CB = QComboBox;
    // The kind rules may blank EBelep, whose textChanged would start kodKovetes halfway through.
    // The flag holds that back, and the code is then worked out once from the final values. During
    // loading the handler returns at once, because Betoltes calls the kind rules itself.
    connect(CBjelleg, qOverload<int>(&CB::currentIndexChanged), this, [this] {
        if (betoltes) return;
        betoltes = true;  // what the kind rules change is no typing
        CBjellegChange();
        betoltes = false;
        kodKovetes();
    });
    connect(EBelep, &QLineEdit::textChanged, this, [this] {
        if (!betoltes) kodKovetes();
    });
    connect(CBEKHOs, qOverload<int>(&CB::currentIndexChanged), this, [this] { CBEKHOsChange(); });
    // These lists use activated, which comes only from the user's choice. With
    // currentIndexChanged, loading a record would replace its stored sums and dates with the
    // defaults of the chosen item.
    connect(CBSZJA25kedv, qOverload<int>(&CB::activated), this, [this] { CBSZJA25kedvChange(); });
    connect(CBSZJA30kedv, qOverload<int>(&CB::activated), this, [this] { CBSZJA30kedvChange(); });
    connect(CBelsohazasfajta, qOverload<int>(&CB::activated), this,
            [this] { CBelsohazasfajtaChange(); });
    connect(CBCOVIDkutasKedv, qOverload<int>(&CB::currentIndexChanged), this,
            [this] { CBCOVIDkutasKedvChange(); });
    connect(CBJVtipus, qOverload<int>(&CB::currentIndexChanged), this,
            [this](int i) { cimkeSzin(LJVtipus, i == 0); });
    connect(CBnincsMinTBJalap, qOverload<int>(&CB::currentIndexChanged), this, [this](int i) {
        CBnincsMinTBJalap->setToolTip(CBnincsMinTBJalap->currentText());
        cimkeSzin(LnincsMinTBJalap, i == 1);
    });
    // Clicked is not emitted by setChecked, so loading a ticked record does not bring up the
    // message.
    connect(CBtobbesJV, &QCheckBox::clicked, this, [](bool be) {
        if (be)
            ui().message(
                "A \"Több foglalkoztatóval létesített jogviszony\" jelölőnek a használatához "
                "kérjük olvassa el a T1041 kitöltési útmutatóját!");
    });
    connect(Eazon, &QLineEdit::textChanged, this, [this] { RogzGombEngedelyezes(); });
    for (QLineEdit* e : {EBelep, EKilep, Eazon}) e->installEventFilter(this);
    // The start of validity follows the entry date only if that was changed since the field was
    // entered. Changing 2024.01.01 to 2024.02.01 moves EJVkezd to 2024.02.01; passing through
    // without a change leaves a differing EJVkezd alone.
    kilepeskor(EBelep, [this] {
        if (ss(EBelep->text()) != belepment) mezoBeallitas(EJVkezd, mezoSzoveg(EBelep));
    });
    kilepeskor(EKilep, [this] {
        if (ss(EKilep->text()) != kilepment) mezoBeallitas(EJVvege, mezoSzoveg(EKilep));
        // Unlike the copying above, this check runs on each leaving, whether or not the date
        // changed.
        kilepesSzabadsagEllenorzes(mezoSzoveg(EBelep), mezoSzoveg(EKilep),
                                   CBTVhataly->currentIndex());
    });
    kilepeskor(Eazon, [this] { RogzGombEngedelyezes(); });
    kilepeskor(EJVkezd, [this] {
        // The two dates are handed over in local strings, and what the rule leaves in them is
        // written back to the fields.
        std::string k = mezoSzoveg(ESZJA25kezd), v = mezoSzoveg(ESZJA25vege);
        SZJA25KezdesBeallitas(mezoSzoveg(EJVkezd), CBSZJA25kedv->currentIndex(), k, v);
        mezoBeallitas(ESZJA25kezd, k);
        mezoBeallitas(ESZJA25vege, v);
    });
    for (QLineEdit* e : {ESZJA25vege, ESZJA30vege})
        kilepeskor(e, [this] {
            const std::string v = mezoSzoveg(ESZJA25vege);
            const std::string uj = SZJA25VegeEllenorzes(v, CBSZJA25kedv->currentIndex());
            // Only a corrected date is written back; the focus then returns to the field, so that
            // the user sees the new value.
            if (uj != v) {
                mezoBeallitas(ESZJA25vege, uj);
                ESZJA25vege->setFocus();
            }
        });
    kilepeskor(CBCOVIDkedvKezd, [this] {
        // Any start other than index 0 is turned down with the message and set back to 0. A
        // disabled list is left alone, so its loaded value survives.
        if (!CBCOVIDkedvKezd->isEnabled() || CBCOVIDkedvKezd->currentIndex() == 0) return;
        ui().message("Nem vehető ekkor igénybe kedvezmény!");
        CBCOVIDkedvKezd->setCurrentIndex(0);
    });
    kilepeskor(CBCOVIDkedvVege, [this] {
        if (!CBCOVIDkedvVege->isEnabled()) return;
        const int v = CBCOVIDkedvVege->currentIndex(), k = CBCOVIDkedvKezd->currentIndex();
        // This lets through only the case where both indexes are 0, because v is 0 and must not be
        // below k. With start 0 and end 5 the end is set back to 0 and the message appears.
        if (v == 0 && v >= k) return;
        CBCOVIDkedvVege->setCurrentIndex(k);
        ui().message("Hibás a kedvezményes időszak végének beállítása! Korrigálja!");
    });
}

// Remembers the date text at the moment of entering, for the comparison made on leaving. If the
// return from a message box counted as entering, a half-edited date would become the remembered
// text and the change would go unnoticed. The event is passed on in each case, so the base class
// still sees it.
bool TJVlapForm::eventFilter(QObject* o, QEvent* e) {
    // Focus coming back from a message box or a drop-down list is no entering.
    if (e->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason &&
        static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
        if (o == EBelep) belepment = ss(EBelep->text());
        if (o == EKilep) kilepment = ss(EKilep->text());
        // Entering the code field may fill it, from the kind, the entry date and the position.
        if (o == Eazon) EazonEnter();
    }
    return TLapForm::eventFilter(o, e);
}

void TJVlapForm::cimkeSzin(QLabel* l, bool piros) {
    // An empty style sheet removes the red and gives the label its inherited colour again.
    l->setStyleSheet(piros ? QStringLiteral("color: red") : QString());
}
