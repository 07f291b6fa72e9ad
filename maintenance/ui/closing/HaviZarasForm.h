// THaviZarasForm ("Havi zárás"): closes the stored payroll of a month once
// the stored-data check of the month has passed.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

class THaviZarasForm : public QDialog {
    Q_OBJECT
  public:
    explicit THaviZarasForm(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* StaticText1;
    QComboBox* HonapCombo;
    QLabel* StaticText2;
    QProgressBar* Csik;
    QPushButton* EllenorzesGomb;
    QPushButton* ZarasGomb;
    QPushButton* MegseGomb;

    void FormActivate();
    void HonapComboChange();
    void EllenorzesGombClick();
    void ZarasGombClick();
    void MegseGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
};
