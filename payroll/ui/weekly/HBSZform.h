// THBSZform ("Heti bér lekérdezés"): the date of the weekly payments and a
// workplace postal-code prefix (contract: shell/registry/szerzodes/HBSZform.h).
#pragma once

#include <QDialog>

class QLineEdit;

class THBSZform : public QDialog {
    Q_OBJECT
  public:
    explicit THBSZform(QWidget* parent = nullptr);
    QLineEdit* EDatum;
    QLineEdit* EMHirsz;

  protected:
    void showEvent(QShowEvent* e) override;
};
