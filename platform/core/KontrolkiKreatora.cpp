/*
 * Builds the wizard's field controls on Qt widgets. Each constructor creates a Qt widget on the
 * parent's widget, connects the widget's user-only change signal to Zmieniono, and hands the
 * widget to Umiesc, which adopts, places and shows it. Values go in through ustawDana, which turns
 * a Wartosc into what the widget shows, and come out through pobierzDana, which reads the widget
 * back. Zmieniono runs PoZmianieUzytkownika and then bZmiana. Accessors look the widget up each
 * time and do nothing, or return an empty value, when none is found. The file dialog is a
 * file-level function object that tests can replace.
 */
#include "platform/core/KontrolkiKreatora.h"

#include "platform/core/KontrolkiQt.h"
#include "platform/runtime/Liczby.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Funkcje.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QValidator>
#include <cmath>

namespace {
// Empty until UstawWyborPlikuKreatora installs a chooser; while it is empty, wybierz falls back to
// the desktop's dialog.
WyborPlikuKreatora wyborPliku;

// W must be the class the control's constructor created, because static_cast does not check the
// type.
template <typename W> W* Widget(const Kontrolka& k) { return static_cast<W*>(WidgetKontrolki(k)); }

// Takes only the allowed characters; the length limit is the line edit's own.
class WalidatorZnakow : public QValidator {
public:
    WalidatorZnakow(const std::string& dozwolone, QObject* rodzic)
        : QValidator(rodzic), dozwolone_(QString::fromStdString(dozwolone)) {}
    // Qt validates the whole proposed text, so one disallowed character rejects the entire
    // keystroke or paste, not just that character.
    State validate(QString& tekst, int&) const override {
        if (dozwolone_.isEmpty()) return Acceptable;
        for (QChar z : tekst)
            if (!dozwolone_.contains(z)) return Invalid;
        return Acceptable;
    }

private:
    QString dozwolone_;
};

// Digits, one comma or point, a leading minus.
class WalidatorLiczby : public QValidator {
public:
    WalidatorLiczby(int dziesietne, QObject* rodzic, bool ujemne = true)
        : QValidator(rodzic), dziesietne_(dziesietne), ujemne_(ujemne) {}
    // A lone "-" or an empty text is Acceptable too, so the user can start typing. Example with
    // two decimals: "-12,50" passes, "12,505" fails on the third decimal, and "1.2,3" fails on the
    // second separator.
    State validate(QString& tekst, int&) const override {
        int przecinki = 0, poPrzecinku = 0;
        for (int i = 0; i < tekst.size(); ++i) {
            QChar z = tekst[i];
            // A minus is skipped only in the first position and only when negatives are allowed;
            // anywhere else it falls through to the digit test and fails.
            if (z == '-' && i == 0 && ujemne_) continue;
            if (z == ',' || z == '.') {
                // With zero decimals any comma or point is refused.
                if (++przecinki > 1 || dziesietne_ == 0) return Invalid;
                continue;
            }
            if (!z.isDigit()) return Invalid;
            if (przecinki && ++poPrzecinku > dziesietne_) return Invalid;
        }
        return Acceptable;
    }

private:
    int dziesietne_;
    bool ujemne_;
};

// A limit of 0 or less leaves Qt's own default maximum length.
QLineEdit* LiniaEdycji(QWidget* rodzic, int nMaksDlugosc) {
    auto* w = new QLineEdit(rodzic);
    if (nMaksDlugosc > 0) w->setMaxLength(nMaksDlugosc);
    return w;
}

// Dates, logicals and any other kinds become an empty string.
std::string TekstWartosci(const Wartosc& x) {
    if (x.JestTekst()) return x.Tekst();
    if (x.JestLiczba()) return StrTrim(x.Liczba());
    return {};
}
} // namespace

// ---- the common part

void KontrolkaPola::Umiesc(UchwytOkna* widget, PunktOkna pos, RozmiarOkna rozmiar) {
    Przyjmij(widget);
    // false skips the repaint. The widget is shown right after, before create() is called.
    setPosAndSize(pos, rozmiar, false);
    WidgetKontrolki(widget)->show();
}

KontrolkaPola& KontrolkaPola::create() {
    show();
    return *this;
}

