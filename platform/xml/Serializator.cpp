/*
 * Writes objects as an XML tree and reads them back through ArchiwumXML, whose Pole, Obiekt and
 * Obiekty calls inside each class's Archiwizuj either write or read depending on zapis_. A shared
 * Stan holds the document, the current element members go under or come from (biezacy), the
 * nesting depth and the objects read so far. Writing wraps the object in an "Obiekt" element
 * carrying a "klasa" attribute and moves biezacy down and back up for each nested object. Reading
 * makes objects only through the registry, by that attribute. After the whole tree is read,
 * PoDeserializacji runs on every object; any BladSerializacjiXML or other exception turns into a
 * null result with a message.
 */
#include "platform/xml/Serializator.h"

#include "platform/runtime/Blad.h"
#include "platform/xml/Xml.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

// Deeper than any e-declaration (subject, address, containers in containers, attachments).
constexpr int MaksGlebokosc = 40;
const char* const ElementObiektu = "Obiekt";
const char* const ElementTekstu = "T";

// A function-local static is built on its first call, so registering a class does not depend on
// the order of static initialisation.
std::map<std::string, std::function<std::unique_ptr<ObiektXML>()>>& Rejestr() {
    static std::map<std::string, std::function<std::unique_ptr<ObiektXML>()>> r;
    return r;
}

// %.17g gives enough digits for the double to read back unchanged: 0.1 is written as
// "0.10000000000000001".
std::string LiczbaNaTekst(double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

std::string DataNaTekst(const Data& d) { return d.Pusta() ? std::string() : DTOS(d); }

// The whole text must be consumed: "12" and "-5" pass, while "12a" and "" fail. A value beyond
// long long is clamped by strtoll and then rejected by the int range check.
bool Calkowita(const std::string& t, long long& n) {
    if (t.empty()) return false;
    char* koniec = nullptr;
    n = std::strtoll(t.c_str(), &koniec, 10);
    return *koniec == '\0';
}

} // namespace

void RejestrujKlaseXML(const std::string& cKlasa, std::function<std::unique_ptr<ObiektXML>()> fabryka) {
    Rejestr()[cKlasa] = std::move(fabryka);
}

bool KlasaXMLZarejestrowana(const std::string& cKlasa) { return Rejestr().count(cKlasa) != 0; }

struct ArchiwumXML::Stan {
    XMLDOCUMENT doc;
    XMLOBJECT biezacy;
    int glebokosc = 0;
    // Objects read, in the order their reading ended (the held ones before their holder).
    std::vector<ObiektXML*> przeczytane;
};

// A null pomijane skips nothing. The pointer is kept, so the vector must outlive the archive.
ArchiwumXML::ArchiwumXML(bool zapis, std::shared_ptr<Stan> s, const std::vector<std::string>* pomijane)
    : zapis_(zapis), s_(std::move(s)), pomijane_(pomijane) {}

// Names are compared at every nesting level, so a listed name drops that member from nested
// objects too.
bool ArchiwumXML::Pomin(const char* cNazwa) const {
    if (!pomijane_) return false;
    for (const auto& p : *pomijane_)
        if (p == cNazwa) return true;
    return false;
}

// Takes the first child with that name. When there is none, it returns false and leaves cTekst
// untouched, so the member keeps its current value.
bool ArchiwumXML::Wez(const char* cNazwa, std::string& cTekst) {
    XMLOBJECT e = s_->biezacy.getChild(cNazwa);
    if (!e) return false;
    cTekst = e.GetValue();
    return true;
}

namespace {
void Lisc(XMLOBJECT rodzic, const char* cNazwa, const std::string& t) { rodzic.addChild(XMLOBJECT(rodzic, cNazwa, t)); }
} // namespace

void ArchiwumXML::Pole(const char* cNazwa, std::string& v) {
    if (Pomin(cNazwa)) return;
    if (zapis_) return Lisc(s_->biezacy, cNazwa, v);
    Wez(cNazwa, v);
}

void ArchiwumXML::Pole(const char* cNazwa, bool& v) {
    if (Pomin(cNazwa)) return;
    if (zapis_) return Lisc(s_->biezacy, cNazwa, v ? "1" : "0");
    std::string t;
    if (!Wez(cNazwa, t)) return;
    // Only "0" and "1" are accepted; "true" throws.
    if (t != "0" && t != "1") throw BladSerializacjiXML(std::string("zła wartość logiczna w polu ") + cNazwa);
    v = t == "1";
}

void ArchiwumXML::Pole(const char* cNazwa, int& v) {
    if (Pomin(cNazwa)) return;
    if (zapis_) return Lisc(s_->biezacy, cNazwa, std::to_string(v));
    std::string t;
    if (!Wez(cNazwa, t)) return;
    long long n = 0;
    // The value must fit 32 bits: "3000000000" is rejected rather than truncated.
    if (!Calkowita(t, n) || n < INT32_MIN || n > INT32_MAX)
        throw BladSerializacjiXML(std::string("zła liczba w polu ") + cNazwa);
    v = static_cast<int>(n);
}

