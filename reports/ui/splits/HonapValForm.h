// THonapValForm ("Hónap választás"): the month of the work-number lists.
// Every showing proposes the month before the working date's (the prompt
// item in January, which the lists refuse).
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class THonapValForm : public QDialog {
    Q_OBJECT
  public:
    explicit THonapValForm(QWidget* parent = nullptr);

    QLabel* StaticText1;
    QComboBox* CBHonap;
    QPushButton* BitBtn2;
    QPushButton* MegseGomb;

    void FormActivate();

  protected:
    void showEvent(QShowEvent* e) override;
};
