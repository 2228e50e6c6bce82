/*
 * A grid over a QTableWidget: rows are the Wartosc entries in aArray, and columns are callbacks
 * that return the text or image for the current row. Qt never edits cells itself. Choosing a cell
 * by click or key closes any open cell, runs itemSelected, redraws the row, then asks
 * StworzKomorke for an editing control in oXbp, which is laid over the cell, shown and focused.
 * FiltrKomorki closes that control on focus loss, Enter or Escape through zamknijKomorke, which
 * destroys it, redraws its row and runs bZmiana. Column callbacks read nPos and wiersz, which
 * odswiezWiersz points at each row in turn and then restores.
 */
#include "platform/core/PrzegladarkaKreator.h"

#include "platform/core/DpiSkala.h"
#include "platform/core/KontrolkiQt.h"
#include "platform/core/ObrazyQt.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <cmath>

namespace {
// Logical pixels of one character of a column's width.
constexpr int SzerokoscZnaku = 7;
// The data role where a cell keeps its image number, read back by obrazKomorki. UserRole + 1 keeps
// it apart from Qt's own roles.
constexpr int RolaObrazu = Qt::UserRole + 1;

class TabelaKreatora : public QTableWidget {
public:
    explicit TabelaKreatora(QWidget* rodzic) : QTableWidget(rodzic) {}
    std::function<void()> naWybor;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const int k = e->key();
        // Enter, F2 and Space choose the current cell as a click does. Every other key keeps the
        // table's own handling.
        if ((k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_F2 || k == Qt::Key_Space) && naWybor) {
            WykonajBezpiecznie(naWybor);
            return;
        }
        QTableWidget::keyPressEvent(e);
    }
};

// Closes the editing cell when it loses the focus (not to its own drop-down) or on Enter or
// Escape; the closing waits until the event is over.
class FiltrKomorki : public QObject {
public:
    FiltrKomorki(QObject* rodzic, std::function<void()> zamknij) : QObject(rodzic), zamknij_(std::move(zamknij)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusOut) {
            const auto r = static_cast<QFocusEvent*>(e)->reason();
            // Focus that moves into a popup, such as the drop-down's list, or leaves with the
            // whole window keeps the cell open.
            if (r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason) Pozniej();
        } else if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) {
                // A drop-down's own list takes its keys while it is open.
                auto* lista = qobject_cast<QComboBox*>(o);
                if (!lista || !lista->view()->isVisible()) {
                    Pozniej();
                    // Consuming the key keeps it from the control and the table, so Enter does not
                    // also choose the cell again.
                    return true;
                }
            }
        }
        return false;
    }

private:
    // The zero-delay timer uses the control as its context. Closing destroys that control, so it
    // runs only after the current event. If the control is gone first, the call is dropped.
    void Pozniej() { QTimer::singleShot(0, parent(), zamknij_); }
    std::function<void()> zamknij_;
};

TabelaKreatora* Tabela(const Kontrolka& k) { return static_cast<TabelaKreatora*>(WidgetKontrolki(k)); }
} // namespace

// One column: either bTekst or bObraz is set, and nSzerokosc counts characters.
struct PrzegladarkaKreator::Kolumna {
    std::function<std::string()> bTekst;
    std::function<BITMAPA()> bObraz;
    int nSzerokosc = 10;
    std::string cNaglowek;
};

// ---- the cells

KomorkaKreatora::KomorkaKreatora(PrzegladarkaKreator& oGrid, std::vector<int> aPos)
    : grid_(&oGrid), aPos_(std::move(aPos)) {}

void KomorkaKreatora::ustawZwrot(int nWiersz, int nElement) {
    // ZapiszZwrot's target: the row in aArray and the element within it, both from 1.
    nWierszZwrotu_ = nWiersz;
    nElementZwrotu_ = nElement;
}

