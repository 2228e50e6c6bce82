// What the set file holds of an e-declaration and of each of its elements, the allow-list of
// classes its reader makes, and the link to the set record's "E-Deklaracje" block.

#include "edeclaration/EDeklaracja.h"
#include "edeclaration/Wspolne.h"
#include "set/FormularzZestawienie.h"

// Each element's Archiwizuj calls this first. The same routine serves both writing and reading
// (see a.Zapis() below), so the key strings must stay the same or older set files lose these
// values.
void EDeklaracjaElement::ArchiwizujPrzedrostki(ArchiwumXML& a) {
    a.Pole("lDziedziczPrzedrostek", lDziedziczPrzedrostek);
    a.Pole("cPrzedrostek", cPrzedrostek);
    a.Pole("cPrzedrostekDlaDzieci", cPrzedrostekDlaDzieci);
}

// The form code, system code, tax code, obligation kind and schema version are read back under
// these exact keys.
void EDeklaracjaNaglowekKodFormularza::Archiwizuj(ArchiwumXML& a) {
    ArchiwizujPrzedrostki(a);
    a.Pole("cKodFormularza", cKodFormularza);
    a.Pole("cKodSystemowy", cKodSystemowy);
    a.Pole("cKodPodatku", cKodPodatku);
    a.Pole("cRodzajZobowiazania", cRodzajZobowiazania);
    a.Pole("cWersjaSchemy", cWersjaSchemy);
}

// The form code is a nested object stored with Obiekt; the purpose, year and period values sit
// beside their position names (the ...Poz fields).
void EDeklaracjaNaglowek::Archiwizuj(ArchiwumXML& a) {
    ArchiwizujPrzedrostki(a);
    a.Obiekt("oKodFormularza", oKodFormularza);
    a.Pole("cWariantFormularza", cWariantFormularza);
    a.Pole("lCelZlozeniaWymagany", lCelZlozeniaWymagany);
    a.Pole("lCelZlozeniaPoRokOkres", lCelZlozeniaPoRokOkres);
    a.Pole("cCelZlozenia", cCelZlozenia);
    a.Pole("cCelZlozeniaPoz", cCelZlozeniaPoz);
    a.Pole("cRok", cRok);
    a.Pole("cRokPoz", cRokPoz);
    a.Pole("cOkres", cOkres);
    a.Pole("cOkresPoz", cOkresPoz);
    a.Pole("lOkresKwartal", lOkresKwartal);
    a.Pole("cOkresOd", cOkresOd);
    a.Pole("cOkresDo", cOkresDo);
    a.Pole("cOkresOdPoz", cOkresOdPoz);
    a.Pole("cOkresDoPoz", cOkresDoPoz);
    a.Pole("cKodUrzedu", cKodUrzedu);
}

void EDeklaracjaPozycja::Archiwizuj(ArchiwumXML& a) {
    ArchiwizujPrzedrostki(a);
    a.Pole("cNazwa", cNazwa);
    a.Pole("cWartosc", cWartosc);
    a.Pole("lObowiazkowe", lObowiazkowe);
}

// The attribute pairs are flattened to one string list, for example {(a,1),(b,2)} becomes
// [a,1,b,2]. On reading, a.Pole has filled the list from the file and the pairs are rebuilt from
// it; an odd count cannot form pairs and throws.
void EDeklaracjaPozycjaZbiornik::Archiwizuj(ArchiwumXML& a) {
    ArchiwizujPrzedrostki(a);
    a.Pole("cNazwa", cNazwa);
    a.Pole("lObowiazkowe", lObowiazkowe);
    a.Obiekty("aPozycje", aPozycje);
    std::vector<std::string> atrybuty;
    for (const auto& [n, w] : aAtrybuty) {
        atrybuty.push_back(n);
        atrybuty.push_back(w);
    }
    a.Pole("aAtrybuty", atrybuty);
    // The rebuild runs only when reading; on writing, aAtrybuty is left as it was.
    if (!a.Zapis()) {
        if (atrybuty.size() % 2) throw BladSerializacjiXML("niepełny atrybut zbiornika");
        aAtrybuty.clear();
        for (size_t i = 0; i < atrybuty.size(); i += 2) aAtrybuty.emplace_back(atrybuty[i], atrybuty[i + 1]);
    }
}

