// TSzJelForm ("Számfejtettek jelölése"): the options of marking the computed
// relationships; `ok` after "&Rendben".
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

class TSzJelForm : public QDialog {
    Q_OBJECT
  public:
    explicit TSzJelForm(QWidget* parent = nullptr);

    bool ok = false;
    QCheckBox* CBnormal;
    QCheckBox* CBegyedi;
    QCheckBox* CBkilepett;
    QCheckBox* CBEFO;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

  protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;
};
