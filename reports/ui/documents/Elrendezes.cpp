/*
 * Arranges the given label and control pairs in a two-column grid above a right-aligned button
 * row, and ties the buttons to accept and reject.
 */
#include "reports/ui/documents/Elrendezes.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lbx {

void parameterElrendezes(QDialog* d, std::initializer_list<std::pair<QWidget*, QWidget*>> sorok,
                         QPushButton* rendben, QPushButton* megse) {
    auto* r = new QGridLayout;
    int i = 0;
    for (const auto& [cimke, mezo] : sorok) {
        r->addWidget(cimke, i, 0);
        r->addWidget(mezo, i++, 1);
    }
    auto* g = new QHBoxLayout;
    g->addStretch();
    g->addWidget(rendben);
    g->addWidget(megse);
    // Created on d, this becomes the dialog's own layout, so d must not have one yet.
    auto* fo = new QVBoxLayout(d);
    fo->addLayout(r);
    fo->addLayout(g);
    QObject::connect(rendben, &QPushButton::clicked, d, &QDialog::accept);
    QObject::connect(megse, &QPushButton::clicked, d, &QDialog::reject);
}

}  // namespace lbx