void EDeklaracjaIdentyfikatorOsobyFizycznej::Archiwizuj(ArchiwumXML& a) {
    ArchiwizujPrzedrostki(a);
    a.Pole("cNIP", cNIP);
    a.Pole("cImiePierwsze", cImiePierwsze);
    a.Pole("cNazwisko", cNazwisko);
    a.Pole("cDataUrodzenia", cDataUrodzenia);
    a.Pole("cPESEL", cPESEL);
    a.Pole("nWyborNIPPESEL", nWyborNIPPESEL);
}

void EDeklaracjaIdentyfikatorOsobyNiefizycznej::Archiwizuj(ArchiwumXML& a) {
    ArchiwizujPrzedrostki(a);
    a.Pole("cNIP", cNIP);
    a.Pole("cPelnaNazwa", cPelnaNazwa);
    a.Pole("cREGON", cREGON);
}

void EDeklaracjaAdresPolski::Archiwizuj(ArchiwumXML& a) {
    ArchiwizujPrzedrostki(a);
    a.Pole("cKodKraju", cKodKraju);
    a.Pole("cWojewodztwo", cWojewodztwo);
    a.Pole("cPowiat", cPowiat);
    a.Pole("cGmina", cGmina);
    a.Pole("cUlica", cUlica);
    a.Pole("cNrDomu", cNrDomu);
    a.Pole("cNrLokalu", cNrLokalu);
    a.Pole("cMiejscowosc", cMiejscowosc);
    a.Pole("cKodPocztowy", cKodPocztowy);
    a.Pole("cPoczta", cPoczta);
}

void EDeklaracjaAdresZagraniczny::Archiwizuj(ArchiwumXML& a) {
    ArchiwizujPrzedrostki(a);
    a.Pole("cKodKraju", cKodKraju);
    a.Pole("cKodPocztowy", cKodPocztowy);
    a.Pole("cMiejscowosc", cMiejscowosc);
    a.Pole("cUlica", cUlica);
    a.Pole("cNrDomu", cNrDomu);
    a.Pole("cNrLokalu", cNrLokalu);
}

void EDeklaracjaAdres::Archiwizuj(ArchiwumXML& a) {
    ArchiwizujPrzedrostki(a);
    a.Pole("cRodzajAdresu", cRodzajAdresu);
    a.Obiekt("oAdres", oAdres);
}

// The subject's XML name, role and person; the address is added only by the derived class below.
void EDeklaracjaPodmiotDowolnyBezAdresu::Archiwizuj(ArchiwumXML& a) {
    ArchiwizujPrzedrostki(a);
    a.Pole("cPodmiotXML", cPodmiotXML);
    a.Pole("cRola", cRola);
    a.Obiekt("oOsoba", oOsoba);
}

// The base keys come first, then the address, so the keys match those of the subject without an
// address plus oAdres.
void EDeklaracjaPodmiotDowolny::Archiwizuj(ArchiwumXML& a) {
    EDeklaracjaPodmiotDowolnyBezAdresu::Archiwizuj(a);
    a.Obiekt("oAdres", oAdres);
}

// This does not call the base archiving; it repeats its keys and adds cPoz between role and
// person.
void EDeklaracjaOsobaFizyczna::Archiwizuj(ArchiwumXML& a) {
    ArchiwizujPrzedrostki(a);
    a.Pole("cPodmiotXML", cPodmiotXML);
    a.Pole("cRola", cRola);
    a.Pole("cPoz", cPoz);
    a.Obiekt("oOsoba", oOsoba);
    a.Obiekt("oAdres", oAdres);
}

// cSkrot and lTest, which Czysc resets, are not stored here, so reading leaves them as the new
// object had them.
void EDeklaracjaWysylka::Archiwizuj(ArchiwumXML& a) {
    // The back link and nothing of the signing's authorization data: only the record's own state.
    a.Pole("cDeklaracja", cDeklaracja);
    a.Pole("cPodpisanaB64", cPodpisanaB64);
    a.Pole("nStatus", nStatus);
    a.Pole("nTypPodpisu", nTypPodpisu);
    a.Pole("dDataPodpisu", dDataPodpisu);
    a.Pole("cCzasPodpisu", cCzasPodpisu);
    a.Pole("dDataWysylki", dDataWysylki);
    a.Pole("cCzasWysylki", cCzasWysylki);
    a.Pole("cGS_URL", cGS_URL);
    a.Pole("cGS_RefID", cGS_RefID);
    a.Pole("nGS_Status", nGS_Status);
    a.Pole("cGS_Opis", cGS_Opis);
    a.Pole("cGS_UPO", cGS_UPO);
}

