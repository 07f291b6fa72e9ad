// THibaEllForm ("Hiba ellenőrzés"): the stored-data check of a month. The
// caller may preset the month (CBhonap) and reads the verdict `ok`.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

class THibaEllForm : public QDialog {
    Q_OBJECT
  public:
    explicit THibaEllForm(QWidget* parent = nullptr);

    QLabel* StaticText1;
    QComboBox* CBhonap;
    QLabel* Fejlec;
    QListWidget* Lista;
    QCheckBox* CBauto;
    QLabel* StaticText2;
    QProgressBar* Csik;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* EllenorzesGomb;
    QPushButton* BezarasGomb;

    bool ok = false;  // the verdict of the last run
    int elore = 0;    // the month the caller preset (0: none)

    void FormCreate();
    void FormActivate();
    void FormClose();
    void ListaBetoltes();
    void Button1Click();
    void Button2Click();
    void EllenorzesGombClick();
    void BezarasGombClick();

    void done(int r) override;

  protected:
    void showEvent(QShowEvent* e) override;
};
