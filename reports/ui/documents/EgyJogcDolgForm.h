// TEgyJogcDolgForm ("Egy jogcím dolgozókra"): the pay-item code and the
// workplace postal code of the per-item yearly table. Every showing starts
// with both fields empty and the code focused; F1 in the code offers the
// company's pay-item list and takes the chosen code only on OK.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TEgyJogcDolgForm : public QDialog {
    Q_OBJECT
  public:
    explicit TEgyJogcDolgForm(QWidget* parent = nullptr);

    QLabel* StaticText1;
    QLineEdit* Ejkod;  // upper case, at most 8
    QLabel* StaticText2;
    QLineEdit* Eirsz;  // upper case, at most 4
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    void FormActivate();
    void EjkodKeyDown(int key);

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};
