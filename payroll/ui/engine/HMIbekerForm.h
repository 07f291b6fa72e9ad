// THMIbekerForm ("Munkaidő adat bekérés egyedi számfejtéshez"): the worked
// days of an individual computation without a working-time record, into HMIrek.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

class THMIbekerForm : public QDialog {
    Q_OBJECT
  public:
    explicit THMIbekerForm(QWidget* parent = nullptr);

    int honap = 1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

  protected:
    void showEvent(QShowEvent* e) override;
};