void KontrolkaPola::enable() { if (QWidget* w = WidgetKontrolki(*this)) w->setEnabled(true); }
void KontrolkaPola::disable() { if (QWidget* w = WidgetKontrolki(*this)) w->setEnabled(false); }
bool KontrolkaPola::isEnabled() const {
    QWidget* w = WidgetKontrolki(*this);
    return w && w->isEnabled();
}
void KontrolkaPola::destroy() { Zwolnij(); }
void KontrolkaPola::killInputFocus() { if (QWidget* w = WidgetKontrolki(*this)) w->clearFocus(); }

// Each step is guarded on its own, so an error in PoZmianieUzytkownika is shown and bZmiana still
// runs.
void KontrolkaPola::Zmieniono() {
    WykonajBezpiecznie([this] { PoZmianieUzytkownika(); });
    if (bZmiana) WykonajBezpiecznie(bZmiana);
}

// Sets the value directly and then runs the same callbacks a user edit would, because ustawDana
// alone triggers neither.
void KontrolkaPola::wypelnij(const Wartosc& x) {
    ustawDana(x);
    Zmieniono();
}

// ---- text fields

POLETEKSTOWE::POLETEKSTOWE(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar, int nMaksDlugosc, int nWyrownanie) {
    QLineEdit* w = LiniaEdycji(WidgetKontrolki(rodzic), nMaksDlugosc);
    // Only 3 centres the text; any other value keeps Qt's default left alignment.
    if (nWyrownanie == 3) w->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // textEdited fires for typing only, not for setText, so ustawDana never reaches Zmieniono.
    QObject::connect(w, &QLineEdit::textEdited, w, [this] { Zmieniono(); });
    Umiesc(UchwytWidgetu(w), pos, rozmiar);
}
POLETEKSTOWE::~POLETEKSTOWE() = default;

Wartosc POLETEKSTOWE::pobierzDana() const {
    auto* w = Widget<QLineEdit>(*this);
    return w ? w->text().toStdString() : std::string();
}

void POLETEKSTOWE::ustawDana(const Wartosc& x) {
    if (auto* w = Widget<QLineEdit>(*this)) w->setText(QString::fromStdString(TekstWartosci(x)));
}

void POLETEKSTOWE::wymagane(bool tak) {
    if (auto* w = Widget<QLineEdit>(*this)) {
        // The property lets czyWymagane read the mark back. Clearing it removes the whole style
        // sheet, not just the border.
        w->setProperty("wymagane", tak);
        w->setStyleSheet(tak ? "QLineEdit { border: 1px solid #d00000; }" : "");
    }
}

void POLETEKSTOWE::editable(bool l) {
    if (auto* w = Widget<QLineEdit>(*this)) w->setReadOnly(!l);
}

bool POLETEKSTOWE::czyEdytowalne() const {
    auto* w = Widget<QLineEdit>(*this);
    return w && !w->isReadOnly();
}

bool POLETEKSTOWE::czyWymagane() const {
    auto* w = Widget<QLineEdit>(*this);
    return w && w->property("wymagane").toBool();
}

POLEWYBIORCZE::POLEWYBIORCZE(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar, int nMaksDlugosc, std::string cDozwolone)
    : POLETEKSTOWE(rodzic, pos, rozmiar, nMaksDlugosc), cDozwolone_(std::move(cDozwolone)) {
    // The validator is parented to the line edit, so Qt deletes it together with the line edit.
    if (auto* w = Widget<QLineEdit>(*this)) w->setValidator(new WalidatorZnakow(cDozwolone_, w));
}
POLEWYBIORCZE::~POLEWYBIORCZE() = default;

void POLEWYBIORCZE::ustawDana(const Wartosc& x) {
    auto* w = Widget<QLineEdit>(*this);
    if (!w) return;
    // A value from outside keeps only what the user could have typed.
    QString t = QString::fromStdString(TekstWartosci(x));
    QString wynik;
    const QString dozwolone = QString::fromStdString(cDozwolone_);
    for (QChar z : t)
        if (dozwolone.isEmpty() || dozwolone.contains(z)) wynik += z;
    w->setText(wynik.left(w->maxLength()));
}

// ---- numbers and dates

