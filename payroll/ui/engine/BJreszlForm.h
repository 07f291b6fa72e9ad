// TBJreszlForm ("Számfejtés összesítő adatai"): every field of the result
// record in BJrek, read-only, grouped under its headings.
#pragma once

#include <QDialog>

class QGridLayout;
class QLineEdit;
class QPushButton;

class TBJreszlForm : public QDialog {
    Q_OBJECT
  public:
    explicit TBJreszlForm(QWidget* parent = nullptr);

    int honap = 0;  // set by the callers, not used
    QLineEdit* EErvKezd;
    QLineEdit* EErvVege;
    QPushButton* BezarasGomb;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    QGridLayout* racs;
    QWidget* tabla;
};
