// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAbstractItemView;
class QModelIndex;
class QPoint;

// The tip of a list row: the text as written (markup shown as text), its lines kept, wrapped
// no wider than maxWidth and cut with an ellipsis where it would be taller than maxHeight
// with the tip's frame.
// Characters from markStart for markLength are shown marked (a search's match).
QString FittedTipHtml(const QString &text, int maxWidth, int maxHeight, qsizetype markStart = -1,
                      qsizetype markLength = 0);

// Shows text as the tip of index's row, fitted to the list's width and a third of the screen
// at globalPos, for as long as the pointer stays on the row. An empty text hides the tip.
void ShowRowTip(QAbstractItemView *list, const QModelIndex &index, const QString &text,
                const QPoint &globalPos, qsizetype markStart = -1, qsizetype markLength = 0);
