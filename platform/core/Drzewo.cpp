/*
 * Tree items wrap QTreeWidgetItems and keep their own shared child list alongside Qt's. Each Qt
 * item stores its wrapper's address in a custom data role, so the view's current item can be
 * turned back into an ElementDrzewa. When Qt deletes items, with the view or with a deleted parent
 * item, Zapomnij makes the wrappers drop their pointers, and a wrapper deletes its Qt item only
 * when no view or parent item holds it. XbpTreeViewScalable builds the QTreeWidget, makes its
 * invisible root item the root wrapper, reports current-item changes through itemMarked, and
 * passes left presses and keys to callbacks through an event filter before the tree handles them.
 * Positions cross between the caller's lower-left logical coordinates and Qt's top-left pixels
 * through DPISCALE.
 */
#include "platform/core/Drzewo.h"

#include "platform/core/DpiSkala.h"
#include "platform/core/KontrolkiQt.h"
#include "platform/core/ObrazyQt.h"

#include <QPalette>
#include "platform/gui/KlawiszeQt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

struct ElementDrzewa::Wnetrze {
    QTreeWidgetItem* q = nullptr;  // null once the view deleted it
    bool korzen = false;
};

namespace {
// A role of column 0 past Qt::UserRole, holding the wrapper's address as a quintptr.
constexpr int RolaElementu = Qt::UserRole + 1;

ElementDrzewa* ElementZ(QTreeWidgetItem* q) {
    // An item without this role, such as the view's invisible root, yields 0 and so nullptr.
    return q ? reinterpret_cast<ElementDrzewa*>(q->data(0, RolaElementu).value<quintptr>()) : nullptr;
}

QIcon IkonaDrzewa(int n) {
    // Picture 0 or less means no icon, and a picture that fails to load also gives an empty icon.
    if (n <= 0) return {};
    BITMAPA b(n, std::nullopt, ZbiorObrazow::Drzewo);
    return b.valid() ? QIcon(PixmapaBitmapy(b)) : QIcon();
}

// The press and the key reach the system before the tree acts on them.
class FiltrDrzewa : public QObject {
public:
    FiltrDrzewa(XbpTreeViewScalable* drzewo, QTreeWidget* t) : QObject(t), drzewo_(drzewo), t_(t) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress && o == t_->viewport()) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() == Qt::LeftButton && drzewo_->lbDown) {
                const QPoint p = t_->viewport()->mapTo(t_, m->position().toPoint());
                // Flips y to count upward from the tree's bottom edge: in a 200-pixel-high tree, a
                // press at y 10 becomes 189 before descaling.
                const PunktOkna punkt{DPISCALE().descale(p.x()), DPISCALE().descale(t_->height() - 1 - p.y())};
                WykonajBezpiecznie([&] { drzewo_->lbDown(punkt); });
            }
        } else if (e->type() == QEvent::KeyPress && o == t_ && drzewo_->keyboard) {
            const int kod = KodKlawiszaZdarzenia(*static_cast<QKeyEvent*>(e));
            if (kod) WykonajBezpiecznie([&] { drzewo_->keyboard(kod); });
        }
        // Returning false lets the tree still handle the press or key itself after the callbacks.
        return false;
    }

private:
    XbpTreeViewScalable* drzewo_;
    QTreeWidget* t_;
};

// The view deletes Qt's items of a subtree itself; their wrappers only forget them.
void Zapomnij(ElementDrzewa& e) {
    e.wnetrze().q = nullptr;
    // Recurses through the wrapper children, whose Qt items lie inside the same Qt subtree.
    for (auto& d : e.getChildItems()) Zapomnij(*d);
}
} // namespace

