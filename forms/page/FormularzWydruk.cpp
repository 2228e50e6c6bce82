/*
 * Runs one print job that paints the open form's pages onto a print surface. Drukuj chains
 * Rozpocznij (printer choice, printable area, job and surface), DrukujFormularz (commit the edited
 * field, check the form's parts, paint each page with Formularz::Rysuj) and Zakoncz. Any exception
 * goes through Przerwij, which ends the job, clears the global print state and sets lPrzerwany_,
 * so this object never starts again. lRozpoczety_ makes DrukujFormularz and NastepnaStrona do
 * nothing until Rozpocznij has succeeded, while Zakoncz may be called in any state. nStrona and
 * lPierwszaWydrukowana carry across forms printed into the same job.
 */
#include "forms/page/FormularzWydruk.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/core/Diagnostyka.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Dialogi.h"

// When it is empty, the job's name is only the declaration's name, if any, after a leading space.
std::function<std::string()> NazwaZestawuDoWydruku;

namespace {

// The print dialogs and questions covered the shown page.
void OdmalujWybrana() {
    // Repaints only when there is a strip and it has a shown canvas with a paint callback.
    if (ZFormularz && ZFormularz->wybrana && ZFormularz->wybrana->paint) ZFormularz->wybrana->paint();
}

// The screen colours come back however the printing of a form ends.
struct KoloryEkranu {
    // The three colours are captured when the object is made and written back by the destructor,
    // so the print greys set in DrukujFormularz are undone both on return and when an exception
    // leaves the try block.
    std::optional<Kolor> szary = FormSzary, ciemny = FormCiemny, kolor = FormKolor;
    ~KoloryEkranu() {
        FormSzary = szary;
        FormCiemny = ciemny;
        FormKolor = kolor;
    }
};

} // namespace

// nStrona is raised before each page is offered, so the first page of the job is number 1.
FormularzWydruk::FormularzWydruk() { nStrona = 0; }

bool FormularzWydruk::Drukuj(bool lPomijaj) {
    if (!Rozpocznij(lPomijaj)) return false;
    DrukujFormularz();
    bool ok = Zakoncz();
    // True only when the job started, ended without error and nothing interrupted it. The result
    // of DrukujFormularz is not checked, so a form the user declined still goes through Zakoncz.
    return ok && !lPrzerwany_;
}

// The job is ended and the global print state cleared before the message box, so the dialog and
// the repaint after it run in screen mode. With lRozpoczety_ false, a later Zakoncz does not end
// the job a second time; lPrzerwany_ makes Rozpocznij refuse and makes Drukuj return false.
void FormularzWydruk::Przerwij(const std::exception& e) {
    Diagnostyka().raportujBlad(e);
    DRUKZAKONCZ();
    oDruk = nullptr;
    WTrakcieDrukowania = false;
    lRozpoczety_ = false;
    lPrzerwany_ = true;
    NIEPOWODZENIE(std::string("Wystąpił błąd w czasie wydruku formularza.\r\n\r\n") + e.what() +
                  "\r\n\r\nProszę zapisać zestawienie i spróbować ponownie wykonać wydruk.");
    OdmalujWybrana();
}

bool FormularzWydruk::Rozpocznij(bool lPomijaj) {
    // An interrupted job object cannot be started again.
    if (lPrzerwany_) return false;
    lPomijajDrukarke = lPomijaj;
    // Set before the printer dialog. It is cleared again on a cancelled choice and by Przerwij on
    // an exception.
    WTrakcieDrukowania = true;
    try {
        if (!lPomijajDrukarke) {
            ZRESETUJDOWYBORUDRUKARKI();
            DRUKARKAUSTALORIENTACJEPREFEROWANA(1);
        }
        // For example, the set's name followed by a space and the declaration's friendly name.
        NazwaWydruku = NazwaZestawuDoWydruku ? NazwaZestawuDoWydruku() : std::string();
        if (oAktywnyFormularzDane) NazwaWydruku += " " + oAktywnyFormularzDane->PobierzNazweDeklaracjiPrzyjazna();
        PROPONOWANANAZWAWYDRUKU(NazwaWydruku);
        if (!lPomijajDrukarke) {
            // On a cancelled choice lRozpoczety_ stays false, so DrukujFormularz and
            // NastepnaStrona do nothing and Zakoncz only clears the print state.
            if (!WYBORDRUKARKI(false, true, true)) {
                WTrakcieDrukowania = false;
                return false;
            }
            OdmalujWybrana();
        }
        PoleWydruku = DRUKARKAPAPERSIZE();
        // The far corner becomes the printable width and height, measured from its own origin. For
        // example, a left edge of 50 and a right edge of 2060 give a width of 2010, starting at 0.
        PoleWydruku[5] -= PoleWydruku[3];
        PoleWydruku[3] = 0;
        PoleWydruku[4] -= PoleWydruku[2];
        PoleWydruku[2] = 0;
        // Areas wider than 2050 lose 60 units in both width and height; for example, 2100 by 2900
        // becomes 2040 by 2840.
        if (PoleWydruku[4] > 2050) {
            PoleWydruku[4] -= 60;
            PoleWydruku[5] -= 60;
        }
        PRZYGOTUJPOLEWYDRUKU(PoleWydruku, 1, 2110, 2960, false, true, true);
        DRUKROZPOCZNIJ();
        // The print surface has the paper's size, from elements 0 and 1.
        UtworzPrzestrzenDruku(UrzadzenieZadania(), PoleWydruku[0], PoleWydruku[1]);
        // Reset so that the first page uses the sheet DRUKARKAPOCZATEK opens, instead of asking
        // for a new one.
        lPierwszaWydrukowana = false;
        DRUKARKAPOCZATEK(PrzestrzenDruku);
        lRozpoczety_ = true;
        return true;
    } catch (const std::exception& e) {
        Przerwij(e);
        return false;
    }
}

