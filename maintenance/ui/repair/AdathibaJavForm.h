// TAdathibaJavForm ("Adatbázis hiba javítás"): the repair of one month's
// stored payroll, started only after the disclaimer has been accepted.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

class TAdathibaJavForm : public QDialog {
    Q_OBJECT
  public:
    explicit TAdathibaJavForm(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QCheckBox* CBmegertettem;
    QLabel* StaticText1;
    QComboBox* CBidoszak;
    QLabel* StaticText2;
    QProgressBar* Csik;
    QPushButton* RendbenGomb;
    QPushButton* BezarasGomb;

    void FormActivate();
    void CBmegertettemClick();
    void RendbenGombClick();
    void BezarasGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
};
