// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkLabel.h"

#include "Branding.h"

#include <QMouseEvent>

namespace {

// Colours are $00BBGGRR; a negative value names a system colour by its low byte, each
// mapped to the palette role that plays its part here.
QColor ColorFromValue(int value, const QPalette &palette) {
    // Red sits in the lowest byte, so 0x00FF8000 gives red 0, green 128, blue 255.
    if (value >= 0)
        return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    // The position in this table is the colour's number, so entries must keep their order and the
    // repeated roles must stay.
    static const QPalette::ColorRole kSystemColors[] = {QPalette::Button,
                                                        QPalette::Window,
                                                        QPalette::Highlight,
                                                        QPalette::Mid,
                                                        QPalette::Window,
                                                        QPalette::Base,
                                                        QPalette::Dark,
                                                        QPalette::WindowText,
                                                        QPalette::Text,
                                                        QPalette::HighlightedText,
                                                        QPalette::Window,
                                                        QPalette::Window,
                                                        QPalette::Mid,
                                                        QPalette::Highlight,
                                                        QPalette::HighlightedText,
                                                        QPalette::Button,
                                                        QPalette::Dark,
                                                        QPalette::PlaceholderText,
                                                        QPalette::ButtonText,
                                                        QPalette::WindowText,
                                                        QPalette::Light,
                                                        QPalette::Shadow,
                                                        QPalette::Midlight,
                                                        QPalette::ToolTipText,
                                                        QPalette::ToolTipBase,
                                                        QPalette::Window,
                                                        QPalette::Link,
                                                        QPalette::Highlight,
                                                        QPalette::Mid,
                                                        QPalette::Highlight,
                                                        QPalette::Window};
    // For example, 0x80000005 is negative as an int; its low byte is 5, which picks Base. A number
    // past the end of the table falls back to WindowText.
    const int index = value & 0xFF;
    const int count = int(std::size(kSystemColors));
    return palette.color(index < count ? kSystemColors[index] : QPalette::WindowText);
}

} // namespace

LinkLabel::LinkLabel(QWidget *parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    setTextColor(Qt::blue);
    // A copy of the label's own font, so family and size stay as inherited.
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
}

// Works on top of the label's present look: an empty font name keeps the current family and a size
// of 0 the current size, so both can carry over from an earlier call. Text, colour, position and
// the four style flags are replaced each time.
void LinkLabel::apply(const LinkDescriptor &link) {
    setText(link.text);
    QFont linkFont = font();
    if (!link.fontName.isEmpty())
        linkFont.setFamily(LinkFontName(link.fontName));
    // A system colour is resolved against the palette of this moment and stored as a plain colour.
    setTextColor(ColorFromValue(link.color, palette()));
    // Qt takes no point size of 0 or less: a negative size is taken as pixels.
    if (link.size > 0)
        linkFont.setPointSize(link.size);
    else if (link.size < 0)
        linkFont.setPixelSize(-link.size);
    linkFont.setBold(link.bold);
    linkFont.setItalic(link.italic);
    linkFont.setUnderline(link.underline);
    linkFont.setStrikeOut(link.strikeOut);
    setFont(linkFont);
    move(link.left, link.top);
    // Comes after the text and font are set, since the size is computed from them; it also sets
    // the area in which a release counts as a click.
    adjustSize();
}

void LinkLabel::copyFrom(const LinkLabel &other) {
    setText(other.text());
    setFont(other.font());
    // The text colour has no field of its own: it is read back from the palette role that
    // setTextColor writes.
    setTextColor(other.palette().color(QPalette::WindowText));
    move(other.pos());
    adjustSize();
}

void LinkLabel::mousePressEvent(QMouseEvent *event) {
    // Pressing another button while the left one is held clears the flag, so that press ends
    // without a click.
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event) {
    // Qt keeps sending mouse events to the pressed widget after the pointer leaves it, so the
    // release may lie outside; dragging off the label cancels the click.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted last, with the flag already cleared and the base class done, so a slot that opens a
    // dialog finds the press finished.
    if (click)
        emit clicked();
}

// Changes a copy of the current palette, so the other roles keep their colours; QLabel draws its
// text in WindowText.
void LinkLabel::setTextColor(const QColor &color) {
    QPalette colored = palette();
    colored.setColor(QPalette::WindowText, color);
    setPalette(colored);
}
