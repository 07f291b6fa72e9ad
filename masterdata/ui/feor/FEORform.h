// TFEORform, "FEOR kódok": the occupation codes with type-ahead; choosing a
// line leaves its first 60 characters in `eredmeny`. In the developer
// environment "Tábla olvasás" adds the codes of FEORKONV.TXT.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;
class TExtListBox;

class TFEORform : public QDialog {
    Q_OBJECT
  public:
    explicit TFEORform(QWidget* parent = nullptr);

    std::string eredmeny;

    QLabel* Label1;
    TExtListBox* Lista;
    QLabel* Label2;
    QLabel* KeresoLabel;
    QLabel* TajekLabel;
    QPushButton* KivalasztGomb;
    QPushButton* BezarasGomb;
    QPushButton* TablaLetrehozGomb;

  public slots:
    void KivalasztGombClick();
    void BezarasGombClick();
    void TablaLetrehozGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

  private:
    void ListaBetoltes();
    int ListaPoz = -1;
};
