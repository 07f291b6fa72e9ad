// THMIDtorlesForm ("Megerősítés"): asked before a computation is deleted,
// whether its working-time record goes too. `ok` is the check box's state
// after "Rendben"; "Mégse" and Esc leave it False.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

class THMIDtorlesForm : public QDialog {
    Q_OBJECT
  public:
    explicit THMIDtorlesForm(QWidget* parent = nullptr);

    bool ok = false;
    QCheckBox* CBmunkaidotIs;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

  protected:
    void showEvent(QShowEvent* e) override;
};
