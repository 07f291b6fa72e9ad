// TBeremelesForm ("Alapbérek csoportos emelése"): the active relationships
// with their base wage in a check list; the ticked ones get the new base
// wage. The rules live in masterdata/workdata/Beremeles.h.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TBeremelesForm : public QDialog {
    Q_OBJECT
  public:
    explicit TBeremelesForm(QWidget* parent = nullptr);

    int listapoz = -1;
    QLabel *Fejsor, *Label1;
    QListWidget* Lista;
    QLineEdit *Ujber, *EDatum, *EKelt;
    QCheckBox *CheckBox1, *CBFEOR;
    QPushButton *RogzitesGomb, *MindetGomb, *EgyetsemGomb, *KijelolesGomb, *BezarasGomb;

    void ListaBetoltes(double szuro = 0);
    void CimkeFrissites();

  public slots:
    void RogzitesGombClick();
    void MindetGombClick();
    void EgyetsemGombClick();
    void KijelolesGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
};
