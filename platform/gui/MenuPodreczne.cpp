/*
 * Builds a modal QMenu from the items, runs it at a point given from the window's lower-left
 * corner, and maps the chosen QAction back to its item number.
 */
#include "platform/gui/MenuPodreczne.h"

#include "platform/gui/UchwytOknaQt.h"

#include <QCursor>
#include <QMenu>
#include <QWidget>

int PokazMenuPodreczne(const std::vector<PozycjaMenuPodrecznego>& pozycje, UchwytOkna* przy, int x, int y) {
    QWidget* okno = WidgetOkna(przy);
    QMenu menu(okno);
    std::vector<QAction*> akcje;
    for (const auto& p : pozycje) {
        if (p.separator) {
            akcje.push_back(menu.addSeparator());
            continue;
        }
        QString t = QString::fromStdString(p.tytul);
        // Literal ampersands are doubled first so they stay visible; only then does "~" become
        // Qt's mnemonic mark. For example "~Save & close" becomes "&Save && close".
        t.replace('&', "&&");
        t.replace('~', '&');
        QAction* a = menu.addAction(t);
        a->setCheckable(p.zaznaczona);
        a->setChecked(p.zaznaczona);
        a->setEnabled(p.wlaczona);
        akcje.push_back(a);
    }
    // The y is flipped to Qt's top-down rows: for a window 300 high, y = 50 becomes 250. With no
    // window, the menu opens at the cursor.
    QPoint gdzie = okno ? okno->mapToGlobal(QPoint(x, okno->height() - y)) : QCursor::pos();
    QAction* wybrana = menu.exec(gdzie);
    // Separators were pushed too, so the index matches the caller's list; adding 1 keeps 0 free
    // for "no choice".
    for (size_t i = 0; i < akcje.size(); ++i)
        if (akcje[i] == wybrana) return static_cast<int>(i) + 1;
    return 0;
}
