/*
 * Keeps an XML tree of WezelXML nodes that the XMLDOCUMENT owns in aWezly_, while XMLOBJECT values
 * are plain pointers into that tree. The document node korzen_ is flagged lDokument, and its
 * children are the top-level elements. loadText parses with xmlwewn::CzytajBezpiecznie and copies
 * the libxml2 tree into new nodes. save writes the tree with its own code and TekstXML escaping,
 * so the output depends only on the tree. A successful loadText destroys every earlier node, so
 * handles taken before it must not be used afterwards.
 */
#include "platform/xml/Xml.h"

#include "platform/runtime/Blad.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"
#include "platform/xml/XmlWewnetrzne.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

// A node's aDzieci and rodzic are kept consistent by addChild and loadText, and the children are
// owned by the document, not by the parent.
struct WezelXML {
    std::string cNazwa;
    // Only the element's own text; when saved it always comes before the children.
    std::string cTekst;
    // Kept in insertion order, and namespace declarations are stored here as ordinary "xmlns"
    // attributes.
    std::vector<std::pair<std::string, std::string>> aAtrybuty;
    std::vector<WezelXML*> aDzieci;
    WezelXML* rodzic = nullptr;
    XMLDOCUMENT* dokument = nullptr;
    bool lDokument = false; // the document node: only its children are written
};

namespace {

// Encodes one code point as 1 to 4 UTF-8 bytes, e.g. 0xE9 is below 0x800, giving 0xC0|3 = 0xC3 and
// 0x80|0x29 = 0xA9.
void DopiszUtf8(std::string& t, char32_t z) {
    if (z < 0x80) {
        t += static_cast<char>(z);
    } else if (z < 0x800) {
        t += static_cast<char>(0xC0 | (z >> 6));
        t += static_cast<char>(0x80 | (z & 0x3F));
    } else if (z < 0x10000) {
        t += static_cast<char>(0xE0 | (z >> 12));
        t += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        t += static_cast<char>(0x80 | (z & 0x3F));
    } else {
        t += static_cast<char>(0xF0 | (z >> 18));
        t += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
        t += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        t += static_cast<char>(0x80 | (z & 0x3F));
    }
}

// The XML 1.0 Char range, which excludes surrogates, 0xFFFE, 0xFFFF and controls such as 0x0B.
bool ZnakXml(char32_t z) {
    return z == 0x9 || z == 0xA || z == 0xD || (z >= 0x20 && z <= 0xD7FF) || (z >= 0xE000 && z <= 0xFFFD) ||
           (z >= 0x10000 && z <= 0x10FFFF);
}

// Writes one element recursively. With neither text nor children it becomes "<a/>"; with text only
// it becomes "<a>x</a>" on one line; children go on the following lines, indented one level more.
void Zapisz(const WezelXML& w, int nPoziom, std::string& t) {
    const std::string wciecie(static_cast<size_t>(nPoziom) * 2, ' ');
    t += wciecie + "<" + w.cNazwa;
    // Names are written as stored, and values are escaped in attribute mode so quotes, tabs and
    // newlines survive a reload.
    for (const auto& [n, v] : w.aAtrybuty) t += " " + n + "=\"" + TekstXML(v, true) + "\"";
    if (w.aDzieci.empty() && w.cTekst.empty()) {
        t += "/>\n";
        return;
    }
    t += ">" + TekstXML(w.cTekst);
    if (!w.aDzieci.empty()) {
        t += "\n";
        for (const WezelXML* d : w.aDzieci) Zapisz(*d, nPoziom + 1, t);
        // The closing tag is indented only after child lines; otherwise it follows the text on the
        // same line.
        t += wciecie;
    }
    t += "</" + w.cNazwa + ">\n";
}

// Turns a libxml2 null pointer into an empty string.
std::string Napis(const xmlChar* c) { return c ? std::string(reinterpret_cast<const char*>(c)) : std::string(); }

std::string NazwaKwalifikowana(xmlNodePtr n) {
    std::string nazwa = Napis(n->name);
    // A default-namespace element has no prefix, so only its local name is kept.
    if (n->ns && n->ns->prefix) nazwa = Napis(n->ns->prefix) + ":" + nazwa;
    return nazwa;
}

// Also true for an empty text.
bool TylkoBiale(const std::string& t) { return t.find_first_not_of(" \t\r\n") == std::string::npos; }

// Pre-order depth-first search, so the results come in document order; w itself is never tested.
void SzukajWszystkich(WezelXML* w, const std::string& cNazwa, std::vector<WezelXML*>& wynik) {
    for (WezelXML* d : w->aDzieci) {
        if (d->cNazwa == cNazwa) wynik.push_back(d);
        SzukajWszystkich(d, cNazwa, wynik);
    }
}

// The elements that a path names below w: "a/b" the children b of the children a.
std::vector<WezelXML*> Sciezka(WezelXML* w, const std::string& cSciezka) {
    // Each non-empty step replaces the current set with its matching children. Empty steps are
    // skipped, so "/a/b", "a/b" and "a//b" are the same path.
    std::vector<WezelXML*> obecne{w};
    for (const std::string& krok : Podziel(cSciezka, "/")) {
        if (krok.empty()) continue;
        std::vector<WezelXML*> nastepne;
        for (WezelXML* o : obecne)
            for (WezelXML* d : o->aDzieci)
                if (d->cNazwa == krok) nastepne.push_back(d);
        obecne = std::move(nastepne);
    }
    // A path with no non-empty step, such as "" or "/", would return the start node itself; it is
    // treated as no match instead.
    if (obecne.size() == 1 && obecne[0] == w) return {};
    return obecne;
}

} // namespace

