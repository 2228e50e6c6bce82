/*
 * Registers a file type with freedesktop desktops by writing a MIME package, a desktop entry and
 * up to two SVG icons under the XDG data folder. The text builders depend only on the
 * OpisTypuPliku; RejestrujTypPliku passes each text to Zapewnij, which writes only on a
 * difference, and then starts a cache tool only for what changed. Icon names tie the files
 * together: the entry's Icon= and the apps icon use nazwaWpisu, and the MIME icon and its file use
 * the MIME type with slashes as dashes.
 */
#include "platform/system/TypPliku.h"

#include "platform/runtime/Pliki.h"
#include "platform/system/Foldery.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace {
std::string NazwaIkonyTypu(const OpisTypuPliku& o) {
    std::string n = o.typMime;
    // application/x-fiskano-pit becomes application-x-fiskano-pit, used both in the XML's icon
    // element and as the icon's file name.
    for (char& c : n)
        if (c == '/') c = '-';
    return n;
}

std::string Xml(const std::string& t) {
    std::string w;
    // Apostrophes are left as they are; every attribute written here is in double quotes.
    for (char c : t) {
        switch (c) {
        case '&': w += "&amp;"; break;
        case '<': w += "&lt;"; break;
        case '>': w += "&gt;"; break;
        case '"': w += "&quot;"; break;
        default: w += c;
        }
    }
    return w;
}

// The desktop entry's string values cannot hold line breaks; nothing of ours has any, but a
// path might.
std::string WartoscWpisu(const std::string& t) {
    std::string w;
    for (char c : t) {
        if (c == '\n') w += "\\n";
        else if (c == '\r') w += "\\r";
        else if (c == '\t') w += "\\t";
        else w += c;
    }
    return w;
}

// Writes the file only when its text differs; true when it holds the text afterwards.
bool Zapewnij(const std::string& plik, const std::string& tekst, bool& zmieniono, std::string& blad) {
    // Equal text returns at once and leaves zmieniono untouched, so a repeated run reports no
    // change; each failure overwrites blad, so the caller sees the last one.
    if (auto jest = CzytajPlik(plik); jest && *jest == tekst) return true;
    try {
        if (!UtworzKatalog(KatalogPliku(plik))) throw BladPliku("nie można utworzyć katalogu " + KatalogPliku(plik));
        ZapiszPlik(plik, tekst);
        zmieniono = true;
        return true;
    } catch (const std::exception& e) {
        blad = e.what();
        return false;
    }
}

void OdswiezPamiec(const char* narzedzie, const std::string& katalog) {
    QString p = QStandardPaths::findExecutable(QString::fromLatin1(narzedzie));
    if (p.isEmpty()) return;
    // Started detached and never waited for; a tool not found on PATH is silently skipped.
    QProcess::startDetached(p, QStringList{QString::fromStdString(katalog)});
}
} // namespace

std::string PolecenieWpisuPulpitu(const std::string& program) {
    // Inside double quotes the desktop entry escapes " ` $ and \ with a backslash; the string
    // value then doubles every backslash once more. A percent sign is written twice.
    std::string cytat = "\"";
    for (char c : program) {
        // Example: /opt/a$b becomes "/opt/a\$b" here and "/opt/a\\$b" once the backslashes are
        // doubled below; 50% becomes 50%%.
        if (c == '"' || c == '`' || c == '$' || c == '\\') cytat += '\\';
        if (c == '%') cytat += '%';
        cytat += c;
    }
    cytat += "\"";
    std::string w;
    for (char c : cytat) {
        if (c == '\\') w += '\\';
        w += c;
    }
    return WartoscWpisu(w) + " %f";
}

std::string TekstWpisuPulpitu(const OpisTypuPliku& o) {
    std::string t = "[Desktop Entry]\n"
                    "Type=Application\n"
                    "Version=1.0\n";
    t += "Name=" + WartoscWpisu(o.nazwaProgramu) + "\n";
    t += "Comment=" + WartoscWpisu(o.opisTypu) + "\n";
    t += "Exec=" + PolecenieWpisuPulpitu(o.program) + "\n";
    // The icon is named by nazwaWpisu, the same name RejestrujTypPliku gives the program's SVG
    // file.
    if (!o.ikonaProgramu.empty()) t += "Icon=" + o.nazwaWpisu + "\n";
    t += "MimeType=" + o.typMime + ";\n";
    t += "Terminal=false\n"
         "Categories=Office;Finance;\n";
    return t;
}

std::string TekstTypuMime(const OpisTypuPliku& o) {
    std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    t += "  <mime-type type=\"" + Xml(o.typMime) + "\">\n";
    t += "    <comment>" + Xml(o.opisTypu) + "</comment>\n";
    t += "    <comment xml:lang=\"pl\">" + Xml(o.opisTypu) + "</comment>\n";
    if (!o.ikonaTypu.empty()) t += "    <icon name=\"" + Xml(NazwaIkonyTypu(o)) + "\"/>\n";
    // rozszerzenie carries its own dot, so .pit gives the glob *.pit.
    t += "    <glob pattern=\"*" + Xml(o.rozszerzenie) + "\"/>\n";
    t += "  </mime-type>\n"
         "</mime-info>\n";
    return t;
}

std::string PlikWpisuPulpitu(const OpisTypuPliku& o) {
    return KatalogXdgDanych() + "/applications/" + o.nazwaWpisu + ".desktop";
}

std::string PlikTypuMime(const OpisTypuPliku& o) { return KatalogXdgDanych() + "/mime/packages/" + o.nazwaWpisu + ".xml"; }

WynikRejestracji RejestrujTypPliku(const OpisTypuPliku& o) {
    WynikRejestracji w;
    // Without an existing program file nothing is written and zapisano stays false.
    if (o.program.empty() || !PlikIstnieje(o.program)) {
        w.blad = "brak pliku programu " + o.program;
        return w;
    }
    bool zmienionyTyp = false, zmienionyWpis = false;
    const std::string ikony = KatalogXdgDanych() + "/icons/hicolor/scalable";
    bool dobrze = true;
    if (!o.ikonaProgramu.empty())
        dobrze = Zapewnij(ikony + "/apps/" + o.nazwaWpisu + ".svg", o.ikonaProgramu, w.zmieniono, w.blad) && dobrze;
    if (!o.ikonaTypu.empty())
        dobrze = Zapewnij(ikony + "/mimetypes/" + NazwaIkonyTypu(o) + ".svg", o.ikonaTypu, w.zmieniono, w.blad) && dobrze;
    dobrze = Zapewnij(PlikTypuMime(o), TekstTypuMime(o), zmienionyTyp, w.blad) && dobrze;
    dobrze = Zapewnij(PlikWpisuPulpitu(o), TekstWpisuPulpitu(o), zmienionyWpis, w.blad) && dobrze;
    w.zmieniono = w.zmieniono || zmienionyTyp || zmienionyWpis;
    w.zapisano = dobrze;
    // Icon changes set zmieniono but start no tool; each cache is refreshed only when its own file
    // was rewritten, even if another write failed.
    if (zmienionyTyp) OdswiezPamiec("update-mime-database", KatalogXdgDanych() + "/mime");
    if (zmienionyWpis) OdswiezPamiec("update-desktop-database", KatalogXdgDanych() + "/applications");
    return w;
}
