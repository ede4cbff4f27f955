// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArticleDelivery.h"

#include "ArticleExport.h"
#include "ErrorBox.h"
#include "Errors.h"
#include "WidgetSupport.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>

namespace {

QStringList NameFilters() {
    QStringList filters;
    for (DeliveryFormat format : kDeliveryFormats)
        filters.append(DeliveryNameFilter(format));
    return filters;
}

DeliveryFormat FormatOfFilter(const QString &filter) {
    const qsizetype index = NameFilters().indexOf(filter);
    return index < 0 ? DeliveryFormat::Html : kDeliveryFormats[index];
}

} // namespace

void ArticleDelivery::prepare(QFileDialog &dialog, const char *name,
                              QFileDialog::FileMode mode) const {
    dialog.setObjectName(QLatin1String(name));
    dialog.setOptions(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode == QFileDialog::Directory ? QFileDialog::AcceptOpen
                                                        : QFileDialog::AcceptSave);
    dialog.setFileMode(mode);
    dialog.setNameFilters(NameFilters());
    dialog.selectNameFilter(DeliveryNameFilter(m_format));
    // The user's Documents folder at first, then where the last export went.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString start = m_folder.isEmpty() ? documents : m_folder;
    dialog.setDirectory(QFileInfo(start).isDir() ? start : QDir::homePath());
}

ArticleDelivery::ArticleDelivery(QWidget *window, const ArticleStore &store)
    : m_window(window), m_store(store) {}

QString ArticleDelivery::exportOne(const ListFields &article) {
    //: Caption of the dialog that exports the selected article to a file
    QFileDialog dialog(m_window, tr("Export Article"));
    prepare(dialog, "ExportDialog1", QFileDialog::AnyFile);
    dialog.setDefaultSuffix(DeliverySuffix(m_format));
    //: The file name of an exported article whose title gives none
    const QString stem =
        ExportFileStem(article.title, QCoreApplication::translate("ExportPlan", "Article"));
    dialog.selectFile(stem + u'.' + DeliverySuffix(m_format));
    // Another type changes the name's ending to match.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
            const QString suffix = DeliverySuffix(FormatOfFilter(filter));
            dialog.setDefaultSuffix(suffix);
            if (auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
                const QString name = edit->text();
                const QFileInfo info(name);
                if (!name.isEmpty())
                    edit->setText(info.completeBaseName() + u'.' + suffix);
            }
        });
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QString path = dialog.selectedFiles().value(0);
    // A name typed with another type's ending gets that type, not the list's.
    m_format = DeliveryFormatOfName(path).value_or(FormatOfFilter(dialog.selectedNameFilter()));
    const ExportPlan plan = PlanExportTo(path, m_format, article);
    const ExportOutcome outcome = RunExport(m_store, plan);
    if (outcome.failure)
        throw PenwispError(*outcome.failure);
    if (!outcome.skipped.isEmpty())
        throw PenwispError(outcome.skipped.first());
    m_folder = plan.folder;
    return outcome.doneMessage(QDir::toNativeSeparators(path));
}

QString ArticleDelivery::exportMany(const std::vector<ListFields> &articles) {
    if (articles.empty())
        return tr("The list shows no article to export.");
    //: Caption of the dialog that picks the folder the shown articles are exported to
    QFileDialog dialog(m_window, tr("Export Shown Articles"));
    prepare(dialog, "ExportDialog2", QFileDialog::Directory);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QString folder = dialog.selectedFiles().value(0);
    m_format = FormatOfFilter(dialog.selectedNameFilter());

    ExportPlan plan = PlanExport(folder, m_format, articles, ExistingFiles::Replace);
    if (plan.existing() > 0) {
        QMessageBox question(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                             plan.replaceQuestion(), QMessageBox::NoButton, m_window);
        question.setObjectName(QStringLiteral("ReplaceQuestion"));
        //: Replaces the existing files with the exported articles
        QPushButton *replace = question.addButton(tr("Replace"), QMessageBox::AcceptRole);
        //: Exports under new names, " (2)" and so on, leaving the existing files as they are
        QPushButton *keep = question.addButton(tr("Keep Both"), QMessageBox::AcceptRole);
        question.addButton(QMessageBox::Cancel);
        question.setDefaultButton(keep);
        question.exec();
        if (question.clickedButton() == keep)
            plan = PlanExport(folder, m_format, articles, ExistingFiles::KeepBoth);
        else if (question.clickedButton() != replace)
            return QString();
    }

    // A bar once the export has taken half a second; Cancel leaves no part of a file.
    QProgressDialog progress(m_window);
    progress.setObjectName(QStringLiteral("ExportProgress"));
    SetUpProgress(progress, tr("Exporting the articles…"),
                  //: The button that stops exporting articles; the files not yet whole are dropped
                  tr("Cancel"), int(plan.items.size()));
    const ExportOutcome outcome = RunExport(m_store, plan, [&](int done, int) {
        progress.setValue(done);
        return !progress.wasCanceled();
    });
    progress.close();
    m_folder = folder;
    if (!outcome.skipped.isEmpty())
        ShowError(outcome.skippedMessage());
    if (outcome.failure)
        throw PenwispError(*outcome.failure);
    if (outcome.cancelled)
        return tr("The export was cancelled; %Ln files had been exported.", nullptr,
                  outcome.written);
    return outcome.doneMessage(QDir::toNativeSeparators(folder));
}

void CopyArticle(const ArticleRecord &article, DeliveryFormat format) {
    auto *data = new QMimeData;
    if (format == DeliveryFormat::Html) {
        data->setHtml(ArticleHtmlFragment(article));
        data->setText(ArticlePlainText(article));
    } else {
        data->setText(ArticleMarkdown(article));
    }
    QGuiApplication::clipboard()->setMimeData(data);
}
