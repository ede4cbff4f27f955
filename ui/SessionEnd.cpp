// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>

SessionEnd::SessionEnd(Steps steps, QObject *parent) : QObject(parent), m_steps(std::move(steps)) {
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &SessionEnd::commitData);
    // The application's quit is seen before the windows are asked to close.
    qGuiApp->installEventFilter(this);
}

void SessionEnd::commitData(QSessionManager &manager) {
    // Asking for interaction is what lets the question be shown; it is given back after.
    const bool mayAsk = manager.allowsInteraction();
    const bool stay = !prepare(mayAsk);
    if (mayAsk)
        manager.release();
    if (stay)
        manager.cancel();
}

bool SessionEnd::prepare(bool mayAsk) {
    if (m_steps.closing())
        return true;
    // The open article is kept first, whatever the answer or the session's haste.
    const bool editing = m_steps.keepOpenArticle();
    if (mayAsk) {
        if (!m_steps.askQuit(editing))
            return false;
        m_steps.writeTicks();
    } else {
        m_steps.writeTicksQuietly();
    }
    m_ending = true;
    return true;
}

void SessionEnd::end() {
    if (m_steps.closing())
        return;
    m_steps.closeOpenArticle();
    m_steps.writeTicksQuietly();
    m_steps.closeWindow();
}

bool SessionEnd::eventFilter(QObject *watched, QEvent *event) {
    // The session manager ends a session it asked about with a quit: the answer was given
    // then, so the window closes without asking again.
    if (m_ending && watched == qGuiApp && event->type() == QEvent::Quit)
        end();
    return false;
}
