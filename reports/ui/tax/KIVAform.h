// TKIVAform ("KIVA legyűjtés"): the period of the KIVA collection and list.
// Rendben collects the period into kivatabla.dta and prints the list, the
// dialog's own bar showing the progress; the dialog stays open afterwards.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

class TKIVAform : public QDialog {
    Q_OBJECT
  public:
    explicit TKIVAform(QWidget* parent = nullptr);

    QLabel* StaticText1;
    QComboBox* CBhonap;
    QCheckBox* CBreszletes;
    QLabel* StaticText2;
    QProgressBar* Csik;
    QPushButton* RendbenGomb;
    QPushButton* BezarasGomb;

    void FormActivate();
    // Rendben needs a period; the detailed list only for a quarter or the year.
    void CBhonapChange();
    void RendbenGombClick();
    void BezarasGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
};
