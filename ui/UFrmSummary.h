// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <memory>

#include "Summary.h"

class ArticleStore;
namespace Ui {
class TFrmSummary;
}

// The plain-text report of every article, which the writer can read, edit and save.
class TFrmSummary : public QDialog {
    Q_OBJECT

public:
    // lastFolder, when given, is where the Save dialog starts and where it notes the folder a
    // summary was saved to; the main window keeps it for the run.
    explicit TFrmSummary(const ArticleStore &store, QString *lastFolder = nullptr,
                         QWidget *parent = nullptr);
    ~TFrmSummary() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildSummary();
    void BitBtn1Click();
    void CheckBox2Click();
    // Moves the next part of a long report into the memo; FillAll moves all that is left.
    void FillSome();
    void FillAll();
    // Lets the memo show what has come: its scroll bars and the screen.
    void ShowFilled();
    // Marks the notices of cut files in the memo's text from base on, so Save knows them from
    // the same words typed by the writer.
    void MarkCuts(qsizetype base, QList<SummaryCut> cuts);
    // The marked notices still whole lines as the report made them, where they now stand.
    QList<SummaryCut> CutsLeftAsMade() const;
    // Writes the report with the rest of every cut file; false when the writer cancelled.
    bool SaveReport(const QString &path);

    std::unique_ptr<Ui::TFrmSummary> m_ui;
    const ArticleStore &m_store;
    void FinishFilling();

    // The rest of a long report, built while the memo takes the parts before it.
    std::unique_ptr<SummaryPartsAhead> m_rest;
    // Since the memo last painted or its scroll bars last followed the parts; not started before
    // its first paint.
    QElapsedTimer m_sincePaint;
    QString *m_lastFolder;
    // The notices the report made, each marked in the memo with its index here.
    QList<SummaryCut> m_cuts;
};
