// The DSF-1 e-declaration: header, the filer as the one subject, the levy's positions, the
// justification of a correction, and the reference number written back.

#include "declarations/dsf1/EDeklaracja.h"

#include "declarations/dsf1/Dsf1.h"
#include "edeclaration/WierszePodgladu.h"
#include "forms/data/FormularzDane.h"
#include "forms/page/CPole.h"
#include "platform/xml/Serializator.h"
#include "sections/UslugiZalacznikow.h"

#include <utility>

// --- header ---

EDeklaracjaNaglowekDsf1& EDeklaracjaNaglowekDsf1::Stworz() {
    // The header is rebuilt from scratch on each call. The form code, its DSF-1 (2) system code,
    // variant "2" and the P_6 purpose position are fixed strings that do not depend on the data.
    oKodFormularza = std::make_unique<EDeklaracjaNaglowekKodFormularza>();
    oKodFormularza->Stworz("DSF-1", "DSF-1 (2)", "DSF", "Z", "2-0E");
    cWariantFormularza = "2";
    lCelZlozeniaWymagany = true;
    cCelZlozeniaPoz = "P_6";
    // Without form data, as when the registry's factory makes an empty header, the purpose, year
    // and office keep their values. The base Stworz still runs.
    if (oFD) {
        cCelZlozenia = oFD->Pole(Dsf1::PozycjaCelu);
        cRok = oFD->Pole(4);
        // The office code is prepared from position 5. EDeklaracjaDsf1::Stworz then requires it to
        // be non-zero before it builds anything else.
        cKodUrzedu = EDeklaracja::PrzygotujKodUrzedu(oFD->Pole(5));
    }
    // The base Stworz runs last, so it sees the code object and the fields set above.
    EDeklaracjaNaglowek::Stworz();
    return *this;
}

// --- the e-declaration ---

EDeklaracjaDsf1::EDeklaracjaDsf1(FormularzDane* oFDW) : EDeklaracjaWspolne(oFDW) {
    // The filer's Polish address is written without the post office.
    lPoczta = false;
}

EDeklaracjaDsf1& EDeklaracjaDsf1::Stworz() {
    // Without form data nothing is built, and the object keeps any header and positions it already
    // had.
    if (!oFD) return *this;
    FormularzDane& fd = *oFD;
    // The header is made only once. A later Stworz reuses it, so its year, office and purpose stay
    // as they were read on the first build.
    if (!oNaglowek) {
        auto n = std::make_unique<EDeklaracjaNaglowekDsf1>(oFD);
        n->Stworz();
        oNaglowek = std::move(n);
    }
    // This check has to follow the header's creation, because the office code lives on the header.
    WymaganaWartoscNiezerowa(oNaglowek->cKodUrzedu, "Nie rozpoznano kodu Urzędu Skarbowego.");
    cPouczenia.cTekst = "1";
    StworzPodmiot();
    // The role is set only when the subject turns out to be a natural person. Any other subject
    // type keeps its own role.
    if (auto* p = dynamic_cast<EDeklaracjaOsobaFizyczna*>(oPodmiot.get())) p->cRola = "Składający";
    // The base build runs here, after the subject exists. It runs once more at the end, after the
    // positions and the two preview amounts are filled.
    EDeklaracja::Stworz();

    // Positions 20 to 27 go out as non-negative amounts. Positions 24 and 27, which the
    // computation rounds to whole units, use the C variant, and the rest use two decimals. The
    // trailing true is passed only for 20, 23, 24, 25 and 27.
    DodajPozycjeKwote2Nieujemna("P_20", fd.W(20), true);
    DodajPozycjeKwote2Nieujemna("P_21", fd.W(21));
    DodajPozycjeKwote2Nieujemna("P_22", fd.W(22));
    DodajPozycjeKwote2Nieujemna("P_23", fd.W(23), true);
    DodajPozycjeKwoteCNieujemna("P_24", fd.W(24), true);
    DodajPozycjeKwote2Nieujemna("P_25", fd.W(25), true);
    DodajPozycjeKwote2Nieujemna("P_26", fd.W(26));
    DodajPozycjeKwoteCNieujemna("P_27", fd.W(27), true);

    // The levy is recorded on every build, even when it is 0. The amount due is recorded only when
    // position 27 is above 0, so a zero due adds no "to pay" row to the preview.
    cWyliczonyPodatek = MAGICZNALICZBAWYSWIETLANIA(fd.W(25), 2);
    if (fd.W(27) > 0) cKwotaPodatku = MAGICZNALICZBAWYSWIETLANIA(fd.W(27), 2);
    EDeklaracja::Stworz();
    return *this;
}

