/*
 * Installs one application-wide event filter that turns Qt's key, wheel, focus and posted callback
 * events into ZdarzeniePetli values. It passes them to a single stored handler, but only at the
 * loop level recorded as the program's own. A handler error is routed to a second stored error
 * handler and never reaches Qt. Loops are run by UruchomPetleDoUkryciaOkna for the top level and
 * UruchomPetleModalna for nested modal windows. A Straznik ends either loop once its window hides.
 * The testy functions build synthetic Qt events so the same filter path can be exercised.
 */
#include "platform/gui/PetlaZdarzen.h"

#include "platform/gui/Aplikacja.h"
#include "platform/gui/KlawiszeQt.h"

#include "platform/gui/UchwytOknaQt.h"
#include "platform/runtime/Tekst.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <unordered_map>

namespace {
// Offsets added to key codes; they sit on separate bits above 0xFFFF. For example, Alt+Enter is
// 262144 + 65536 + 13 = 327693.
constexpr int Shift = 131072, Alt = 262144, BezZnaku = 65536;

std::function<void(const ZdarzeniePetli&)> obslugaZdarzen;
std::function<void(const std::string&)> obslugaBledow;
QPointer<QWidget> oknoGlowne;
// The loop level at which the program's handler runs; deeper levels are nested modal loops.
int poziomGlowny = 1;

// A custom event type registered once with Qt, so posted callbacks can be recognised in the
// filter.
const QEvent::Type TypWywolania = static_cast<QEvent::Type>(QEvent::registerEventType());

class ZdarzenieWywolania : public QEvent {
public:
    // Carries the action name and argument by value, since the event is delivered later from the
    // queue.
    ZdarzenieWywolania(std::string a, Wartosc arg) : QEvent(TypWywolania), akcja(std::move(a)), argument(std::move(arg)) {}
    std::string akcja;
    Wartosc argument;
};

// Maps a Qt key to its Windows virtual-key number, or 0 for an unmapped key. F-keys are
// consecutive from 0x70, so F5 gives 0x74; letters and digits use their ASCII uppercase codes.
int KlawiszWindows(int k) {
    static const std::unordered_map<int, int> t = {
        {Qt::Key_PageUp, 0x21}, {Qt::Key_PageDown, 0x22}, {Qt::Key_End, 0x23},    {Qt::Key_Home, 0x24},
        {Qt::Key_Left, 0x25},   {Qt::Key_Up, 0x26},       {Qt::Key_Right, 0x27},  {Qt::Key_Down, 0x28},
        {Qt::Key_Insert, 0x2D}, {Qt::Key_Delete, 0x2E},   {Qt::Key_Pause, 0x13},  {Qt::Key_Print, 0x2C},
        {Qt::Key_Return, 0x0D}, {Qt::Key_Enter, 0x0D},    {Qt::Key_Tab, 0x09},    {Qt::Key_Backtab, 0x09},
        {Qt::Key_Backspace, 0x08}, {Qt::Key_Escape, 0x1B}, {Qt::Key_Space, 0x20}, {Qt::Key_Menu, 0x5D},
    };
    if (auto it = t.find(k); it != t.end()) return it->second;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 0x70 + (k - Qt::Key_F1);
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
    return 0;
}

// The runtime's code of a key; 0 for a key of its own (a lone modifier) that the loop ignores.
int KodKlawisza(int k, Qt::KeyboardModifiers m, const QString& tekst) {
    // Lone modifiers and lock keys give 0, which the filter lets through untouched.
    if (k == Qt::Key_Shift || k == Qt::Key_Control || k == Qt::Key_Alt || k == Qt::Key_Meta || k == Qt::Key_AltGr ||
        k == Qt::Key_CapsLock || k == Qt::Key_NumLock)
        return 0;
    // Modifier flags feed the branches below.
    const bool shift = m & Qt::ShiftModifier, ctrl = m & Qt::ControlModifier, alt = m & Qt::AltModifier;
    // AltGr may arrive as Ctrl+Alt with the character it makes: a Polish letter is a character.
    const bool altGr = ctrl && alt;
    const bool znak = !tekst.isEmpty() && tekst[0].isPrint();
    // A printable character without Ctrl or Alt, or with both (AltGr), yields its Unicode code
    // point.
    if (znak && ((!ctrl && !alt) || altGr)) return static_cast<int>(tekst.toUcs4().value(0));
    if (alt && !altGr) {
        int vk = KlawiszWindows(k);
        // Alt alone uses the virtual-key form with the Alt offset. Alt+F4 gives 262144 + 65536 +
        // 0x73 = 327795; a key with no virtual-key number gives 0.
        return vk ? Alt + BezZnaku + vk + (shift ? Shift : 0) : 0;
    }
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return shift ? Shift + 9 : 9;
    case Qt::Key_Backtab: return Shift + 9;
    case Qt::Key_Return:
    // Ctrl+Enter is reported as 10, plain Enter as 13.
    case Qt::Key_Enter: return ctrl ? 10 : 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    // Ctrl with a letter gives its control code: Ctrl+S is 1 + 18 = 19.
    if (ctrl && k >= Qt::Key_A && k <= Qt::Key_Z) return 1 + (k - Qt::Key_A);
    int vk = KlawiszWindows(k);
    if (!vk) return 0;
    // Other keys use the virtual-key form: PgDn is 65536 + 0x22 = 65570, and Shift+Insert is
    // 131072 + 65536 + 0x2D = 196653.
    return BezZnaku + vk + (shift ? Shift : 0);
}

// Finds the widget a key to the given QWindow goes to. It prefers the focus widget if it lives in
// that window, otherwise it takes the matching top-level widget, or null.
QWidget* WidgetOkienka(QWindow* okno) {
    QWidget* f = QApplication::focusWidget();
    if (f && f->window()->windowHandle() == okno) return f;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == okno) return w;
    return nullptr;
}

