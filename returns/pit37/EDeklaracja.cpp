// The PIT-37 e-declaration: header, positions in the order of the form's schema, attachments
// through their own forms' e-declarations, and the reference number written back.

#include "returns/pit37/EDeklaracjaPit37.h"

#include "edeclaration/WierszePodgladu.h"
#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/page/CPole.h"
#include "platform/runtime/Liczby.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Funkcje.h"
#include "platform/xml/Serializator.h"
#include "sections/UslugiZalacznikow.h"
#include "set/FormularzZestawienie.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {
// Removes whitespace anywhere in the text, e.g. "12 3456" becomes "123456".
std::string BezBlankow(std::string s) {
    std::erase_if(s, [](unsigned char c) { return std::isspace(c); });
    return s;
}
// Trims both ends; a text made only of blanks gives "".
std::string Przytnij(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    const auto b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}
// Upper-cases the text byte by byte, e.g. "eur" becomes "EUR".
std::string Wielkie(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

std::string SerwerSchematowPit37() { return SerwerSchematow(); }

// --- header ---

EDeklaracjaNaglowekPit37& EDeklaracjaNaglowekPit37::Stworz() {
    // The header's form code is built anew on each call.
    oKodFormularza = std::make_unique<EDeklaracjaNaglowekKodFormularza>();
    oKodFormularza->Stworz("PIT-37", "PIT-37 (30)", "PIT", "Z", "2-0E");
    cWariantFormularza = "30";
    lCelZlozeniaWymagany = true;
    if (oFD) {
        // Box 7.1 counts 1 and box 7.2 counts 2: only 7.1 gives "1", only 7.2 gives "2", both give
        // "3" and neither gives "0". CelZlozeniaPoprawny accepts only "1" and "2".
        const int cel = (oFD->WSub(7, 1) != 0 ? 1 : 0) + (oFD->WSub(7, 2) != 0 ? 2 : 0);
        cCelZlozenia = std::to_string(cel);
        cRok = oFD->Pole(5);
        cKodUrzedu = EDeklaracja::PrzygotujKodUrzedu(oFD->PoleWszystkie(6));
    }
    cCelZlozeniaPoz = "P_7";
    EDeklaracjaNaglowek::Stworz();
    return *this;
}

// --- the e-declaration ---

EDeklaracjaPit37::EDeklaracjaPit37(FormularzDane* oFDW) : EDeklaracjaWspolne(oFDW) {
    // The subjects' Polish addresses are written without the post office.
    lPoczta = false;
}

bool EDeklaracjaPit37::CelZlozeniaPoprawny() const {
    // Also false when no header exists.
    return oNaglowek && (oNaglowek->cCelZlozenia == "1" || oNaglowek->cCelZlozenia == "2");
}

bool EDeklaracjaPit37::DolaczZalacznik(const std::string& cPrzedrostekZ, FormularzDane* oFDZ, const std::string& cNazwa) {
    if (!oFDZ) return false;
    const WpisFormularza* wpis = ZnajdzWpisFormularza(oFDZ->cFormularz);
    // Forms without a registered e-declaration builder produce a note and false. The caller uses
    // false to skip attachments that depend on this one.
    if (!wpis || !wpis->StworzEDeklaracje) {
        DodajUwage("Załącznik " + cNazwa + " nie może być jeszcze dołączony do e-deklaracji PIT-37.");
        return false;
    }
    return DodajJakoZalacznik(cPrzedrostekZ, "", oFDZ);
}

EDeklaracjaPit37& EDeklaracjaPit37::Stworz() {
    if (!oFD) return *this;
    FormularzDane& fd = *oFD;
    auto* z = dynamic_cast<FormularzZestawienie*>(fd.Zestawienie());
    // 2 only for a set filed jointly; no set at all counts as 1. osoba defaults to person 1.
    const int wspolnie = z && z->nSklada == 2 ? 2 : 1;
    const int osoba = fd.nSklada.value_or(1);

    // The header is built once, and later calls keep it.
    if (!oNaglowek) {
        auto n = std::make_unique<EDeklaracjaNaglowekPit37>(oFD);
        n->Stworz();
        oNaglowek = std::move(n);
    }
    WymaganaWartoscNiezerowa(oNaglowek->cKodUrzedu, "Nie rozpoznano kodu Urzędu Skarbowego.");
    if (!CelZlozeniaPoprawny()) {
        // Neither box (or both) of position 7: no document, nothing to sign.
        DodajUwage("Zaznacz w poz. 7 jeden cel złożenia zeznania: złożenie albo korekta.");
        // StworzXML checks the same condition and returns no document.
        lMoznaPodpisacDanymi = false;
        lMoznaPodpisacEPUAP = false;
    }

    lNajpierwOswiadczeniePotemPouczenie = true;
    lNajpierwZalacznikiPotemPouczenie = true;
    cPouczenia.cTekst = "1";
    cOswiadczenie = "1";

    StworzPodmioty();
    // Applies only when the second subject is an EDeklaracjaOsobaFizyczna; other subjects keep the
    // prefix settings that StworzPodmioty gave them.
    if (auto* p2 = dynamic_cast<EDeklaracjaOsobaFizyczna*>(oPodmiot2.get())) {
        p2->cPrzedrostek.clear();
        p2->cPrzedrostekDlaDzieci.clear();
        if (p2->oOsoba) {
            p2->oOsoba->cPrzedrostek.clear();
            p2->oOsoba->lDziedziczPrzedrostek = false;
            p2->oOsoba->cPrzedrostekDlaDzieci = "etd:";
        }
        if (p2->oAdres) {
            p2->oAdres->lDziedziczPrzedrostek = true;
            if (p2->oAdres->oAdres) p2->oAdres->oAdres->lDziedziczPrzedrostek = false;
        }
    }

    // Part A: kind of correction, method of settlement. A square holds "1" when ticked.
    if (fd.WSub(8, 1) != 0) DodajPozycjeNaturalna("P_8", 1);
    else if (fd.WSub(8, 2) != 0) DodajPozycjeNaturalna("P_8", 2);
    // Only the first ticked box of 9.1 to 9.4 is written.
    for (int k = 1; k <= 4; ++k)
        if (fd.WSub(9, k) != 0) {
            DodajPozycjeNaturalna("P_9", k);
            break;
        }
    if (Przytnij(fd.Pole(9, 5)) == "1") DodajPozycjeNaturalna("P_9_5", 1);
    if (Przytnij(fd.Pole(9, 6)) == "1") DodajPozycjeNaturalna("P_9_6", 1);

    // Part D: the reliefs' revenues, taxpayer then spouse.
    DodajPozycjeWybor("P_34", fd.W(34));
    DodajKwoty2(46);
    for (int n : {40, 36, 38}) DodajPozycjeWybor("P_" + std::to_string(n), fd.W(n));
    for (int n : {42, 44, 48, 50}) DodajKwoty2(n);
    DodajPozycjeWybor("P_35", fd.W(35));
    DodajKwoty2(47);
    for (int n : {41, 37, 39}) DodajPozycjeWybor("P_" + std::to_string(n), fd.W(n));
    for (int n : {43, 45, 49, 51}) DodajKwoty2(n);

    // Part E: the income tables.
    DodajKwoty2222C22(52);
    DodajKwoty22C(59);
    for (int n : {62, 69, 76}) DodajKwoty2222C22(n);
    DodajKwoty222C(83, true);
    DodajKwoty2222C22(87);
    DodajKwoty22C(94);
    for (int n : {97, 104, 111}) DodajKwoty2222C22(n);
    DodajKwoty222C(118);

    // Part F to K: deductions, the tax, the child refund.
    DodajKwoty2(122);
    DodajKwoty2(123);
    DodajKwoty2(124, 126);
    DodajKwoty2(127, 0, true);
    DodajKwoty2(128);
    DodajKwotyC(129, 0, true);
    DodajKwoty2(130, 0, true);
    DodajPozycje("P_131", TekstPola(131));
    DodajKwoty2(132);
    DodajKwoty2(133, 136);
    DodajKwotyC(137, 0, true);
    DodajJednaKwoteCZ(138, 139);
    // 140, 142, 141, 143 is the schema's order.
    for (int n : {140, 142, 141, 143}) DodajKwoty2(n);
    DodajKwoty2(144, 0, true);
    DodajKwoty2(145, 0, true);
    DodajKwoty2(146);

    // Part L and M: the 1.5% request, the attachments.
    DodajOPP(147);
    DodajPozycjeWybor("P_151", fd.W(151));
    DodajPozycjeNaturalna("P_152", fd.W(152));
    DodajPozycjeWybor("P_153", fd.W(153));
    DodajPozycjeWybor("P_154", fd.W(154));
    DodajPozycjeWybor2("P_155", fd.W(155));
    DodajPozycjeWybor3("P_156", fd.W(156));
    DodajPozycje("P_157", TekstPola(157));

    // Part N: the refund account, only with an account number.
    if (!Przytnij(fd.Pole(162, 1)).empty()) {
        DodajPozycjeWybor("P_158_1", fd.WSub(158, 1));
        DodajPozycjeWybor("P_158_2", fd.WSub(158, 2));
        DodajPozycje("P_159", TekstPola(159));
        const std::string kraj = Przytnij(fd.PoleWszystkie(160));
        if (!kraj.empty()) {
            const std::string kod = EDeklaracja::PrzygotujKodKraju(kraj);
            // P_160A and P_162_2 are written only for a foreign country's account.
            if (kod != "PL") {
                DodajPozycje("P_160A", kod, true);
                DodajPozycje("P_162_2", fd.Pole(162, 2), true);
            }
        }
        const std::string waluta = Przytnij(fd.PoleWszystkie(161));
        if (!waluta.empty()) DodajPozycje("P_161", Wielkie(waluta));
        std::string konto = BezBlankow(fd.Pole(162, 1));
        // Ten or more characters starting with two digits get "PL" in front: "12 1020 …" becomes
        // "121020…" and then "PL121020…". A number that starts with letters, or is shorter, is
        // left as it is.
        if (konto.size() >= 10 && std::isdigit(static_cast<unsigned char>(konto[0])) &&
            std::isdigit(static_cast<unsigned char>(konto[1])))
            konto = "PL" + konto;
        DodajPozycje("P_162_1", konto, true);
    }

    // Part O and P.
    DodajPozycjeWybor("P_163_1", fd.WSub(163, 1));
    DodajPozycjeWybor("P_163_2", fd.WSub(163, 2));
    DodajPozycje("P_164", fd.Pole(164));
    DodajPozycje("P_165", fd.Pole(165));

    // Attachments, each by its own form's e-declaration.
    if (z) {
        // Attached only when the set has a PIT/O of this person's PIT-37.
        if (z->nPit37PitO[osoba] > 0)
            DolaczZalacznik("zo3x", z->ZnajdzFormularz(osoba, "PITO", 1, "PIT37"), "PIT/O");
        // The set's one PIT/D goes with one return only: a joint PIT-37, or the PIT-37 of the
        // person it belongs to when it belongs to PIT-37.
        const bool pitDTutaj = wspolnie == 2 ? z->nPitDGdzie == 3
                                             : z->nPitDKogo == osoba && z->nPitDGdzie == 3;
        // Because of &&, PIT-2K is tried only after PIT/D has been attached.
        if (z->lPitD && pitDTutaj &&
            DolaczZalacznik("zd", z->ZnajdzFormularz(std::nullopt, "PITD", 1), "PIT/D"))
            DolaczZalacznik("z2k", z->ZnajdzFormularz(std::nullopt, "PIT2K", 1), "PIT-2K");
        // ORD-ZU writes its own element last (StworzXML); without it a justification is lost.
        FormularzDane* ordzu = z->ZnajdzFormularz(osoba, "ORDZU", std::nullopt, "PIT37");
        // A note is added only when the ORD-ZU has content and no ORD-ZU attachment is set up.
        if (ordzu && CZYCOSJESTORDZU(ordzu) && !Zalaczniki().ZalacznikOrdZu)
            DodajUwage("Załącznik ORD-ZU nie może być jeszcze dołączony do e-deklaracji PIT-37.");
    }

    // The tax is always set; 138 and 139 are set only when positive, so WypelnijWierszeIntefejsu
    // shows rows only for those.
    cWyliczonyPodatek = MAGICZNALICZBAWYSWIETLANIA(fd.W(137), 2);
    if (fd.W(138) > 0) cKwotaPodatku = MAGICZNALICZBAWYSWIETLANIA(fd.W(138), 2);
    if (fd.W(139) > 0) cNadwyzkaPodatku = MAGICZNALICZBAWYSWIETLANIA(fd.W(139), 2);

    // Runs after all positions and attachments have been added.
    EDeklaracja::Stworz();
    return *this;
}

XMLOBJECT EDeklaracjaPit37::StworzXML(XMLOBJECT) {
    // Clears any document from an earlier call, so no outdated XML remains to be saved or signed.
    if (!CelZlozeniaPoprawny()) {
        oXMLDocument.reset();
        oXMLDeklaracja = XMLOBJECT();
        return {};
    }
    XMLOBJECT korzen = EDeklaracja::StworzXML();
    const std::string s = SerwerSchematowPit37();
    static const std::pair<const char*, const char*> przestrzenie[] = {
        {"xmlns", "/wzor/2024/10/29/13556/"},
        {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"},
        {"xmlns:kusex", "/xml/schematy/dziedzinowe/mf/2021/12/23/eD/KodyUrzedowSkarbowychExWUS/"},
        {"xmlns:kk", "/xml/schematy/dziedzinowe/mf/2023/09/06/eD/KodyKrajow/"},
        {"xmlns:kw", "/xml/schematy/dziedzinowe/mf/2021/12/23/eD/KodyWalut/"},
        {"xmlns:tns", "/wzor/2024/10/29/13556/"},
        {"xmlns:z2k", "/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PIT2K/"},
        {"xmlns:zd", "/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PITD/"},
        {"xmlns:zo3x", "/xml/schematy/dziedzinowe/mf/2024/10/17/eD/PITO3X/"},
        {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/"},
    };
    if (korzen)
        for (const auto& [atrybut, sciezka] : przestrzenie) korzen.setAtribute(atrybut, s + sciezka);
    // The justification of a correction is the last attachment.
    if (korzen && oFD && Zalaczniki().ZalacznikOrdZu) {
        // An existing Zalaczniki element is reused.
        if (XMLOBJECT zalaczniki = korzen.getChild("Zalaczniki")) {
            DODAJZALACZNIKORDZU(*oFD, zalaczniki);
        } else {
            XMLOBJECT nowe(korzen, "Zalaczniki");
            // The new element is attached only when something was added to it, so no empty
            // Zalaczniki is written; the unattached node stays owned by the document.
            if (DODAJZALACZNIKORDZU(*oFD, nowe)) korzen.addChild(nowe);
        }
    }
    return korzen;
}

EDeklaracjaPit37& EDeklaracjaPit37::WypelnijWierszeIntefejsu(EDeklaracjaWiersze& o) {
    // Year and office rows are added only for the PIT-37 header type.
    if (auto* n = dynamic_cast<EDeklaracjaNaglowekPit37*>(oNaglowek.get())) DodajWierszeRokuIUrzedu(o, *n);
    EDeklaracja::WypelnijWierszeIntefejsu(o);
    const std::pair<const std::optional<std::string>*, const char*> kwoty[] = {
        {&cWyliczonyPodatek, "Wyliczony podatek"},
        {&cKwotaPodatku, "Kwota podatku podlegająca wpłacie do urzędu skarbowego"},
        {&cNadwyzkaPodatku, "Nadwyżka podatku naliczonego nad należnym"},
    };
    for (const auto& [wartosc, etykieta] : kwoty)
        if (*wartosc && !(*wartosc)->empty()) {
            o.NowyWierszPola();
            o.DodajOpis(20, etykieta);
            o.DodajPole(420, 120, **wartosc);
        }
    return *this;
}

EDeklaracjaPit37& EDeklaracjaPit37::UzupelnijNumerReferencyjny() {
    WpiszNumerReferencyjny(3, 4, false);
    return *this;
}

EDeklaracjaPit37& EDeklaracjaPit37::UsunNumerReferencyjny() {
    WpiszNumerReferencyjny(3, 4, true);
    return *this;
}

void EDeklaracjaPit37::Archiwizuj(ArchiwumXML& a) {
    // The base class fields come first; the texts are the archive keys of the three amounts.
    EDeklaracjaWspolne::Archiwizuj(a);
    a.Pole("cWyliczonyPodatek", cWyliczonyPodatek);
    a.Pole("cKwotaPodatku", cKwotaPodatku);
    a.Pole("cNadwyzkaPodatku", cNadwyzkaPodatku);
}

void RejestrujEDeklaracjePit37() {
    // The shared e-declaration classes are registered before this file's two classes.
    ZarejestrujKlasyEDeklaracji();
    RejestrujKlaseXML("EDeklaracjaNaglowekPit37", [] { return std::make_unique<EDeklaracjaNaglowekPit37>(); });
    RejestrujKlaseEDeklaracji("EDeklaracjaPit37", [] { return std::make_unique<EDeklaracjaPit37>(); });
}
