/*
 * Maps registry-style calls onto two INI files read through QSettings, one per branch, each call
 * opening its branch's file afresh. A key path becomes a slash-separated group and the value name
 * a key inside it.
 */
#include "platform/system/Rejestr.h"

#include "platform/system/Foldery.h"

#include <QSettings>
#include <QString>

namespace {
QString Sciezka(const std::string& klucz) {
    QString k = QString::fromStdString(klucz);
    k.replace('\\', '/');
    while (k.startsWith('/')) k.remove(0, 1);
    while (k.endsWith('/')) k.chop(1);
    return k;
}

// An empty name is stored under "@".
QString Nazwa(const std::string& nazwa) { return nazwa.empty() ? QStringLiteral("@") : QString::fromStdString(nazwa); }

QSettings Otworz(GalazRejestru galaz) {
    return QSettings(QString::fromStdString(PlikRejestru(galaz)), QSettings::IniFormat);
}
} // namespace

std::string PlikRejestru(GalazRejestru galaz) {
    return KatalogKonfiguracjiUzytkownika() +
           (galaz == GalazRejestru::BiezacyUzytkownik ? "/HKEY_CURRENT_USER.ini" : "/HKEY_LOCAL_MACHINE.ini");
}

std::optional<std::string> CzytajRejestr(GalazRejestru galaz, const std::string& klucz, const std::string& nazwa) {
    QSettings s = Otworz(galaz);
    QString pelna = Sciezka(klucz) + "/" + Nazwa(nazwa);
    if (!s.contains(pelna)) return std::nullopt;
    return s.value(pelna).toString().toStdString();
}

bool ZapiszRejestr(GalazRejestru galaz, const std::string& klucz, const std::string& nazwa,
                   const std::string& wartosc) {
    // Its result is not checked here; a folder that cannot be made shows up as a write error in
    // the status after sync.
    UtworzKatalogKonfiguracji();
    QSettings s = Otworz(galaz);
    s.setValue(Sciezka(klucz) + "/" + Nazwa(nazwa), QString::fromStdString(wartosc));
    s.sync();
    return s.status() == QSettings::NoError;
}

bool UsunWartoscRejestru(GalazRejestru galaz, const std::string& klucz, const std::string& nazwa) {
    QSettings s = Otworz(galaz);
    s.remove(Sciezka(klucz) + "/" + Nazwa(nazwa));
    s.sync();
    return s.status() == QSettings::NoError;
}

bool UsunKluczRejestru(GalazRejestru galaz, const std::string& klucz) {
    QSettings s = Otworz(galaz);
    // Removes the group and everything below it; a key that reduces to nothing, such as "\", is an
    // empty QSettings key, which removes every entry in the file.
    s.remove(Sciezka(klucz));
    s.sync();
    return s.status() == QSettings::NoError;
}

bool KluczRejestruIstnieje(GalazRejestru galaz, const std::string& klucz) {
    QSettings s = Otworz(galaz);
    s.beginGroup(Sciezka(klucz));
    // A key counts as present only while it or a subkey holds at least one value; an emptied group
    // reads as absent.
    bool jest = !s.allKeys().isEmpty();
    s.endGroup();
    return jest;
}
