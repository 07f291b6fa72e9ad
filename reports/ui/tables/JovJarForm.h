// TJovJarForm ("Jövedelem és járulék tábla"): the period, filters and print
// date of the income and contribution table, and the folder and name of its
// workbook. "Rendben" prints, "&Excel export" saves the workbook (only with
// a folder and a name); the folder is remembered in JVXLS_MENT_UTV.txt.
#pragma once

#include <QDialog>

#include "reports/tables/JovedelemJarulek.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class TJovJarForm : public QDialog {
    Q_OBJECT
  public:
    explicit TJovJarForm(QWidget* parent = nullptr);

    QComboBox* CBkezdHo;
    QComboBox* CBvegeHo;
    QLineEdit* EIRSZ;
    QLineEdit* Emunkaszam;
    QLineEdit* EDatum;
    QLineEdit* EUtvonal;
    QLineEdit* Efilenev;
    QPushButton* TallozasGomb;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* ExcelGomb;

    bool ok = false;
    bool excelbe = false;

    void FormActivate();
    void BitBtn1Click();
    void BitBtn2Click();
    void ExcelGombClick();
    void EUtvonalExit();
    void TallozasGombClick();
    lbx::JovJarErtekek ertekek() const;

  protected:
    void showEvent(QShowEvent* e) override;
};
