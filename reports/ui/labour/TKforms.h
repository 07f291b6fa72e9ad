// The maintenance-obligation browsers: TTKDBform ("Tartási kötelezettségek
// részletes adatai", the deduction records, with the developer's delete)
// and TTKBAform ("Tartási kötelezettségek bontási adatbázisa", the splits of
// the open year), both filtered by employee and month.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "core/records/Kotelezettseg.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class TExtListBox;

// What both browsers share: the filters, the list and its position.
class TKbongeszoForm : public QDialog {
    Q_OBJECT
  public:
    TKbongeszoForm(const char* cim, const char* fejlec, QWidget* parent);

    int pozicio = -1;  // the list position kept between reloads

    QLineEdit* ESsz;
    QComboBox* CBhonap;
    QLabel* Fejsor;
    TExtListBox* Lista;
    QLabel* TetelLabel;
    QPushButton* BezarasGomb;

    virtual void FormActivate();
    void ListaBetoltes();
    void ListaClick();
    void BezarasGombClick();

  protected:
    // The lines of the records that pass the filter.
    virtual std::vector<std::string> Sorok(const std::string& ESsz, int honap) = 0;
    virtual void ESszKeyDown() {}  // F1
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    QHBoxLayout* Gombsor;

  private:
    bool toltes_ = false;
};

class TTKDBform : public TKbongeszoForm {
    Q_OBJECT
  public:
    explicit TTKDBform(QWidget* parent = nullptr);

    QPushButton* TorlesGomb;

    void FormActivate() override;
    void TorlesGombClick();

  protected:
    std::vector<std::string> Sorok(const std::string& ESsz, int honap) override;
    void ESszKeyDown() override;

  private:
    std::vector<lbx::TKMtype> rekordok_;  // the file as listed
};

class TTKBAform : public TKbongeszoForm {
    Q_OBJECT
  public:
    explicit TTKBAform(QWidget* parent = nullptr);

  protected:
    std::vector<std::string> Sorok(const std::string& ESsz, int honap) override;
};
