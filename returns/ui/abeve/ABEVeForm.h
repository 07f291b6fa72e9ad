// "ÁNYK export átadás": the return export form. The caller sets
// `nyomtatvany` and shows it; the list, the period, the folders and the
// options follow the rules of returns/abeve/ABEVeAllapot.h, and the Export
// button runs the builder of the form (returns/abeve/ABEVeExport.h).
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "returns/abeve/ABEVeAllapot.h"
#include "returns/abeve/ABEVeExport.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

class TABEVeForm : public QDialog {
    Q_OBJECT
  public:
    explicit TABEVeForm(QWidget* parent = nullptr);

    std::string nyomtatvany;  // the form to export, set before showing
    lbx::abeve::ABEVeAllapot allapot;
    lbx::abeve::ExportEpitok epitok = lbx::abeve::ExportEpitokAlap();

    QLabel* Label1;
    QListWidget* JVlista;
    QLabel* JVlabel;
    QLabel* KeresoLabel;
    QLabel* TajekLabel;
    QPushButton* MindetGomb;
    QPushButton* SenkitGomb;
    QLineEdit* Eutvonal;
    QPushButton* Valasztgomb;
    QPushButton* Button1;
    QCheckBox* CBmasikGep;
    QLineEdit* EOlvUtv;
    QLabel* HonapLabel;
    QComboBox* CBhonap;
    QLabel* IdoszakLabel;
    QLineEdit* Ekezd;
    QLineEdit* Evege;
    QLineEdit* EKelt;
    QComboBox* CBbevJelleg;
    QCheckBox* CBMlaponisH;
    QComboBox* BevTipCombo;
    QComboBox* BevFajtaCombo;
    QCheckBox* CB0EKHO;
    QCheckBox* CBnemBiztTiltas;
    QCheckBox* CBegyszTilt;
    QCheckBox* CBegyszLevonassal;
    QCheckBox* CBjvOsszevon;
    QCheckBox* CBEFOhibaEllenorzes;
    QLabel* Label2;
    QProgressBar* Csik;
    QListWidget* Lista1;
    QPushButton* ExportGomb;
    QPushButton* MegseGomb;

    void FormActivate();
    void CBhonapChange();
    void EkezdExit();
    void EutvonalExit();
    void ValasztgombClick();
    void CBmasikGepClick();
    void CBbevJellegChange();
    void CBnemBiztTiltasClick();
    void CBegyszTiltClick();
    void CBegyszLevonassalClick();
    void CBEFOhibaEllenorzesClick();
    void CBjvOsszevonClick();
    void JVlistaClick();
    void MindetGombClick();
    void SenkitGombClick();
    void ExportGombClick();
    void MegseGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    // The controls into allapot, and allapot back into the controls.
    void beolvas();
    void mutat();
    // A rule of the logic over the controls: read, run, show.
    void kezelo(const std::function<void()>& szabaly);
    bool toltes_ = false;
};
