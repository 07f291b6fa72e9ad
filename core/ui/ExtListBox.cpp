/*
 * A list box with marked rows, a position label and search by typing. Marks live in the items
 * under their own data role, and the delegate reads them together with the list's mark font and
 * colour as it paints. Changes of row, selection or row count refresh the position label. Keys
 * arrive in keyPressEvent, which passes the search state and the rows to ListaKarakter or
 * ListaEnter, selects the row they return and announces it with KeresesValasztott.
 */
#include "core/ui/ExtListBox.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QPainter>
#include <QStyledItemDelegate>

#include "core/lists/ListaSor.h"
#include "core/ui/EnterLepteto.h"
#include "platform/ui/QtUi.h"

namespace {

constexpr int JELOLES = Qt::UserRole + 77;  // the mark: 0 or 1

class SorRajzolo final : public QStyledItemDelegate {
  public:
    explicit SorRajzolo(TExtListBox* lista) : QStyledItemDelegate(lista), lista_(lista) {}

    void paint(QPainter* p, const QStyleOptionViewItem& opt,
               const QModelIndex& idx) const override {
        QPalette::ColorGroup cg = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                  : (opt.state & QStyle::State_Active) ? QPalette::Active
                                                                       : QPalette::Inactive;
        bool kijelolt = opt.state & QStyle::State_Selected;
        bool jelolt = idx.data(JELOLES).toInt() == 1;
        p->save();
        p->fillRect(opt.rect,
                    opt.palette.brush(cg, kijelolt ? QPalette::Highlight : QPalette::Base));
        p->setFont(jelolt ? lista_->FontItem() : opt.font);
        // Selection wins over the mark for the colour, but a marked row keeps its mark font even
        // when selected.
        p->setPen(kijelolt ? opt.palette.color(cg, QPalette::HighlightedText)
                  : jelolt ? lista_->FontItemColor()
                           : opt.palette.color(cg, QPalette::Text));
        p->drawText(opt.rect.adjusted(2, 0, 0, 0),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    idx.data(Qt::DisplayRole).toString());
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& opt, const QModelIndex& idx) const override {
        QFontMetrics alap(opt.font), jelolt(lista_->FontItem());
        QString s = idx.data(Qt::DisplayRole).toString();
        // Measured in both fonts, so marking a row later does not change its size. The 4 extra
        // pixels cover the 2 that paint leaves at the left and as many at the right.
        int w = std::max(alap.horizontalAdvance(s), jelolt.horizontalAdvance(s)) + 4;
        return {w, std::max(alap.height(), jelolt.height())};
    }

  private:
    TExtListBox* lista_;
};

bool enterBillentyu(const QKeyEvent* e) {
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

}  // namespace

TExtListBox::TExtListBox(QWidget* parent)
    : QListWidget(parent), FFontItem(font()), FFontItemColor(palette().color(QPalette::Text)) {
    // The delegate asks the list for font and colour at each paint, which is why their setters
    // need no more than a repaint.
    setItemDelegate(new SorRajzolo(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Without this mark the form's EnterLepteto would take Esc before keyPressEvent could end a
    // search with it.
    lbx::SajatEnterJelzes(this);
    connect(this, &QListWidget::currentRowChanged, this, [this] { PozicioFrissites(); });
    // Needed beside the row signal: a row can lose its selection and stay current, and Kijelolt
    // then turns to -1.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] { PozicioFrissites(); });
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { PozicioFrissites(); });
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] { PozicioFrissites(); });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { PozicioFrissites(); });
}

TExtListBox::~TExtListBox() {
    // The base classes empty the model after this object is gone: its signals
    // must no longer reach the handlers of this class.
    QObject::disconnect(model(), nullptr, this, nullptr);
    QObject::disconnect(this, nullptr, this, nullptr);
    pozicioLabel_ = nullptr;
}

void TExtListBox::setFontItem(const QFont& font) {
    FFontItem = font;
    viewport()->update();
}

void TExtListBox::setFontItemColor(const QColor& color) {
    FFontItemColor = color;
    viewport()->update();
}

bool TExtListBox::GetMarked(int index) const {
    if (index < 0 || index >= count()) return false;
    return item(index)->data(JELOLES).toInt() == 1;
}

// False means that no such row exists; the new state of the mark is not what is returned.
bool TExtListBox::SetMarked(int index, bool value) {
    if (index < 0 || index >= count()) return false;
    item(index)->setData(JELOLES, value ? 1 : 0);
    viewport()->update(visualItemRect(item(index)));
    return true;
}

void TExtListBox::tabbalKijeloles(const QEvent* e) {
    // Entering by Tab with nothing selected picks a row, so the keyboard has a starting point. No
    // current row (-1) becomes row 0, while an unselected current row 4 is kept and selected.
    // Other focus reasons, such as a mouse click, leave the selection alone.
    if (e->type() != QEvent::FocusIn || count() == 0 || Kijelolt() >= 0) return;
    const auto ok = static_cast<const QFocusEvent*>(e)->reason();
    if (ok == Qt::TabFocusReason || ok == Qt::BacktabFocusReason)
        setCurrentRow(std::max(currentRow(), 0), QItemSelectionModel::ClearAndSelect);
}