ElementDrzewa::ElementDrzewa() : w_(std::make_unique<Wnetrze>()) {
    // Each wrapper owns a fresh QTreeWidgetItem from construction, so captions and children can be
    // set before it is placed in any view.
    w_->q = new QTreeWidgetItem;
    // Stores this address so ElementZ can map the Qt item back; copying is deleted, so the address
    // belongs to this wrapper for its whole life.
    w_->q->setData(0, RolaElementu, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
}

ElementDrzewa::~ElementDrzewa() {
    // Children are held by shared_ptr and may outlive this item, so they drop their pointer to it.
    for (auto& d : dzieci_) d->rodzic_ = nullptr;
    // The root's Qt item belongs to the view and is never deleted here.
    if (w_->q && !w_->korzen) {
        // Taken before the wrappers forget it: an item never put into a view still owns it.
        QTreeWidgetItem* q = w_->q;
        Zapomnij(*this);
        // Not in a view any more (or never): the item is ours to delete with its subtree.
        if (!q->parent() && !q->treeWidget()) delete q;
    }
}

void ElementDrzewa::create() {
    // Does nothing for a forgotten item or for the root, whose Qt item shows no row of its own.
    if (!w_->q || w_->korzen) return;
    w_->q->setText(0, QString::fromStdString(caption));
    w_->q->setIcon(0, IkonaDrzewa(image));
}

void ElementDrzewa::setCaption(const std::string& c) {
    caption = c;
    if (w_->q && !w_->korzen) w_->q->setText(0, QString::fromStdString(c));
}

void ElementDrzewa::addItem(std::shared_ptr<ElementDrzewa> dziecko) {
    // Position size+1 is one past the last child, so insertItem's clamp places the child at the
    // end.
    insertItem(static_cast<int>(dzieci_.size()) + 1, std::move(dziecko));
}

void ElementDrzewa::insertItem(int n, std::shared_ptr<ElementDrzewa> dziecko) {
    if (!dziecko || dziecko.get() == this) return;
    if (dziecko->rodzic_) dziecko->rodzic_->delItem(*dziecko);
    if (!dziecko->w_->q) return; // deleted by a view once; cannot be shown again
    dziecko->create();
    // The 1-based n becomes a 0-based index clamped to the list: with 3 children, n 0 gives 0, n 2
    // gives 1 and n 9 gives 3, the end.
    int i = std::clamp(n - 1, 0, static_cast<int>(dzieci_.size()));
    if (w_->q) {
        QTreeWidgetItem* q = dziecko->w_->q;
        // The Qt child goes in at the same index as the wrapper, which keeps both lists in step.
        w_->q->insertChild(i, q);
    }
    dziecko->rodzic_ = this;
    dzieci_.insert(dzieci_.begin() + i, std::move(dziecko));
}

void ElementDrzewa::delItem(ElementDrzewa& dziecko) {
    auto it = std::find_if(dzieci_.begin(), dzieci_.end(), [&](auto& d) { return d.get() == &dziecko; });
    if (it == dzieci_.end()) return;
    // Keeps the child alive until this method returns, since the list entry erased next may have
    // held its last reference.
    std::shared_ptr<ElementDrzewa> trzymaj = *it;
    dzieci_.erase(it);
    dziecko.rodzic_ = nullptr;
    if (QTreeWidgetItem* q = dziecko.w_->q) {
        // The wrappers of the whole subtree drop their pointers before Qt deletes the items under
        // them.
        Zapomnij(dziecko);
        delete q; // Qt takes it out of the view and deletes its subtree
    }
}

void ElementDrzewa::expand(bool tak) {
    if (w_->q && !w_->korzen) w_->q->setExpanded(tak);
}

// The root and forgotten items report collapsed.
bool ElementDrzewa::isExpanded() const { return w_->q && !w_->korzen && w_->q->isExpanded(); }

// ---- the view

XbpTreeViewScalable::XbpTreeViewScalable(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar) : Kontrolka(true) {
    auto* t = new QTreeWidget(WidgetKontrolki(rodzic));
    t->setHeaderHidden(true);
    t->setColumnCount(1);
    t->setFrameShape(QFrame::NoFrame);
    // Icons are 16 logical pixels, scaled by the shared factor.
    t->setIconSize(QSize(DPISCALE().Scale(16), DPISCALE().Scale(16)));
    Przyjmij(UchwytWidgetu(t));
    setPosAndSize(pos, rozmiar, false);
    korzen_ = std::make_shared<ElementDrzewa>();
    // The root wrapper's fresh item is replaced by the view's invisible root, so children added to
    // rootItem become top-level rows. The korzen flag stops later calls from captioning, expanding
    // or deleting that item.
    delete korzen_->wnetrze().q;
    korzen_->wnetrze().q = t->invisibleRootItem();
    korzen_->wnetrze().korzen = true;
    QObject::connect(t, &QTreeWidget::currentItemChanged, t, [this, t](QTreeWidgetItem* nowy, QTreeWidgetItem*) {
        // When the report is deferred, a zero-time timer runs it after the current event finishes.
        // It then reads the view's current item at that moment, not the item carried by the
        // signal.
        if (zaznaczeniePoZdarzeniu) {
            QTimer::singleShot(0, t, [this, t] {
                ElementDrzewa* e = ElementZ(t->currentItem());
                // A null current item, or one without a wrapper, gives no report.
                if (e && itemMarked) WykonajBezpiecznie([&] { itemMarked(*e); });
            });
            return;
        }
        ElementDrzewa* e = ElementZ(nowy);
        if (e && itemMarked) WykonajBezpiecznie([&] { itemMarked(*e); });
    });
    // The filter is parented to the view and goes with it. It watches the viewport for mouse
    // presses and the tree widget itself for keys.
    auto* filtr = new FiltrDrzewa(this, t);
    t->viewport()->installEventFilter(filtr);
    t->installEventFilter(filtr);
    t->show();
}

XbpTreeViewScalable::~XbpTreeViewScalable() {
    // Qt deletes the items with the view; the wrappers that outlive it must not touch them.
    for (auto& d : korzen_->getChildItems()) Zapomnij(*d);
    // The root's pointer to the invisible root item is cleared for the same reason.
    korzen_->wnetrze().q = nullptr;
}

void XbpTreeViewScalable::hasButtons(bool t) {
    // The expand buttons beside top-level rows follow Qt's root decoration.
    if (auto* w = static_cast<QTreeWidget*>(WidgetKontrolki(*this))) w->setRootIsDecorated(t);
}
void XbpTreeViewScalable::hasLines(bool) {} // Qt's style draws the branches as the desktop does
void XbpTreeViewScalable::alwaysShowSelection(bool t) {
    auto* w = WidgetKontrolki(*this);
    if (!w) return;
    // The desktop's tree hides its selection while another control has the focus unless asked to
    // keep it; kept, it looks as in the focused tree.
    QPalette p = w->palette();
    // When the selection is not kept, the inactive highlight takes the base and text colours, so
    // the marked row blends into the background.
    p.setColor(QPalette::Inactive, QPalette::Highlight,
               t ? p.color(QPalette::Active, QPalette::Highlight) : p.color(QPalette::Inactive, QPalette::Base));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               t ? p.color(QPalette::Active, QPalette::HighlightedText) : p.color(QPalette::Inactive, QPalette::Text));
    w->setPalette(p);
}
void XbpTreeViewScalable::tabStop(bool t) {
    // Without a tab stop, the tree still takes focus on a click.
    if (auto* w = WidgetKontrolki(*this)) w->setFocusPolicy(t ? Qt::StrongFocus : Qt::ClickFocus);
}