POLELICZBY::POLELICZBY(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar, int nDziesietne) : nDziesietne_(nDziesietne) {
    // At most 20 characters, including any sign and separator.
    QLineEdit* w = LiniaEdycji(WidgetKontrolki(rodzic), 20);
    w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    w->setValidator(new WalidatorLiczby(nDziesietne, w));
    QObject::connect(w, &QLineEdit::textEdited, w, [this] { Zmieniono(); });
    Umiesc(UchwytWidgetu(w), pos, rozmiar);
}
POLELICZBY::~POLELICZBY() = default;

void POLELICZBY::UstawFormat(int nDziesietne, bool lUjemne) {
    nDziesietne_ = nDziesietne;
    if (auto* w = Widget<QLineEdit>(*this)) {
        const QValidator* stary = w->validator();
        // The old validator is deleted only after the new one is installed, so the line edit never
        // holds a freed validator.
        w->setValidator(new WalidatorLiczby(nDziesietne, w, lUjemne));
        delete stary;
    }
}

Wartosc POLELICZBY::pobierzDana() const {
    auto* w = Widget<QLineEdit>(*this);
    if (!w) return 0;
    std::string t = w->text().toStdString();
    // The comma becomes a point so VAL reads "12,5" as 12.5.
    for (char& z : t)
        if (z == ',') z = '.';
    return VAL(t);
}

void POLELICZBY::ustawDana(const Wartosc& x) {
    auto* w = Widget<QLineEdit>(*this);
    if (!w) return;
    // The number is formatted with the field's decimals, trimmed, and its point turned into a
    // comma; for example, 12.5 with two decimals shows as 12,50.
    std::string t = STR(x.Liczba(), 20, nDziesietne_);
    t = ALLTRIM(t);
    for (char& z : t)
        if (z == '.') z = ',';
    w->setText(QString::fromStdString(t));
}

POLEDATY::POLEDATY(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar) {
    QLineEdit* w = LiniaEdycji(WidgetKontrolki(rodzic), 10);
    // Each 9 demands a digit, the dots are fixed, and unfilled places show as underscores.
    w->setInputMask("99.99.9999;_");
    QObject::connect(w, &QLineEdit::textEdited, w, [this] { Zmieniono(); });
    Umiesc(UchwytWidgetu(w), pos, rozmiar);
}
POLEDATY::~POLEDATY() = default;

Wartosc POLEDATY::pobierzDana() const {
    auto* w = Widget<QLineEdit>(*this);
    return w ? DataZWyswietlanej(w->text().toStdString()) : Data();
}

void POLEDATY::ustawDana(const Wartosc& x) {
    auto* w = Widget<QLineEdit>(*this);
    if (!w) return;
    // A date is used as is and a text is parsed as a displayed date; any other kind gives the
    // empty date, which leaves the field blank.
    Data d = x.JestData() ? x.DataW() : x.JestTekst() ? DataZWyswietlanej(x.Tekst()) : Data();
    w->setText(d.Pusta() ? QString() : QString::fromStdString(DataWyswietlana(d, ".")));
}

POLEOBROTOWE::POLEOBROTOWE(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar) {
    auto* w = new QSpinBox(WidgetKontrolki(rodzic));
    // This default range holds until ustaw narrows it.
    w->setRange(0, 999999);
    QObject::connect(w, &QSpinBox::valueChanged, w, [this, w] {
        // Only the user's change runs the change callback; ustawDana blocks the signal.
        if (w->signalsBlocked()) return;
        Zmieniono();
    });
    Umiesc(UchwytWidgetu(w), pos, rozmiar);
}
POLEOBROTOWE::~POLEOBROTOWE() = default;

void POLEOBROTOWE::ustaw(int nOd, int nDo) {
    if (auto* w = Widget<QSpinBox>(*this)) {
        // setRange can clamp the current value and emit valueChanged. For example, a value of 50
        // under ustaw(1, 10) silently becomes 10 instead of looking like a user change.
        const QSignalBlocker b(w);
        // min and max make ustaw(10, 1) the same as ustaw(1, 10).
        w->setRange(std::min(nOd, nDo), std::max(nOd, nDo));
    }
}

Wartosc POLEOBROTOWE::pobierzDana() const {
    auto* w = Widget<QSpinBox>(*this);
    return w ? w->value() : 0;
}

void POLEOBROTOWE::ustawDana(const Wartosc& x) {
    if (auto* w = Widget<QSpinBox>(*this)) {
        const QSignalBlocker b(w);
        // Rounds to the nearest whole number, so 2.5 becomes 3; values outside the range are
        // clamped by the spin box.
        w->setValue(static_cast<int>(std::lround(x.Liczba())));
    }
}

