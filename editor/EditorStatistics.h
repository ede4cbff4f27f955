// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class DocumentWordCount;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStatusBar;
class QTableWidget;
class QWidget;
class StatisticsFigures;

// Keyword density and readability for the editor: two panels in its status bar beside the
// word count, brought up to date when the figures (StatisticsFigures) change a moment after
// typing stops, and a small table beside the editor (a click on a panel, or Ctrl+K) with every
// phrase and every figure. Choosing a phrase there highlights where it occurs in the body.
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
    QWidget *table() const { return m_table; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTable(QWidget *editor);
    void showFigures();
    void placeTable();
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
    QTableWidget *m_readability = nullptr;
    QString m_chosen; // the phrase chosen in the table
};
