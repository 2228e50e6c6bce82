/*
 * Reads and writes single entries of one INI file through QSettings, opening the file afresh on
 * every call, so nothing but the path is kept between calls. An entry is addressed as section/key,
 * which QSettings stores as key inside [section]; the defaulted and boolean readers are built on
 * the optional reader.
 */
#include "platform/system/MagazynUstawien.h"

#include "platform/runtime/Pliki.h"
#include "platform/system/Foldery.h"

#include <QSettings>
#include <QString>

namespace {
QString Klucz(const std::string& sekcja, const std::string& klucz) {
    return QString::fromStdString(sekcja) + "/" + QString::fromStdString(klucz);
}
} // namespace

MagazynUstawien::MagazynUstawien(std::string plik) : plik_(std::move(plik)) {}

std::optional<std::string> MagazynUstawien::Czytaj(const std::string& sekcja, const std::string& klucz) const {
    // A missing file gives nullopt at once, before QSettings is opened.
    if (!PlikIstnieje(plik_)) return std::nullopt;
    QSettings s(QString::fromStdString(plik_), QSettings::IniFormat);
    QString k = Klucz(sekcja, klucz);
    if (s.status() != QSettings::NoError || !s.contains(k)) return std::nullopt;
    return s.value(k).toString().toStdString();
}

std::string MagazynUstawien::Czytaj(const std::string& sekcja, const std::string& klucz,
                                    const std::string& domyslna) const {
    return Czytaj(sekcja, klucz).value_or(domyslna);
}

bool MagazynUstawien::CzytajLogiczna(const std::string& sekcja, const std::string& klucz, bool domyslna) const {
    auto w = Czytaj(sekcja, klucz);
    if (!w) return domyslna;
    // Surrounding blanks and case are dropped first: " TAK " reads as true, while "yes" falls back
    // to domyslna.
    QString t = QString::fromStdString(*w).trimmed().toLower();
    if (t == "1" || t == "true" || t == "tak") return true;
    if (t == "0" || t == "false" || t == "nie") return false;
    return domyslna;
}

bool MagazynUstawien::Zapisz(const std::string& sekcja, const std::string& klucz, const std::string& wartosc) {
    // The folder is made first; sync flushes the entry, so the status afterwards reflects the
    // write.
    if (!UtworzKatalog(KatalogPliku(plik_))) return false;
    QSettings s(QString::fromStdString(plik_), QSettings::IniFormat);
    s.setValue(Klucz(sekcja, klucz), QString::fromStdString(wartosc));
    s.sync();
    return s.status() == QSettings::NoError;
}

std::string PlikOpcji() { return PolaczSciezke(KatalogKonfiguracjiUzytkownika(), "opcje.ini"); }
