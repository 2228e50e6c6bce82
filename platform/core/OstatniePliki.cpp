/*
 * Keeps the list of recently used files in one of two stores: the desktop's XBEL bookmark file,
 * parsed and rewritten with libxml2, or the program's own numbered list in the settings store
 * under KluczWlasnejListy. OstatniePliki reads the XBEL file when it exists and has an xbel root,
 * and otherwise reads the own list. DodajDoOstatnich first tries to update the XBEL file and
 * writes the own list only when that file is absent, damaged or cannot be saved. The Dokument
 * holder frees a parsed tree when the caller returns.
 */
#include "platform/core/OstatniePliki.h"

#include "platform/core/Diagnostyka.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"
#include "platform/system/Foldery.h"
#include "platform/system/Rejestr.h"

#include <QDateTime>
#include <QUrl>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <ctime>
#include <sys/stat.h>

namespace {
const char* const KluczWlasnejListy = "Software\\Fiskano\\Fiskano 2024\\OstatnieZestawy";
// The own list holds at most 50 paths. Reading stops at entry 50 whatever Liczba says, and writing
// cuts the list to 50.
constexpr int NajwiecejWlasnych = 50;
const xmlChar* X(const char* t) { return reinterpret_cast<const xmlChar*>(t); }

// Single quotes for the shell; a quote inside ends the quoting, is escaped and starts it again.
std::string CytatPowloki(const std::string& t) {
    std::string w = "'";
    // For a'b the result is 'a'\''b': the first quoting ends, an escaped quote follows, and a new
    // quoting starts, so the shell joins the pieces back into a'b.
    for (char c : t) w += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return w + "'";
}

// Owns one parsed tree and frees it when the holder leaves scope, so every return of OstatniePliki
// and DodajDoOstatnich releases it.
struct Dokument {
    xmlDocPtr d = nullptr;
    ~Dokument() { if (d) xmlFreeDoc(d); }
};

// nullptr when the list is absent or damaged.
xmlDocPtr CzytajListe(const std::string& plik) {
    auto tresc = CzytajPlik(plik);
    if (!tresc) return nullptr;
    // XML_PARSE_NONET keeps the parser off the network. The two silencing flags stop libxml2 from
    // printing, so a damaged list leaves only the trace below.
    xmlDocPtr d = xmlReadMemory(tresc->data(), static_cast<int>(tresc->size()), plik.c_str(), nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlNodePtr k = d ? xmlDocGetRootElement(d) : nullptr;
    // A file that parses but whose root is not xbel counts as damaged, the same as one that does
    // not parse.
    if (!k || xmlStrcmp(k->name, X("xbel")) != 0) {
        if (d) xmlFreeDoc(d);
        Diagnostyka().trace("Lista ostatnio używanych plików jest uszkodzona: " + plik);
        return nullptr;
    }
    return d;
}

std::string Atrybut(xmlNodePtr n, const char* nazwa) {
    // xmlGetProp hands back a copy that must be freed with xmlFree. A missing attribute gives "",
    // the same as an empty one.
    xmlChar* a = xmlGetProp(n, X(nazwa));
    if (!a) return "";
    std::string w(reinterpret_cast<const char*>(a));
    xmlFree(a);
    return w;
}

bool KonczySie(const std::string& t, const std::string& koncowka) {
    // Compares only the tail, in lower case: "Zeznanie.PIT" ends with ".pit". An empty ending
    // matches every path.
    return t.size() >= koncowka.size() && LOWER(t.substr(t.size() - koncowka.size())) == LOWER(koncowka);
}

std::string SciezkaAdresu(const std::string& href) {
    QUrl u(QString::fromStdString(href));
    // Only file: URLs give a path; every other scheme gives "", which OstatniePliki drops.
    return u.isLocalFile() ? u.toLocalFile().toStdString() : std::string();
}

std::string TerazIso() {
    // UTC time with the milliseconds padded by three literal zeros to six digits. The time part
    // reads like 12:30:05.123000Z.
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz000Z")).toStdString();
}

std::vector<std::string> WlasnaLista() {
    std::vector<std::string> w;
    int n = 0;
    // Liczba holds the count. If it is missing or not a number, atoi gives 0 and the list reads as
    // empty.
    if (auto l = CzytajRejestr(GalazRejestru::BiezacyUzytkownik, KluczWlasnejListy, "Liczba")) n = std::atoi(l->c_str());
    for (int i = 1; i <= n && i <= NajwiecejWlasnych; ++i)
        if (auto p = CzytajRejestr(GalazRejestru::BiezacyUzytkownik, KluczWlasnejListy, std::to_string(i)); p && !p->empty())
            w.push_back(*p);
    return w;
}

bool DodajDoWlasnej(const std::string& sciezka) {
    std::vector<std::string> l = WlasnaLista();
    // Removing earlier copies keeps each path once, and the insert moves it to the front: [a, b,
    // c] with b gives [b, a, c].
    std::erase(l, sciezka);
    l.insert(l.begin(), sciezka);
    if (l.size() > NajwiecejWlasnych) l.resize(NajwiecejWlasnych);
    bool ok = true;
    // Every entry is rewritten under its new number. ok is carried along, so one failed write does
    // not stop the rest. Values numbered above the count are never read back by WlasnaLista.
    for (size_t i = 0; i < l.size(); ++i)
        ok = ZapiszRejestr(GalazRejestru::BiezacyUzytkownik, KluczWlasnejListy, std::to_string(i + 1), l[i]) && ok;
    return ZapiszRejestr(GalazRejestru::BiezacyUzytkownik, KluczWlasnejListy, "Liczba", std::to_string(l.size())) && ok;
}

// Reuses a namespace already declared for the same URI on the root. Otherwise it declares the
// namespace once on the root with the given prefix.
xmlNsPtr Przestrzen(xmlDocPtr d, const char* prefiks, const char* adres) {
    xmlNodePtr k = xmlDocGetRootElement(d);
    if (xmlNsPtr ns = xmlSearchNsByHref(d, k, X(adres))) return ns;
    return xmlNewNs(k, X(adres), X(prefiks));
}

bool DodajDoXbel(const std::string& plik, xmlDocPtr d, const std::string& sciezka, const std::string& mime) {
    const std::string href = QUrl::fromLocalFile(QString::fromStdString(sciezka)).toEncoded().toStdString();
    const std::string teraz = TerazIso();
    xmlNodePtr k = xmlDocGetRootElement(d);
    xmlNodePtr zakladka = nullptr;
    // Matches on the encoded href, the same form written for new entries. If several bookmarks
    // match, the last one is updated.
    for (xmlNodePtr n = k->children; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, X("bookmark")) == 0 && Atrybut(n, "href") == href)
            zakladka = n;
    // A file already listed only gets its modified and visited times refreshed. Its application
    // entry and count stay as they are.
    if (zakladka) {
        xmlSetProp(zakladka, X("modified"), X(teraz.c_str()));
        xmlSetProp(zakladka, X("visited"), X(teraz.c_str()));
    } else {
        xmlNsPtr bm = Przestrzen(d, "bookmark", "http://www.freedesktop.org/standards/desktop-bookmarks");
        xmlNsPtr mi = Przestrzen(d, "mime", "http://www.freedesktop.org/standards/shared-mime-info");
        // A new bookmark is appended as the last child of the root.
        zakladka = xmlNewChild(k, nullptr, X("bookmark"), nullptr);
        xmlSetProp(zakladka, X("href"), X(href.c_str()));
        xmlSetProp(zakladka, X("added"), X(teraz.c_str()));
        xmlSetProp(zakladka, X("modified"), X(teraz.c_str()));
        xmlSetProp(zakladka, X("visited"), X(teraz.c_str()));
        xmlNodePtr info = xmlNewChild(zakladka, nullptr, X("info"), nullptr);
        xmlNodePtr meta = xmlNewChild(info, nullptr, X("metadata"), nullptr);
        xmlSetProp(meta, X("owner"), X("http://freedesktop.org"));
        xmlNodePtr typ = xmlNewChild(meta, mi, X("mime-type"), nullptr);
        xmlSetProp(typ, X("type"), X(mime.c_str()));
        xmlNodePtr aplikacje = xmlNewChild(meta, bm, X("applications"), nullptr);
        xmlNodePtr ap = xmlNewChild(aplikacje, bm, X("application"), nullptr);
        xmlSetProp(ap, X("name"), X("Fiskano 2024"));
        // The command line that opens the file, with this program's own path; the list keeps it
        // quoted once more as a whole, as the desktop's bookmark files do.
        const std::string polecenie = CytatPowloki(SciezkaProgramu()) + " %f";
        // exec holds the quoted program path followed by %f, and that whole command is quoted once
        // more. count starts at 1.
        xmlSetProp(ap, X("exec"), X(CytatPowloki(polecenie).c_str()));
        xmlSetProp(ap, X("modified"), X(teraz.c_str()));
        xmlSetProp(ap, X("count"), X("1"));
    }
    xmlChar* bufor = nullptr;
    int dlugosc = 0;
    // The tree is serialised as indented UTF-8. A null buffer means nothing was produced, and the
    // file on disk is left untouched.
    xmlDocDumpFormatMemoryEnc(d, &bufor, &dlugosc, "UTF-8", 1);
    if (!bufor) return false;
    std::string tekst(reinterpret_cast<const char*>(bufor), static_cast<size_t>(dlugosc));
    xmlFree(bufor);
    // ZapiszPlik reports failure by throwing BladPliku. Here the error is reported and turned into
    // false, so DodajDoOstatnich falls back to the own list.
    try {
        ZapiszPlik(plik, tekst);
    } catch (const BladPliku& e) {
        Diagnostyka().raportujBlad(e);
        return false;
    }
    return true;
}
} // namespace

