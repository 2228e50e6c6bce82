/*
 * Shows a frameless, application-modal waiting window with an optional label and an endless
 * progress bar, centred on the application window, and switches to the busy cursor. A file-level
 * counter tracks how many are shown. The constructor increments it; destroy decrements it once and
 * restores the override cursor. That keeps each constructor paired with one cleanup, including the
 * one run by the destructor. Text changes repaint at once without handling user input.
 */
#include "platform/core/OknoOczekiwania.h"

#include "platform/core/KontrolkiQt.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
int otwarte = 0;
std::function<void(const std::string&)> obserwator;
} // namespace

struct OKNOOCZEKIWANIA::Wnetrze {
    // QPointer becomes null if the widget is deleted elsewhere, for example along with its parent.
    QPointer<QWidget> okno;
    QLabel* napis = nullptr;
};

OKNOOCZEKIWANIA::OKNOOCZEKIWANIA(const std::string& tekst) : w_(std::make_unique<Wnetrze>()), tekst_(tekst) {
    Kontrolka* aplikacja = OknoAplikacji();
    QWidget* rodzic = aplikacja ? WidgetKontrolki(*aplikacja) : nullptr;
    auto* okno = new QWidget(rodzic, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Not deleted on close; destroy deletes it.
    okno->setAttribute(Qt::WA_DeleteOnClose, false);
    okno->setWindowModality(Qt::ApplicationModal); // no click reaches the windows under it
    auto* uklad = new QVBoxLayout(okno);
    w_->napis = new QLabel(QString::fromStdString(tekst), okno);
    w_->napis->setAlignment(Qt::AlignCenter);
    w_->napis->setVisible(!tekst.empty());
    uklad->addWidget(w_->napis);
    auto* pasek = new QProgressBar(okno);
    pasek->setRange(0, 0); // moving, with no end promised
    pasek->setTextVisible(false);
    uklad->addWidget(pasek);
    okno->setFixedWidth(320);
    okno->adjustSize();
    if (rodzic) {
        const QRect r = rodzic->frameGeometry();
        // Centred on the parent's frame; with no application window, Qt decides where it goes.
        okno->move(r.center() - QPoint(okno->width() / 2, okno->height() / 2));
    }
    w_->okno = okno;
    okno->show();
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    ++otwarte;
    // Painted now: the caller goes on working without returning to the event loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (obserwator) {
        // Called through a copy, so the observer can replace itself while it runs.
        auto o = obserwator;
        o(tekst_);
    }
}

OKNOOCZEKIWANIA::~OKNOOCZEKIWANIA() { destroy(); }

void OKNOOCZEKIWANIA::destroy() {
    // Both null means destroy already ran. Checking napis as well means the cursor and counter are
    // still undone once, even when the window was deleted elsewhere.
    if (!w_->okno && !w_->napis) return;
    if (w_->okno) delete w_->okno.data();
    w_->okno = nullptr;
    w_->napis = nullptr;
    QApplication::restoreOverrideCursor();
    --otwarte;
}

bool OKNOOCZEKIWANIA::istnieje() const { return !w_->okno.isNull(); }

void OKNOOCZEKIWANIA::ustawTekst(const std::string& tekst) {
    tekst_ = tekst;
    // After destroy, only the stored text changes.
    if (!w_->okno) return;
    w_->napis->setText(QString::fromStdString(tekst));
    w_->napis->setVisible(!tekst.empty());
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int OKNOOCZEKIWANIA::Otwarte() { return otwarte; }

std::function<void(const std::string&)> UstawObserwatoraOknaOczekiwania(std::function<void(const std::string&)> o) {
    std::swap(obserwator, o);
    return o;
}