// The single call site of the handler: with none set it does nothing, and std::exception is
// reported instead of propagating into Qt's dispatch.
void Obsluz(const ZdarzeniePetli& z) {
    if (!obslugaZdarzen) return;
    try {
        obslugaZdarzen(z);
    } catch (const std::exception& e) {
        ZglosNieobsluzonyBlad(e.what());
    }
}

class FiltrPetli : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true stops Qt from delivering the event further; only static-control keys and
    // callbacks are consumed.
    bool eventFilter(QObject* cel, QEvent* e) override {
        // Inside a nested (modal) loop, events go to Qt only, never to the program's handler.
        if (QThread::currentThread()->loopLevel() > poziomGlowny) return false;
        switch (e->type()) {
        case QEvent::KeyPress: {
            // A key reaches the window first and is then sent on to its focus widget and up its
            // parents; only the first delivery is the loop's.
            if (!cel->isWindowType()) return false;
            auto* k = static_cast<QKeyEvent*>(e);
            ZdarzeniePetli z;
            z.rodzaj = RodzajZdarzenia::Klawisz;
            z.klawisz = KodKlawisza(k->key(), k->modifiers(), k->text());
            // Keys the runtime has no code for reach their widget unchanged.
            if (z.klawisz == 0) return false;
            QWidget* adresat = WidgetOkienka(static_cast<QWindow*>(cel));
            // Compared against the focus widget first, so a key typed in a child control of the
            // main window is not counted as addressed to the main window itself.
            z.doOknaGlownego = adresat && adresat == oknoGlowne.data();
            z.doKontrolkiStatycznej = qobject_cast<QLabel*>(adresat) != nullptr;
            Obsluz(z);
            // Only a key addressed to a QLabel is swallowed after the handler.
            return z.doKontrolkiStatycznej;
        }
        case QEvent::Wheel: {
            if (!cel->isWindowType()) return false;
            auto* k = static_cast<QWheelEvent*>(e);
            ZdarzeniePetli z;
            z.rodzaj = RodzajZdarzenia::Kolko;
            // Only the vertical wheel delta is passed; horizontal scrolling reaches the handler as
            // 0.
            z.odleglosc = k->angleDelta().y();
            Obsluz(z);
            return false;
        }
        case QEvent::FocusIn:
        case QEvent::WindowActivate: {
            // Focus events count only when the target is the main window object; those of other
            // widgets are ignored.
            if (!oknoGlowne || cel != oknoGlowne.data()) return false;
            ZdarzeniePetli z;
            z.rodzaj = RodzajZdarzenia::Fokus;
            z.doOknaGlownego = true;
            Obsluz(z);
            return false;
        }
        default:
            if (e->type() == TypWywolania) {
                auto* w = static_cast<ZdarzenieWywolania*>(e);
                ZdarzeniePetli z;
                z.rodzaj = RodzajZdarzenia::Wywolanie;
                z.akcja = w->akcja;
                z.argument = w->argument;
                Obsluz(z);
                // A callback posted to the application has no other receiver, so it is consumed
                // here.
                return true;
            }
            return false;
        }
    }
};

// Installs the filter at most once, parented to the application so it lives as long as it does.
// Several entry points call it because any of them may come first. Without an application it
// returns and a later call installs it.
void ZainstalujFiltr() {
    static FiltrPetli* filtr = nullptr;
    if (filtr || !qApp) return;
    filtr = new FiltrPetli(qApp);
    qApp->installEventFilter(filtr);
}

