#pragma once
// XMLSERIALIZATOR: objects written as an XML text and read back. Each class names the members it
// stores in Archiwizuj, which both writes and reads them; what a class leaves out (its XML
// document, its links to the form and to the objects that own it) never reaches the text. Reading
// makes only the classes registered here, by name: a text that names any other class, or nests
// deeper than any object tree of the program, is refused whole and nothing of it is kept.

#include "platform/runtime/Data.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class ArchiwumXML;
class XMLOBJECT;

class ObiektXML {
public:
    virtual ~ObiektXML() = default;
    // The name under which the class is registered and written.
    virtual const char* NazwaKlasy() const = 0;
    virtual void Archiwizuj(ArchiwumXML& a) = 0;
    // Rebuilds what the text does not hold; runs after the object's members and all the objects
    // it holds were read.
    virtual void PoDeserializacji() {}
};

// The allow-list of the reader: a class name and how to make an empty object of it.
void RejestrujKlaseXML(const std::string& cKlasa, std::function<std::unique_ptr<ObiektXML>()> fabryka);
bool KlasaXMLZarejestrowana(const std::string& cKlasa);

// A text that cannot be read back: the reason, for the caller's message.
class BladSerializacjiXML : public std::runtime_error {
public:
    explicit BladSerializacjiXML(const std::string& opis) : std::runtime_error(opis) {}
};

class ArchiwumXML {
public:
    bool Zapis() const { return zapis_; }

    void Pole(const char* cNazwa, std::string& v);
    void Pole(const char* cNazwa, bool& v);
    void Pole(const char* cNazwa, int& v);
    void Pole(const char* cNazwa, double& v);
    void Pole(const char* cNazwa, std::optional<int>& v);
    void Pole(const char* cNazwa, std::optional<std::string>& v);
    void Pole(const char* cNazwa, std::vector<std::string>& v);
    void Pole(const char* cNazwa, std::optional<std::vector<std::string>>& v);
    void Pole(const char* cNazwa, Data& v);

    // An owned or shared object; an element without a class stands for none.
    template <class T>
    void Obiekt(const char* cNazwa, std::unique_ptr<T>& o) { JedenObiekt<T>(cNazwa, o); }
    template <class T>
    void Obiekt(const char* cNazwa, std::shared_ptr<T>& o) { JedenObiekt<T>(cNazwa, o); }
    template <class P>
    void Obiekty(const char* cNazwa, std::vector<P>& v) {
        using T = typename P::element_type;
        if (zapis_) {
            std::vector<ObiektXML*> a;
            for (auto& o : v) a.push_back(o.get());
            return ZapiszObiekty(cNazwa, a);
        }
        std::vector<std::unique_ptr<ObiektXML>> a;
        if (!CzytajObiekty(cNazwa, a)) return;
        v.clear();
        for (auto& o : a) v.push_back(P(Rzutuj<T>(std::move(o), cNazwa)));
    }

private:
    friend class XMLSERIALIZATOR;
    template <class T, class P>
    void JedenObiekt(const char* cNazwa, P& o) {
        if (zapis_) return ZapiszObiekt(cNazwa, o.get());
        std::unique_ptr<ObiektXML> n;
        if (!CzytajObiekt(cNazwa, n)) return;
        o = P(Rzutuj<T>(std::move(n), cNazwa));
    }
    struct Stan;
    ArchiwumXML(bool zapis, std::shared_ptr<Stan> s, const std::vector<std::string>* pomijane);
    bool Pomin(const char* cNazwa) const;
    void ZapiszObiekt(const char* cNazwa, ObiektXML* o);
    void ZapiszObiekty(const char* cNazwa, const std::vector<ObiektXML*>& a);
    // False when the member is not in the text (the object keeps what it has).
    bool CzytajObiekt(const char* cNazwa, std::unique_ptr<ObiektXML>& o);
    bool CzytajObiekty(const char* cNazwa, std::vector<std::unique_ptr<ObiektXML>>& a);
    template <class T>
    static std::unique_ptr<T> Rzutuj(std::unique_ptr<ObiektXML> o, const char* cNazwa) {
        if (!o) return nullptr;
        if (auto* t = dynamic_cast<T*>(o.get())) {
            o.release();
            return std::unique_ptr<T>(t);
        }
        throw BladSerializacjiXML(std::string("obiekt innej klasy w polu ") + cNazwa);
    }
    // The member's element in the text being read; empty when absent.
    bool Wez(const char* cNazwa, std::string& cTekst);

    bool zapis_;
    std::shared_ptr<Stan> s_;
    const std::vector<std::string>* pomijane_;
};

class XMLSERIALIZATOR {
public:
    XMLSERIALIZATOR();
    ~XMLSERIALIZATOR();
    // Writes the object; the members named in aPomijane are left out at every level.
    XMLSERIALIZATOR& Serializuj(ObiektXML& o, const std::vector<std::string>& aPomijane = {});
    std::string Save() const;
    // The object of the text; nullptr, with BladOstatni() telling why, for a text that is not one.
    std::unique_ptr<ObiektXML> DeserializujMemo(const std::string& cTekst);
    const std::string& BladOstatni() const { return cBlad_; }

private:
    std::string cTekst_;
    std::string cBlad_;
};
