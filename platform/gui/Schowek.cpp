/*
 * Reads and writes the system clipboard's text through Qt. With no clipboard object, or no text on
 * it, reading gives nothing and writing does nothing.
 */
#include "platform/gui/Schowek.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

std::optional<std::string> TekstZeSchowka() {
    QClipboard* s = QGuiApplication::clipboard();
    const QMimeData* d = s ? s->mimeData() : nullptr;
    if (!d || !d->hasText()) return std::nullopt;
    return d->text().toStdString();
}

void TekstDoSchowka(const std::string& tekst) {
    QClipboard* s = QGuiApplication::clipboard();
    if (!s) return;
    s->clear();
    s->setText(QString::fromStdString(tekst));
}
