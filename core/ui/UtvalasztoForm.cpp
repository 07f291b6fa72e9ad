/*
 * Lets the user walk the folders of a drive and hands the one opened last back to the caller. A
 * drive choice, a double click and KonyvtarBeallitas all end in KonyvtarLista::setDirectory, which
 * refills the list and emits DirectoryChanged; that signal keeps Label1 in step. Paths change
 * between std::string and QString where they enter and leave the form. The flag ok is cleared at a
 * showing by the program and set by RogzitesGombClick, so it is to be read after the dialog
 * closes.
 */
#include "core/ui/UtvalasztoForm.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/ui/QtUi.h"

namespace {
// Item role that holds a line's full path; the line's text is just the indented folder name.
constexpr int UTVONAL = Qt::UserRole + 1;
}

KonyvtarLista::KonyvtarLista(QWidget* parent) : QListWidget(parent) {
    // The path is copied out of the item first, because setDirectory clears the list and so
    // deletes that item.
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* elem) { setDirectory(elem->data(UTVONAL).toString()); });
}

// A folder that does not exist changes nothing: the list, konyvtar_ and the label stay, and no
// signal goes out.
void KonyvtarLista::setDirectory(const QString& konyvtar) {
    QDir d(konyvtar);
    if (!d.exists()) return;
    konyvtar_ = QDir::cleanPath(d.absolutePath());
    clear();
    QStringList ut;
    // Climbs to the root and prepends, so ut runs downwards: "/home/a" gives "/", "/home",
    // "/home/a". A failing cdUp ends the walk too.
    for (QDir f(konyvtar_);;) {
        ut.prepend(f.absolutePath());
        if (f.isRoot() || !f.cdUp()) break;
    }
    int mely = 0;
    for (const QString& p : ut) {
        // dirName of a root is empty, so a root shows its path.
        QString nev = QDir(p).isRoot() ? p : QDir(p).dirName();
        auto* elem = new QListWidgetItem(QString(mely * 2, ' ') + nev, this);
        elem->setData(UTVONAL, p);
        ++mely;
    }
    // The current folder is the last line until the subfolders are added, so the selection must
    // come before them.
    setCurrentRow(count() - 1);
    const auto alk =
        d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& fi : alk) {
        auto* elem = new QListWidgetItem(QString(mely * 2, ' ') + fi.fileName(), this);
        elem->setData(UTVONAL, fi.absoluteFilePath());
    }
    emit DirectoryChanged(konyvtar_);
}

TUtvalasztoForm::TUtvalasztoForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Útvonal kiválasztás"));
    DriveComboBox1 = new QComboBox(this);
    for (const QFileInfo& m : QDir::drives()) DriveComboBox1->addItem(m.absolutePath());
    DirectoryListBox1 = new KonyvtarLista(this);
    Label1 = new QLabel(this);
    RogzitesGomb = new QPushButton(QStringLiteral("&Kiválaszt"), this);
    MegseGomb = new QPushButton(QStringLiteral("&Mégse"), this);

    auto* aktualis = new QHBoxLayout;
    aktualis->addWidget(new QLabel(QStringLiteral("Aktuális könyvtár:"), this));
    aktualis->addWidget(Label1, 1);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(RogzitesGomb);
    gombok->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(new QLabel(QStringLiteral("Meghajtó választás"), this));
    fo->addWidget(DriveComboBox1);
    fo->addWidget(
        new QLabel(QStringLiteral("Kattintson kettőt a kívánt könyvtár megnyitásához!"), this));
    fo->addWidget(DirectoryListBox1, 1);
    fo->addLayout(aktualis);
    fo->addLayout(gombok);

    // textActivated reports the user's choice alone; setCurrentIndex in KonyvtarBeallitas
    // therefore does not open the drive's root.
    connect(DriveComboBox1, &QComboBox::textActivated, this,
            [this](const QString& m) { DirectoryListBox1->setDirectory(m); });
    connect(DirectoryListBox1, &QListWidget::itemClicked, this,
            [this] { Label1->setText(DirectoryListBox1->Directory()); });
    connect(DirectoryListBox1, &KonyvtarLista::DirectoryChanged, Label1, &QLabel::setText);
    connect(RogzitesGomb, &QPushButton::clicked, this, [this] { RogzitesGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, [this] { MegseGombClick(); });
}

void TUtvalasztoForm::KonyvtarBeallitas(const std::string& konyvtar) {
    QString k = lbx::qs(konyvtar);
    // If no drive begins the path, the drop-down keeps its selection.
    for (int i = DriveComboBox1->count() - 1; i >= 0; --i)
        if (k.startsWith(DriveComboBox1->itemText(i))) {
            DriveComboBox1->setCurrentIndex(i);
            break;
        }
    DirectoryListBox1->setDirectory(k);
}

std::string TUtvalasztoForm::Konyvtar() const { return lbx::ss(DirectoryListBox1->Directory()); }

void TUtvalasztoForm::RogzitesGombClick() {
    ok = true;
    accept();
}

void TUtvalasztoForm::MegseGombClick() { reject(); }

void TUtvalasztoForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    // Clears the answer of an earlier showing; MegseGombClick relies on this and leaves ok alone.
    ok = false;
    Label1->setText(DirectoryListBox1->Directory());
}
