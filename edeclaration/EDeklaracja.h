#pragma once
// One e-declaration of a return or attachment: its header, subjects, numbered positions (a tree of
// positions and containers filled through a stack of lists), statement and instruction texts,
// attached e-declarations, the remarks gathered while it was built and its sending record; and
// the XML document written from them. Remarks of a whole build land on the main e-declaration
// (oGlownaEDeklaracja), which for a main one is itself; they never stop the building and no
// message box is shown while building (Uwagi() shows them when the user asks).

#include "edeclaration/Elementy.h"
#include "edeclaration/Konwersje.h"
#include "forms/data/InterfejsEDeklaracji.h"
#include "platform/runtime/Data.h"
#include "platform/xml/Serializator.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class EDeklaracja;
class EDeklaracjaWiersze;

// The sending record: whether and how the e-declaration was signed, the signed document, when it
// was signed and sent, where to, and what the gateway answered. Stored with its e-declaration; the
// back link is not stored and is set again after reading.
class EDeklaracjaWysylka : public ObiektXML {
public:
    EDeklaracjaWysylka() { Czysc(); }
    EDeklaracjaWysylka& UstawDlaEDeklaracji(EDeklaracja* o) {
        oEDek = o;
        return *this;
    }
    EDeklaracjaWysylka& Czysc();
    EDeklaracjaWysylka& StworzWOparciuOEDeklaracje() { return Czysc(); }
    // "podpisana", "wysłana, jeszcze nie zatwierdzona", "błąd w przetwarzaniu", "zatwierdzona",
    // "wysłana zewnętrznie"; empty for any other state.
    std::string PobierzStatusDoListy() const;
    bool CzyWyslanaIPotwierdzona() const { return nStatus == 4 || nStatus == 5; }

    const char* NazwaKlasy() const override { return "EDeklaracjaWysylka"; }
    void Archiwizuj(ArchiwumXML& a) override;

    EDeklaracja* oEDek = nullptr;
    std::string cDeklaracja;
    std::string cPodpisanaB64;
    int nStatus = 0;     // 0 unsigned, 1 signed, 2 sent, 3 error, 4 confirmed, 5 sent elsewhere
    int nTypPodpisu = 0; // 0 none, 1 e-signature, 2 authorization data, 3 imported e-signed, 4 imported with data
    Data dDataPodpisu;
    std::string cCzasPodpisu;
    Data dDataWysylki;
    std::string cCzasWysylki;
    std::string cGS_URL;
    std::string cGS_RefID;
    int nGS_Status = 0;
    std::string cGS_Opis;
    std::string cGS_UPO;
};

// A text written as one element, or a list written as numbered elements ("Pouczenia1" ...).
struct TekstLubLista {
    std::string cTekst;
    std::optional<std::vector<std::string>> aLista;
};

using ListaPozycji = std::vector<std::unique_ptr<EDeklaracjaElement>>;

class EDeklaracja : public InterfejsEDeklaracji, public EDeklaracjaKonwersje, public ObiektXML {
public:
    EDeklaracja();
    ~EDeklaracja() override;
    EDeklaracja(const EDeklaracja&) = delete;
    EDeklaracja& operator=(const EDeklaracja&) = delete;

    // --- building ---
    // The form's positions, subjects and attachments; the base step supplies a default header and
    // subject. A form's class adds its own and ends with this one.
    virtual EDeklaracja& Stworz();
    EDeklaracja& StworzWszystko(const std::string& cNazwa, const std::string& cNazwaID) override;
    EDeklaracja& UstalNazwe(const std::string& cNazwa, const std::string& cNazwaPelna = "") override;
    EDeklaracja& UstalNazweID(const std::string& c) {
        cNazwaID = c;
        return *this;
    }

    // --- names ---
    std::string PobierzTyp() const;
    std::string PobierzWariant() const;
    std::string PobierzNazweDoListy(bool lStatus = true) const;
    std::string PobierzNazweDoZapisu() const { return cNazwa; }
    std::string PobierzNazweDoWyswietlenia() const { return cNazwa; }
    std::string PobierzKodNazwe() const;

