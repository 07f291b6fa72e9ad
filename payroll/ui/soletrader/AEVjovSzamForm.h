// TAEVjovSzamForm ("Átalányadózó jövedelem számítás bevételből"): the
// flat-rate sole trader's income from a revenue. "Mégse" and Esc leave
// `jovedelem` 0.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

class TAEVjovSzamForm : public QDialog {
    Q_OBJECT
  public:
    explicit TAEVjovSzamForm(QWidget* parent = nullptr);

    double jovedelem = 0;
    double szazalek = 0;  // the work data's income percentage, set before showing

    QLineEdit* EBevetel;
    QLineEdit* EJovSzaz;
    QLineEdit* EJovFt;
    QLineEdit* EKtsgSzaz;
    QLineEdit* EKtsgFt;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    void EBevetelChange();

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override;
};
