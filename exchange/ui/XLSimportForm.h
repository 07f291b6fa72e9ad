// TXLSimportForm ("Dolgozó import XLS-ből"): the workbook to read
// (the company folder's dolgozok.xlsx proposed once per showing) and
// "Importálás", which adds its rows as employees.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

class TXLSimportForm : public QDialog {
    Q_OBJECT
  public:
    explicit TXLSimportForm(QWidget* parent = nullptr);

    QLineEdit* EForras;
    QPushButton* TallozasGomb;
    QPushButton* ImportGomb;
    QPushButton* BezarasGomb;

    void FormCreate();
    void FormActivate();
    void FormClose();
    void TallozasGombClick();
    void ImportGombClick();
    void BezarasGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

  private:
    bool megnyitva = false;
};
