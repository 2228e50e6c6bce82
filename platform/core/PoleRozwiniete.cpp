/*
 * POLEROZWINIETE wraps a single-selection QListWidget, numbering items from 1 where Qt counts rows
 * from 0. Changes made by the program run under QSignalBlocker, so the Qt signals reach itemMarked
 * and itemSelected only from the user. zaznacz and wybierz set the selection and then call the
 * callbacks themselves.
 */
#include "platform/core/PoleRozwiniete.h"

#include "platform/core/KontrolkiQt.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <cmath>

namespace {
QListWidget* Lista(const Kontrolka& k) { return static_cast<QListWidget*>(WidgetKontrolki(k)); }
} // namespace

POLEROZWINIETE::POLEROZWINIETE(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar) {
    auto* w = new QListWidget(WidgetKontrolki(rodzic));
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    w->setUniformItemSizes(true);
    // The widget is the connection's context, so the lambdas are dropped when it is destroyed.
    // Callbacks run through WykonajBezpiecznie.
    QObject::connect(w, &QListWidget::itemSelectionChanged, w, [this] {
        if (itemMarked) WykonajBezpiecznie(itemMarked);
    });
    QObject::connect(w, &QListWidget::itemActivated, w, [this] {
        if (itemSelected) WykonajBezpiecznie(itemSelected);
    });
    Umiesc(UchwytWidgetu(w), pos, rozmiar);
}

POLEROZWINIETE::~POLEROZWINIETE() = default;

void POLEROZWINIETE::addItem(const std::string& c) {
    if (auto* w = Lista(*this)) {
        const QSignalBlocker cicho(w);
        w->addItem(QString::fromStdString(c));
    }
}

void POLEROZWINIETE::clear() {
    if (auto* w = Lista(*this)) {
        const QSignalBlocker cicho(w);
        w->clear();
    }
}

int POLEROZWINIETE::numItems() const {
    auto* w = Lista(*this);
    return w ? w->count() : 0;
}

std::string POLEROZWINIETE::getItem(int n) const {
    auto* w = Lista(*this);
    // A number outside 1..count gives an empty string.
    return w && n >= 1 && n <= w->count() ? w->item(n - 1)->text().toStdString() : std::string();
}

std::vector<int> POLEROZWINIETE::getData() const {
    std::vector<int> wynik;
    auto* w = Lista(*this);
    if (!w) return wynik;
    for (int i = 0; i < w->count(); ++i)
        if (w->item(i)->isSelected()) wynik.push_back(i + 1);
    return wynik;
}

void POLEROZWINIETE::setData(const std::vector<int>& aNumery, bool lZaznacz) {
    auto* w = Lista(*this);
    if (!w) return;
    const QSignalBlocker cicho(w);
    if (!lZaznacz) {
        for (int n : aNumery)
            if (n >= 1 && n <= w->count()) w->item(n - 1)->setSelected(false);
        return;
    }
    // With one selection allowed, only the first valid number is applied: [0, 3, 5] selects and
    // scrolls to item 3. If no number is valid, nothing stays selected.
    w->clearSelection();
    for (int n : aNumery) {
        if (n < 1 || n > w->count()) continue;
        w->setCurrentRow(n - 1, QItemSelectionModel::ClearAndSelect);
        w->scrollToItem(w->item(n - 1));
        break;
    }
}

void POLEROZWINIETE::zaznacz(int n) {
    auto* w = Lista(*this);
    if (!w || n < 1 || n > w->count()) return;
    // setData blocks the widget's signals, so itemMarked is raised here. An out-of-range n returns
    // early and raises nothing.
    setData({n});
    if (itemMarked) WykonajBezpiecznie(itemMarked);
}

void POLEROZWINIETE::wybierz(int n) {
    zaznacz(n);
    if (itemSelected) WykonajBezpiecznie(itemSelected);
}

Wartosc POLEROZWINIETE::pobierzDana() const {
    Tablica t;
    for (int n : getData()) t.push_back(Wartosc(static_cast<double>(n)));
    return Wartosc(t);
}

void POLEROZWINIETE::ustawDana(const Wartosc& x) {
    std::vector<int> numery;
    // Numbers are rounded to the nearest item: 2.6 selects item 3. Array elements that are not
    // numbers are skipped. A value that is neither a number nor an array clears the selection.
    if (x.JestLiczba()) numery.push_back(static_cast<int>(std::lround(x.Liczba())));
    if (x.JestTablica())
        for (const Wartosc& e : x.Elementy())
            if (e.JestLiczba()) numery.push_back(static_cast<int>(std::lround(e.Liczba())));
    setData(numery);
}
