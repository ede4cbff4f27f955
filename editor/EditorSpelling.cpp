// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorSpelling.h"

#include "DictionaryCache.h"
#include "Errors.h"
#include "MemoEdit.h"
#include "SettingsFile.h"
#include "SpellHighlighter.h"
#include "SpellWords.h"

#include <QActionGroup>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextBlock>

namespace {

// Keeps misspelled words marked in the editor's memos and builds the context menu that corrects
// them. A dictionary arrives in two steps: useDictionary() asks the shared cache, which may answer
// null, and onLoaded() runs it again once the file is in. Each highlighter then checks words
// through isCorrect(), which joins the dictionary with the words ignored here. Menu commands run
// through reportFailure(), so a PenwispError becomes the failed() signal.
constexpr int kSuggestionsShown = 8;

// The word to check under a point of the memo, with a cursor selecting it; a null string
// when the point is on no such word.
QString WordAt(QPlainTextEdit *memo, const QPoint &position, QTextCursor *selection) {
    const QTextCursor at = memo->cursorForPosition(position);
    const QTextBlock block = at.block();
    const QString text = block.text();
    const int offset = at.position() - block.position();
    for (const SpellWord &word : SpellWords(text)) {
        // Both ends count as on the word: one at start 4 with length 3 matches offsets 4 to 7, so
        // a click just behind its last letter still finds it.
        if (offset >= word.start && offset <= word.start + word.length) {
            *selection = QTextCursor(block);
            // SpellWord offsets count from the block's start, cursor positions from the
            // document's. The first call sets the anchor, the second extends the selection from
            // it.
            selection->setPosition(block.position() + int(word.start));
            selection->setPosition(block.position() + int(word.start + word.length),
                                   QTextCursor::KeepAnchor);
            return text.mid(word.start, word.length);
        }
    }
    return QString();
}

} // namespace

EditorSpelling::EditorSpelling(const QList<MemoEdit *> &memos, const SettingsFile &settings,
                               QStatusBar *statusBar, QObject *parent)
    : QObject(parent), m_settings(settings) {
    setObjectName(QStringLiteral("Spelling"));
    // Shown only when there is nothing to check with; a label, not a status message, so
    // screen readers reach it. The name says what it is about, the description says what.
    m_note = new QLabel(statusBar);
    m_note->setObjectName(QStringLiteral("SpellingNote"));
    m_note->setAccessibleName(tr("Spelling"));
    statusBar->addWidget(m_note);
    m_note->hide();

    for (MemoEdit *memo : memos) {
        m_highlighters.append(new SpellHighlighter(memo));
        memo->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(memo, &QWidget::customContextMenuRequested, this,
                [this, memo](const QPoint &position) { showContextMenu(memo, position); });
    }
    // Connected before the first useDictionary() below, so a load that this call starts cannot
    // finish unheard.
    connect(&DictionaryCache::instance(), &DictionaryCache::loaded, this,
            &EditorSpelling::onLoaded);

    m_installed = FindDictionaries(DictionaryFolders());
    m_enabled = m_settings.ReadSpellingEnabled();
    m_language =
        ChooseLanguage(m_installed, m_settings.ReadSpellingLanguage(), QLocale::system().name());
    // Called directly rather than through the setters: nothing is written back to the settings and
    // languageChanged() is not emitted for the starting language.
    useDictionary();
}

// With checking on and a language chosen, a null dictionary counts as still loading. With checking
// off or no language, only the highlighters decide.
bool EditorSpelling::isSettled() const {
    if (m_enabled && !m_language.isEmpty() && !m_dictionary)
        return false;
    return std::all_of(m_highlighters.cbegin(), m_highlighters.cend(),
                       [](const SpellHighlighter *h) { return h->isComplete(); });
}

void EditorSpelling::finish() {
    for (SpellHighlighter *highlighter : std::as_const(m_highlighters))
        highlighter->finish();
}

// Matches the highlighters to the current on/off choice, language and cache. Must run after a
// change to any of them. Checkers call isCorrect(), which needs a dictionary, so they are removed
// whenever m_dictionary ends up null.
void EditorSpelling::useDictionary() {
    m_dictionary.reset();
    const auto file =
        std::find_if(m_installed.cbegin(), m_installed.cend(),
                     [&](const DictionaryFile &d) { return d.language == m_language; });
    if (m_enabled && file != m_installed.cend())
        m_dictionary = DictionaryCache::instance().get(*file); // null until loaded
    const bool checking = m_enabled && m_dictionary;
    for (SpellHighlighter *highlighter : std::as_const(m_highlighters)) {
        if (checking)
            highlighter->setChecker([this](QStringView word) { return isCorrect(word); });
        else
            highlighter->setChecker({});
    }
    updateNote();
}

// The cache reports loads for other languages too, and those are passed over. A dictionary already
// in use is not set up a second time.
void EditorSpelling::onLoaded(const DictionaryFile &file) {
    if (m_enabled && file.language == m_language && !m_dictionary)
        useDictionary();
}

// A dictionary still loading gives no note. One that loaded but is not valid is non-null, which is
// how the two are told apart.
void EditorSpelling::updateNote() {
    QString note;
    if (m_enabled && m_installed.isEmpty())
        //: hunspell-en-us is the name of a package to install; keep it as it is
        note = tr("No spelling dictionary found: install hunspell-en-us");
    else if (m_enabled && m_dictionary && !m_dictionary->isValid())
        //: %1 is a language code, such as en_US
        note = tr("The %1 spelling dictionary cannot be read").arg(m_language);
    m_note->setText(note);
    m_note->setAccessibleDescription(note);
    m_note->setVisible(!note.isEmpty());
}