// ---- check box, description, list

POLEZAZNACZENIA::POLEZAZNACZENIA(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar, const std::string& cOpis) {
    auto* w = new QCheckBox(QString::fromStdString(cOpis), WidgetKontrolki(rodzic));
    // clicked comes only from the user, not from setChecked. selected receives the new state
    // before Zmieniono runs bZmiana.
    QObject::connect(w, &QCheckBox::clicked, w, [this](bool zaznaczony) {
        if (selected) WykonajBezpiecznie([&] { selected(zaznaczony); });
        Zmieniono();
    });
    Umiesc(UchwytWidgetu(w), pos, rozmiar);
}
POLEZAZNACZENIA::~POLEZAZNACZENIA() = default;

void POLEZAZNACZENIA::setCaption(const std::string& cOpis) {
    if (auto* w = Widget<QCheckBox>(*this)) w->setText(QString::fromStdString(cOpis));
}

Wartosc POLEZAZNACZENIA::pobierzDana() const {
    auto* w = Widget<QCheckBox>(*this);
    return w && w->isChecked();
}

void POLEZAZNACZENIA::ustawDana(const Wartosc& x) {
    if (auto* w = Widget<QCheckBox>(*this)) w->setChecked(x.Logiczna());
}

POLEOPISU::POLEOPISU(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar) {
    auto* w = new QPlainTextEdit(WidgetKontrolki(rodzic));
    // No change signal is connected, so bZmiana never runs for this field.
    w->setReadOnly(true);
    Umiesc(UchwytWidgetu(w), pos, rozmiar);
}
POLEOPISU::~POLEOPISU() = default;

Wartosc POLEOPISU::pobierzDana() const {
    auto* w = Widget<QPlainTextEdit>(*this);
    return w ? w->toPlainText().toStdString() : std::string();
}

void POLEOPISU::ustawDana(const Wartosc& x) {
    if (auto* w = Widget<QPlainTextEdit>(*this)) w->setPlainText(QString::fromStdString(TekstWartosci(x)));
}

POLEZWIJANE::POLEZWIJANE(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar) {
    auto* w = new QComboBox(WidgetKontrolki(rodzic));
    w->setEditable(false);
    // activated fires only on the user's choice, never on setCurrentIndex from ustawDana.
    QObject::connect(w, &QComboBox::activated, w, [this] { Zmieniono(); });
    // The toolkit's drop-down is as tall as its open list; Qt's closed box is one line high, set
    // at the top of the space the list would take.
    Umiesc(UchwytWidgetu(w), {pos.x, pos.y + rozmiar.wysokosc - 24}, {rozmiar.szerokosc, 24});
}
POLEZWIJANE::~POLEZWIJANE() = default;

void POLEZWIJANE::addItem(const std::string& c) {
    if (auto* w = Widget<QComboBox>(*this)) {
        const bool pierwsza = w->count() == 0;
        w->addItem(QString::fromStdString(c));
        // Until the wizard chooses, nothing is chosen.
        if (pierwsza) w->setCurrentIndex(-1);
    }
}

void POLEZWIJANE::clear() { if (auto* w = Widget<QComboBox>(*this)) w->clear(); }
int POLEZWIJANE::liczbaPozycji() const {
    auto* w = Widget<QComboBox>(*this);
    return w ? w->count() : 0;
}
std::string POLEZWIJANE::pozycja(int n) const {
    auto* w = Widget<QComboBox>(*this);
    // n counts from 1; an out-of-range n gives "".
    return w && n >= 1 && n <= w->count() ? w->itemText(n - 1).toStdString() : std::string();
}

int POLEZWIJANE::wybranaPozycja() const {
    auto* w = Widget<QComboBox>(*this);
    // Index -1, meaning nothing chosen, becomes 0.
    return w ? w->currentIndex() + 1 : 0;
}

void POLEZWIJANE::ustawEdytowalne(bool l) {
    if (auto* w = Widget<QComboBox>(*this)) w->setEditable(l);
}

Wartosc POLEZWIJANE::pobierzDana() const {
    auto* w = Widget<QComboBox>(*this);
    // An editable list returns whatever is typed, even a text that no entry has.
    if (w && w->isEditable()) return w->currentText().toStdString();
    return w && w->currentIndex() >= 0 ? w->currentText().toStdString() : std::string();
}

