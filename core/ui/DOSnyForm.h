// The raw printing dialog "DOS nyomtatás": printer family, target port,
// code page of the Hungarian letters, and the print button.
#pragma once

#include <QDialog>

#include "core/print/NyersNyomtatas.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class TNyomt;

class TDOSnyForm : public QDialog {
    Q_OBJECT
  public:
    explicit TDOSnyForm(TNyomt* elonezet);
    ~TDOSnyForm() override;

    QRadioButton* RBhp;
    QRadioButton* RBepson;
    QComboBox* CBport;
    QCheckBox* CBdosKar;
    QPushButton* NyomtatGomb;
    QPushButton* MegseGomb;
    QLabel* StaticText1;
    QProgressBar* ProgressBar1;

    void FormActivate();
    void NyomtatGombClick();
    // What the controls and the preview hand to raw printing.
    lbx::NyersBeallitas beallitas() const;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    TNyomt* elonezet_;
};

extern TDOSnyForm* DOSnyForm;
