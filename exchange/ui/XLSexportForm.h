// TXLSexportForm ("Export készítése XLSX file-ba"): the kind of workbook, the
// output folder and file name, the period of the exports that take one, and
// whether the saved workbook is shown. "Rendben" runs the chosen export; the
// folder is remembered in xlsutv.txt and stays between openings.
#pragma once

#include <QDialog>

#include "exchange/XLSexportErtekek.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class TXLSexportForm : public QDialog {
    Q_OBJECT
  public:
    explicit TXLSexportForm(QWidget* parent = nullptr);

    QComboBox* CBfajta;
    QLineEdit* EUtvonal;
    QPushButton* TallozasGomb;
    QLineEdit* Efilenev;
    QLabel* StaticText2;
    QComboBox* CBidoszak;
    QCheckBox* CBexcelLatszik;
    QProgressBar* csik;
    QPushButton* RendbenGomb;
    QPushButton* BezarasGomb;

    void FormCreate();
    void FormActivate();
    void CBfajtaExit();
    void FileNevBeolvasas();
    void EfilenevEnter();
    void EfilenevExit();
    void EUtvonalExit();
    void UtvonalBeolvasas();
    void TallozasGombClick();
    void RendbenGombAllitas();
    void RendbenGombClick();
    void BezarasGombClick();
    lbx::XLSexportErtekek ertekek() const;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    bool toltes_ = false;  // CBidoszak being filled: its change is no choice
};
