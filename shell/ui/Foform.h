// The main window: the version title, the working date, the logged-in
// operator, the registered user's panel, the year and the open company, the
// printer button and the main menu. It draws what the start-up logic puts
// into its Foablak fields and runs the start-up at its first activation.
#pragma once

#include <QMainWindow>
#include <map>

#include "shell/startup/Foablak.h"
#include "shell/startup/Indulas.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class TFoform : public QMainWindow, public lbx::Foablak {
    Q_OBJECT
  public:
    explicit TFoform(QWidget* parent = nullptr);
    ~TFoform() override;

    QLabel* ProgramCimke;
    QLabel* Label11;
    QLabel* UserNeve;
    QLabel* LabelBej;
    QLabel* SajatLogo;
    QLabel* LokalisCimke;
    QGroupBox* GroupBox1;
    QLabel* FelhasznaloNevCimke;
    QLabel* FelhasznaloCimCimke;
    QLabel* Label14;
    QLabel* Label17;
    QGroupBox* GroupBox2;
    QComboBox* Evvalaszto;
    QLineEdit* KonyveltCegNev;
    QPushButton* NyomtGomb;
    QMenuBar* MainMenu1;

    // The create handler: the shared state and the labels. False when the
    // program must end at once.
    bool FormCreate(const lbx::IndulasiKornyezet& k);
    // The start-up dialogue (first activation only).
    void FormActivate();
    // Lays the window out by its rules.
    void FormResize();

    QAction* menuPont(const std::string& komponens) const;

    void frissites() override;
    void nyomtatoKiiras() override;
    void programVege() override;

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void menuEpites();
    std::map<std::string, QAction*> menu_;
    bool aktivalva_ = false;
};
