// TMentFigyForm ("Figyelmeztetés"): the reminder of an overdue backup, with
// the way to the backup form.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TMentFigyForm : public QDialog {
    Q_OBJECT
  public:
    explicit TMentFigyForm(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label3;
    QLabel* MikoriLabel;
    QLabel* Label2;
    QLabel* Label4;
    QPushButton* MentesGomb;
    QPushButton* KilepesGomb;

    void FormActivate();
    void MentesGombClick();
    void KilepesGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
};
