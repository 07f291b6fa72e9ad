// TSzabAranyForm ("Arányosítás"): the pro-rata share of a yearly leave for the
// relationship in JVrek; `ok` when accepted.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

class TSzabAranyForm : public QDialog {
    Q_OBJECT
  public:
    explicit TSzabAranyForm(QWidget* parent = nullptr);

    bool ok = false;
    QLineEdit *EEvesNap, *EBelep, *EKilep, *EHanyNap, *EArany, *EIdoaranyos;
    QPushButton *RendbenGomb, *BezarasGomb;

    void Szamitas();

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};