    // --- positions (in document order) ---
    EDeklaracja& PushPozycje(ListaPozycji& aNowe);
    EDeklaracja& PopPozycje();
    EDeklaracjaPozycjaZbiornik& DodajZbiornik(const std::string& cNazwa = "", bool lObowiazkowe = false);
    EDeklaracja& ZamknijZbiornik();
    EDeklaracja& DodajPozycje(const std::string& cNazwa = "", const std::string& xWartosc = "", bool lObowiazkowe = false);
    EDeklaracja& DodajPozycjeNaturalna(const std::string& cNazwa = "", double nWartosc = 0, bool lObowiazkowe = false);
    EDeklaracja& DodajPozycjeRok(const std::string& cNazwa = "", double nWartosc = 0, bool lObowiazkowe = false);
    EDeklaracja& DodajPozycjeKwoteC(const std::string& cNazwa = "", double nWartosc = 0, bool lObowiazkowe = false);
    EDeklaracja& DodajPozycjeKwoteCNieujemna(const std::string& cNazwa = "", double nWartosc = 0, bool lObowiazkowe = false);
    EDeklaracja& DodajPozycjeKwote2(const std::string& cNazwa = "", double nWartosc = 0, bool lObowiazkowe = false);
    EDeklaracja& DodajPozycjeKwote2Nieujemna(const std::string& cNazwa = "", double nWartosc = 0, bool lObowiazkowe = false);
    EDeklaracja& DodajPozycjeProcent(const std::string& cNazwa = "", double nWartosc = 0, bool lObowiazkowe = false);
    EDeklaracja& DodajPozycjeUdzial(const std::string& cNazwa = "", double nWartosc = 0, bool lObowiazkowe = false);
    EDeklaracja& DodajPozycjeWybor(const std::string& cNazwa = "", double nWartosc = 0);
    EDeklaracja& DodajPozycjeWybor2(const std::string& cNazwa = "", double nWartosc = 0);
    EDeklaracja& DodajPozycjeWybor3(const std::string& cNazwa = "", double nWartosc = 0);
    EDeklaracja& DodajPozycjeWybor4(const std::string& cNazwa = "", double nWartosc = 0);
    EDeklaracja& DodajPozycjeWyborTakNie(const std::string& cNazwa = "", double nWartosc = 0, bool lObowiazkowe = false);
    // Makes this e-declaration's main one the attachment's, builds the attachment and keeps it.
    EDeklaracja& DodajZalacznik(std::shared_ptr<EDeklaracja> oZalacznik);

    // A remark on the main e-declaration, listed once however often it is raised.
    void DodajUwage(const std::string& cUwaga);

    // --- the document ---
    // The whole document of a main e-declaration; an attachment's class writes its own element
    // under oRodzic instead (and a document of its own when none is given).
    virtual XMLOBJECT StworzXML(XMLOBJECT oRodzic = XMLOBJECT());
    virtual void StworzPoPodmiocieXML(XMLOBJECT oDeklaracja) {}
    XMLOBJECT DodajPozycjeXML(XMLOBJECT oRodzic);
    XMLOBJECT DodajZalacznikiXML(XMLOBJECT oRodzic);
    void DodajOswiadczeniaIPouczeniaXML();
    void DodajOswiadczenie();
    void DodajPouczenie();
    // The document's text; empty before StworzXML.
    std::string TekstXML() const override;
    std::string TekstUPO() const override { return oWysylka ? oWysylka->cGS_UPO : std::string(); }
    bool CzyWyslanaIPotwierdzona() const override { return oWysylka && oWysylka->CzyWyslanaIPotwierdzona(); }
    virtual EDeklaracja& WypelnijWierszeIntefejsu(EDeklaracjaWiersze& oInterfejs);

    // --- the user's views ---
    EDeklaracja& Podglad();
    EDeklaracja& Uwagi();
    virtual EDeklaracja& UzupelnijNumerReferencyjny() { return *this; }
    // Empties the return's reference-number positions before the e-declaration is dropped or
    // rebuilt; a main return's class fills it.
    EDeklaracja& UsunNumerReferencyjny() override { return *this; }

