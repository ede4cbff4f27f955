// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QSessionManager;

// How the end of the desktop session, or of the program by a signal, reaches the main window.
// A log-off first asks the window whether it may end (the open article kept as a draft,
// then the quit question when the session allows one); the quit that follows closes the
// window without asking again. A session end that allows no questions (SIGTERM, SIGHUP) keeps
// the draft, writes the ticks and closes.
class SessionEnd : public QObject {
    Q_OBJECT

public:
    // What ending asks of the window, step by step.
    struct Steps {
        std::function<bool()> closing;             // the window is closing for good already
        std::function<bool()> keepOpenArticle;     // as a draft; whether an article is open
        std::function<void()> closeOpenArticle;    // kept as a draft, its editor closed
        std::function<bool(bool editing)> askQuit; // the quit question; true: quit
        std::function<void()> writeTicks;          // a failure is shown
        std::function<void()> writeTicksQuietly;   // nobody is left to see a failure
        std::function<void()> closeWindow;         // for good, without a question
    };

    // Watches the application's session manager and quit.
    SessionEnd(Steps steps, QObject *parent);

    // What a log-off asks: false when the writer stays and the log-off is to be cancelled.
    // On true the window still runs until the session really ends, so a log-off cancelled
    // later leaves it as it was.
    bool prepare(bool mayAsk);
    // Ends at once, asking nothing.
    void end();
    // Whether a log-off was answered with a quit, so the application's quit ends the window.
    bool ending() const { return m_ending; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void commitData(QSessionManager &manager);

    Steps m_steps;
    bool m_ending = false;
};
