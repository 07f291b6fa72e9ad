// "Másolás másik cégbe": the register as a check list; copies the settings
// file that mit names into the checked companies.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "shell/ceg/ZorqY.h"

class QListWidget;
class QPushButton;

class TMasolasForm : public QDialog {
    Q_OBJECT
  public:
    explicit TMasolasForm(QWidget* parent = nullptr);

    // 1 posting settings, 2 the form-filling program's folder, 3 mail settings.
    int mit = 0;
    // mit 2: the folder typed on the tax-authority export form (its caller sets it).
    std::string Eutvonal;

    QListWidget* Lista;
    QPushButton* MindetGomb;
    QPushButton* EgysemGomb;
    QPushButton* RendbenGomb;
    QPushButton* BezarasGomb;

    void FormActivate();
    void RendbenGombClick();

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void mindet(bool be);
    std::vector<lbx::ZorqYtype> cegek_;
};
