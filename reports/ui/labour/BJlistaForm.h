// TBJlistaForm ("Tárolt összesítők"): the stored payroll results of a month
// or of the open year, of the month files or of the archive of deleted
// results, with the month's data check and the year-wide clean-up of the
// records without a relationship.
#pragma once

#include <QDialog>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class TExtListBox;

class TBJlistaForm : public QDialog {
    Q_OBJECT
  public:
    explicit TBJlistaForm(QWidget* parent = nullptr);

    bool toroltlista = false;  // the archive of deleted results

    QComboBox* CBhonap;
    QRadioButton* RBmind;
    QRadioButton* RBnormal;
    QRadioButton* RBegyszerusitett;
    QLineEdit* ESSZ;
    QLineEdit* EJV;
    QLabel* Fejsor;
    TExtListBox* Lista;
    QLabel* TetelLabel;
    QPushButton* AdatEllGomb;
    QPushButton* HianyzoJVtorlesgomb;
    QPushButton* BezarasGomb;
    QLabel* Label1;
    QProgressBar* Csik;

    void FormActivate();
    void CBhonapChange();
    void ESSZKeyUp();  // F1
    void ListaBetoltes();
    void ListaClick();
    void ListaDblClick();
    void AdatEllGombClick();
    void HianyzoJVtorlesgombClick();
    void BezarasGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    std::string fajl_;  // the listed file, that the record numbers point into
};
