// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

MessageBar::MessageBar(QWidget *parent)
    : QFrame(parent), m_text(new QLabel(this)), m_undo(new QPushButton(this)) {
    setFrameShape(QFrame::StyledPanel);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 4, 2);
    layout->addWidget(m_text, 1);
    layout->addStretch();
    layout->addWidget(m_undo);
    m_text->setObjectName(QStringLiteral("MessageText1"));
    m_text->setTextFormat(Qt::PlainText);
    // A long path in a message wraps at its spaces and is cut at the window's edge; the label's
    // own width would otherwise widen the main window past the screen.
    m_text->setWordWrap(true);
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_undo->setObjectName(QStringLiteral("UndoButton1"));
    m_undo->setText(tr("&Undo"));
    // The keyboard stays in the list; Ctrl+Z reaches Undo from there.
    m_undo->setFocusPolicy(Qt::NoFocus);
    connect(m_undo, &QPushButton::clicked, this, &MessageBar::undoClicked);
}

void MessageBar::showMessage(const QString &text, bool undoable) {
    m_text->setText(text);
    setVisible(!text.isEmpty());
    // Set on every call, so an Undo offered by an earlier message does not linger beside one that
    // cannot be undone.
    m_undo->setVisible(undoable);
}
