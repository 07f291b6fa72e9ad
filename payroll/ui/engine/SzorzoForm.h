// TSzorzoForm ("Szorzó bekérés"): the multiplier of an item that asks for
// one. "Mégse" and Esc give 0.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TSzorzoForm : public QDialog {
    Q_OBJECT
  public:
    explicit TSzorzoForm(QWidget* parent = nullptr);

    double szorzo = 0;
    QLabel* Szoveg;
    QLabel* Label1;  // the question; set back to "Kérem, adja meg a szorzót" after each use
    QLineEdit* ESzorzo;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

  protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;
};
