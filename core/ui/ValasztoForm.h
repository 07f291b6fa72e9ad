// TValasztoForm ("Választás"): the code chooser. The caller sets the column
// heading `Fejsor` and the lines of `Lista` (marks with SetMarked), shows it
// modally and reads `ok` and `valasz` (the chosen line without its trailing
// blanks; its first characters are the code). The line chosen last and the
// search text stay for the next showing.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;
class TExtListBox;

class TValasztoForm : public QDialog {
    Q_OBJECT
  public:
    explicit TValasztoForm(QWidget* parent = nullptr);

    QLabel* Fejsor;
    TExtListBox* Lista;
    QLabel* KeresoLabel;
    QLabel* TajekLabel;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    bool ok = false;
    std::string valasz;

  public slots:
    void RendbenGombClick();
    void MegseGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

  private:
    int ListaPoz = -1;
};