void ArchiwumXML::Pole(const char* cNazwa, double& v) {
    if (Pomin(cNazwa)) return;
    if (zapis_) return Lisc(s_->biezacy, cNazwa, LiczbaNaTekst(v));
    std::string t;
    if (!Wez(cNazwa, t)) return;
    char* koniec = nullptr;
    const double n = std::strtod(t.c_str(), &koniec);
    // The empty check comes after strtod, which leaves koniec at the start for "". "1e3" is
    // accepted; "1,5" throws.
    if (t.empty() || *koniec != '\0') throw BladSerializacjiXML(std::string("zła liczba w polu ") + cNazwa);
    v = n;
}

// Unlike the plain int field, an absent element resets the optional. A present one is parsed by
// Pole(int), so it gets the same checks and errors.
void ArchiwumXML::Pole(const char* cNazwa, std::optional<int>& v) {
    if (Pomin(cNazwa)) return;
    if (zapis_) {
        if (v) Lisc(s_->biezacy, cNazwa, std::to_string(*v));
        return;
    }
    if (!s_->biezacy.getChild(cNazwa)) {
        v.reset();
        return;
    }
    int n = 0;
    Pole(cNazwa, n);
    v = n;
}

void ArchiwumXML::Pole(const char* cNazwa, std::optional<std::string>& v) {
    if (Pomin(cNazwa)) return;
    if (zapis_) {
        if (v) Lisc(s_->biezacy, cNazwa, *v);
        return;
    }
    std::string t;
    if (Wez(cNazwa, t)) v = t;
    else v.reset();
}

// Each string becomes a child "T". An empty list is written as an empty element and reads back as
// an empty vector. The vector is cleared only when the element exists.
void ArchiwumXML::Pole(const char* cNazwa, std::vector<std::string>& v) {
    if (Pomin(cNazwa)) return;
    if (zapis_) {
        XMLOBJECT e = s_->biezacy.addChild(XMLOBJECT(s_->biezacy, cNazwa));
        for (const auto& t : v) Lisc(e, ElementTekstu, t);
        return;
    }
    XMLOBJECT e = s_->biezacy.getChild(cNazwa);
    if (!e) return;
    v.clear();
    for (const XMLOBJECT& t : e.GetChildList()) {
        if (t.GetName() != ElementTekstu) throw BladSerializacjiXML(std::string("obcy element w polu ") + cNazwa);
        v.push_back(t.GetValue());
    }
}

// Written like a plain vector, so an engaged empty optional and a missing one differ in the text:
// an empty element versus no element.
void ArchiwumXML::Pole(const char* cNazwa, std::optional<std::vector<std::string>>& v) {
    if (Pomin(cNazwa)) return;
    if (zapis_) {
        if (v) Pole(cNazwa, *v);
        return;
    }
    if (!s_->biezacy.getChild(cNazwa)) {
        v.reset();
        return;
    }
    v.emplace();
    Pole(cNazwa, *v);
}

void ArchiwumXML::Pole(const char* cNazwa, Data& v) {
    if (Pomin(cNazwa)) return;
    // t is filled from v for the write branch; when reading, Wez overwrites it.
    std::string t = DataNaTekst(v);
    if (zapis_) return Lisc(s_->biezacy, cNazwa, t);
    if (!Wez(cNazwa, t)) return;
    v = STOD(t);
    // Text that does not parse gives an empty date, so only non-empty text is an error. Empty text
    // gives back an empty date.
    if (v.Pusta() && !t.empty()) throw BladSerializacjiXML(std::string("zła data w polu ") + cNazwa);
}

namespace {
// Writes the object's members into e.
void ZapiszWnetrze(ArchiwumXML& a, XMLOBJECT& biezacy, XMLOBJECT e, ObiektXML& o) {
    // biezacy is saved and put back, so the object's members land under e and the caller continues
    // at its own element.
    XMLOBJECT poprzedni = biezacy;
    biezacy = e;
    e.setAtribute("klasa", o.NazwaKlasy());
    o.Archiwizuj(a);
    biezacy = poprzedni;
}
} // namespace

// A null object is written as an element without "klasa", which reading turns back into null.
void ArchiwumXML::ZapiszObiekt(const char* cNazwa, ObiektXML* o) {
    if (Pomin(cNazwa)) return;
    XMLOBJECT e = s_->biezacy.addChild(XMLOBJECT(s_->biezacy, cNazwa));
    if (o) ZapiszWnetrze(*this, s_->biezacy, e, *o);
}

void ArchiwumXML::ZapiszObiekty(const char* cNazwa, const std::vector<ObiektXML*>& a) {
    if (Pomin(cNazwa)) return;
    XMLOBJECT e = s_->biezacy.addChild(XMLOBJECT(s_->biezacy, cNazwa));
    for (ObiektXML* o : a) {
        // Every item gets its own "Obiekt" element, and nulls stay as empty ones, so positions
        // survive a round trip.
        XMLOBJECT eo = e.addChild(XMLOBJECT(e, ElementObiektu));
        if (o) ZapiszWnetrze(*this, s_->biezacy, eo, *o);
    }
}

