// TBertablaForm ("Bértáblák beállítáa"): picks the kind of default table,
// opens the pay-item list on it, converts last year's tables; the packing
// of the distributed data is shown in the developer environment only.
#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

class TBertablaForm : public QDialog {
    Q_OBJECT
  public:
    explicit TBertablaForm(QWidget* parent = nullptr);

    QComboBox* CBfajta;
    QPushButton* MegnyitGomb;
    QPushButton* KonverzioGomb;
    QPushButton* CsomagolasGomb;
    QPushButton* BezarasGomb;

    void MegnyitGombClick();
    void KonverzioGombClick();
    void CsomagolasGombClick();
    void CBfajtaChange();

  protected:
    void showEvent(QShowEvent* e) override;  // FormActivate
};