void KomorkaKreatora::UmiescWKomorce() {
    TabelaKreatora* t = Tabela(*grid_);
    QWidget* w = WidgetKontrolki(kontrolka());
    // aPos holds the row, then the column, both from 1. With fewer than two numbers, the control
    // stays where it was.
    if (!t || !w || aPos_.size() < 2) return;
    w->setParent(t->viewport());
    // The control takes the cell's rectangle in viewport coordinates and stays hidden until
    // PodlaczKomorke shows it.
    QRect r = t->visualRect(t->model()->index(aPos_[0] - 1, aPos_[1] - 1));
    // A drop-down needs its own height; it stays on the row's top edge.
    if (qobject_cast<QComboBox*>(w)) r.setHeight(std::max(r.height(), w->sizeHint().height()));
    w->setGeometry(r);
    w->hide();
}

void KomorkaKreatora::ZapiszZwrot() {
    // Nothing is stored until ustawZwrot has set both numbers and the row still exists. A row that
    // is not an array is left alone.
    if (nWierszZwrotu_ < 1 || nElementZwrotu_ < 1 || nWierszZwrotu_ > grid_->liczbaWierszy()) return;
    Wartosc& w = grid_->aArray[static_cast<size_t>(nWierszZwrotu_ - 1)];
    if (!w.JestTablica()) return;
    Tablica& a = w.Elementy();
    // The row grows with empty values: storing element 5 into a 3-element row appends two.
    if (a.size() < static_cast<size_t>(nElementZwrotu_)) a.resize(static_cast<size_t>(nElementZwrotu_));
    a[static_cast<size_t>(nElementZwrotu_ - 1)] = kontrolka().pobierzDana();
}

KOMORKALICZBY::KOMORKALICZBY(PrzegladarkaKreator& oGrid, std::vector<int> aPos)
    : POLELICZBY(oGrid, {0, 0}, {10, 10}, 2), KomorkaKreatora(oGrid, std::move(aPos)) {
    UmiescWKomorce();
}
KOMORKALICZBY::~KOMORKALICZBY() = default;

KOMORKALICZBY& KOMORKALICZBY::create() {
    // The read-only state is set from editable before the base create runs.
    if (auto* w = static_cast<QLineEdit*>(WidgetKontrolki(*this))) w->setReadOnly(!editable);
    POLELICZBY::create();
    return *this;
}

void KOMORKALICZBY::ustaw(int nCyfry, int nDziesietne, bool lUjemne) {
    UstawFormat(nDziesietne, lUjemne);
    if (auto* w = static_cast<QLineEdit*>(WidgetKontrolki(*this)))
        w->setMaxLength(std::max(1, nCyfry + (nDziesietne > 0 ? nDziesietne + 1 : 0) + (lUjemne ? 1 : 0)));
}

KOMORKATEKSTOWA::KOMORKATEKSTOWA(PrzegladarkaKreator& oGrid, std::vector<int> aPos, int nMaksDlugosc, std::string cDozwolone)
    : POLEWYBIORCZE(oGrid, {0, 0}, {10, 10}, nMaksDlugosc, std::move(cDozwolone)), KomorkaKreatora(oGrid, std::move(aPos)) {
    UmiescWKomorce();
}
KOMORKATEKSTOWA::~KOMORKATEKSTOWA() = default;
KOMORKATEKSTOWA& KOMORKATEKSTOWA::create() {
    POLEWYBIORCZE::create();
    return *this;
}

KOMORKAZWIJANA::KOMORKAZWIJANA(PrzegladarkaKreator& oGrid, std::vector<int> aPos, int)
    : POLEZWIJANE(oGrid, {0, 0}, {10, 24}), KomorkaKreatora(oGrid, std::move(aPos)) {
    UmiescWKomorce();
}
KOMORKAZWIJANA::~KOMORKAZWIJANA() = default;
KOMORKAZWIJANA& KOMORKAZWIJANA::create() {
    POLEZWIJANE::create();
    return *this;
}

Wartosc KOMORKAZWIJANA::pobierzDana() const {
    auto* w = static_cast<QComboBox*>(WidgetKontrolki(*this));
    // The drop-down's value is its 1-based index. With no current item, Qt's -1 gives 0, as does a
    // missing widget.
    return w ? w->currentIndex() + 1 : 0;
}

