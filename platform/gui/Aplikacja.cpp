/*
 * Keeps the process's single QApplication behind a file-level pointer and exposes its event loop,
 * a queue for deferred calls, orderly shutdown on SIGTERM or SIGINT, and a dialog service built on
 * Qt message boxes and file dialogs. Signals go through a pipe: the handler only writes one byte,
 * and a socket notifier owned by the application reads that byte from the loop. The notifier then
 * sets the shutdown flag, closes every window and ends the loop. UtworzAplikacje must run before
 * ZakonczNaSygnal and WyslijDoPetli, because both attach objects to the application.
 */
#include "platform/gui/Aplikacja.h"

#include "platform/shared/Dialogi.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <memory>
#include <unistd.h>

namespace {
std::unique_ptr<QApplication> aplikacja;
int potokSygnalu[2] = {-1, -1};
// A signal handled before the main loop runs (while the loading screen paints) would be lost:
// QApplication::exit does nothing outside exec. The loop then does not start at all.
bool zakonczenieNaSygnal = false;

// Only calls write(2), which is allowed inside a signal handler; the actual shutdown happens when
// the loop sees the byte.
void NaSygnal(int) {
    char c = 1;
    [[maybe_unused]] ssize_t n = ::write(potokSygnalu[1], &c, 1);
}

// Dialogs are parented to the window that has focus, or to none when no window is active.
QWidget* Wlasciciel() { return QApplication::activeWindow(); }

// Returns the chosen path, or nullopt when the dialog is cancelled or returns no file. A caption
// without a closing parenthesis gets its pattern appended, so ("Tekst", "*.txt") becomes "Tekst
// (*.txt)".
std::optional<std::string> DialogPliku(const OpisDialoguPliku& opis, bool zapis) {
    QStringList filtry;
    for (const auto& [opisFiltru, wzor] : opis.filtry) {
        // A caption that already shows its pattern ("Wszystkie pliki (*.*)") is taken as it is.
        QString f = QString::fromStdString(opisFiltru);
        if (!f.endsWith(QLatin1Char(')'))) f += QStringLiteral(" (") + QString::fromStdString(wzor) + QLatin1Char(')');
        filtry << f;
    }
    QFileDialog d(Wlasciciel(), QString::fromStdString(opis.tytul));
    d.setNameFilters(filtry);
    d.setDefaultSuffix(QString::fromStdString(opis.domyslneRozszerzenie));
    d.setAcceptMode(zapis ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening accepts only an existing file, while saving accepts any name.
    d.setFileMode(zapis ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The program asks about an existing file itself, in its own words.
    d.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!opis.sciezka.empty()) d.selectFile(QString::fromStdString(opis.sciezka));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return d.selectedFiles().first().toStdString();
}

class DialogiOkienkowe : public UslugaDialogow {
public:
    bool Pytanie(const std::string& tekst, const std::string& tytul) override {
        return QMessageBox::question(Wlasciciel(), QString::fromStdString(tytul), QString::fromStdString(tekst),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
    }
    // Yes and No map directly, and any other result becomes Anuluj.
    OdpowiedzTNA PytanieTakNieAnuluj(const std::string& tekst, const std::string& tytul) override {
        auto o = QMessageBox::question(Wlasciciel(), QString::fromStdString(tytul), QString::fromStdString(tekst),
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        return o == QMessageBox::Yes ? OdpowiedzTNA::Tak : o == QMessageBox::No ? OdpowiedzTNA::Nie : OdpowiedzTNA::Anuluj;
    }
    void Niepowodzenie(const std::string& tekst, const std::string& tytul) override {
        QMessageBox::warning(Wlasciciel(), QString::fromStdString(tytul), QString::fromStdString(tekst));
    }
    void Powiadomienie(const std::string& tekst, const std::string& tytul) override {
        QMessageBox::information(Wlasciciel(), QString::fromStdString(tytul), QString::fromStdString(tekst));
    }
    std::optional<std::string> PlikDoOtwarcia(const OpisDialoguPliku& opis) override { return DialogPliku(opis, false); }
    std::optional<std::string> PlikDoZapisu(const OpisDialoguPliku& opis) override { return DialogPliku(opis, true); }
    std::optional<std::string> Haslo(const std::string& tekst, const std::string& tytul) override {
        QInputDialog d(Wlasciciel());
        d.setWindowTitle(QString::fromStdString(tytul));
        d.setLabelText(QString::fromStdString(tekst));
        d.setTextEchoMode(QLineEdit::Password);
        // Asks input methods not to show, predict or remember what is typed.
        d.setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
        if (d.exec() != QDialog::Accepted) return std::nullopt;
        return d.textValue().toStdString();
    }
};
} // namespace

void UtworzAplikacje(int& argc, char** argv) {
    // A second call keeps the first application and ignores the new arguments.
    if (aplikacja) return;
    aplikacja = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(QStringLiteral("fiskano2024"));
    QApplication::setApplicationDisplayName(QStringLiteral("Fiskano 2024"));
}

bool AplikacjaIstnieje() { return aplikacja != nullptr; }

void ZniszczAplikacje() { aplikacja.reset(); }

// If a signal arrived before the loop started, exec is never entered and 0 is returned.
int UruchomPetleGlowna() { return zakonczenieNaSygnal ? 0 : QApplication::exec(); }

bool ZakonczenieNaSygnal() { return zakonczenieNaSygnal; }

void ZakonczPetle(int kod) { QApplication::exit(kod); }

void PrzetworzZdarzenia() { QApplication::processEvents(); }

// The application is the timer's context object, so the callback runs on a later pass of the main
// loop and is dropped if the application is destroyed first.
void WyslijDoPetli(std::function<void()> kod) { QTimer::singleShot(0, aplikacja.get(), std::move(kod)); }

void ZakonczNaSygnal() {
    // Runs once: an open pipe means the handlers are already installed. If pipe fails, nothing is
    // installed and both signals keep their default action.
    if (potokSygnalu[0] >= 0 || ::pipe(potokSygnalu) != 0) return;
    auto* n = new QSocketNotifier(potokSygnalu[0], QSocketNotifier::Read, aplikacja.get());
    QObject::connect(n, &QSocketNotifier::activated, [] {
        char c;
        [[maybe_unused]] ssize_t r = ::read(potokSygnalu[0], &c, 1);
        zakonczenieNaSygnal = true;
        QApplication::closeAllWindows();
        QApplication::exit(0);
    });
    struct sigaction sa{};
    sa.sa_handler = NaSygnal;
    sigemptyset(&sa.sa_mask);
    // SA_RESTART lets system calls interrupted by the signal resume instead of failing with EINTR.
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

void UstawDialogiOkienkowe() { UstawUslugeDialogow(std::make_unique<DialogiOkienkowe>()); }