void POLEZWIJANE::ustawDana(const Wartosc& x) {
    auto* w = Widget<QComboBox>(*this);
    if (!w) return;
    if (x.JestLiczba()) {
        const int n = static_cast<int>(std::lround(x.Liczba()));
        // Example with five entries: 3 chooses index 2, while 0 or 6 clears the choice.
        w->setCurrentIndex(n >= 1 && n <= w->count() ? n - 1 : -1);
    } else if (x.JestTekst()) {
        const int n = w->findText(QString::fromStdString(x.Tekst()), Qt::MatchExactly);
        // A text that is not found gives -1, which clears the choice.
        w->setCurrentIndex(n);
        // An editable list keeps a text that none of its entries has.
        if (n < 0 && w->isEditable()) w->setEditText(QString::fromStdString(x.Tekst()));
    }
}

// ---- file name

namespace {
class WidgetPlikuKreatora : public QWidget {
public:
    explicit WidgetPlikuKreatora(QWidget* rodzic) : QWidget(rodzic) {
        auto* uklad = new QHBoxLayout(this);
        uklad->setContentsMargins(0, 0, 0, 0);
        uklad->setSpacing(4);
        linia = new QLineEdit(this);
        przycisk = new QPushButton(QStringLiteral("..."), this);
        przycisk->setFixedWidth(28);
        uklad->addWidget(linia, 1);
        uklad->addWidget(przycisk);
        // Focus given to the composite widget lands in its line edit.
        setFocusProxy(linia);
    }
    QLineEdit* linia;
    QPushButton* przycisk;
};

// Each pair becomes a filter such as "Pliki XML (*.xml)", joined with ";;". The dialog opens at
// the present text over the active window. Cancelling returns an empty name, which becomes
// nullopt.
std::optional<std::string> WyborPlikuPulpitu(const std::vector<std::pair<std::string, std::string>>& filtr,
                                            const std::string& obecny) {
    QStringList filtry;
    for (const auto& [opis, maska] : filtr)
        filtry << QString::fromStdString(opis + " (" + maska + ")");
    QString plik = QFileDialog::getOpenFileName(QApplication::activeWindow(), QStringLiteral("Otwórz"),
                                                QString::fromStdString(obecny), filtry.join(QStringLiteral(";;")));
    if (plik.isEmpty()) return std::nullopt;
    return plik.toStdString();
}
} // namespace

POLEWYBORUPLIKU::POLEWYBORUPLIKU(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar) {
    auto* w = new WidgetPlikuKreatora(WidgetKontrolki(rodzic));
    QObject::connect(w->linia, &QLineEdit::textEdited, w, [this] { Zmieniono(); });
    // The dialog and the callbacks after it run inside WykonajBezpiecznie, so an error is shown
    // instead of reaching Qt.
    QObject::connect(w->przycisk, &QPushButton::clicked, w, [this] { WykonajBezpiecznie([this] { wybierz(); }); });
    Umiesc(UchwytWidgetu(w), pos, rozmiar);
}
POLEWYBORUPLIKU::~POLEWYBORUPLIKU() = default;

Wartosc POLEWYBORUPLIKU::pobierzDana() const {
    auto* w = Widget<WidgetPlikuKreatora>(*this);
    return w ? w->linia->text().toStdString() : std::string();
}

void POLEWYBORUPLIKU::ustawDana(const Wartosc& x) {
    if (auto* w = Widget<WidgetPlikuKreatora>(*this)) w->linia->setText(QString::fromStdString(TekstWartosci(x)));
}

void POLEWYBORUPLIKU::wybierz() {
    // Uses the installed chooser if there is one, otherwise the desktop's dialog.
    const WyborPlikuKreatora& wybor = wyborPliku ? wyborPliku : WyborPlikuKreatora(WyborPlikuPulpitu);
    // The chosen path goes through wypelnij, so bZmiana runs as it would for typing; a cancel
    // leaves the text untouched.
    if (auto plik = wybor(filtr, pobierzDana().Tekst())) wypelnij(*plik);
}

// Passing an empty function restores the desktop's dialog.
void UstawWyborPlikuKreatora(WyborPlikuKreatora wybor) { wyborPliku = std::move(wybor); }
