// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArticleFormats.h"
#include "ArticleStore.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QString>

#include <vector>

class QWidget;

// The screen's part of delivering articles: the file dialogs (the five formats, the user's
// Documents folder at first, then the folder of the last export in this run), the one question
// before replacing files, the progress of a long export and what it came to. The naming and
// writing are the workflow's (ArticleExport).
class ArticleDelivery {
    Q_DECLARE_TR_FUNCTIONS(ArticleDelivery)

public:
    ArticleDelivery(QWidget *window, const ArticleStore &store);

    // Each answers what the window's message bar says, or nothing when the writer cancelled;
    // a failure throws PenwispError with its message, the files written before it kept.
    QString exportOne(const ListFields &article);
    QString exportMany(const std::vector<ListFields> &articles);

private:
    // What both file dialogs share: the types, the last one chosen, the folder to start in;
    // a Directory dialog picks a folder, any other saves a file.
    void prepare(QFileDialog &dialog, const char *name, QFileDialog::FileMode mode) const;

    QWidget *m_window;
    const ArticleStore &m_store;
    QString m_folder; // where the last export went in this run
    DeliveryFormat m_format = DeliveryFormat::Html;
};

// Puts an article on the clipboard: as HTML (the fragment as text/html, the plain text
// beside it as text/plain) or as Markdown (text/plain).
void CopyArticle(const ArticleRecord &article, DeliveryFormat format);
