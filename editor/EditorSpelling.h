// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SpellDictionary.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QSet>
#include <QString>

#include <functional>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class MemoEdit;
class QPlainTextEdit;
class QStatusBar;
class SettingsFile;
class SpellHighlighter;

// Spell checking for the editor's memos: the dictionary of the chosen language, the words
// ignored in this editor, the context menu (suggestions, Add to Dictionary, Ignore, the edit
// commands, the editor's own, Check Spelling and the languages installed) and a note in the status
// bar when no dictionary is installed. The language and the on/off choice are kept in Config.cfg.
class EditorSpelling : public QObject {
    Q_OBJECT

public:
    // The settings file belongs to the editor's opener and outlives this object.
    EditorSpelling(const QList<MemoEdit *> &memos, const SettingsFile &settings,
                   QStatusBar *statusBar, QObject *parent);

    bool isEnabled() const { return m_enabled; }
    QString language() const { return m_language; }
    QList<DictionaryFile> installed() const { return m_installed; }
    // Whether the dictionary is loaded and every block of every memo has been checked.
    bool isSettled() const;
    // Checks every block left at once.
    void finish();

    // The memo's context menu for a point of its viewport; the caller owns it.
    QMenu *createContextMenu(QPlainTextEdit *memo, const QPoint &position);
    // The editor's own commands, which the menu shows after the edit commands.
    void setEditorActions(const QList<QAction *> &actions) { m_editorActions = actions; }

    void setEnabled(bool enabled);
    void setLanguage(const QString &language);
    // Accepted from now on, in every language; written to the personal word list. Throws.
    void addToDictionary(const QString &word);
    // Accepted in this editor only.
    void ignore(const QString &word);

signals:
    // The language whose dictionary checks the text (empty for none).
    void languageChanged(const QString &language);
    // A command of the context menu failed; the message is for the writer.
    void failed(const QString &message);

private:
    // Runs a menu command; a failure is reported through failed().
    void reportFailure(const std::function<void()> &command);
    void showContextMenu(QPlainTextEdit *memo, const QPoint &position);
    void useDictionary();
    void onLoaded(const DictionaryFile &file);
    void updateNote();
    bool isCorrect(QStringView word) const;

    const SettingsFile &m_settings;
    QList<SpellHighlighter *> m_highlighters;
    QLabel *m_note = nullptr;
    QList<DictionaryFile> m_installed;
    QString m_language;
    bool m_enabled = true;
    std::shared_ptr<SpellDictionary> m_dictionary;
    QSet<QString> m_ignored;
    QList<QAction *> m_editorActions;
};
