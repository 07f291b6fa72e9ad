// TUtvalasztoForm ("Útvonal kiválasztás"): the folder chooser of the browse
// buttons. The caller sets the folder to start from (KonyvtarBeallitas: the
// drive list and the folder list), shows it modally and reads `ok` and
// `Konyvtar()`. The callers check the chosen folder themselves.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;

// The folder list: the folders on the way to the current one, then its
// subfolders; a double click opens a folder.
class KonyvtarLista : public QListWidget {
    Q_OBJECT
  public:
    explicit KonyvtarLista(QWidget* parent = nullptr);
    QString Directory() const { return konyvtar_; }
    void setDirectory(const QString& konyvtar);

  signals:
    void DirectoryChanged(const QString& konyvtar);

  private:
    QString konyvtar_;
};

class TUtvalasztoForm : public QDialog {
    Q_OBJECT
  public:
    explicit TUtvalasztoForm(QWidget* parent = nullptr);

    QComboBox* DriveComboBox1;
    KonyvtarLista* DirectoryListBox1;
    QLabel* Label1;  // the current folder
    QPushButton* RogzitesGomb;
    QPushButton* MegseGomb;

    bool ok = false;

    void KonyvtarBeallitas(const std::string& konyvtar);
    std::string Konyvtar() const;

  public slots:
    void RogzitesGombClick();
    void MegseGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
};
