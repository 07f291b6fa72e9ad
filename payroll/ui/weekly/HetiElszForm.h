// THetiElszForm ("Elszámolás nyomtatása"): the month and the workplace postal
// code of the monthly settlement of the weekly payments.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;

class THetiElszForm : public QDialog {
    Q_OBJECT
  public:
    explicit THetiElszForm(QWidget* parent = nullptr);
    QComboBox* CBHonap;
    QLineEdit* EIRSZ;

    void RendbenGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
};
