// The printer choice and the preview on Qt's print dialogs.

#include "platform/print/Drukowanie.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

// A dialog result distinct from Accepted (1) and Rejected (0), returned by the added preview
// button so that a preview can be told apart from printing.
constexpr int kPodglad = 2;

// Paper and printable area of the printer in 0.1 mm, y from the bottom edge.
RozmiarPapieru PapierDrukarki(QPrinter& p) {
    QRectF papier = p.paperRect(QPrinter::Millimeter);
    QRectF obszar = p.pageLayout().paintRect(QPageLayout::Millimeter);
    // Millimetres times ten give 0.1 mm: an A4 width of 210 mm becomes 2100.
    double w = papier.width() * 10.0, h = papier.height() * 10.0;
    if (w <= 0 || h <= 0) return PapierA4;
    // Qt's paint rectangle has y going down from the top of the paper, so its bottom and top
    // become distances from the bottom edge. With h = 2970 and a bottom at 290 mm, y1 = 2970 -
    // 2900 = 70.
    return {w, h, obszar.left() * 10.0, h - obszar.bottom() * 10.0, obszar.right() * 10.0, h - obszar.top() * 10.0};
}

class UslugaOkienkowa : public UslugaDrukowania {
public:
    std::optional<WyborWydruku> WybierzDrukarke(const std::string& cNazwa, bool lPionowo, bool lZPodgladem,
                                                bool lZZakresemStron) override {
        // Shared so that the printer, with the settings the dialog put on it, outlives the dialog
        // and reaches Wyslij through the choice's uchwyt.
        auto drukarka = std::make_shared<QPrinter>(QPrinter::HighResolution);
        drukarka->setDocName(QString::fromStdString(cNazwa));
        drukarka->setPageOrientation(lPionowo ? QPageLayout::Portrait : QPageLayout::Landscape);
        QPrintDialog dialog(drukarka.get(), QApplication::activeWindow());
        dialog.setWindowTitle(QStringLiteral("Drukowanie"));
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, lZZakresemStron);
        dialog.setMinMax(1, 9999);
        if (lZPodgladem) {
            // The preview button goes into the dialog's own button box, found among its children.
            // When there is none, the dialog shows without the button.
            if (auto* przyciski = dialog.findChild<QDialogButtonBox*>()) {
                QPushButton* podglad = przyciski->addButton(QStringLiteral("Podgląd"), QDialogButtonBox::ActionRole);
                QObject::connect(podglad, &QAbstractButton::clicked, &dialog, [&dialog] { dialog.done(kPodglad); });
            }
        }
        int wynik = dialog.exec();
        if (wynik == QDialog::Rejected) return std::nullopt;
        WyborWydruku w;
        // PDF counts only when a file name was given; a PDF format with no file is treated as the
        // printer case.
        if (wynik == kPodglad)
            w.rodzaj = RodzajWyjscia::Podglad;
        else if (drukarka->outputFormat() == QPrinter::PdfFormat && !drukarka->outputFileName().isEmpty())
            w.rodzaj = RodzajWyjscia::Pdf;
        else
            w.rodzaj = RodzajWyjscia::Drukarka;
        w.cDrukarka = drukarka->printerName().toStdString();
        w.cPlikPdf = drukarka->outputFileName().toStdString();
        // Page bounds are copied only when the user chose a range.
        if (drukarka->printRange() == QPrinter::PageRange) {
            w.nOdStrony = drukarka->fromPage();
            w.nDoStrony = drukarka->toPage();
        }
        // PDF output takes PapierA4 rather than the printer's paper and margins.
        w.aPapier = w.rodzaj == RodzajWyjscia::Pdf ? PapierA4 : PapierDrukarki(*drukarka);
        w.uchwyt = drukarka;
        return w;
    }

    void Wyslij(const WyborWydruku& wybor, const std::string& cNazwa, const UrzadzenieWydruku& u) override {
        std::shared_ptr<QPrinter> drukarka = std::static_pointer_cast<QPrinter>(wybor.uchwyt);
        // With no handle, a new high-resolution printer is made, named by cDrukarka when that is
        // set.
        if (!drukarka) {
            drukarka = std::make_shared<QPrinter>(QPrinter::HighResolution);
            if (!wybor.cDrukarka.empty()) drukarka->setPrinterName(QString::fromStdString(wybor.cDrukarka));
        }
        drukarka->setDocName(QString::fromStdString(cNazwa));
        // The job chose its pages while painting; the printer prints all it is given.
        drukarka->setPrintRange(QPrinter::AllPages);
        if (wybor.rodzaj == RodzajWyjscia::Podglad) {
            QPrintPreviewDialog podglad(drukarka.get(), QApplication::activeWindow());
            podglad.setWindowTitle(QStringLiteral("Podgląd wydruku"));
            // Each request replays the whole recording onto the printer the preview passes. u is
            // used only while exec blocks below.
            QObject::connect(&podglad, &QPrintPreviewDialog::paintRequested, &podglad, [&u](QPrinter* p) {
                // Exceptions must not reach Qt's event loop; a failed repaint shows an empty page.
                try {
                    PowierzchniaDruku d(p);
                    u.OdtworzNa(d);
                    // The result of Zakoncz is ignored here; the preview shows whatever was
                    // painted.
                    d.Zakoncz();
                } catch (const std::exception&) {
                }
            });
            podglad.exec();
            return;
        }
        PowierzchniaDruku d(drukarka.get());
        u.OdtworzNa(d);
        // A job the printer refuses to finish reaches the caller as BladWydruku.
        if (!d.Zakoncz()) throw BladWydruku("Drukarka nie przyjęła wydruku.");
    }
};

} // namespace

// The default service, which UslugaDruku makes when none was set.
std::unique_ptr<UslugaDrukowania> UtworzUsluguOkienkowaDrukowania() { return std::make_unique<UslugaOkienkowa>(); }