bool FormularzWydruk::DrukujFormularz() {
    if (!lRozpoczety_) return false;
    try {
        // Resumed on every call, so several forms can be painted into the one job that Rozpocznij
        // opened.
        DRUKARKAWZNOW(PrzestrzenDruku);
        KoloryEkranu ekran;
        // Without shading and not into a PDF, all three page colours become white and shaded areas
        // print blank. A mono printer gets fixed greys. A PDF, or shading on a colour printer,
        // keeps the screen colours.
        if (!DrukarkaZacieniowanie && !lDrukPDF) {
            FormSzary = FormCiemny = FormKolor = Kolor::RGB(255, 255, 255);
        } else if (DrukarkaMono && !lDrukPDF) {
            FormSzary = Kolor::RGB(217, 217, 217);
            FormCiemny = Kolor::RGB(191, 191, 191);
            FormKolor = Kolor::RGB(180, 180, 180);
        }
        // What is being typed goes into the form's data before it is printed, as when the field
        // is left; only the page shown has a field being edited.
        for (int i = 1; i <= Filosc && F.Zawiera(i); ++i) {
            Formularz* s = F[static_cast<size_t>(i)].get();
            KanwaStrony* Zz = ZFormularz ? ZFormularz->zakladka(i) : nullptr;
            if (s && Zz && ZFormularz->wybrana == Zz) s->ZatwierdzAktywnePole(ZFormularz, Zz);
        }
        // Element 0 holds the form's name and the later elements its parts. The list is reset to
        // one filled element, so without a check callback no question is asked.
        FormularzPoprawny = {{"", true}};
        if (SprawdzFormularz) SprawdzFormularz();
        for (size_t i = 1; i < FormularzPoprawny.size(); ++i) {
            if (FormularzPoprawny[i].lWypelniona) continue;
            std::string pytanie = "Żadne pole " + ALLTRIM(FormularzPoprawny[i].cCzesc) + " formularza " +
                                  ALLTRIM(FormularzPoprawny[0].cCzesc) +
                                  " nie zostało wypełnione. Czy na pewno chcesz wydrukować wybrany formularz?";
            // Declining returns false while the job is still started; Drukuj ends it anyway
            // through Zakoncz.
            if (!PYTANIE(pytanie, "Pytanie")) return false;
            FormularzPoprawny[i] = {"", true};
            OdmalujWybrana();
        }
        for (int i = 1; i <= Filosc && F.Zawiera(i); ++i) {
            // A page the printer refuses is skipped, but it still uses up a number in nStrona.
            if (!NastepnaStrona()) continue;
            // The print surface serves as both buffer and target, with lDruk set and no clearing,
            // and the printable area is passed as origin and size.
            if (Formularz* s = F[static_cast<size_t>(i)].get())
                s->Rysuj(PrzestrzenDruku, PrzestrzenDruku, true, false, {PoleWydruku[2], PoleWydruku[3]},
                         {PoleWydruku[4], PoleWydruku[5]}, true);
        }
        return true;
    } catch (const std::exception& e) {
        Przerwij(e);
        return false;
    }
}

bool FormularzWydruk::NastepnaStrona() {
    if (!lRozpoczety_) return false;
    try {
        // Raised before asking, so refused pages count too, and the numbers run over every form of
        // the job.
        ++nStrona;
        if (DRUKARKANASTEPNASTRONA(PrzestrzenDruku, nStrona, true) == 0) return false;
        // The first printed page uses the sheet already open. Each later page asks for a new sheet
        // before it is painted.
        if (lPierwszaWydrukowana) DRUKARKASTWORZNASTEPNASTRONE();
        lPierwszaWydrukowana = true;
        return true;
    } catch (const std::exception& e) {
        Przerwij(e);
        return false;
    }
}

bool FormularzWydruk::Zakoncz() {
    // An earlier interruption makes the result false even when ending the job succeeds.
    bool ok = !lPrzerwany_;
    if (lRozpoczety_) {
        // Cleared before ending, so an exception that reaches Przerwij cannot lead to the job
        // being ended twice.
        lRozpoczety_ = false;
        try {
            DRUKARKAKONIEC(PrzestrzenDruku);
            DRUKZAKONCZ();
        } catch (const std::exception& e) {
            Przerwij(e);
            ok = false;
        }
    }
    // The print state is cleared whether or not a job was started, and the shown page is repainted
    // after the dialogs.
    oDruk = nullptr;
    WTrakcieDrukowania = false;
    OdmalujWybrana();
    oDruk = nullptr;
    return ok;
}