namespace {
// The object an element stands for: nullptr for an element without a class.
std::unique_ptr<ObiektXML> NowyObiekt(const XMLOBJECT& e) {
    // No attribute means null. An unregistered name, or a factory that returns null, throws, so
    // only registered classes are ever made.
    if (!e.MaAtrybut("klasa")) return nullptr;
    const std::string klasa = e.GetAtribute("klasa");
    auto it = Rejestr().find(klasa);
    if (it == Rejestr().end()) throw BladSerializacjiXML("nieznana klasa „" + klasa + "”");
    auto o = it->second();
    if (!o) throw BladSerializacjiXML("nieznana klasa „" + klasa + "”");
    return o;
}
} // namespace

bool ArchiwumXML::CzytajObiekt(const char* cNazwa, std::unique_ptr<ObiektXML>& o) {
    if (Pomin(cNazwa)) return false;
    XMLOBJECT e = s_->biezacy.getChild(cNazwa);
    if (!e) return false;
    o = NowyObiekt(e);
    if (!o) return true;
    // The depth counts nested objects and is checked before the object's members are read, so a
    // 41st level throws.
    if (++s_->glebokosc > MaksGlebokosc) throw BladSerializacjiXML("zbyt głębokie zagnieżdżenie");
    XMLOBJECT poprzedni = s_->biezacy;
    s_->biezacy = e;
    o->Archiwizuj(*this);
    s_->biezacy = poprzedni;
    --s_->glebokosc;
    // An object is pushed only after its Archiwizuj returns, so the objects it holds come before
    // it.
    s_->przeczytane.push_back(o.get());
    return true;
}

bool ArchiwumXML::CzytajObiekty(const char* cNazwa, std::vector<std::unique_ptr<ObiektXML>>& a) {
    if (Pomin(cNazwa)) return false;
    XMLOBJECT e = s_->biezacy.getChild(cNazwa);
    if (!e) return false;
    XMLOBJECT poprzedni = s_->biezacy;
    // Any element other than "Obiekt" is refused. Elements without a class are kept as null
    // entries.
    for (const XMLOBJECT& eo : e.GetChildList()) {
        if (eo.GetName() != ElementObiektu) throw BladSerializacjiXML(std::string("obcy element w polu ") + cNazwa);
        auto o = NowyObiekt(eo);
        if (o) {
            if (++s_->glebokosc > MaksGlebokosc) throw BladSerializacjiXML("zbyt głębokie zagnieżdżenie");
            s_->biezacy = eo;
            o->Archiwizuj(*this);
            s_->biezacy = poprzedni;
            --s_->glebokosc;
            s_->przeczytane.push_back(o.get());
        }
        a.push_back(std::move(o));
    }
    return true;
}

XMLSERIALIZATOR::XMLSERIALIZATOR() = default;
XMLSERIALIZATOR::~XMLSERIALIZATOR() = default;

XMLSERIALIZATOR& XMLSERIALIZATOR::Serializuj(ObiektXML& o, const std::vector<std::string>& aPomijane) {
    // Each call builds a fresh Stan; ZapiszWnetrze sets biezacy to the new element.
    auto s = std::make_shared<ArchiwumXML::Stan>();
    ArchiwumXML a(true, s, &aPomijane);
    XMLOBJECT korzen = s->doc.GetRootElement();
    XMLOBJECT e = korzen.addChild(XMLOBJECT(korzen, ElementObiektu));
    ZapiszWnetrze(a, s->biezacy, e, o);
    // The text is kept for Save, which returns a copy of it.
    cTekst_ = s->doc.save();
    return *this;
}

std::string XMLSERIALIZATOR::Save() const { return cTekst_; }

std::unique_ptr<ObiektXML> XMLSERIALIZATOR::DeserializujMemo(const std::string& cTekst) {
    // Cleared first, so after a successful read BladOstatni() is empty.
    cBlad_.clear();
    auto s = std::make_shared<ArchiwumXML::Stan>();
    if (!s->doc.loadText(cTekst)) {
        cBlad_ = s->doc.BladOstatni();
        return nullptr;
    }
    try {
        XMLOBJECT e = s->doc.DocumentElement();
        if (!e || e.GetName() != ElementObiektu) throw BladSerializacjiXML("to nie jest zapis obiektu");
        auto o = NowyObiekt(e);
        if (!o) throw BladSerializacjiXML("zapis bez klasy obiektu");
        // Reading takes no skip list: every member present in the text is read.
        ArchiwumXML a(false, s, nullptr);
        s->biezacy = e;
        o->Archiwizuj(a);
        // The root is pushed last, so PoDeserializacji runs on held objects before their holders.
        // It runs only once the whole tree has been read without error.
        s->przeczytane.push_back(o.get());
        for (ObiektXML* p : s->przeczytane) p->PoDeserializacji();
        return o;
    } catch (const std::exception& b) {
        cBlad_ = b.what();
        return nullptr;
    }
}