// Ends a loop once the watched window is hidden or gone.
class Straznik : public QObject {
public:
    // Parented to the watched widget, so the guard is destroyed together with it.
    Straznik(QWidget* w, std::function<void()> koniec) : QObject(w), koniec_(std::move(koniec)) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Hide) {
            QPointer<QWidget> w = static_cast<QWidget*>(o);
            // A minimised window gets Hide too but stays visible; decide once the event is done.
            QTimer::singleShot(0, this, [this, w] {
                if (!w || !w->isVisible()) koniec_();
            });
        }
        return false;
    }

private:
    std::function<void()> koniec_;
};
} // namespace

// Lets other platform code use the same key mapping as the loop.
int KodKlawiszaZdarzenia(const QKeyEvent& e) { return KodKlawisza(e.key(), e.modifiers(), e.text()); }

void UstawObslugeZdarzenGlownych(std::function<void(const ZdarzeniePetli&)> obsluga) {
    obslugaZdarzen = std::move(obsluga);
    ZainstalujFiltr();
}

void UstawObslugeNieobsluzonychBledow(std::function<void(const std::string&)> obsluga) { obslugaBledow = std::move(obsluga); }

// With no error handler the description is dropped.
void ZglosNieobsluzonyBlad(const std::string& opis) {
    if (!obslugaBledow) return;
    try {
        obslugaBledow(opis);
    } catch (...) {
        // The error system itself failed; there is nobody left to tell.
    }
}

void UstawOknoGlowneAplikacji(UchwytOkna* okno) {
    // Kept in a QPointer, so a destroyed main window reads as null instead of dangling.
    oknoGlowne = WidgetOkna(okno);
    ZainstalujFiltr();
}

UchwytOkna* OknoGlowneAplikacji() { return UchwytWidgetu(oknoGlowne.data()); }

bool OknoWidoczne(UchwytOkna* okno) { return okno && WidgetOkna(okno)->isVisible(); }

int UruchomPetleDoUkryciaOkna(UchwytOkna* okno) {
    QWidget* w = WidgetOkna(okno);
    // Returns 0 at once when the window is already hidden or ZakonczenieNaSygnal() is true, so no
    // loop starts that nothing would end.
    if (!w || !w->isVisible() || ZakonczenieNaSygnal()) return 0;
    ZainstalujFiltr();
    // exec() raises the thread's loop level by one. For a call made at level 0, the handler runs
    // at level 1, while a modal loop inside runs at level 2 and is skipped by the filter.
    poziomGlowny = QThread::currentThread()->loopLevel() + 1;
    // Hiding the window ends the application loop with code 0; any other QApplication::exit code
    // is returned instead.
    auto* s = new Straznik(w, [] { QApplication::exit(0); });
    int kod = QApplication::exec();
    delete s;
    return kod;
}

void UruchomPetleModalna(UchwytOkna* okno) {
    // QPointer because the window may be destroyed while the nested loop runs.
    QPointer<QWidget> w = WidgetOkna(okno);
    if (!w) return;
    QEventLoop petla;
    auto* s = new Straznik(w, [&petla] { petla.quit(); });
    // Destruction also ends the loop, in case the widget goes without a deferred Hide check
    // running.
    QObject::connect(w, &QObject::destroyed, &petla, &QEventLoop::quit);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    // If show() left the window invisible, nothing would end the loop, so it is not entered.
    if (w->isVisible()) petla.exec();
    // The guard is a child of the widget; once the widget is gone the guard went with it, so it is
    // deleted only while the widget exists.
    if (w) delete s;
}

// Same setup as UruchomPetleModalna, without a loop or guard: the caller keeps running while the
// window blocks input to the others.
void PokazModalnie(UchwytOkna* okno) {
    QWidget* w = WidgetOkna(okno);
    if (!w) return;
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
}

void WyslijAkcjeDoPetli(const std::string& akcja, Wartosc argument) {
    if (!qApp) return;
    ZainstalujFiltr();
    // Queued rather than sent, so the action runs later from the loop, after the current handler
    // returns.
    QCoreApplication::postEvent(qApp, new ZdarzenieWywolania(akcja, std::move(argument)));
}

