// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class DocumentWordCount;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStatusBar;
class QTableWidget;
class QWidget;
class StatisticsFigures;

// Where the keyword window goes, as the frame of a window of the given size: beside the
// editor's frame where the screen has room (right, else left), otherwise over the corner of the
// editor farthest from the text cursor. Never beyond the screen's room.
QRect KeywordWindowPlace(const QRect &editorFrame, const QSize &windowFrame, const QRect &room,
                         const QPoint &textCursor);

// Keyword density and readability for the editor: two panels in its status bar beside the
// word count, brought up to date when the figures (StatisticsFigures) change a moment after
// typing stops, and a small window beside the editor (a click on a panel, or Ctrl+K, which
// closes it again, as Escape does) with every phrase and every figure. Choosing a phrase there
// highlights where it occurs in the body. A panel's accessible name says what it is and its
// description carries the figure, so a screen reader gives both.
class EditorStatistics : public QObject {
    Q_OBJECT

public:
    // The fields and the word count belong to the editor, which owns this object.
    EditorStatistics(QPlainTextEdit *body, QLineEdit *title, QLineEdit *keywords,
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTable(QWidget *editor);
    void showFigures();
    void placeTable();
    void fitColumns();
    QSize frameMargins() const;
    void highlightChosen(QStringView body, bool moveCursor);
    void clearHighlight();

    QPlainTextEdit *m_body;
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
    QString m_chosen; // the phrase chosen in the table
};
