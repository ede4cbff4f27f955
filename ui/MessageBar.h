// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// The line above the article list that says what a command did (which article a delete took),
// with Undo while it can be taken back. Hidden while it has nothing to say.
class MessageBar : public QFrame {
    Q_OBJECT

public:
    explicit MessageBar(QWidget *parent = nullptr);

    // Shows text, with Undo when undoable; an empty text hides the bar.
    void showMessage(const QString &text, bool undoable);

signals:
    void undoClicked();

private:
    QLabel *m_text;
    QPushButton *m_undo;
};
