// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BlockData.h"
#include "Checklist.h"
#include "KeywordReport.h"

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <future>
#include <optional>

class ArticleIndex;
class DocumentWordCount;
class MemoEdit;
class QLabel;
class QLineEdit;
class QStatusBar;
class QTableWidget;
class QTextBlock;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class StatisticsFigures;

// Where the keyword window goes, as the frame of a window of the given size: beside the
// editor's frame where the screen has room (right, else left), otherwise over the corner of the
// editor farthest from the text cursor. Never beyond the screen's room.
QRect KeywordWindowPlace(const QRect &editorFrame, const QSize &windowFrame, const QRect &room,
                         const QPoint &textCursor);

// Keyword density, readability and the checklist for the editor: two panels in its status bar
// beside the word count, brought up to date when the figures (StatisticsFigures) change a
// moment after typing stops, and a small window beside the editor (a click on a panel, or
// Ctrl+K, which closes it again, as Escape does) with the checklist, every phrase and every
// figure. Choosing a check or a phrase there marks in the body what it is about (the memo
// paints the marks of the blocks in view), F8 and Shift+F8 going to the next and previous
// mark. A panel's accessible name says what it is and its description carries the figure, so a
// screen reader gives both.
class EditorStatistics : public QObject {
    Q_OBJECT

public:
    // The fields and the word count belong to the editor, which owns this object.
    EditorStatistics(MemoEdit *body, QLineEdit *title, QLineEdit *keywords,
                     const DocumentWordCount *bodyWords, QStatusBar *statusBar, QWidget *editor);

    // Flesch Reading Ease is shown for English only.
    void setLanguage(const QString &language);

    // Brings the panels and the table up to date now; the figures do it after typing stops.
    void update();
    bool isPending() const;
    StatisticsFigures *figures() const { return m_figures; }

    void showTable();
    // Closes the table, the keyboard going back to the editor.
    void hideTable();
    void toggleTable();
    QWidget *table() const { return m_table; }

    // Moves the body's cursor to the next or previous mark, as F8 and Shift+F8 do.
    void goToMark(bool forward);
    // The checks against the other articles ask this index, leaving out the article with
    // this key (none for a new one). They run on a thread of their own after typing pauses,
    // while the window is open; until the index answers their rows stay grey.
    void setLibrary(const ArticleIndex *index, const QString &key);
    ~EditorStatistics() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTable(QWidget *editor);
    void showFigures();
    void placeTable();
    void fitColumns();
    void fitChecklist();
    QSize frameMargins() const;
    void showPanels();
    void showKeywordPanel(bool dark);
    void showReadabilityPanel(bool dark);
    void showTableContents();
    bool showPhrases(); // whether a cell changed
    void showReadability();
    void showChecklist();
    void chooseCheck();
    void choosePhrase();
    void highlightChosen(bool moveCursor);
    void clearHighlight();
    QList<SpellRange> marksOf(const QTextBlock &block);
    void checkLibrary();
    struct LibraryAnswer;
    void showLibraryAnswer(const LibraryAnswer &answer);
    QHash<const BlockData *, QList<SpellRange>> repeatedPassageMarks() const;
    QHash<const BlockData *, QList<SpellRange>> wholeTextMarks() const;

    MemoEdit *m_body;
    QLineEdit *m_title;
    QLineEdit *m_keywords;
    QWidget *m_editor;
    StatisticsFigures *m_figures;
    QLabel *m_keywordPanel = nullptr;
    QLabel *m_readabilityPanel = nullptr;
    QWidget *m_table = nullptr;
    QTableWidget *m_phrases = nullptr;
    QLabel *m_phrasesLeftOut = nullptr; // says that only the first phrases are counted
    QTableWidget *m_readability = nullptr;
    QTreeWidget *m_checklist = nullptr;
    QTreeWidgetItem *m_checkRows[kCheckCount] = {};
    // What the rows show, so a look leaves alone the rows whose figures it did not change.
    struct ShownCheck {
        bool dark = false;
        Light light = Light::Grey;
        QString figure, advice;
    };
    std::optional<ShownCheck> m_shownChecks[kCheckCount];
    QList<PhraseReport> m_shownPhrases; // in the keyword table, in its order
    bool m_shownPhrasesDark = false;    // the palette the table's bands were coloured for
    QList<double> m_shownReadability;   // the readability table's figures, as compared
    int m_figuresHeaderWidth = -1;      // the readability figures' header, once measured
    std::optional<QList<PhraseReport>> m_panelReports; // what the panels were last shown for
    QList<double> m_readabilityPanelFor;
    bool m_panelDark = false;
    QString m_chosen;                     // the phrase chosen in the table
    std::optional<CheckId> m_chosenCheck; // or the check chosen in the checklist
    // The marks of a check about runs of sentences or sections, which an edit in one block can
    // change in others, found over the whole text at each look.
    QHash<const BlockData *, QList<SpellRange>> m_wholeTextMarks;
    QString m_markedFor; // the keywords and language the kept marks were found for
    const ArticleIndex *m_index = nullptr;
    QString m_key;                               // the article's, left out of the comparisons
    std::future<void> m_libraryLook;             // the look under way
    bool m_libraryAgain = false;                 // the text changed during it
    std::optional<CheckResult> m_libraryRows[2]; // Similar articles, Keyphrase used before
    QString m_similarKey; // the most similar article, whose passages are marked
};
