// THJRform ("Havi tárolt részletező adatok"): the stored pay-item rows of a
// month or of the whole year, filtered by employee, relationship and code; a
// double click shows a row on the pay-item sheet without saving. It starts
// the whole-year check of the rows and holds its deletion option.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class THJRform : public QDialog {
    Q_OBJECT
  public:
    explicit THJRform(QWidget* parent = nullptr);

    QLabel* Fejsor;
    QListWidget* Lista;
    QComboBox* CBhonap;
    QLineEdit* ESSZ;
    QLineEdit* EJV;
    QLineEdit* Ejogcim;
    QLabel* TetelLabel;
    QPushButton* EllenorzesGomb;
    QCheckBox* CBhibasTorlese;
    QPushButton* BezarasGomb;

    void FormActivate();
    void CBhonapChange();
    void ESSZKeyUp();  // F1 in the employee or relationship box
    void ListaBetoltes();
    void ListaClick();
    void ListaDblClick();
    void CBhibasTorleseClick();
    void EllenorzesGombClick();
    void BezarasGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};