// Precondition: m_dictionary is set. Ignored words are looked up in the same SpellingForm that
// ignore() stores.
bool EditorSpelling::isCorrect(QStringView word) const {
    return m_dictionary->isCorrect(word) || m_ignored.contains(SpellingForm(word));
}

void EditorSpelling::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    // Applied before it is written, so the choice holds in this editor even if the write throws.
    m_enabled = enabled;
    useDictionary();
    m_settings.WriteSpellingEnabled(enabled);
}

void EditorSpelling::setLanguage(const QString &language) {
    if (language == m_language)
        return;
    m_language = language;
    useDictionary();
    // Listeners hear of the language before the write, which may throw.
    emit languageChanged(m_language);
    m_settings.WriteSpellingLanguage(language);
}

void EditorSpelling::addToDictionary(const QString &word) {
    const QString form = SpellingForm(word);
    // The only step here documented to throw comes first: on failure neither the cache nor the
    // marks have changed.
    AddPersonalWord(form);
    DictionaryCache::instance().addPersonalWord(form);
    for (SpellHighlighter *highlighter : std::as_const(m_highlighters))
        highlighter->recheck();
}

void EditorSpelling::ignore(const QString &word) {
    // Kept in memory only and not cleared by setLanguage(), so the word stays accepted after a
    // change of language.
    m_ignored.insert(SpellingForm(word));
    for (SpellHighlighter *highlighter : std::as_const(m_highlighters))
        highlighter->recheck();
}

QMenu *EditorSpelling::createContextMenu(QPlainTextEdit *memo, const QPoint &position) {
    QMenu *menu = memo->createStandardContextMenu(position);
    // Everything for the misspelled word is inserted before this first standard action, so it
    // appears on top in the order of the calls. For an empty menu value(0) is null, and
    // insertAction() then appends.
    QAction *const editCommands = menu->actions().value(0);
    QTextCursor selection;
    // A non-empty word implies a loaded dictionary, which the calls below rely on.
    const QString word = m_enabled && m_dictionary ? WordAt(memo, position, &selection) : QString();
    if (!word.isEmpty() && !isCorrect(word)) {
        const QStringList suggestions = m_dictionary->suggestions(word, kSuggestionsShown);
        for (const QString &suggestion : suggestions) {
            QAction *use = new QAction(suggestion, menu);
            // The lambda keeps its own copy of the cursor, whose selection insertText() replaces
            // with the suggestion.
            connect(use, &QAction::triggered, memo,
                    [selection, suggestion]() mutable { selection.insertText(suggestion); });
            menu->insertAction(editCommands, use);
        }
        if (suggestions.isEmpty()) {
            QAction *none = new QAction(tr("(No suggestions)"), menu);
            none->setEnabled(false);
            menu->insertAction(editCommands, none);
        }
        QAction *add = new QAction(tr("Add to Dictionary"), menu);
        connect(add, &QAction::triggered, this,
                [this, word] { reportFailure([&] { addToDictionary(word); }); });
        menu->insertAction(editCommands, add);
        //: Accept a misspelled word in this editor only, for as long as it is open
        QAction *skip = new QAction(tr("Ignore"), menu);
        connect(skip, &QAction::triggered, this, [this, word] { ignore(word); });
        menu->insertAction(editCommands, skip);
        menu->insertSeparator(editCommands);
    }

    if (!m_editorActions.isEmpty()) {
        menu->addSeparator();
        // The menu does not take ownership of these actions, so they outlive it and can be shown
        // again in the next one.
        menu->addActions(m_editorActions);
    }
    menu->addSeparator();
    QAction *check = menu->addAction(tr("Check Spelling"));
    check->setCheckable(true);
    check->setChecked(m_enabled);
    // Connected after setChecked(), so showing the current state does not itself run setEnabled().
    connect(check, &QAction::toggled, this,
            [this](bool on) { reportFailure([&] { setEnabled(on); }); });
    QMenu *languages = menu->addMenu(tr("Spelling Language"));
    languages->setEnabled(!m_installed.isEmpty());
    // An action group is exclusive by default, so one language at most is checked.
    auto *group = new QActionGroup(languages);
    for (const DictionaryFile &d : std::as_const(m_installed)) {
        QAction *choose = languages->addAction(LanguageTitle(d.language));
        choose->setCheckable(true);
        choose->setChecked(d.language == m_language);
        choose->setData(d.language);
        group->addAction(choose);
        connect(choose, &QAction::triggered, this,
                [this, language = d.language] { reportFailure([&] { setLanguage(language); }); });
    }
    return menu;
}

void EditorSpelling::showContextMenu(QPlainTextEdit *memo, const QPoint &position) {
    const std::unique_ptr<QMenu> menu(createContextMenu(memo, position));
    // exec() returns only once the menu has closed, so the chosen command has run before the menu
    // is deleted.
    menu->exec(memo->viewport()->mapToGlobal(position));
}

// Qt does not support exceptions leaving a slot, so they are caught here. Only PenwispError is
// handled; other types pass through.
void EditorSpelling::reportFailure(const std::function<void()> &command) {
    try {
        command();
    } catch (const PenwispError &e) {
        emit failed(e.message());
    }
}