// Qt's current row may be unselected, so both are checked; -1 stands for no selection.
int TExtListBox::Kijelolt() const {
    int sor = currentRow();
    return sor >= 0 && item(sor)->isSelected() ? sor : -1;
}

// A bad index gives an empty text, which looks the same as an empty row.
std::string TExtListBox::Sor(int index) const {
    if (index < 0 || index >= count()) return {};
    return lbx::ss(item(index)->text());
}

std::vector<std::string> TExtListBox::Sorok() const {
    std::vector<std::string> s;
    s.reserve(static_cast<std::size_t>(count()));
    for (int i = 0; i < count(); ++i) s.push_back(lbx::ss(item(i)->text()));
    return s;
}

void TExtListBox::setPozicioLabel(QLabel* label) {
    pozicioLabel_ = label;
    if (label) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PozicioFrissites();
}

void TExtListBox::PozicioFrissites() {
    if (pozicioLabel_) pozicioLabel_->setText(lbx::qs(lbx::PozicioSzoveg(Kijelolt(), count())));
}

// Typed characters start a search only after this call; before it they go on to QListWidget.
// Either label may be null.
void TExtListBox::setKereses(QLabel* keresoLabel, QLabel* tajekLabel) {
    keresoLabel_ = keresoLabel;
    tajekLabel_ = tajekLabel;
    keresesBe_ = true;
    cimkek();
}

void TExtListBox::KeresesTorles() {
    kereses_.torles();
    cimkek();
}

// Touches the labels only: a search under way stays active, unlike after KeresesTorles.
void TExtListBox::KeresoCimkekTorles() {
    if (keresoLabel_) keresoLabel_->clear();
    if (tajekLabel_) tajekLabel_->hide();
}

void TExtListBox::cimkek() {
    if (!kereses_.aktiv()) {
        KeresoCimkekTorles();
        return;
    }
    if (keresoLabel_) keresoLabel_->setText(lbx::qs("Keressük: " + kereses_.szoveg));
    if (tajekLabel_) tajekLabel_->show();
}

void TExtListBox::kivalaszt(int index) {
    // The row is set before the signal goes out, so a slot that asks Kijelolt already gets the new
    // row. The signal comes even if the row was current before.
    setCurrentRow(index);
    emit KeresesValasztott(index);
}

void TExtListBox::keyPressEvent(QKeyEvent* e) {
    bool kereses = keresesBe_ && kereses_.aktiv();
    if (enterBillentyu(e)) {
        e->accept();
        if (kereses) {
            // Enter during a search belongs to the search; a negative result leaves the row as it
            // was.
            int i = lbx::ListaEnter(kereses_, Sorok(), Kijelolt());
            if (i >= 0) kivalaszt(i);
        } else if (isSignalConnected(QMetaMethod::fromSignal(&TExtListBox::EnterUres))) {
            // Connecting a slot to this signal replaces the focus step below, so a connection
            // alone changes what Enter does.
            emit EnterUres();
        } else {
            lbx::FokuszLepes(this, !(e->modifiers() & Qt::ShiftModifier));
        }
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        // Esc ends a running search first, so leaving the form from there takes a second press.
        if (kereses) {
            e->accept();
            KeresesTorles();
        } else if (isSignalConnected(QMetaMethod::fromSignal(&TExtListBox::EscUres))) {
            e->accept();
            emit EscUres();
        } else {
            // Ignored, the key travels on to the parent, where a dialog can cancel on it.
            e->ignore();
        }
        return;
    }
    std::string t = lbx::ss(e->text());
    // Alt and Ctrl combinations are kept out of the search text, or a shortcut's letter would be
    // searched for.
    if (keresesBe_ && lbx::Nyomtathato(t) && !lbx::gyorsBillentyu(e)) {
        e->accept();
        int i = lbx::ListaKarakter(kereses_, Sorok(), Kijelolt(), t);
        if (i >= 0) kivalaszt(i);
        // Runs whether or not a row was found, to keep the label in step with the search text.
        cimkek();
        return;
    }
    QListWidget::keyPressEvent(e);
}

KeresoLista KeresoListaKeszites(QWidget* szulo) {
    QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    KeresoLista k{};
    k.Fejsor = new QLabel(szulo);
    k.Fejsor->setFont(fix);
    k.Lista = new TExtListBox(szulo);
    k.Lista->setFont(fix);
    // Set separately because the list copied its mark font at construction; marked rows would
    // otherwise lose the fixed pitch shared with the header.
    k.Lista->setFontItem(fix);
    k.KeresoLabel = new QLabel(szulo);
    k.TajekLabel =
        new QLabel(QStringLiteral(" A keresésből az ESC lenyomásával tud kilépni "), szulo);
    // The row of labels has no parent yet: the caller has to add it to a layout, which then owns
    // it.
    k.cimkeSor = new QHBoxLayout;
    k.cimkeSor->setSpacing(32);
    k.cimkeSor->addWidget(k.KeresoLabel);
    k.cimkeSor->addWidget(k.TajekLabel);
    k.cimkeSor->addStretch();
    k.Lista->setKereses(k.KeresoLabel, k.TajekLabel);
    return k;
}
