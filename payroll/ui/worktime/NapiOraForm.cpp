#include "payroll/ui/worktime/NapiOraForm.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/ui/Gomb.h"
#include "payroll/worktime/NapiOrak.h"
#include "platform/ui/QtUi.h"

namespace {

constexpr int NAPI_ORA_OSZLOPOK = 3;

}  // namespace

TNapiOraForm::TNapiOraForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(lbx::qs(lbx::NAPI_ORA_FELIRAT));
    Lista = new QTableWidget(this);
    Lista->setColumnCount(NAPI_ORA_OSZLOPOK);
    Lista->horizontalHeader()->hide();
    Lista->verticalHeader()->hide();
    MentesGomb = lbx::Gomb("&Rendben", this);
    OratorlesGomb = lbx::Gomb("Órák törlése", this);
    BezarasGomb = lbx::Gomb("&Bezárás", this);

    auto* gombok = new QHBoxLayout;
    gombok->addWidget(OratorlesGomb);
    gombok->addStretch();
    gombok->addWidget(MentesGomb);
    gombok->addWidget(BezarasGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(Lista);
    fo->addLayout(gombok);
    resize(380, 640);

    connect(MentesGomb, &QPushButton::clicked, this, [this] { MentesGombClick(); });
    connect(OratorlesGomb, &QPushButton::clicked, this, [this] { OratorlesGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { BezarasGombClick(); });
    connect(Lista, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* i) { ListaSetEditText(i); });
}

void TNapiOraForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    valtoztatott = false;
    MentesGomb->setEnabled(mentheto);
    ListaBetoltes();
}

void TNapiOraForm::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    oszlopSzelessegek();
}

void TNapiOraForm::oszlopSzelessegek() {
    const int teljes = Lista->viewport()->width();
    if (teljesitmeny_) {
        Lista->setColumnHidden(2, false);
        Lista->setColumnWidth(1, 70);
        Lista->setColumnWidth(2, 70);
        Lista->setColumnWidth(0, std::max(0, teljes - 140 - 10));
    } else {
        Lista->setColumnHidden(2, true);
        Lista->setColumnWidth(1, 80);
        Lista->setColumnWidth(0, std::max(0, teljes - 80));
    }
}

void TNapiOraForm::ListaBetoltes() {
    const lbx::NapiOraRacs r = lbx::NapiOraListaBetoltes(honap);
    teljesitmeny_ = r.teljesitmeny;
    tolt_ = true;
    Lista->clearContents();
    Lista->setRowCount(static_cast<int>(r.sorok.size()));
    const int utolsoNap = static_cast<int>(r.sorok.size()) - 3;
    for (int s = 0; s < Lista->rowCount(); ++s)
        for (int o = 0; o < NAPI_ORA_OSZLOPOK; ++o) {
            auto* item = new QTableWidgetItem(lbx::qs(r.sorok[s][o]));
            // The header row, the day column and the total rows are fixed.
            const bool szerkesztheto = s >= 1 && s <= utolsoNap && o >= 1;
            if (!szerkesztheto) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (o >= 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Lista->setItem(s, o, item);
        }
    tolt_ = false;
    oszlopSzelessegek();
}

void TNapiOraForm::ListaSetEditText(QTableWidgetItem* item) {
    if (tolt_ || !item) return;
    lbx::NapiOraRacs r;
    r.sorok.resize(Lista->rowCount());
    for (int s = 0; s < Lista->rowCount(); ++s)
        for (int o = 0; o < NAPI_ORA_OSZLOPOK; ++o)
            if (Lista->item(s, o)) r.sorok[s][o] = lbx::ss(Lista->item(s, o)->text());
    lbx::NapiOraOsszesites(r);
    tolt_ = true;
    const int n = Lista->rowCount();
    if (n >= 3) {
        Lista->item(n - 2, 1)->setText(lbx::qs(r.sorok[n - 2][1]));
        Lista->item(n - 1, 1)->setText(lbx::qs(r.sorok[n - 1][1]));
    }
    tolt_ = false;
}

void TNapiOraForm::MentesGombClick() {
    lbx::NapiOraRacs r;
    r.sorok.resize(Lista->rowCount());
    for (int s = 0; s < Lista->rowCount(); ++s)
        if (Lista->item(s, 1)) r.sorok[s][1] = lbx::ss(Lista->item(s, 1)->text());
    lbx::NapiOraVisszairas(r);
    valtoztatott = true;
    accept();
}

void TNapiOraForm::OratorlesGombClick() {
    if (!lbx::NapiOraTorles()) return;
    valtoztatott = true;
    ListaBetoltes();
}

void TNapiOraForm::BezarasGombClick() { reject(); }
