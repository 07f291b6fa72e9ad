// The system message window: the message of the current program version,
// with "do not show again" and the link to the online help page.
#pragma once

#include <QDialog>

#include "shell/info/Informacio.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TRendszerUzenetForm : public QDialog {
    Q_OBJECT
  public:
    explicit TRendszerUzenetForm(int uzenetSzam = lbx::RendszerUzenetSzam,
                                 QWidget* parent = nullptr);

    QLabel* Label1;
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;
    QPushButton* OnlineTartalomGomb;
    QPushButton* BezarasGomb;

    void FormActivate();
    void BitBtn1Click();
    void OnlineTartalomGombClick();

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    int szam_;
};
