// TVegyesForm ("Ellenőrző rutinok"): runs the check or repair routine the
// caller chose in `mit`.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class TVegyesForm : public QDialog {
    Q_OBJECT
  public:
    explicit TVegyesForm(QWidget* parent = nullptr);

    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;
    QLabel* StaticText1;
    QProgressBar* Csik;
    int mit = 0;

    void FormActivate();
    void RendbenGombClick();
    void MegseGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
};