// Works on code points from NaZnaki and drops any that ZnakXml rejects. Quotes, newlines and tabs
// become references only in attributes, because a parser turns literal newlines and tabs there
// into blanks. For example, a\"b plus a newline becomes a&quot;b&#10;.
std::string TekstXML(const std::string& cTekst, bool lAtrybut) {
    std::string t;
    t.reserve(cTekst.size());
    for (char32_t z : NaZnaki(cTekst)) {
        if (!ZnakXml(z)) continue;
        switch (z) {
        case '&': t += "&amp;"; break;
        case '<': t += "&lt;"; break;
        case '>': t += "&gt;"; break;
        case '"': t += lAtrybut ? "&quot;" : "\""; break;
        case '\n': t += lAtrybut ? "&#10;" : "\n"; break;
        // Carriage returns are escaped in every case, since parsers rewrite a literal CR as LF.
        case '\r': t += "&#13;"; break;
        case '\t': t += lAtrybut ? "&#9;" : "\t"; break;
        default: DopiszUtf8(t, z);
        }
    }
    return t;
}

// --- XMLOBJECT ---

XMLOBJECT::XMLOBJECT(const XMLOBJECT& oRodzic, const std::string& cNazwa, const std::string& cWartosc) {
    // The node is created unattached in the parent's document; oRodzic is used only to find that
    // document.
    if (!oRodzic.w_ || !oRodzic.w_->dokument) throw BladWykonania("Element XML „" + cNazwa + "” bez dokumentu.");
    w_ = oRodzic.w_->dokument->NowyWezel();
    w_->cNazwa = cNazwa;
    w_->cTekst = cWartosc;
}

// Empty handles make this a no-op that returns oDziecko unchanged.
XMLOBJECT XMLOBJECT::addChild(const XMLOBJECT& oDziecko) {
    if (!w_ || !oDziecko.w_) return oDziecko;
    WezelXML* d = oDziecko.w_;
    // Walking up from w_ rejects adding the element to itself or to any element below it, which
    // would create a cycle.
    for (WezelXML* p = w_; p; p = p->rodzic)
        if (p == d) throw BladWykonania("Element XML „" + d->cNazwa + "” nie może zawierać samego siebie.");
    if (d->dokument != w_->dokument) throw BladWykonania("Element XML „" + d->cNazwa + "” jest z innego dokumentu.");
    // The child is moved rather than copied, so it is first removed from its old parent's list.
    if (d->rodzic) std::erase(d->rodzic->aDzieci, d);
    d->rodzic = w_;
    w_->aDzieci.push_back(d);
    return oDziecko;
}

void XMLOBJECT::setAtribute(const std::string& cNazwa, const std::string& cWartosc) {
    if (!w_) return;
    // An existing name is replaced in place, so the attribute order, and therefore the saved text,
    // stays stable.
    for (auto& [n, v] : w_->aAtrybuty)
        if (n == cNazwa) {
            v = cWartosc;
            return;
        }
    w_->aAtrybuty.emplace_back(cNazwa, cWartosc);
}

