// TAdatExportForm ("Adatexport készítése"): the kind of personal data, the
// format, the output folder (remembered per company) and file name of the
// data export; "Rendben" runs it.
#pragma once

#include <QDialog>

#include "exchange/adatexport/AdatExport.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

class TAdatExportForm : public QDialog {
    Q_OBJECT
  public:
    explicit TAdatExportForm(QWidget* parent = nullptr);

    QComboBox* CBfajta;
    QRadioButton* RBCSV;
    QRadioButton* RBXLSX;
    QLineEdit* EUtvonal;
    QPushButton* TallozasGomb;
    QLineEdit* EFileNev;
    QCheckBox* CBexcelLatszik;
    QProgressBar* Csik;
    QPushButton* RendbenGomb;
    QPushButton* BezarasGomb;

    void FormActivate();
    void CBfajtaChange();
    void RBXLSXClick();
    void RendbenGombBeallit();
    void EUtvonalExit();
    void EFileNevExit();
    void TallozasGombClick();
    void RendbenGombClick();
    void BezarasGombClick();
    lbx::adatexport::AdatExportErtekek ertekek() const;

  protected:
    void showEvent(QShowEvent* e) override;
};

namespace lbx {
void adatExportUrlapokRegisztralasa(QWidget* szulo);
}  // namespace lbx
