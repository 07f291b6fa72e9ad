// THBlForm ("Heti bér adatok"): every record of the weekly pay file in file
// order, with the employee of the selected line.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;

class THBlForm : public QDialog {
    Q_OBJECT
  public:
    explicit THBlForm(QWidget* parent = nullptr);
    QListWidget* Lista;
    QLabel* TetelLabel;
    QLineEdit* Enev;

    void ListaBetoltes();
    void ListaClick();

  protected:
    void showEvent(QShowEvent* e) override;
};
