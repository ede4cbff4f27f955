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
QString PlainTipHtml(const QString &body, int maxWidth, qsizetype markStart, qsizetype markLength) {
    const QFontMetrics metrics(QToolTip::font());
    int widest = 0;
    for (const QStringView line : QStringView(body).split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line.toString()));
    const int width = std::clamp(widest + metrics.averageCharWidth(), 1, std::max(1, maxWidth));
    QString html = body.toHtmlEscaped();
    if (markStart >= 0 && markLength > 0 && markStart < body.size()) {
        const qsizetype end = std::min(body.size(), markStart + markLength);
        html = body.left(markStart).toHtmlEscaped() +
               QStringLiteral("<b style=\"background-color:#ffe26b;color:#000000\">") +
               body.mid(markStart, end - markStart).toHtmlEscaped() + QStringLiteral("</b>") +
               body.mid(end).toHtmlEscaped();
    }
    return QStringLiteral("<table width=\"%1\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                          "<td style=\"white-space:pre-wrap\">%2</td></tr></table>")
        .arg(width)
        .arg(html);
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
QString FittedTipHtml(const QString &text, int maxWidth, int maxHeight, qsizetype markStart,
                      qsizetype markLength) {
    // The mark's place holds: a text with CR LF is normalised only when it has no mark.
    QString body = markStart >= 0 ? text : NormalizeLineBreaks(text);
    if (body.endsWith(QLatin1Char('\n')))
        body.chop(1);
    // The label's margins and the style's frame around the text.
    const int frame =
        4 * (1 + QApplication::style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth)) + 4;
    const int textHeight = std::max(1, maxHeight - frame);
    QString html = PlainTipHtml(body, maxWidth, markStart, markLength);
    if (TipTextHeight(html, maxWidth) <= textHeight)
        return html;
    // The most characters that fit with the ellipsis; a layout per step, a dozen for a tip.
    qsizetype fits = 0;
    qsizetype tooMany = body.size();
    while (tooMany - fits > 1) {
        const qsizetype middle = fits + (tooMany - fits) / 2;
        const QString candidate =
            PlainTipHtml(body.left(middle) + QChar(0x2026), maxWidth, markStart, markLength);
        if (TipTextHeight(candidate, maxWidth) <= textHeight)
            fits = middle;
        else
            tooMany = middle;
    }
    QString cut = body.left(fits);
    while (!cut.isEmpty() && cut.back().isSpace())
        cut.chop(1);
    return PlainTipHtml(cut + QChar(0x2026), maxWidth, markStart,
                        std::min(markLength, cut.size() - markStart));
}

void ShowRowTip(QAbstractItemView *list, const QModelIndex &index, const QString &text,
                const QPoint &globalPos, qsizetype markStart, qsizetype markLength) {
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
    QToolTip::showText(
        globalPos,
        FittedTipHtml(text, maxWidth, screen->geometry().height() / 3, markStart, markLength),
        list->viewport(), row);
}
