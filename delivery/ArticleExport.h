// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArticleFormats.h"
#include "ArticleStore.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// A file name for an article, without its ending, made from its title: the characters a
// file system may refuse (/ \ : * ? " < > |, control characters) become "_", blanks run
// together, dots and blanks at the ends go, a name Windows keeps for a device gets a "_",
// and a long title is cut, at a blank where one is near, to at most kExportNameCharacters
// characters and kExportNameBytes bytes of UTF-8, never within a character. A title with no
// letter or digit left gives fallback.
inline constexpr int kExportNameCharacters = 100;
inline constexpr int kExportNameBytes = 200;
QString ExportFileStem(const QString &title, const QString &fallback);

// What to do with a name that already has a file in the folder.
enum class ExistingFiles { Replace, KeepBoth };

// The files an export writes: each article's key, title and file.
struct ExportPlan {
    Q_DECLARE_TR_FUNCTIONS(ExportPlan)

public:
    struct Item {
        QString key;
        QString title;
        QString path;
        bool exists = false; // the name is taken in the folder: the export replaces it
    };
    QString folder;
    DeliveryFormat format = DeliveryFormat::Html;
    std::vector<Item> items;

    // How many of the files are there already.
    int existing() const;
    // The one question to ask before an export replaces existing files.
    QString replaceQuestion() const;
};

// One file per article in folder, named from its title with the format's ending; a name an
// earlier article of the export took gets " (2)", " (3)" and so on, as does, with KeepBoth,
// a name that has a file in the folder. Names are compared without regard to case, as some
// file systems do.
ExportPlan PlanExport(const QString &folder, DeliveryFormat format,
                      const std::vector<ListFields> &articles, ExistingFiles existing);
// One article to the path the writer chose.
ExportPlan PlanExportTo(const QString &path, DeliveryFormat format, const ListFields &article);

struct ExportOutcome {
    Q_DECLARE_TR_FUNCTIONS(ExportOutcome)

public:
    int written = 0;
    bool cancelled = false;
    // The file that could not be written, why, and how many were written before it.
    std::optional<QString> failure;
    // An article whose text could not be read, left out: what the reading said.
    QStringList skipped;

    // What the window says when the export has run its course: how many were written where.
    QString doneMessage(const QString &folder) const;
    // The articles left out, with why, for the error box; empty when none was.
    QString skippedMessage() const;
};

// Writes the plan's files, each whole or not at all: its content is staged unnamed in the
// folder and takes its name only once it is complete, so a failure, a full disk, a crash or a
// Cancel never leaves a part of a file. The files are not synced to the disk (a power cut
// just after an export may leave some empty). Some dozens of articles at a time are read, made
// and named on a few threads; progress(done, total) is told before each such step, and when
// it answers false the export stops there, the files named staying. The first file that
// cannot be written stops the export: every article before it in the plan is done, none after
// it is begun, and the files named stay. An article whose text cannot be read is left out
// and the export goes on.
ExportOutcome RunExport(const ArticleStore &store, const ExportPlan &plan,
                        const std::function<bool(int done, int total)> &progress = {});
