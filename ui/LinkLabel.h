// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

struct LinkDescriptor;

// A text label used as a link: blue and underlined until branding says otherwise, a hand
// cursor, and a click that counts only when the left button is pressed and released on it.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget *parent = nullptr);

    // Text, font, colour and position from a branding link; the address stays with the owner.
    void apply(const LinkDescriptor &link);
    // The same look and place as another link label.
    void copyFrom(const LinkLabel &other);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setTextColor(const QColor &color);

    bool m_pressed = false;
};
