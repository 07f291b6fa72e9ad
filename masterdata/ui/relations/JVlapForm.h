// TJVlapForm ("Jogviszony adatlapja"): the sheet of the relationship in JVrek
// for the employee in DRrek. It moves the values between its controls and the
// rules of masterdata/relations/JVlap.h.
#pragma once

#include <string>

#include "core/records/Jogviszony.h"
#include "core/ui/LapForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class TJVlapForm : public TLapForm {
    Q_OBJECT
  public:
    explicit TJVlapForm(QWidget* parent = nullptr);

    QComboBox *CBjelleg, *EMszMod, *CBJVtipus, *CBTVhataly, *CBEKHOs, *CBEKHOhatar;
    QCheckBox *CBatalanyAdozo, *CBaktiv, *CBkulf_biz;
    QLineEdit *EBelep, *EKilep, *EJVkezd, *EJVvege, *Eazon;
    QCheckBox *CBEKHOnemSportolo, *CBhivsportolo, *CBnemKedvNyugd, *CBtobbesJV, *CBbanktilt;
    QLineEdit *EEvesSzoc, *Etavdij, *EJarFizASZ, *EJarFizNev;
    QComboBox* CBSZJA25kedv;
    QLineEdit *ESZJA25osszeg, *ESZJA25kezd, *ESZJA25vege;
    QComboBox* CBSZJA30kedv;
    QLineEdit *ESZJA30osszeg, *ESZJA30kezd, *ESZJA30vege;
    QComboBox *CBcsalkedv, *CBelsohazasfajta;
    QLineEdit *Eelsohazasosszeg, *EEHtarsNev, *EEHtarsAzon, *EEHervKezd, *EEHervVege;
    QComboBox *CBszemKedvTip, *CBCOVIDkutasKedv, *CBCOVIDkedvKezd, *CBCOVIDkedvVege;
    QComboBox* CBnincsMinTBJalap;
    QLabel *LJVtipus, *LnincsMinTBJalap;

    void CBjellegChange();
    void CBEKHOsChange();
    void CBSZJA25kedvChange();
    void CBSZJA30kedvChange();
    void CBelsohazasfajtaChange();
    void CBCOVIDkutasKedvChange();
    void EazonEnter();
    void RogzGombEngedelyezes();

  public slots:
    void RogzitesGombClick() override;

  protected:
    void Betoltes() override;
    void Mentes() override;
    void Iras() override {}
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    lbx::JVtype megnyitott_{};  // JVrek as the opener loaded it, before the sheet's corrections
    std::string belepment, kilepment;
    std::string generaltKod_;  // the code the sheet last made from the kind and the entry date
    bool betoltes = false;
    // The code follows the kind and the entry date while no one typed it.
    void kodKovetes();
    void AtalanyadoBeallitas();
    void cimkeSzin(QLabel* l, bool piros);
};
