// TTolIgDatumForm: the period of the weekly pay register ("Időszak:"), the
// working date's month by default.
#pragma once

#include <QDialog>

class QLineEdit;

class TTolIgDatumForm : public QDialog {
    Q_OBJECT
  public:
    explicit TTolIgDatumForm(QWidget* parent = nullptr);
    QLineEdit* EKezd;
    QLineEdit* EVege;

  protected:
    void showEvent(QShowEvent* e) override;
};