XMLOBJECT EDeklaracjaDsf1::StworzXML(XMLOBJECT) {
    // A root that comes back empty from the base build is returned unchanged, with no namespaces
    // added.
    XMLOBJECT korzen = EDeklaracja::StworzXML();
    if (!korzen) return korzen;
    const std::string s = SerwerSchematow();
    static const std::pair<const char*, const char*> przestrzenie[] = {
        {"xmlns", Dsf1::SciezkaWzoru},
        {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"},
        {"xmlns:kk", "/xml/schematy/dziedzinowe/mf/2023/09/06/eD/KodyKrajow/"},
        {"xmlns:kusex", "/xml/schematy/dziedzinowe/mf/2021/12/23/eD/KodyUrzedowSkarbowychExWUS/"},
        {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/"},
        {"xmlns:tns", Dsf1::SciezkaWzoru},
    };
    // Each namespace is the schema host joined with its path. The default namespace and "tns" both
    // point at the DSF-1 pattern path.
    for (const auto& [atrybut, sciezka] : przestrzenie) korzen.setAtribute(atrybut, s + sciezka);
    // A correction files its justification, as the returns do: the last element, after the instructions.
    if (oFD && Zalaczniki().ZalacznikOrdZu) {
        XMLOBJECT zalaczniki(korzen, "Zalaczniki");
        if (DODAJZALACZNIKORDZU(*oFD, zalaczniki)) korzen.addChild(zalaczniki);
    }
    return korzen;
}

EDeklaracjaDsf1& EDeklaracjaDsf1::WypelnijWierszeIntefejsu(EDeklaracjaWiersze& o) {
    // The year and office rows come first, and only when the header is the DSF-1 header. The base
    // rows follow them.
    if (auto* n = dynamic_cast<EDeklaracjaNaglowekDsf1*>(oNaglowek.get())) DodajWierszeRokuIUrzedu(o, *n);
    EDeklaracja::WypelnijWierszeIntefejsu(o);
    // The table points at the optionals, so the values are read as they stand when this runs. Each
    // set amount gets a row of its own, with its label at 20 and its value at 420, 120 wide.
    const std::pair<const std::optional<std::string>*, const char*> kwoty[] = {
        {&cWyliczonyPodatek, "Danina solidarnościowa"},
        {&cKwotaPodatku, "Należna danina solidarnościowa - kwota do zapłaty"},
    };
    for (const auto& [wartosc, etykieta] : kwoty)
        if (*wartosc) {
            o.NowyWierszPola();
            o.DodajOpis(20, etykieta);
            o.DodajPole(420, 120, **wartosc);
        }
    return *this;
}

EDeklaracjaDsf1& EDeklaracjaDsf1::UzupelnijNumerReferencyjny() {
    // The number goes into positions 2 and 3, the two display-only office boxes on page 1. The
    // false flag writes it, and UsunNumerReferencyjny passes true to clear them.
    WpiszNumerReferencyjny(2, 3, false);
    return *this;
}

EDeklaracjaDsf1& EDeklaracjaDsf1::UsunNumerReferencyjny() {
    WpiszNumerReferencyjny(2, 3, true);
    return *this;
}

void EDeklaracjaDsf1::Archiwizuj(ArchiwumXML& a) {
    // The base state is archived first. The two preview strings are then stored under their member
    // names, so a restored declaration shows the same amounts.
    EDeklaracjaWspolne::Archiwizuj(a);
    a.Pole("cWyliczonyPodatek", cWyliczonyPodatek);
    a.Pole("cKwotaPodatku", cKwotaPodatku);
}

void RejestrujEDeklaracjeDsf1() {
    // The common classes are registered first. The names given here equal the NazwaKlasy results,
    // so stored objects come back as these types.
    ZarejestrujKlasyEDeklaracji();
    RejestrujKlaseXML("EDeklaracjaNaglowekDsf1", [] { return std::make_unique<EDeklaracjaNaglowekDsf1>(); });
    RejestrujKlaseEDeklaracji("EDeklaracjaDsf1", [] { return std::make_unique<EDeklaracjaDsf1>(); });
}
