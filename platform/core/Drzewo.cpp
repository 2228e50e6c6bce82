#include "platform/core/Drzewo.h"

#include "platform/core/DpiSkala.h"
#include "platform/core/KontrolkiQt.h"
#include "platform/core/ObrazyQt.h"

#include <QPalette>
#include <QTreeWidget>
#include <algorithm>

struct ElementDrzewa::Wnetrze {
    QTreeWidgetItem* q = nullptr;  // null once the view deleted it
    bool korzen = false;
};

namespace {
constexpr int RolaElementu = Qt::UserRole + 1;

ElementDrzewa* ElementZ(QTreeWidgetItem* q) {
    return q ? reinterpret_cast<ElementDrzewa*>(q->data(0, RolaElementu).value<quintptr>()) : nullptr;
}

QIcon IkonaDrzewa(int n) {
    if (n <= 0) return {};
    BITMAPA b(n, std::nullopt, ZbiorObrazow::Drzewo);
    return b.valid() ? QIcon(PixmapaBitmapy(b)) : QIcon();
}

// The view deletes Qt's items of a subtree itself; their wrappers only forget them.
void Zapomnij(ElementDrzewa& e) {
    e.wnetrze().q = nullptr;
    for (auto& d : e.getChildItems()) Zapomnij(*d);
}
} // namespace

ElementDrzewa::ElementDrzewa() : w_(std::make_unique<Wnetrze>()) {
    w_->q = new QTreeWidgetItem;
    w_->q->setData(0, RolaElementu, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
}

ElementDrzewa::~ElementDrzewa() {
    for (auto& d : dzieci_) d->rodzic_ = nullptr;
    if (w_->q && !w_->korzen) {
        Zapomnij(*this);
        // Not in a view any more (or never): the item is ours to delete with its subtree.
        QTreeWidgetItem* q = w_->q;
        if (!q->parent() && !q->treeWidget()) delete q;
    }
}

void ElementDrzewa::create() {
    if (!w_->q || w_->korzen) return;
    w_->q->setText(0, QString::fromStdString(caption));
    w_->q->setIcon(0, IkonaDrzewa(image));
}

void ElementDrzewa::setCaption(const std::string& c) {
    caption = c;
    if (w_->q && !w_->korzen) w_->q->setText(0, QString::fromStdString(c));
}

void ElementDrzewa::addItem(std::shared_ptr<ElementDrzewa> dziecko) {
    insertItem(static_cast<int>(dzieci_.size()) + 1, std::move(dziecko));
}

void ElementDrzewa::insertItem(int n, std::shared_ptr<ElementDrzewa> dziecko) {
    if (!dziecko || dziecko.get() == this) return;
    if (dziecko->rodzic_) dziecko->rodzic_->delItem(*dziecko);
    if (!dziecko->w_->q) return; // deleted by a view once; cannot be shown again
    dziecko->create();
    int i = std::clamp(n - 1, 0, static_cast<int>(dzieci_.size()));
    if (w_->q) {
        QTreeWidgetItem* q = dziecko->w_->q;
        w_->q->insertChild(i, q);
    }
    dziecko->rodzic_ = this;
    dzieci_.insert(dzieci_.begin() + i, std::move(dziecko));
}

void ElementDrzewa::delItem(ElementDrzewa& dziecko) {
    auto it = std::find_if(dzieci_.begin(), dzieci_.end(), [&](auto& d) { return d.get() == &dziecko; });
    if (it == dzieci_.end()) return;
    std::shared_ptr<ElementDrzewa> trzymaj = *it;
    dzieci_.erase(it);
    dziecko.rodzic_ = nullptr;
    if (QTreeWidgetItem* q = dziecko.w_->q) {
        Zapomnij(dziecko);
        delete q; // Qt takes it out of the view and deletes its subtree
    }
}

void ElementDrzewa::expand(bool tak) {
    if (w_->q && !w_->korzen) w_->q->setExpanded(tak);
}

bool ElementDrzewa::isExpanded() const { return w_->q && !w_->korzen && w_->q->isExpanded(); }

// ---- the view

XbpTreeViewScalable::XbpTreeViewScalable(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar) : Kontrolka(true) {
    auto* t = new QTreeWidget(WidgetKontrolki(rodzic));
    t->setHeaderHidden(true);
    t->setColumnCount(1);
    t->setFrameShape(QFrame::NoFrame);
    t->setIconSize(QSize(DPISCALE().Scale(16), DPISCALE().Scale(16)));
    Przyjmij(UchwytWidgetu(t));
    setPosAndSize(pos, rozmiar, false);
    korzen_ = std::make_shared<ElementDrzewa>();
    delete korzen_->wnetrze().q;
    korzen_->wnetrze().q = t->invisibleRootItem();
    korzen_->wnetrze().korzen = true;
    QObject::connect(t, &QTreeWidget::currentItemChanged, t, [this](QTreeWidgetItem* nowy, QTreeWidgetItem*) {
        ElementDrzewa* e = ElementZ(nowy);
        if (e && itemMarked) WykonajBezpiecznie([&] { itemMarked(*e); });
    });
    t->show();
}

XbpTreeViewScalable::~XbpTreeViewScalable() {
    // Qt deletes the items with the view; the wrappers that outlive it must not touch them.
    for (auto& d : korzen_->getChildItems()) Zapomnij(*d);
    korzen_->wnetrze().q = nullptr;
}

void XbpTreeViewScalable::hasButtons(bool t) {
    if (auto* w = static_cast<QTreeWidget*>(WidgetKontrolki(*this))) w->setRootIsDecorated(t);
}
void XbpTreeViewScalable::hasLines(bool) {} // Qt's style draws the branches as the desktop does
void XbpTreeViewScalable::alwaysShowSelection(bool t) {
    auto* w = WidgetKontrolki(*this);
    if (!w) return;
    // The desktop's tree hides its selection while another control has the focus unless asked to
    // keep it; kept, it looks as in the focused tree.
    QPalette p = w->palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight,
               t ? p.color(QPalette::Active, QPalette::Highlight) : p.color(QPalette::Inactive, QPalette::Base));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               t ? p.color(QPalette::Active, QPalette::HighlightedText) : p.color(QPalette::Inactive, QPalette::Text));
    w->setPalette(p);
}
void XbpTreeViewScalable::tabStop(bool t) {
    if (auto* w = WidgetKontrolki(*this)) w->setFocusPolicy(t ? Qt::StrongFocus : Qt::ClickFocus);
}

void XbpTreeViewScalable::zaznacz(ElementDrzewa& element) {
    auto* t = static_cast<QTreeWidget*>(WidgetKontrolki(*this));
    if (t && element.wnetrze().q) t->setCurrentItem(element.wnetrze().q);
}

ElementDrzewa* XbpTreeViewScalable::zaznaczony() const {
    auto* t = static_cast<QTreeWidget*>(WidgetKontrolki(*this));
    return t ? ElementZ(t->currentItem()) : nullptr;
}