// The whole declaration keeps only cPrzedrostek of the prefixes. Its top-level list aPozycjeGlowne
// is stored under "aPozycje", not the current list pointer. Each TekstLubLista is split into a
// text key and a list key.
void EDeklaracja::Archiwizuj(ArchiwumXML& a) {
    a.Pole("cNazwa", cNazwa);
    a.Pole("cNazwaPelna", cNazwaPelna);
    a.Pole("cNazwaID", cNazwaID);
    a.Pole("cZalacznik", cZalacznik);
    a.Pole("cPrzedrostek", cPrzedrostek);
    a.Pole("xParametryTworzenia", xParametryTworzenia);
    a.Pole("lWykrytoZmiane", lWykrytoZmiane);
    a.Pole("dDataUtworzenia", dDataUtworzenia);
    a.Pole("cCzasUtworzenia", cCzasUtworzenia);
    a.Obiekt("oNaglowek", oNaglowek);
    a.Obiekt("oPodmiot", oPodmiot);
    a.Obiekt("oPodmiot2", oPodmiot2);
    a.Obiekty("aPozycje", aPozycjeGlowne);
    a.Pole("cOswiadczenie", cOswiadczenie);
    a.Pole("cPouczenia", cPouczenia.cTekst);
    a.Pole("aPouczenia", cPouczenia.aLista);
    a.Pole("cPouczenie", cPouczenie.cTekst);
    a.Pole("aPouczenie", cPouczenie.aLista);
    a.Pole("lNajpierwOswiadczeniePotemPouczenie", lNajpierwOswiadczeniePotemPouczenie);
    a.Pole("lNajpierwZalacznikiPotemPouczenie", lNajpierwZalacznikiPotemPouczenie);
    a.Obiekty("aZalaczniki", aZalaczniki);
    a.Pole("lMoznaPodpisacDanymi", lMoznaPodpisacDanymi);
    a.Pole("lMoznaPodpisacEPUAP", lMoznaPodpisacEPUAP);
    a.Pole("aUwagi", aUwagi);
    a.Pole("lPoczta", lPoczta);
    a.Obiekt("oWysylka", oWysylka);
}

// EDeklaracjaWspolne has no members of its own to store.
void EDeklaracjaWspolne::Archiwizuj(ArchiwumXML& a) { EDeklaracja::Archiwizuj(a); }

// Runs after reading. Null attachments are dropped and a missing sending record is made. The
// position cursor returns to the top list with an empty stack, because pointers are not stored.
// Attachments are linked back, the XML is rebuilt from the members, and only then is the record
// linked.
void EDeklaracja::PoDeserializacji() {
    std::erase(aZalaczniki, nullptr);
    if (!oWysylka) oWysylka = std::make_unique<EDeklaracjaWysylka>();
    aPozycje = &aPozycjeGlowne;
    aStosPozycji.clear();
    for (const auto& z : aZalaczniki) z->oGlownaEDeklaracja = this;
    StworzXML();
    oWysylka->UstawDlaEDeklaracji(this);
}

namespace {
// Registers T under the name its default-constructed object reports, so T needs a default
// constructor.
template <class T>
void Klasa() {
    RejestrujKlaseXML(T().NazwaKlasy(), [] { return std::make_unique<T>(); });
}
} // namespace

// Wraps a factory that returns EDeklaracja in one that returns the base ObiektXML, the type the
// reader's registry takes.
void RejestrujKlaseEDeklaracji(const std::string& cKlasa, std::function<std::unique_ptr<EDeklaracja>()> fabryka) {
    RejestrujKlaseXML(cKlasa, [f = std::move(fabryka)]() -> std::unique_ptr<ObiektXML> { return f(); });
}

