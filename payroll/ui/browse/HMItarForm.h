// THMItarForm ("Havi munkaidő adatok tárolt listája"): the stored
// working-time records of one month, for every employee or one, with the
// removal of those that belong to no stored computation and the check for
// records stored more than once.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TExtListBox;

class THMItarForm : public QDialog {
    Q_OBJECT
  public:
    explicit THMItarForm(QWidget* parent = nullptr);

    QLabel* Fejsor;
    TExtListBox* Lista;
    QComboBox* CBHonap;
    QLineEdit* ESSZ;
    QLabel* TetelLabel;
    QPushButton* HibasTorlesGomb;
    QPushButton* TobbszorosTorles;
    QPushButton* BezarasGomb;

    void FormActivate();
    void CBHonapChange();
    void ESSZKeyDown();  // F1
    void ListaBetoltes();
    void ListaClick();
    void HibasTorlesGombClick();
    void TobbszorosTorlesClick();
    void BezarasGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};
