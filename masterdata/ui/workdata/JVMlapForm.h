// TJVMlapForm ("Jogviszony kiegészítő adatlapja"): the work data in JVMrek
// of the relationship in JVrek. It moves the values between its controls and
// the rules of masterdata/workdata/JVMlap.h.
#pragma once

#include "core/ui/LapForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace lbx {
struct JVMlapAdatok;
}

class TJVMlapForm : public TLapForm {
    Q_OBJECT
  public:
    explicit TJVMlapForm(QWidget* parent = nullptr);

    QLineEdit *EJVMssz, *EErvKezd, *EErvVege, *EFEOR, *EMKor, *Emhirsz, *Emhnev;
    QComboBox *CBfmod, *CBkorkedv, *CBvegzIgeny, *CBmido, *CBmkszam, *CBbermod;
    QLineEdit *Emkeret, *Emkido, *Emkkezd, *ENapiOra, *EHora, *Ektsghely;
    QCheckBox *CBTamNFA, *CBnemBizt08, *CBNincsMido08, *CBNemBiztJelzes;
    QLineEdit *ETamKezd, *EGYEDkezd, *EGYEDvege, *EGYESkezd, *EGYESvege, *EFixKezd, *EFixVege;
    QLineEdit *EAEVszaz, *EAEVktsg;
    QLabel *LFEOR, *LAEVszaz, *LAEVktsg;

    void MezokBeallitasa();
    void CBbermodChange();
    void CBmidoChange();

  public slots:
    void RogzitesGombClick() override;

  protected:
    void Betoltes() override;
    void Iras() override {}
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    lbx::JVMlapAdatok adatok() const;
    bool betoltes = false;
};
