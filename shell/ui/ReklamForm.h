// The program information window: version and the distributor's contacts.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TReklamForm : public QDialog {
    Q_OBJECT
  public:
    explicit TReklamForm(QWidget* parent = nullptr);

    QLabel* ProgVerLabel;
    QPushButton* KilepesGomb;

    void FormActivate();

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    QList<QLabel*> elerhetosegek_;
};
