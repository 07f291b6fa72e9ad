// TFoglNaptForm ("Foglalkoztatási naptár"): the list of the year's
// relationships and the printing of their calendar pages on the printer
// chosen in the set-up dialog (certificates/calendar/FoglNapt.h).
#pragma once

#include <QDialog>

#include "platform/PrinterCanvas.h"

class QLabel;
class QListWidget;
class QPushButton;
class TJeloloLista;

class TFoglNaptForm : public QDialog {
    Q_OBJECT
  public:
    explicit TFoglNaptForm(QWidget* parent = nullptr);

    TJeloloLista* lista;
    QListWidget* JVlista;
    QLabel* Label1;
    QPushButton *MindenGomb, *SenkitGomb, *NyomtatGomb, *BezarasGomb;
    // The canvas the pages are drawn on (the Qt printer unless a test sets one).
    lbx::PrinterCanvasFactory vaszonGyar;

    void FormActivate();
    void JVlistaBetoltes();
    void NyomtatGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
};