    // --- saving and checking ---
    // Asks for a file and writes the document there; a failure to write is reported.
    EDeklaracja& ZapiszDoPliku();
    // The schema file for the type text ("PIT-37 (30)") in the folder: the file named exactly by
    // the stem ("PIT-37(30)") and ".xsd", else the one of stem + "_v" + version with the highest
    // version; empty when none.
    static std::string ZnajdzSchemat(const std::string& cTyp, const std::string& cKatalog);
    // Checks the document against its schema; the outcome's text goes to *cKomunikat and, unless
    // lCicho, to the user.
    bool SprawdzSchemat(bool lCicho = false, std::string* cKomunikat = nullptr,
                        std::vector<std::string>* aBledy = nullptr) const;

    // --- storing ---
    const char* NazwaKlasy() const override { return "EDeklaracja"; }
    void Archiwizuj(ArchiwumXML& a) override;
    void PoDeserializacji() override;

    // --- members ---
    std::string cNazwa;
    std::string cNazwaPelna;
    std::string cZalacznik;   // the attachment's element name chosen by the main form
    std::string cPrzedrostek; // the attachment's namespace prefix
    std::optional<int> xParametryTworzenia;
    Data dDataUtworzenia;
    std::string cCzasUtworzenia;
    std::unique_ptr<EDeklaracjaNaglowek> oNaglowek;
    std::unique_ptr<EDeklaracjaElement> oPodmiot;
    std::unique_ptr<EDeklaracjaElement> oPodmiot2;
    std::string cOswiadczenie;
    TekstLubLista cPouczenia;
    TekstLubLista cPouczenie;
    bool lNajpierwOswiadczeniePotemPouczenie = false;
    bool lNajpierwZalacznikiPotemPouczenie = false;
    std::vector<std::shared_ptr<EDeklaracja>> aZalaczniki;
    bool lMoznaPodpisacDanymi = false;
    bool lMoznaPodpisacEPUAP = false;
    std::vector<std::string> aUwagi;
    bool lPoczta = true;
    std::unique_ptr<EDeklaracjaWysylka> oWysylka;

    // Not stored: the document, the main e-declaration, the stack of open containers.
    std::unique_ptr<XMLDOCUMENT> oXMLDocument;
    XMLOBJECT oXMLDeklaracja;
    EDeklaracja* oGlownaEDeklaracja = this;

    // The top-level list and the list the next position goes to.
    ListaPozycji aPozycjeGlowne;
    ListaPozycji* aPozycje = &aPozycjeGlowne;
    std::vector<ListaPozycji*> aStosPozycji;

protected:
    // A position whose value is outside what its element takes: a remark naming it.
    void UwagaWartosci(const std::string& cNazwa, double nWartosc, const std::string& cCo);
    // The numeric family: bounds, remark, text with nMiejsc decimals.
    EDeklaracja& DodajLiczbe(const std::string& cNazwa, double nWartosc, bool lObowiazkowe, int nMiejsc);
};

// The allow-list of stored e-declarations: a form's e-declaration class registers itself so that
// a set file can name it. The model's own classes are registered by the first use of the model.
void RejestrujKlaseEDeklaracji(const std::string& cKlasa, std::function<std::unique_ptr<EDeklaracja>()> fabryka);
void ZarejestrujKlasyEDeklaracji();
// The text of a stored e-declaration, without its form link; and the e-declaration again,
// nullptr when the text does not give one.
std::string ZapiszEDeklaracje(EDeklaracja& o);
std::shared_ptr<EDeklaracja> OdczytajEDeklaracje(const std::string& cTekst, std::string* cBlad = nullptr);
// Hands both to the set record's "E-Deklaracje" block.
void PodlaczEDeklaracjeDoZestawu();

// The remarks shown on purpose texts.
inline constexpr const char* TEKST_BRAK_UWAG = "Do tej e-deklaracji nie ma żadnych uwag";
