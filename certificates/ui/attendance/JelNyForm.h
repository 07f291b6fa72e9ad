// TJelNyForm ("Jelenléti ív nyomtatás"): the month, the workplace postal-code
// filter, the list of the month's relationships and the three print options
// of the blank attendance sheet (certificates/attendance/JelenletiIv.h).
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TJeloloLista;

class TJelNyForm : public QDialog {
    Q_OBJECT
  public:
    explicit TJelNyForm(QWidget* parent = nullptr);

    QComboBox* CBHonap;
    QLineEdit* EMHirsz;
    TJeloloLista* lista;
    QListWidget* JVlista;
    QLabel* Label1;
    QCheckBox* CBalairas;
    QCheckBox* CBnapOssz;
    QCheckBox* CBnapNev;
    QPushButton *RendbenGomb, *MegseGomb, *MindenGomb, *SenkitGomb;

    void FormActivate();
    void AlairasNyomtBetoltes();
    void CBalairasClick();
    void JVlistaBetoltes();
    void RendbenGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
};
