/*
 * Wraps a hidden-implementation QWidget as a top-level window. The constructor titles, sizes and
 * centres it on the primary screen. The optional close callback decides whether a user close is
 * accepted.
 */
#include "platform/gui/OknoProste.h"

#include "platform/gui/PetlaZdarzen.h"
#include "platform/gui/UchwytOknaQt.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
// A plain QWidget that asks the stored callback before it accepts a close.
class Widget : public QWidget {
public:
    std::function<bool()> pytanie;

protected:
    // Without a callback the close is accepted. If the callback throws, the error is reported and
    // `wolno` stays true, so the window still closes.
    void closeEvent(QCloseEvent* e) override {
        bool wolno = true;
        if (pytanie) {
            try {
                wolno = pytanie();
            } catch (const std::exception& b) {
                ZglosNieobsluzonyBlad(b.what());
            }
        }
        if (wolno) e->accept();
        else e->ignore();
    }
};
} // namespace

struct OknoProste::Wnetrze {
    Widget okno;
};

OknoProste::OknoProste(const std::string& tytul, int szerokosc, int wysokosc) : w_(std::make_unique<Wnetrze>()) {
    w_->okno.setWindowTitle(QString::fromStdString(tytul));
    w_->okno.resize(szerokosc, wysokosc);
    if (QScreen* e = QGuiApplication::primaryScreen()) {
        QRect r = e->availableGeometry();
        // Centres on the available area: for an 800×600 window on a screen centred at (960, 540),
        // the top-left goes to (560, 240). With no screen, Qt's default position stays.
        w_->okno.move(r.center() - QPoint(szerokosc / 2, wysokosc / 2));
    }
}

OknoProste::~OknoProste() = default;

void OknoProste::Pokaz() { w_->okno.show(); }
void OknoProste::Ukryj() { w_->okno.hide(); }
bool OknoProste::Widoczne() const { return w_->okno.isVisible(); }
void OknoProste::UstawTytul(const std::string& tytul) { w_->okno.setWindowTitle(QString::fromStdString(tytul)); }
std::string OknoProste::Tytul() const { return w_->okno.windowTitle().toStdString(); }
void OknoProste::PrzyZamykaniu(std::function<bool()> pytanie) { w_->okno.pytanie = std::move(pytanie); }
// The handle refers to the owned widget, so it is valid only while this object lives.
UchwytOkna* OknoProste::Uchwyt() const { return UchwytWidgetu(&w_->okno); }
