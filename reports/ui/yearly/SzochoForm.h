// TSzochoForm ("Éves szoc.adó"): the postal-code filter of the yearly social
// contribution tax table. Rendben runs the table inside the dialog; a run
// that printed closes it, one stopped by a missing employee leaves it open.
// The work-number field is shown disabled and read by nothing.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TSzochoForm : public QDialog {
    Q_OBJECT
  public:
    explicit TSzochoForm(QWidget* parent = nullptr);

    QLabel* StaticText1;
    QLineEdit* EIrsz;
    QLabel* StaticText2;
    QLineEdit* EMSZ;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    void FormActivate();
    void RendbenGombClick();
    void MegseGombClick();
    // The report with the typed postal code; closes the dialog when printed.
    void SzochoTabla();

  protected:
    void showEvent(QShowEvent* e) override;
};
