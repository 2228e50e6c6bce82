// The start modes of the command line: a new set linked to Tobrix, a named set opened, PDF mode.

#include "app/Start.h"
#include "app/globalne/Uslugi.h"
#include "app/globalne/ZmienneProgramu.h"
#include "platform/core/Diagnostyka.h"
#include "platform/print/Drukowanie.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Dialogi.h"

#include <cstdio>
#include <filesystem>

namespace {
// Failures shown by the PDF-mode dialogs; UstawDialogiTrybuPDF resets it, and WykonajTrybStartu
// compares it with its value on entry, so any failure shown during the start mode makes the exit
// code 1.
int niepowodzeniaPDF = 0;

class DialogiTrybuPDF : public UslugaDialogow {
public:
    // A yes/no question is always answered no, and the question is written out with that answer.
    bool Pytanie(const std::string& tekst, const std::string& tytul) override {
        Pisz(tytul, tekst + "\n(odpowiedź: Nie)");
        return false;
    }
    // A yes/no/cancel question is always answered cancel.
    OdpowiedzTNA PytanieTakNieAnuluj(const std::string& tekst, const std::string& tytul) override {
        Pisz(tytul, tekst + "\n(odpowiedź: Anuluj)");
        return OdpowiedzTNA::Anuluj;
    }
    // Only failures are counted; questions and notices are only written.
    void Niepowodzenie(const std::string& tekst, const std::string& tytul) override {
        ++niepowodzeniaPDF;
        Pisz(tytul, tekst);
    }
    void Powiadomienie(const std::string& tekst, const std::string& tytul) override { Pisz(tytul, tekst); }

private:
    // The flush writes each message out at once, before the next step runs.
    static void Pisz(const std::string& tytul, const std::string& tekst) {
        std::fprintf(stderr, "Fiskano 2024: %s: %s\n", tytul.c_str(), tekst.c_str());
        std::fflush(stderr);
    }
};

// An option not given on the command line reaches the service as nil; a given one, even empty,
// reaches it as its text.
Wartosc Lub(const std::optional<std::string>& w) { return w ? Wartosc(*w) : Wartosc(); }
// An empty text counts as not given.
bool Podany(const std::optional<std::string>& w) { return w && !w->empty(); }

// A service of the start mode; a failure is traced and shown, and start-up goes on.
Wartosc Krok(const char* nazwa, const Tablica& argumenty, const std::string& przedKomunikatem = "") {
    // Only BladWykonania is caught; other exceptions pass to the caller. On failure the message is
    // prefixed by przedKomunikatem and nil is returned.
    try {
        return Usluga(nazwa, argumenty);
    } catch (const BladWykonania& e) {
        Diagnostyka().raportujBlad(e);
        NIEPOWODZENIE(przedKomunikatem + e.what());
        return Wartosc();
    }
}

// nullopt when the file is missing or its time cannot be read; the PDF check compares this before
// and after printing.
std::optional<std::filesystem::file_time_type> CzasZmiany(const std::string& plik) {
    std::error_code b;
    auto t = std::filesystem::last_write_time(plik, b);
    if (b) return std::nullopt;
    return t;
}
} // namespace

std::unique_ptr<UslugaDialogow> UstawDialogiTrybuPDF() {
    niepowodzeniaPDF = 0;
    return UstawUslugeDialogow(std::make_unique<DialogiTrybuPDF>());
}

int NiepowodzeniaTrybuPDF() { return niepowodzeniaPDF; }

// A link to Tobrix wins over a set file only when the named file does not exist; an existing file
// is opened even with a TX UID given.
std::optional<int> WykonajTrybStartu(const ParametryStartu& p) {
    const bool pdf = p.TrybPDF();
    const int niepowodzeniaPrzed = niepowodzeniaPDF;
    bool otwarty = false;
    if (Podany(p.cTXUID) && !PlikIstnieje(p.cFile)) {
        Wartosc w = Krok(NazwyUslug::SerializatorStworzTX,
                         {Lub(p.cTXUID), Wartosc(p.cKatalogZDanymiFirmy), Lub(p.cTXWspolnikImie), Lub(p.cTXWspolnikNazwisko),
                          Lub(p.cTXWspolnikNIP), Lub(p.cTXWspolnikPESEL)});
        otwarty = w.Logiczna();
        // A newly created linked set is saved at once, and only when its creation succeeded.
        if (otwarty) Krok(NazwyUslug::SerializatorZapiszTX, {});
    } else if (!p.cFile.empty()) {
        Wartosc w = Krok(NazwyUslug::SerializatorOtworz, {Wartosc(p.cFile)},
                         "Wystąpił problem w trakcie wczytywania zestawienia " + p.cFile + "\n");
        otwarty = w.Logiczna();
        // The company data folder is updated only in a set that did open.
        if (otwarty && !p.cKatalogZDanymiFirmy.empty())
            Krok(NazwyUslug::SerializatorUaktualnijKatalogTX, {Wartosc(p.cKatalogZDanymiFirmy)});
    }
    // Outside PDF mode the caller goes on to the event loop.
    if (!pdf) return std::nullopt;

    // PDF mode: the set named after "-pdf" is printed whole, with its receipts, and the program ends.
    const std::string cel = *p.cWydrukDoPDF;
    // The same rule names the file the printing library writes.
    const std::string plikPDF = PlikPdfZNazwy(cel);
    // An opening that reported success still needs a set to exist, when that service is there.
    if (otwarty && UslugaDostepna(NazwyUslug::ZestawIstnieje)) otwarty = Usluga(NazwyUslug::ZestawIstnieje).Logiczna();
    if (!otwarty) {
        NIEPOWODZENIE("Nie wydrukowano zestawu do pliku PDF " + plikPDF +
                      ", ponieważ zestaw nie został otwarty.\nSprawdź, czy plik zestawu istnieje i jest plikiem zestawienia (.pit).");
        return 1;
    }
    auto przed = CzasZmiany(plikPDF);
    bool wydrukowano = false;
    try {
        Usluga(NazwyUslug::WymusWydrukDoPlikuPDF, {Wartosc(cel)});
        Usluga(NazwyUslug::ZestawDrukujWszystkieFormularze, {true});
        wydrukowano = true;
    } catch (const BladWykonania& e) {
        Diagnostyka().raportujBlad(e);
        NIEPOWODZENIE("Wystąpił problem w trakcie drukowania zestawu do pliku PDF " + plikPDF + "\n" + e.what());
    }
    // The forced PDF target is cleared with nil even after a failed print.
    try {
        UslugaJesliJest(NazwyUslug::WymusWydrukDoPlikuPDF, {Wartosc()});
    } catch (const BladWykonania& e) {
        Diagnostyka().raportujBlad(e);
    }
    auto po = CzasZmiany(plikPDF);
    // A print without error still fails when no file exists afterwards or its time is unchanged: a
    // file at time T before and still T after was not rewritten; a file missing before and present
    // after counts as written.
    if (wydrukowano && (!po || (przed && *po == *przed))) {
        NIEPOWODZENIE("Nie powstał plik PDF " + plikPDF + ".\nSprawdź, czy zestaw zawiera formularze i czy katalog pozwala na zapis.");
        wydrukowano = false;
    }
    // A failure shown at any step since entry, the opening included, also gives 1.
    if (!wydrukowano || niepowodzeniaPDF > niepowodzeniaPrzed) return 1;
    std::fprintf(stderr, "Fiskano 2024: zapisano plik PDF %s\n", plikPDF.c_str());
    return 0;
}