KOMORKADATY::KOMORKADATY(PrzegladarkaKreator& oGrid, std::vector<int> aPos)
    : POLEDATY(oGrid, {0, 0}, {10, 10}), KomorkaKreatora(oGrid, std::move(aPos)) {
    UmiescWKomorce();
}
KOMORKADATY::~KOMORKADATY() = default;
KOMORKADATY& KOMORKADATY::create() {
    POLEDATY::create();
    return *this;
}

KOMORKAZAZNACZENIA::KOMORKAZAZNACZENIA(PrzegladarkaKreator& oGrid, std::vector<int> aPos)
    : POLEZAZNACZENIA(oGrid, {0, 0}, {10, 10}), KomorkaKreatora(oGrid, std::move(aPos)) {
    UmiescWKomorce();
}
KOMORKAZAZNACZENIA::~KOMORKAZAZNACZENIA() = default;
KOMORKAZAZNACZENIA& KOMORKAZAZNACZENIA::create() {
    POLEZAZNACZENIA::create();
    return *this;
}

// ---- the grid

PrzegladarkaKreator::PrzegladarkaKreator(Kontrolka& oParent, PunktOkna aPos, RozmiarOkna aSize) : rozmiar_(aSize) {
    auto* t = new TabelaKreatora(WidgetKontrolki(oParent));
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Qt never edits cells; editing goes only through the controls from StworzKomorke.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setHighlightSections(false);
    t->setWordWrap(false);
    t->naWybor = [this] {
        // A row of -1 means no current cell, and then nothing is chosen.
        if (auto* tb = Tabela(*this); tb && tb->currentRow() >= 0)
            wybierzKomorke(tb->currentRow() + 1, tb->currentColumn() + 1);
    };
    QObject::connect(t, &QTableWidget::cellClicked, t, [this](int r, int c) {
        // Qt's 0-based row and column become the grid's 1-based numbers.
        WykonajBezpiecznie([this, r, c] { wybierzKomorke(r + 1, c + 1); });
    });
    Umiesc(UchwytWidgetu(t), aPos, aSize);
    t->hide();
}

PrzegladarkaKreator::~PrzegladarkaKreator() {
    if (auto* t = Tabela(*this)) {
        // The key callback and all signals are cut before the open cell is released, so neither
        // reaches this grid while it is torn down.
        t->naWybor = nullptr;
        t->disconnect();
    }
    oXbp.reset();
}

void PrzegladarkaKreator::addColumn(std::function<std::string()> bDana, int nSzerokosc, const std::string& cNaglowek) {
    auto k = std::make_unique<Kolumna>();
    k->bTekst = std::move(bDana);
    k->nSzerokosc = nSzerokosc;
    k->cNaglowek = cNaglowek;
    kolumny_.push_back(std::move(k));
}

void PrzegladarkaKreator::addColumn(std::function<BITMAPA()> bObraz, int nSzerokosc, const std::string& cNaglowek,
                                    std::nullptr_t, int) {
    auto k = std::make_unique<Kolumna>();
    k->bObraz = std::move(bObraz);
    k->nSzerokosc = nSzerokosc;
    k->cNaglowek = cNaglowek;
    kolumny_.push_back(std::move(k));
}

int PrzegladarkaKreator::liczbaKolumn() const { return static_cast<int>(kolumny_.size()); }

PrzegladarkaKreator& PrzegladarkaKreator::create() {
    if (auto* t = Tabela(*this)) {
        t->setColumnCount(liczbaKolumn());
        QStringList naglowki;
        for (const auto& k : kolumny_) naglowki << QString::fromStdString(k->cNaglowek);
        t->setHorizontalHeaderLabels(naglowki);
        for (int i = 0; i < liczbaKolumn(); ++i)
            t->setColumnWidth(i, DPISCALE().Scale(kolumny_[static_cast<size_t>(i)]->nSzerokosc * SzerokoscZnaku));
        t->horizontalHeader()->setStretchLastSection(true);
    }
    odswiez();
    KontrolkaPola::create();
    return *this;
}

void PrzegladarkaKreator::przywrocOryginalnaSzerokosc() {
    RozmiarOkna r = currentSize();
    r.szerokosc = rozmiar_.szerokosc;
    setSize(r, false);
}

