// The login dialog `TKezeloValForm`: login (mit 1), new operator (2), the
// own-password change (3) and the edit of an operator (4). A stored password
// is never shown: editing an operator offers a new password instead.
#pragma once

#include <QDialog>

#include "shell/kezelo/Bejelentkezes.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TKezeloValForm : public QDialog {
    Q_OBJECT
  public:
    explicit TKezeloValForm(QWidget* parent = nullptr);

    int mit = 1;

    QLabel* StaticText1;
    QLineEdit* Edit1;
    QLabel* StaticText2;
    QLineEdit* Edit2;
    QCheckBox* CBkiir;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    void FormActivate();
    void RendbenGombClick();
    void CBkiirClick();
    int hanyadik() const { return valtas_.hanyadik; }

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    lbx::SajatJelszoValtas valtas_;
};
