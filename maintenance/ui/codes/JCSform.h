// TJCSform ("Jogcímkód csere") and TJVMoraBeallForm ("Munkaidő keretesek
// óráinak beállítása"): the pay-item code replacement and the
// working-time-frame hours.
#pragma once

#include <QDialog>
#include <vector>

#include "maintenance/codes/JogcimCsere.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

// Input side of the pay-item code replacement. A caller only has to show it: showEvent prepares
// the fields and the list, and the buttons do the rest.
class TJCSform : public QDialog {
    Q_OBJECT
  public:
    explicit TJCSform(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QComboBox* CBkezd;
    QComboBox* CBvege;
    QRadioButton* RBcsakkod;
    QRadioButton* RBmindenCeges;
    QRadioButton* RBmindenKozponti;
    QCheckBox* CBbert;
    QLabel* Fejsor;
    QListWidget* Lista;
    QPushButton* Button1;
    QPushButton* Button2;
    QProgressBar* Csik;
    QPushButton* RendbenGomb;
    QPushButton* BezarasGomb;

    void FormCreate();
    void FormActivate();
    // Has to run after a change of code or month, as it alone can enable RendbenGomb.
    void KodEllenorzes();
    // Bound to F1 in Edit2 through eventFilter, on the release of the key.
    void Edit2KeyUp();
    void Button1Click();
    void Button2Click();
    void RendbengombClick();
    void BezarasGombClick();
    // The replacement's input as the controls hold it.
    lbx::jcs::CsereAdatok adatok() const;

  protected:
    void showEvent(QShowEvent* e) override;
    // Receives the events of Edit1 and Edit2, on which the constructor installs it.
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    lbx::jcs::JCSmod mod() const;
    // The rows behind Lista, in the same order; refilling one without the other would tie ticks to
    // the wrong rows.
    std::vector<lbx::jcs::JCSsor> sorok_;
};

// Input side of the working-time-frame hours, where RendbenGomb is enabled only while CBbiztos is
// ticked.
class TJVMoraBeallForm : public QDialog {
    Q_OBJECT
  public:
    explicit TJVMoraBeallForm(QWidget* parent = nullptr);

    QLineEdit* EMKido;
    QLineEdit* EnapiOra;
    QComboBox* CBkezdoHo;
    QComboBox* CBzaroHo;
    QLineEdit* Eoraszam;
    QCheckBox* CBbiztos;
    QCheckBox* CBujkent;
    QProgressBar* Csik;
    QPushButton* RendbenGomb;
    QPushButton* MentesGomb;
    QPushButton* BeazarasGomb;

    void FormActivate();
    void CBkezdoHoChange();
    // Overwrites Eoraszam, including a total typed by hand.
    void OratSzamol();
    void EMKidoChange();
    void EnapiOraChange();
    void CBbiztosClick();
    void CBujkentClick();
    void RendbenGombClick();
    void MentesGombClick();
    void BeazarasGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
};