// A negative count is clamped to 0, so after this call UstawDana always pads or cuts to exactly n
// rows.
void PrzegladarkaKreator::ustawIlosc(int n) { nIlosc_ = std::max(0, n); }

void PrzegladarkaKreator::UstawDana(const Tablica& aWiersze) {
    // Any open cell is closed first, since its position refers to the old rows.
    zamknijKomorke();
    // A negative nIlosc_ keeps every given row. Otherwise the grid has exactly nIlosc_ rows: with
    // 5 set and 3 given, two pustyWiersz rows follow.
    const size_t n = nIlosc_ < 0 ? aWiersze.size() : static_cast<size_t>(nIlosc_);
    aArray.assign(aWiersze.begin(), aWiersze.begin() + static_cast<long>(std::min(n, aWiersze.size())));
    while (aArray.size() < n) aArray.push_back(pustyWiersz());
    // The current cell becomes 1,1, or 0,0 with no rows.
    nPos = aArray.empty() ? 0 : 1;
    colPos = aArray.empty() ? 0 : 1;
    wiersz = aArray.empty() ? Wartosc() : aArray.front();
    odswiez();
}

Wartosc PrzegladarkaKreator::pobierzDana() const { return Wartosc(aArray); }

void PrzegladarkaKreator::ustawDana(const Wartosc& x) {
    if (x.JestTablica()) UstawDana(x.Elementy());
}

// As written, it opens no control, so choosing a cell only runs itemSelected and redraws the row.
bool PrzegladarkaKreator::StworzKomorke(const std::vector<int>&) { return false; }

bool PrzegladarkaKreator::KomorkaNumeruWiersza(const std::vector<int>& aPos) {
    // A row-number cell: read-only and disabled, up to 3 digits, showing nPos. PodlaczKomorke
    // therefore shows it but gives it no focus.
    auto k = std::make_shared<KOMORKALICZBY>(*this, aPos);
    k->editable = false;
    k->create();
    k->ustaw(3, 0, false);
    k->ustawDana(nPos);
    k->disable();
    oXbp = k;
    return true;
}
void PrzegladarkaKreator::itemSelected() {}
Wartosc PrzegladarkaKreator::pustyWiersz() { return Tablica{}; }

void PrzegladarkaKreator::upDate() {
    odswiez();
    if (bZmiana) WykonajBezpiecznie(bZmiana);
}

void PrzegladarkaKreator::UstawBiezacy(int nWiersz, int nKolumna) {
    nPos = nWiersz;
    colPos = nKolumna;
    // No bounds check here; wybierzKomorke checks the row before calling. Blocking the table's
    // signals keeps setCurrentCell from raising anything.
    wiersz = aArray[static_cast<size_t>(nWiersz - 1)];
    if (auto* t = Tabela(*this)) {
        const QSignalBlocker b(t);
        t->setCurrentCell(nWiersz - 1, nKolumna - 1);
    }
}

void PrzegladarkaKreator::wybierzKomorke(int nWiersz, int nKolumna) {
    if (nWiersz < 1 || nWiersz > liczbaWierszy() || nKolumna < 1 || nKolumna > liczbaKolumn()) return;
    // Closing the previous cell redraws its row and runs bZmiana before the new cell is chosen.
    zamknijKomorke();
    UstawBiezacy(nWiersz, nKolumna);
    itemSelected();
    // A window opened from the cell may have changed the row.
    if (nWiersz <= liczbaWierszy()) odswiezWiersz(nWiersz);
    // If itemSelected removed the row, no control opens.
    if (nWiersz > liczbaWierszy()) return;
    // The current cell is set again, because itemSelected may have moved nPos or wiersz.
    UstawBiezacy(nWiersz, nKolumna);
    // A true result that leaves oXbp empty counts as failure too.
    if (!StworzKomorke({nWiersz, nKolumna}) || !oXbp) {
        oXbp.reset();
        return;
    }
    PodlaczKomorke();
}

