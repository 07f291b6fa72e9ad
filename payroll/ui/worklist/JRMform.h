// TJRMform ("Jogcím számított adatának módosítása"): the computed amount of
// the personal income tax row, typed over. Code and name are shown only;
// "Rögzítés" accepts the typed amount, "Mégse" and Esc leave it.
#pragma once

#include <QDialog>
#include <string>

class QLineEdit;
class QPushButton;

class TJRMform : public QDialog {
    Q_OBJECT
  public:
    explicit TJRMform(QWidget* parent = nullptr);

    // The row shown; `ertek` in, and the typed text out on "Rögzítés".
    std::string kod, nev, ertek;

    QLineEdit* Ekod;
    QLineEdit* ENev;
    QLineEdit* Eertek;
    QPushButton* RogzitesGomb;
    QPushButton* MegseGomb;

  protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};