void XMLOBJECT::setPrefix(const std::string& cPrefiks) {
    if (!w_) return;
    std::string p = cPrefiks;
    while (!p.empty() && p.back() == ':') p.pop_back();
    if (p.empty()) return;
    std::vector<WezelXML*> stos{w_};
    while (!stos.empty()) {
        WezelXML* w = stos.back();
        stos.pop_back();
        // Names that already have a prefix and the document node are left alone. For example,
        // "Poz" becomes "zb36:Poz" while "etd:NIP" stays. Attribute names are never changed.
        if (!w->lDokument && w->cNazwa.find(':') == std::string::npos) w->cNazwa = p + ":" + w->cNazwa;
        for (WezelXML* d : w->aDzieci) stos.push_back(d);
    }
}

std::string XMLOBJECT::GetName() const { return w_ ? w_->cNazwa : std::string(); }
std::string XMLOBJECT::GetValue() const { return w_ ? w_->cTekst : std::string(); }
void XMLOBJECT::SetValue(const std::string& cWartosc) {
    if (w_) w_->cTekst = cWartosc;
}

// Returns an empty text both when the attribute is missing and when it is set to ""; MaAtrybut
// tells these apart.
std::string XMLOBJECT::GetAtribute(const std::string& cNazwa) const {
    if (w_)
        for (const auto& [n, v] : w_->aAtrybuty)
            if (n == cNazwa) return v;
    return "";
}

bool XMLOBJECT::MaAtrybut(const std::string& cNazwa) const {
    if (w_)
        for (const auto& a : w_->aAtrybuty)
            if (a.first == cNazwa) return true;
    return false;
}

const std::vector<std::pair<std::string, std::string>>& XMLOBJECT::Atrybuty() const {
    // A static empty list, so that an empty handle can still return a reference.
    static const std::vector<std::pair<std::string, std::string>> brak;
    return w_ ? w_->aAtrybuty : brak;
}

std::vector<XMLOBJECT> XMLOBJECT::GetChildList() const {
    std::vector<XMLOBJECT> wynik;
    if (w_)
        for (WezelXML* d : w_->aDzieci) wynik.push_back(XMLOBJECT(d));
    return wynik;
}

XMLOBJECT XMLOBJECT::getChild(const std::string& cNazwa) const {
    if (w_)
        for (WezelXML* d : w_->aDzieci)
            if (d->cNazwa == cNazwa) return XMLOBJECT(d);
    return {};
}

std::string XMLOBJECT::selectValue(const std::string& cSciezka) const {
    if (!w_) return "";
    // Relative to this element; because empty steps are skipped, "/Naglowek" and "Naglowek" mean
    // the same here.
    auto znalezione = Sciezka(w_, cSciezka);
    return znalezione.empty() ? std::string() : znalezione.front()->cTekst;
}

// A top-level element's parent is the document node, so its handle is not empty.
XMLOBJECT XMLOBJECT::Rodzic() const { return XMLOBJECT(w_ ? w_->rodzic : nullptr); }

// --- XMLDOCUMENT ---

XMLDOCUMENT::XMLDOCUMENT() {
    // The document node is created first and is never written itself.
    korzen_ = NowyWezel();
    korzen_->lDokument = true;
}

XMLDOCUMENT::~XMLDOCUMENT() = default;

WezelXML* XMLDOCUMENT::NowyWezel() {
    // Each node sits behind its own unique_ptr, so its address stays valid when the vector grows.
    // Detached nodes are freed only by loadText or by the destructor.
    aWezly_.push_back(std::make_unique<WezelXML>());
    aWezly_.back()->dokument = this;
    return aWezly_.back().get();
}

XMLOBJECT XMLDOCUMENT::GetRootElement() { return XMLOBJECT(korzen_); }

XMLOBJECT XMLDOCUMENT::DocumentElement() const {
    // An empty handle when nothing has been added to the document node yet.
    return XMLOBJECT(korzen_->aDzieci.empty() ? nullptr : korzen_->aDzieci.front());
}

std::string XMLDOCUMENT::save() const {
    std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // An empty document gives only the declaration line.
    for (const WezelXML* d : korzen_->aDzieci) Zapisz(*d, 0, t);
    return t;
}

bool XMLDOCUMENT::save(const std::string& cPlik) const {
    try {
        ZapiszPlik(cPlik, save());
        cBlad_.clear();
        return true;
    } catch (const std::exception& e) {
        cBlad_ = e.what();
        return false;
    }
}

bool XMLDOCUMENT::load(const std::string& cPlik) {
    auto tekst = CzytajPlik(cPlik);
    // The document is not changed when the file cannot be read.
    if (!tekst) {
        cBlad_ = "Nie udało się odczytać pliku " + cPlik + ".";
        return false;
    }
    return loadText(*tekst);
}