void PrzegladarkaKreator::PodlaczKomorke() {
    QWidget* w = WidgetKontrolki(oXbp->kontrolka());
    if (!w) return;
    // The weak pointer and QPointer make a late close do nothing once the cell was replaced, or
    // the cell or table is gone.
    std::weak_ptr<KomorkaKreatora> k = oXbp;
    QPointer<QWidget> tabela = WidgetKontrolki(*this);
    auto zamknij = [this, k, tabela] {
        auto s = k.lock();
        if (tabela && s && oXbp == s) zamknijKomorke();
    };
    // The filter's parent is the control's widget, so it is deleted along with it.
    w->installEventFilter(new FiltrKomorki(w, zamknij));
    w->show();
    w->raise();
    // A disabled control, like the row-number cell, is shown but not focused.
    if (w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}

void PrzegladarkaKreator::zamknijKomorke() {
    if (!oXbp) return;
    // oXbp is emptied before destroy, so any call that re-enters during it finds no open cell. k
    // keeps the cell alive until the end.
    std::shared_ptr<KomorkaKreatora> k = std::move(oXbp);
    oXbp.reset();
    k->kontrolka().destroy();
    const int r = k->aPos().empty() ? 0 : k->aPos()[0];
    if (r >= 1 && r <= liczbaWierszy()) odswiezWiersz(r);
    upDate();
    // Focus goes back to the table, but only while it is visible.
    if (QWidget* t = WidgetKontrolki(*this); t && t->isVisible()) t->setFocus(Qt::OtherFocusReason);
}

void PrzegladarkaKreator::odswiez() {
    auto* t = Tabela(*this);
    if (!t) return;
    if (t->columnCount() != liczbaKolumn()) t->setColumnCount(liczbaKolumn());
    // setRowCount drops Qt items beyond the row count, then every row is redrawn.
    t->setRowCount(liczbaWierszy());
    for (int r = 1; r <= liczbaWierszy(); ++r) odswiezWiersz(r);
}

void PrzegladarkaKreator::odswiezWiersz(int nWiersz) {
    auto* t = Tabela(*this);
    if (!t || nWiersz < 1 || nWiersz > liczbaWierszy()) return;
    if (t->rowCount() < liczbaWierszy()) t->setRowCount(liczbaWierszy());
    // The callbacks read the row through the kit's members, as the toolkit evaluates them.
    const int staryPos = nPos;
    const Wartosc staryWiersz = wiersz;
    nPos = nWiersz;
    wiersz = aArray[static_cast<size_t>(nWiersz - 1)];
    for (int c = 0; c < liczbaKolumn(); ++c) {
        const Kolumna& k = *kolumny_[static_cast<size_t>(c)];
        auto* item = t->item(nWiersz - 1, c);
        if (!item) {
            item = new QTableWidgetItem;
            t->setItem(nWiersz - 1, c, item);
        }
        // A column with neither callback leaves its cell as it was.
        if (k.bObraz) {
            const BITMAPA b = k.bObraz();
            item->setIcon(b.valid() ? QIcon(PixmapaBitmapy(b)) : QIcon());
            // The image number is stored next to the icon; 0 when the bitmap is invalid.
            item->setData(RolaObrazu, b.valid() ? b.numer() : 0);
        } else if (k.bTekst) {
            item->setText(QString::fromStdString(k.bTekst()));
        }
    }
    // Restoring nPos and wiersz keeps drawing from moving the current row.
    nPos = staryPos;
    wiersz = staryWiersz;
}

std::string PrzegladarkaKreator::tekstKomorki(int nWiersz, int nKolumna) const {
    auto* t = Tabela(*this);
    auto* item = t ? t->item(nWiersz - 1, nKolumna - 1) : nullptr;
    // Returns the text the table shows for a 1-based cell, or "" outside the table.
    return item ? item->text().toStdString() : std::string();
}

int PrzegladarkaKreator::obrazKomorki(int nWiersz, int nKolumna) const {
    auto* t = Tabela(*this);
    auto* item = t ? t->item(nWiersz - 1, nKolumna - 1) : nullptr;
    // Returns the cell's image number, or 0 when it has no image or lies outside the table.
    return item ? item->data(RolaObrazu).toInt() : 0;
}
