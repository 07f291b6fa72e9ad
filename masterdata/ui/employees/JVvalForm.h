// TJVvalForm, "Jogviszony választása": picks one legal relationship of every
// employee (szures 0) or of the employee in DRrek; on a choice JVrek, DRrek
// and JVMrek hold it and `ok` is True.
#pragma once

#include <vector>

#include <QDialog>

#include "masterdata/employees/JVvalasztas.h"

class QLabel;
class QPushButton;
class TExtListBox;

class TJVvalForm : public QDialog {
    Q_OBJECT
  public:
    explicit TJVvalForm(QWidget* parent = nullptr);

    bool ok = false;
    int szures = 0;

    QLabel* Fejsor;
    TExtListBox* JVlista;
    QLabel* JVlabel;
    QLabel* KeresoLabel;
    QLabel* TajekLabel;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

  public slots:
    void RendbenGombClick();
    void MegseGombClick();
    void JVlistaClick();

  protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

  private:
    void JVlistaBetoltes();
    int jvpozi = -1;
    // The lines as last loaded.
    std::vector<lbx::JVvalasztoSor> sorok_;
};