namespace testy {
namespace {
struct OpisKlawisza {
    int klawisz = 0;
    Qt::KeyboardModifiers modyfikatory;
    QString tekst;
};

// Parses names such as "Ctrl+Shift+Tab" into a Qt key, modifiers and text, the way a real key
// event would carry them. It returns false for a name it cannot read.
bool Opis(const std::string& nazwa, OpisKlawisza& o) {
    std::string reszta = nazwa;
    auto zdejmij = [&](const std::string& p, Qt::KeyboardModifier m) {
        // A prefix is stripped only when something follows it, so a bare "Ctrl+" is left to be
        // read as a key name and then rejected.
        if (reszta.size() > p.size() && reszta.rfind(p, 0) == 0) {
            reszta = reszta.substr(p.size());
            o.modyfikatory |= m;
            return true;
        }
        return false;
    };
    while (zdejmij("Ctrl+", Qt::ControlModifier) || zdejmij("Shift+", Qt::ShiftModifier) || zdejmij("Alt+", Qt::AltModifier)) {
    }
    static const std::unordered_map<std::string, int> nazwy = {
        {"PgDn", Qt::Key_PageDown}, {"PgUp", Qt::Key_PageUp}, {"Home", Qt::Key_Home},   {"End", Qt::Key_End},
        {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up},       {"Down", Qt::Key_Down},
        {"Insert", Qt::Key_Insert}, {"Delete", Qt::Key_Delete}, {"Enter", Qt::Key_Return}, {"Esc", Qt::Key_Escape},
        {"Tab", Qt::Key_Tab},       {"Backspace", Qt::Key_Backspace}, {"Space", Qt::Key_Space},
    };
    if (auto it = nazwy.find(reszta); it != nazwy.end()) {
        o.klawisz = it->second;
        // Qt reports Shift+Tab as Backtab, so the synthetic event does the same.
        if (o.klawisz == Qt::Key_Tab && (o.modyfikatory & Qt::ShiftModifier)) o.klawisz = Qt::Key_Backtab;
        if (o.klawisz == Qt::Key_Return) o.tekst = "\r";
        if (o.klawisz == Qt::Key_Space) o.tekst = " ";
        return true;
    }
    // "F" followed only by digits is a function key: "F5" becomes Key_F1 + 4. A lone "F" falls
    // through to the one-character case.
    if (reszta.size() >= 2 && reszta[0] == 'F' && reszta.find_first_not_of("0123456789", 1) == std::string::npos) {
        o.klawisz = Qt::Key_F1 + std::stoi(reszta.substr(1)) - 1;
        return true;
    }
    QString t = QString::fromStdString(reszta);
    if (t.toUcs4().size() != 1) return false;
    QChar c = t[0];
    // An ASCII character's uppercase form equals its Qt key ('a' gives Key_A); other characters
    // get Key_unknown and rely on their text.
    o.klawisz = c.toUpper().unicode() < 0x80 ? static_cast<int>(c.toUpper().unicode()) : static_cast<int>(Qt::Key_unknown);
    // Ctrl keys carry no text, so KodKlawisza takes its Ctrl branch: "Ctrl+s" yields 19.
    if (!(o.modyfikatory & Qt::ControlModifier)) o.tekst = t;
    return true;
}
} // namespace

void WyslijKlawisz(UchwytOkna* okno, const std::string& klawisz) {
    QWidget* w = WidgetOkna(okno);
    OpisKlawisza o;
    if (!w || !Opis(klawisz, o)) return;
    // Sent to the QWindow, since the filter acts only on window-type targets.
    QWindow* cel = w->window()->windowHandle();
    QKeyEvent e(QEvent::KeyPress, o.klawisz, o.modyfikatory, o.tekst);
    if (cel) QCoreApplication::sendEvent(cel, &e);
}

void WyslijKolko(UchwytOkna* okno, int odleglosc) {
    QWidget* w = WidgetOkna(okno);
    if (!w || !w->window()->windowHandle()) return;
    QPointF srodek(w->width() / 2.0, w->height() / 2.0);
    // The wheel event is placed at the widget's centre, with no pixel delta and no modifiers.
    QWheelEvent e(srodek, w->mapToGlobal(srodek), QPoint(), QPoint(0, odleglosc), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w->window()->windowHandle(), &e);
}

void WyslijFokus(UchwytOkna* okno) {
    QWidget* w = WidgetOkna(okno);
    if (!w) return;
    QFocusEvent e(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    // Sent to the widget itself; the filter reports it only when that widget is the main window.
    QCoreApplication::sendEvent(w, &e);
}

// Runs a named key through the same parse and mapping as WyslijKlawisz, so tests can expect codes
// without a window.
int KodKlawiszaONazwie(const std::string& klawisz) {
    OpisKlawisza o;
    if (!Opis(klawisz, o)) return 0;
    return KodKlawisza(o.klawisz, o.modyfikatory, o.tekst);
}
} // namespace testy