bool XMLDOCUMENT::loadText(const std::string& cTekst) {
    // A text that cannot be read leaves the document as it was.
    std::string blad;
    // Parsing happens before anything is cleared, so a failed parse leaves the old tree intact.
    xmlDocPtr doc = xmlwewn::CzytajBezpiecznie(cTekst, blad);
    if (!doc) {
        cBlad_ = blad;
        return false;
    }
    // Destroys every old node, so earlier handles become dangling.
    aWezly_.clear();
    korzen_ = NowyWezel();
    korzen_->lDokument = true;
    cBlad_.clear();
    // Elements copied depth first; text and CDATA pieces joined; comments and processing
    // instructions left out.
    struct Krok {
        xmlNodePtr n;
        WezelXML* rodzic;
    };
    std::vector<Krok> stos;
    // Only the root element is copied; comments and processing instructions at document level are
    // dropped.
    if (xmlNodePtr n = xmlDocGetRootElement(doc)) stos.push_back({n, korzen_});
    // Uses an explicit stack, so deep nesting does not deepen the C++ call stack.
    while (!stos.empty()) {
        auto [n, rodzic] = stos.back();
        stos.pop_back();
        WezelXML* w = NowyWezel();
        w->cNazwa = NazwaKwalifikowana(n);
        w->rodzic = rodzic;
        rodzic->aDzieci.push_back(w);
        // Namespace declarations become the first attributes, so save writes them out again.
        for (xmlNsPtr ns = n->nsDef; ns; ns = ns->next)
            w->aAtrybuty.emplace_back(ns->prefix ? "xmlns:" + Napis(ns->prefix) : std::string("xmlns"), Napis(ns->href));
        for (xmlAttrPtr a = n->properties; a; a = a->next) {
            std::string nazwa = Napis(a->name);
            if (a->ns && a->ns->prefix) nazwa = Napis(a->ns->prefix) + ":" + nazwa;
            // Joins the attribute's value pieces; the resulting string is owned by the caller and
            // freed with xmlFree.
            xmlChar* v = xmlNodeListGetString(doc, a->children, 1);
            w->aAtrybuty.emplace_back(nazwa, Napis(v));
            xmlFree(v);
        }
        bool lDzieci = false;
        std::vector<xmlNodePtr> dzieci;
        for (xmlNodePtr c = n->children; c; c = c->next) {
            if (c->type == XML_ELEMENT_NODE) {
                lDzieci = true;
                dzieci.push_back(c);
            } else if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
                w->cTekst += Napis(c->content);
            }
        }
        // Whitespace-only text between child elements is indentation and is dropped, so load
        // followed by save does not add blanks. A childless element keeps its blank text.
        if (lDzieci && TylkoBiale(w->cTekst)) w->cTekst.clear();
        // Children are pushed in reverse so that they are taken, and appended, in document order.
        for (auto it = dzieci.rbegin(); it != dzieci.rend(); ++it) stos.push_back({*it, w});
    }
    // Everything has been copied into std::string by this point, so the libxml2 tree can be freed.
    xmlFreeDoc(doc);
    return true;
}

XMLOBJECT XMLDOCUMENT::findSingleNode(const std::string& cNazwa) const {
    // Goes through select, so a name containing '/' is treated as a path.
    auto wynik = select(cNazwa);
    return wynik.empty() ? XMLOBJECT() : wynik.front();
}

std::vector<XMLOBJECT> XMLDOCUMENT::select(const std::string& cSciezka) const {
    std::vector<XMLOBJECT> wynik;
    std::vector<WezelXML*> surowe;
    // "Naglowek" finds that element at any depth; "Deklaracja/Naglowek" finds it only under a
    // top-level Deklaracja.
    if (cSciezka.find('/') == std::string::npos) {
        SzukajWszystkich(korzen_, cSciezka, surowe);
    } else {
        surowe = Sciezka(korzen_, cSciezka);
    }
    for (WezelXML* w : surowe) wynik.push_back(XMLOBJECT(w));
    return wynik;
}

std::string XMLDOCUMENT::selectValue(const std::string& cSciezka) const {
    return findSingleNode(cSciezka).GetValue();
}

bool XMLDOCUMENT::schemaValidate(const std::string& cPlikXsd, std::vector<std::string>* aBledy) const {
    // The text that save would write is what gets validated, not the tree.
    return xmlwewn::SprawdzZeSchematem(save(), cPlikXsd, aBledy);
}
