// TKONTbetoltesForm ("Kontírozási beállítások újratöltése"): the
// confirmation of a load; `ok` when "Rendben" closed it.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

class TKONTbetoltesForm : public QDialog {
    Q_OBJECT
  public:
    explicit TKONTbetoltesForm(QWidget* parent = nullptr);

    QCheckBox* CBtorles;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    bool ok = false;

    void FormActivate();
    void RendbenGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
};