std::string PlikListyOstatnich() { return PolaczSciezke(KatalogXdgDanych(), "recently-used.xbel"); }

std::vector<std::string> OstatniePliki(const std::string& koncowka) {
    std::vector<std::string> w;
    const std::string plik = PlikListyOstatnich();
    // A missing file is never parsed. Both a missing and a damaged list leave d.d null and lead to
    // the own list.
    Dokument d{PlikIstnieje(plik) ? CzytajListe(plik) : nullptr};
    if (!d.d) {
        for (auto& p : WlasnaLista())
            if (KonczySie(p, koncowka)) w.push_back(p);
        return w;
    }
    // Only bookmark elements directly under the root are read, in file order. Entries with
    // non-local hrefs give empty paths and are skipped.
    for (xmlNodePtr n = xmlDocGetRootElement(d.d)->children; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE || xmlStrcmp(n->name, X("bookmark")) != 0) continue;
        std::string s = SciezkaAdresu(Atrybut(n, "href"));
        if (!s.empty() && KonczySie(s, koncowka)) w.push_back(s);
    }
    return w;
}

bool DodajDoOstatnich(const std::string& sciezka, const std::string& typMime) {
    const std::string plik = PlikListyOstatnich();
    // When the desktop list does not exist, none is created; the use goes into the own list
    // instead.
    if (PlikIstnieje(plik)) {
        Dokument d{CzytajListe(plik)};
        // A damaged list (null d.d) and a failed write both fall through to the own list.
        if (d.d && DodajDoXbel(plik, d.d, sciezka, typMime)) return true;
    }
    return DodajDoWlasnej(sciezka);
}

std::string KluczCzasuZapisu(const std::string& sciezka) {
    struct stat s{};
    // Any stat failure, such as a missing file, gives the empty key.
    if (::stat(sciezka.c_str(), &s) != 0) return "";
    std::tm t{};
    localtime_r(&s.st_mtime, &t);
    char bufor[24];
    // Eight date digits, a space and eight time characters make 17 characters plus the terminator,
    // which fits in 24 bytes.
    std::strftime(bufor, sizeof bufor, "%Y%m%d %H:%M:%S", &t);
    return bufor;
}
