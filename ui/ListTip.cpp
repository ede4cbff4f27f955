// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListTip.h"

#include "TextCodec.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// Tips are plain text: a body that looks like markup is shown as written. Lines keep their
// breaks and wrap only where they would be wider than maxWidth.
QString PlainTipHtml(const QString &body, int maxWidth) {
    const QFontMetrics metrics(QToolTip::font());
    int widest = 0;
    for (const QStringView line : QStringView(body).split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line.toString()));
    const int width = std::clamp(widest + metrics.averageCharWidth(), 1, std::max(1, maxWidth));
    return QStringLiteral("<table width=\"%1\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                          "<td style=\"white-space:pre-wrap\">%2</td></tr></table>")
        .arg(width)
        .arg(body.toHtmlEscaped());
}

// The height of a tip's text as the tip's label lays it out.
int TipTextHeight(const QString &html, int width) {
    QTextDocument document;
    document.setDefaultFont(QToolTip::font());
    document.setHtml(html);
    // Without a width the document would not wrap the table's text.
    document.setTextWidth(width);
    return int(std::ceil(document.size().height()));
}

} // namespace

// The tip of a body no taller than maxHeight with its frame: a longer body is cut where it
// stops fitting and ends with an ellipsis.
QString FittedTipHtml(const QString &text, int maxWidth, int maxHeight) {
    QString body = NormalizeLineBreaks(text);
    if (body.endsWith(QLatin1Char('\n')))
        body.chop(1);
    // The label's margins and the style's frame around the text.
    const int frame =
        4 * (1 + QApplication::style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth)) + 4;
    const int textHeight = std::max(1, maxHeight - frame);
    QString html = PlainTipHtml(body, maxWidth);
    if (TipTextHeight(html, maxWidth) <= textHeight)
        return html;
    // The most characters that fit with the ellipsis; a layout per step, a dozen for a tip.
    qsizetype fits = 0;
    qsizetype tooMany = body.size();
    while (tooMany - fits > 1) {
        const qsizetype middle = fits + (tooMany - fits) / 2;
        const QString candidate = PlainTipHtml(body.left(middle) + QChar(0x2026), maxWidth);
        if (TipTextHeight(candidate, maxWidth) <= textHeight)
            fits = middle;
        else
            tooMany = middle;
    }
    QString cut = body.left(fits);
    while (!cut.isEmpty() && cut.back().isSpace())
        cut.chop(1);
    return PlainTipHtml(cut + QChar(0x2026), maxWidth);
}

void ShowRowTip(QAbstractItemView *list, const QModelIndex &index, const QString &text,
                const QPoint &globalPos) {
    if (text.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    const QRect cell = list->visualRect(index);
    const QRect row(0, cell.top(), list->viewport()->width(), cell.height());
    // No wider than the list's client area, less the tip's own frame, and no taller than a
    // third of the screen.
    const int maxWidth = list->viewport()->width() - 2 * QToolTip::font().pointSize();
    const QScreen *screen = QGuiApplication::screenAt(globalPos);
    if (!screen)
        screen = list->screen();
    QToolTip::showText(globalPos, FittedTipHtml(text, maxWidth, screen->geometry().height() / 3),
                       list->viewport(), row);
}
