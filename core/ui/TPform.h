// TTPform ("Beállítás tól-ig"): the from-to day prompt. The caller shows it
// modally and reads `ok` and the two edits. Both days must lie in 1..31.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

class TTPform : public QDialog {
    Q_OBJECT
  public:
    explicit TTPform(QWidget* parent = nullptr);

    QLineEdit* EKnap;  // first day
    QLineEdit* EVnap;  // last day
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    bool ok = false;

  public slots:
    void RendbenGombClick();
    void MegseGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
};