void XbpTreeViewScalable::zaznacz(ElementDrzewa& element) {
    auto* t = static_cast<QTreeWidget*>(WidgetKontrolki(*this));
    // setCurrentItem emits currentItemChanged when the item differs from the current one, so
    // itemMarked runs as it does for a click.
    if (t && element.wnetrze().q) t->setCurrentItem(element.wnetrze().q);
}

ElementDrzewa* XbpTreeViewScalable::zaznaczony() const {
    auto* t = static_cast<QTreeWidget*>(WidgetKontrolki(*this));
    return t ? ElementZ(t->currentItem()) : nullptr;
}

namespace {
QTreeWidget* Widok(const Kontrolka& k) { return static_cast<QTreeWidget*>(WidgetKontrolki(k)); }
} // namespace

ElementDrzewa* XbpTreeViewScalable::ItemFromPos(PunktOkna p) const {
    QTreeWidget* t = Widok(*this);
    if (!t) return nullptr;
    // The inverse of the filter's conversion: a logical y from the bottom is scaled and flipped to
    // top-down tree coordinates, then mapped into the viewport, where itemAt looks items up.
    const QPoint wTree(DPISCALE().Scale(p.x), t->height() - 1 - DPISCALE().Scale(p.y));
    return ElementZ(t->itemAt(t->viewport()->mapFrom(t, wTree)));
}

int XbpTreeViewScalable::lewaKrawedz(ElementDrzewa& element) const {
    QTreeWidget* t = Widok(*this);
    if (!t || !element.wnetrze().q || element.wnetrze().korzen) return -1;
    const QRect r = t->visualItemRect(element.wnetrze().q);
    // An item the view is not showing has no valid rectangle and yields -1.
    if (!r.isValid()) return -1;
    // The result is measured from the tree widget's left edge, not the viewport's, and is in
    // logical pixels.
    return DPISCALE().descale(t->viewport()->mapTo(t, r.topLeft()).x());
}

void XbpTreeViewScalable::kliknij(ElementDrzewa& element) {
    QTreeWidget* t = Widok(*this);
    if (!t || !element.wnetrze().q || element.wnetrze().korzen) return;
    // Scrolls first so that the rectangle lies inside the viewport and the synthetic events hit
    // the item.
    t->scrollToItem(element.wnetrze().q);
    const QRect r = t->visualItemRect(element.wnetrze().q);
    // The label starts after the picture; aim at the middle of the text.
    const QPointF p(r.left() + std::min(r.width() / 2, 40), r.center().y());
    const QPointF g = t->viewport()->mapToGlobal(p);
    // Press and release go to the viewport, through the event filter, so lbDown and the tree's own
    // marking both run. x is the left edge plus half the width, capped at 40: 40 pixels in for a
    // 300-wide row, 30 pixels in for a 60-wide one.
    QMouseEvent wcisniecie(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t->viewport(), &wcisniecie);
    QMouseEvent zwolnienie(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(t->viewport(), &zwolnienie);
}

void XbpTreeViewScalable::wcisnijKlawisz(int nKod) {
    QTreeWidget* t = Widok(*this);
    if (!t) return;
    int klawisz = 0;
    QString tekst;
    // Only these four runtime key codes are mapped; any other code sends nothing.
    switch (nKod) {
    case 32: klawisz = Qt::Key_Space; tekst = QStringLiteral(" "); break;
    case 65574: klawisz = Qt::Key_Up; break;
    case 65576: klawisz = Qt::Key_Down; break;
    case 13: klawisz = Qt::Key_Return; tekst = QStringLiteral("\r"); break;
    default: return;
    }
    // Sent to the tree widget itself, where the key filter sits, so keyboard runs before the tree
    // moves its mark.
    QKeyEvent wcisniecie(QEvent::KeyPress, klawisz, Qt::NoModifier, tekst);
    QApplication::sendEvent(t, &wcisniecie);
    QKeyEvent zwolnienie(QEvent::KeyRelease, klawisz, Qt::NoModifier, tekst);
    QApplication::sendEvent(t, &zwolnienie);
}