// A function-local static initializes once, so each save and read can call this and the classes
// are registered only on the first call.
void ZarejestrujKlasyEDeklaracji() {
    static const bool raz = [] {
        Klasa<EDeklaracjaNaglowekKodFormularza>();
        Klasa<EDeklaracjaNaglowek>();
        Klasa<EDeklaracjaPozycja>();
        Klasa<EDeklaracjaPozycjaZbiornik>();
        Klasa<EDeklaracjaIdentyfikatorOsobyFizycznej>();
        Klasa<EDeklaracjaIdentyfikatorOsobyNiefizycznej>();
        Klasa<EDeklaracjaAdresPolski>();
        Klasa<EDeklaracjaAdresZagraniczny>();
        Klasa<EDeklaracjaAdres>();
        Klasa<EDeklaracjaPodmiotDowolnyBezAdresu>();
        Klasa<EDeklaracjaPodmiotDowolny>();
        Klasa<EDeklaracjaOsobaFizyczna>();
        Klasa<EDeklaracjaWysylka>();
        RejestrujKlaseEDeklaracji("EDeklaracja", [] { return std::make_unique<EDeklaracja>(); });
        RejestrujKlaseEDeklaracji("EDeklaracjaWspolne", [] { return std::make_unique<EDeklaracjaWspolne>(); });
        return true;
    }();
    (void)raz;
}

// The member named oFD is left out of the text.
std::string ZapiszEDeklaracje(EDeklaracja& o) {
    ZarejestrujKlasyEDeklaracji();
    return XMLSERIALIZATOR().Serializuj(o, {"oFD"}).Save();
}

// An object of another class and a failed read give different error texts. On success, ownership
// moves from the unique_ptr to the returned shared_ptr, through the same pointer e.
std::shared_ptr<EDeklaracja> OdczytajEDeklaracje(const std::string& cTekst, std::string* cBlad) {
    ZarejestrujKlasyEDeklaracji();
    XMLSERIALIZATOR s;
    std::unique_ptr<ObiektXML> o = s.DeserializujMemo(cTekst);
    auto* e = dynamic_cast<EDeklaracja*>(o.get());
    if (!e) {
        if (cBlad) *cBlad = o ? "to nie jest e-deklaracja" : s.BladOstatni();
        return nullptr;
    }
    o.release();
    return std::shared_ptr<EDeklaracja>(e);
}

void PodlaczEDeklaracjeDoZestawu() {
    ZarejestrujKlasyEDeklaracji();
    SerializatorEDeklaracji s;
    // Writing gives an empty string for an object that is not an EDeklaracja.
    s.Zapisz = [](const InterfejsEDeklaracji& i) -> std::string {
        auto* e = dynamic_cast<const EDeklaracja*>(&i);
        // Writing restores every member it touches; the object is not changed.
        return e ? ZapiszEDeklaracje(const_cast<EDeklaracja&>(*e)) : std::string();
    };
    // Any object that is not an EDeklaracja gives an empty string. The saved copy of the record is
    // put back on success and on exception, so the live record keeps its signature. For example,
    // kind 2 with status 1 is written as status 0, kind 0, no date; kind 2 with status 2 keeps
    // both and loses only the two texts.
    s.ZapiszBezDanychAutoryzujacych = [](const InterfejsEDeklaracji& i) -> std::string {
        auto* e = dynamic_cast<const EDeklaracja*>(&i);
        if (!e) return std::string();
        auto& ed = const_cast<EDeklaracja&>(*e);
        EDeklaracjaWysylka* w = ed.oWysylka.get();
        // Kinds 2 and 4 hold the authorization data in the signed document; the copy carries
        // neither, and a copy not yet sent is unsigned again.
        if (!w || (w->nTypPodpisu != 2 && w->nTypPodpisu != 4)) return ZapiszEDeklaracje(ed);
        const EDeklaracjaWysylka zapamietana = *w;
        w->cPodpisanaB64.clear();
        w->cDeklaracja.clear();
        if (w->nStatus == 1) {
            w->nStatus = 0;
            w->nTypPodpisu = 0;
            w->dDataPodpisu = Data();
            w->cCzasPodpisu.clear();
        }
        std::string t;
        try {
            t = ZapiszEDeklaracje(ed);
        } catch (...) {
            *w = zapamietana;
            throw;
        }
        *w = zapamietana;
        return t;
    };
    // The reader's error text is not passed on; a failed read gives a null pointer.
    s.Odczytaj = [](const std::string& t) -> std::shared_ptr<InterfejsEDeklaracji> { return OdczytajEDeklaracje(t); };
    s.UzupelnijNumerReferencyjny = [](InterfejsEDeklaracji& i) {
        if (auto* e = dynamic_cast<EDeklaracja*>(&i)) e->UzupelnijNumerReferencyjny();
    };
    UstawSerializatorEDeklaracji(std::move(s));
}
