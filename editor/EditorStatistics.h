#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class DocumentPhraseCount;
class DocumentWordCount;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStatusBar;
class QTableWidget;
class QWidget;

// Keyword density and readability for the editor: two panels in its status bar beside the
// word count, brought up to date a moment after typing stops, and a small table beside the
// editor (a click on a panel, or Ctrl+K) with every phrase and every figure. Choosing a phrase
// there highlights where it occurs in the body.
class EditorStatistics : public QObject {
    Q_OBJECT

public:
    // The fields and the word count belong to the editor, which owns this object.
    EditorStatistics(QPlainTextEdit *body, QLineEdit *title, QLineEdit *keywords,
                     const DocumentWordCount *bodyWords, QStatusBar *statusBar, QWidget *editor);

    // Flesch Reading Ease is shown for English only.
    void setLanguage(const QString &language);

    // Brings the panels and the table up to date now; the timer does it after typing stops.
    void update();
    bool isPending() const { return m_due.isActive(); }

    void showTable();
    QWidget *table() const { return m_table; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void schedule();
    void buildTable(QWidget *editor);
    void placeTable();
    void highlightChosen(QStringView body, bool moveCursor);
    void clearHighlight();

    QPlainTextEdit *m_body;
    QLineEdit *m_title;
    QLineEdit *m_keywords;
    const DocumentWordCount *m_bodyWords;
    QWidget *m_editor;
    DocumentPhraseCount *m_bodyPhrases; // owned by the body's document
    QLabel *m_keywordPanel = nullptr;
    QLabel *m_readabilityPanel = nullptr;
    QWidget *m_table = nullptr;
    QTableWidget *m_phrases = nullptr;
    QTableWidget *m_figures = nullptr;
    QTimer m_due;
    bool m_english = false;
    std::optional<QString> m_matchedKeywords; // the phrases the body's counts are kept for
    QString m_chosen;                         // the phrase chosen in the table
};
