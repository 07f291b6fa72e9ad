#include "tests/support/ui/SzovegIlleszkedes.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTreeView>
#include <algorithm>

#include "core/ui/UrlapSzabalyok.h"

namespace lbx::test {
namespace {

std::string ss(const QString& s) { return s.toStdString(); }

// The text as it shows: no mnemonic marks.
QString latszo(QString t) {
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

int szovegSzelesseg(const QFontMetrics& fm, const QString& t) {
    int w = 0;
    for (const QString& sor : latszo(t).split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(sor));
    return w;
}

std::string hiba(const char* fajta, const QString& szoveg, int hely, int kell) {
    return std::string(fajta) + " \"" + ss(latszo(szoveg).left(40)) + "\" cut (" +
           std::to_string(hely) + " of " + std::to_string(kell) + ")";
}

bool sajat(QWidget* w, QWidget* ablak) { return w->window() == ablak && w->isVisibleTo(ablak); }

// How much of the widget's width a scroll area it lies in hides at its
// sides (the window's fields are laid out to show whole side to side; only
// what is taller than the screen scrolls).
int rejtett(QWidget* w, QWidget* ablak) {
    int rejtve = 0;
    for (QWidget* p = w->parentWidget(); p && p != ablak; p = p->parentWidget()) {
        auto* terulet = qobject_cast<QAbstractScrollArea*>(p->parentWidget());
        if (!terulet || p != terulet->viewport()) continue;
        const int bal = w->mapTo(p, QPoint(0, 0)).x();
        rejtve = std::max(rejtve, std::max(0, -bal) + std::max(0, bal + w->width() - p->width()));
    }
    return rejtve;
}

void cimkek(QWidget* ablak, std::vector<std::string>& ki) {
    for (QLabel* l : ablak->findChildren<QLabel*>()) {
        if (!sajat(l, ablak) || l->wordWrap() || l->text().isEmpty()) continue;
        if (l->textFormat() == Qt::RichText ||
            (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            continue;
        const int hely = l->contentsRect().width() - 2 * std::max(l->margin(), 0) -
                         std::max(l->indent(), 0) - rejtett(l, ablak);
        const int kell = szovegSzelesseg(l->fontMetrics(), l->text());
        if (kell > hely + 1) ki.push_back(hiba("label", l->text(), hely, kell));
    }
}

void gombok(QWidget* ablak, std::vector<std::string>& ki) {
    for (QAbstractButton* b : ablak->findChildren<QAbstractButton*>()) {
        if (!sajat(b, ablak) || b->text().isEmpty()) continue;
        const int szoveg = szovegSzelesseg(b->fontMetrics(), b->text());
        QStyle* s = b->style();
        const char* fajta = nullptr;
        int kell = 0;
        if (qobject_cast<QPushButton*>(b)) {
            fajta = "button";
            kell = szoveg + 8 + (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
        } else if (qobject_cast<QCheckBox*>(b)) {
            fajta = "check box";
            kell = s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
                   s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b) + szoveg;
        } else if (qobject_cast<QRadioButton*>(b)) {
            fajta = "radio button";
            kell = s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
                   s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b) + szoveg;
        }
        const int hely = b->width() - rejtett(b, ablak);
        if (fajta && kell > hely) ki.push_back(hiba(fajta, b->text(), hely, kell));
    }
}

void csoportok(QWidget* ablak, std::vector<std::string>& ki) {
    for (QGroupBox* g : ablak->findChildren<QGroupBox*>()) {
        if (!sajat(g, ablak) || g->title().isEmpty()) continue;
        QStyle* s = g->style();
        // the title's place, as the box's own minimum width reckons it
        int kell = szovegSzelesseg(g->fontMetrics(), g->title() + QLatin1Char(' ')) + 8;
        if (g->isCheckable())
            kell += s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, g) +
                    s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, g);
        const int hely = g->width() - rejtett(g, ablak);
        if (kell > hely) ki.push_back(hiba("group box title", g->title(), hely, kell));
    }
}

// The entries of a list, each against the width its view gives it.
void bejegyzesek(QAbstractItemView* v, const char* fajta, std::vector<std::string>& ki) {
    QAbstractItemModel* m = v->model();
    if (!m) return;
    const int hely = v->viewport()->width();
    const QModelIndex gyoker = v->rootIndex();
    for (int r = 0; r < m->rowCount(gyoker); ++r) {
        if (auto* lv = qobject_cast<QListView*>(v); lv && lv->isRowHidden(r)) continue;
        const QModelIndex i = m->index(r, v->property("lbxOszlop").toInt(), gyoker);
        const int kell = v->sizeHintForIndex(i).width();
        if (kell > hely) {
            ki.push_back(hiba(fajta, i.data().toString(), hely, kell));
            return;  // one line a list
        }
    }
}

void listak(QWidget* ablak, std::vector<std::string>& ki) {
    for (QListView* v : ablak->findChildren<QListView*>())
        if (sajat(v, ablak) && v->viewMode() == QListView::ListMode && !v->isWrapping())
            bejegyzesek(v, "list entry", ki);
}

// Every column of a table or tree: its header and its entries.
void oszlopok(QAbstractItemView* v, QHeaderView* h, std::vector<std::string>& ki) {
    QAbstractItemModel* m = v->model();
    if (!m || !h) return;
    for (int c = 0; c < m->columnCount(v->rootIndex()); ++c) {
        if (h->isSectionHidden(c)) continue;
        const int hely = h->sectionSize(c);
        const QString fej = m->headerData(c, Qt::Horizontal).toString();
        if (h->isVisible() && h->sectionSizeHint(c) > hely)
            ki.push_back(hiba("column header", fej, hely, h->sectionSizeHint(c)));
        const int kell = v->sizeHintForColumn(c);
        if (kell > hely) ki.push_back(hiba("column", fej, hely, kell));
    }
}

void tablak(QWidget* ablak, std::vector<std::string>& ki) {
    for (QTableView* t : ablak->findChildren<QTableView*>())
        if (sajat(t, ablak)) oszlopok(t, t->horizontalHeader(), ki);
    for (QTreeView* t : ablak->findChildren<QTreeView*>())
        if (sajat(t, ablak)) oszlopok(t, t->header(), ki);
}

// The lines of a drop-down drawn as a menu: each a menu item as wide as
// its text, its check column and its margins make it.
void menuSorok(QComboBox* c, int hely, std::vector<std::string>& ki) {
    for (int i = 0; i < c->count(); ++i) {
        QStyleOptionMenuItem o;
        o.initFrom(c);
        o.menuItemType = QStyleOptionMenuItem::Normal;
        o.checkType = QStyleOptionMenuItem::NonExclusive;
        o.text = c->itemText(i);
        o.maxIconWidth = c->iconSize().width() + 4;
        o.font = c->view()->font();
        o.fontMetrics = QFontMetrics(o.font);
        const QSize szoveg(o.fontMetrics.horizontalAdvance(c->itemText(i)), o.fontMetrics.height());
        const int kell = c->style()->sizeFromContents(QStyle::CT_MenuItem, &o, szoveg, c).width();
        // a line wider than the screen shows whole as its hint
        const int kepernyo = c->screen() ? c->screen()->availableGeometry().width() : 0;
        if (kell > kepernyo && c->itemData(i, Qt::ToolTipRole).toString() == c->itemText(i))
            continue;
        if (kell > hely) {
            ki.push_back(hiba("drop-down entry", c->itemText(i), hely, kell));
            return;
        }
    }
}

// The texts a closed drop-down shows: each of its items, as it shows when
// chosen, whole unless it is wider than the form kit lets a drop-down's text
// be on the screen (such an item shows cut, whole in the list); the current
// one whole unless the drop-down is as wide as the kit lets one be.
void legordulok(QWidget* ablak, std::vector<std::string>& ki) {
    for (QComboBox* c : ablak->findChildren<QComboBox*>()) {
        if (!sajat(c, ablak) || c->isEditable()) continue;
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = false;
        const int hely =
            c->style()
                ->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c)
                .width() -
            4 - rejtett(c, ablak);
        const int hatar = listaMezoSzovegHatar(c);
        bool cut = false;
        for (int i = 0; i < c->count() && !cut; ++i) {
            const int kell = c->fontMetrics().horizontalAdvance(c->itemText(i));
            if (kell > hely && kell <= hatar) {
                ki.push_back(hiba("closed drop-down item", c->itemText(i), hely, kell));
                cut = true;
            }
        }
        if (cut || c->currentText().isEmpty()) continue;
        const int kell = c->fontMetrics().horizontalAdvance(c->currentText());
        if (kell > hely && c->width() < c->sizeHint().width())
            ki.push_back(hiba("drop-down", c->currentText(), hely, kell));
    }
}

// The open list of each drop-down, opened as a click opens it.
void legorduloListak(QWidget* ablak, std::vector<std::string>& ki) {
    for (QComboBox* c : ablak->findChildren<QComboBox*>()) {
        if (!sajat(c, ablak) || !c->isEnabled() || c->count() == 0) continue;
        const QPoint hol = c->rect().center();
        QMouseEvent le(QEvent::MouseButtonPress, hol, c->mapToGlobal(hol), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(c, &le);
        QAbstractItemView* v = c->view();
        if (v && v->isVisible()) {
            v->setProperty("lbxOszlop", c->modelColumn());
            QStyleOptionComboBox o;
            o.initFrom(c);
            if (c->style()->styleHint(QStyle::SH_ComboBox_Popup, &o, c))
                menuSorok(c, v->viewport()->width(), ki);
            else
                bejegyzesek(v, "drop-down entry", ki);
        }
        c->hidePopup();
    }
}

// A masked field as wide as its mask filled in (digits and capitals).
void maszkok(QWidget* ablak, std::vector<std::string>& ki) {
    for (QLineEdit* e : ablak->findChildren<QLineEdit*>()) {
        if (!sajat(e, ablak) || e->inputMask().isEmpty()) continue;
        const QString tele = maszkTeleSzoveg(e->inputMask());
        const QMargins m = e->textMargins();
        const int keret = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
        const int hely = e->width() - 2 * keret - 4 - m.left() - m.right() - rejtett(e, ablak);
        const int kell = e->fontMetrics().horizontalAdvance(tele) + 1;
        if (kell > hely) ki.push_back(hiba("masked field", tele, hely, kell));
    }
}

}  // namespace

std::vector<std::string> levagottSzovegek(QWidget* ablak) {
    std::vector<std::string> ki;
    cimkek(ablak, ki);
    gombok(ablak, ki);
    csoportok(ablak, ki);
    listak(ablak, ki);
    tablak(ablak, ki);
    maszkok(ablak, ki);
    legordulok(ablak, ki);
    legorduloListak(ablak, ki);
    return ki;
}

}  // namespace lbx::test
