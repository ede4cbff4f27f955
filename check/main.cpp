// SPDX-License-Identifier: GPL-3.0-or-later
// penwisp-check [--title T] [--keywords K] [--language L] [--library FOLDER] [--json] FILE...
// The editor's checklist over text files: a report per file, or one JSON object a line. With
// a program folder, the bodies are also compared with its articles, as the editor does.
// Exits 0 when every file was read, 1 when one could not be (the others are still checked),
// 2 when the command line is wrong.
#include "ArticleIndex.h"
#include "Checklist.h"
#include "Errors.h"
#include "KeyPhrases.h"
#include "TextFile.h"
#include "Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// A JSON string: QJsonDocument's escaping, without the array around it.
QString Quoted(const QString &text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// The keys in the order scripts read them: file, words, then each check's id, light, figure
// and advice (QJsonObject would sort them).
QString Json(const QString &file, const ChecklistResult &result) {
    QString out = QStringLiteral("{\"file\":%1,\"words\":%2,\"checks\":[")
                      .arg(Quoted(file))
                      .arg(result.words);
    for (qsizetype k = 0; k < result.checks.size(); ++k) {
        const CheckResult &c = result.checks[k];
        out += QStringLiteral("%1{\"id\":\"%2\",\"light\":\"%3\",\"figure\":%4,\"advice\":%5}")
                   .arg(k ? QStringLiteral(",") : QString(), QLatin1String(CheckIdName(c.id)),
                        QLatin1String(LightName(c.light)), Quoted(c.figure), Quoted(c.advice));
    }
    return out + QStringLiteral("]}");
}

// The lights' column is as wide as the longest light word in the writer's language.
qsizetype LightColumn() {
    qsizetype width = 0;
    for (const Light light : {Light::Grey, Light::Green, Light::Orange, Light::Red})
        width = std::max(width, LightWord(light).size());
    return width;
}

QString Report(const QString &file, const ChecklistResult &result) {
    const int lightColumn = int(LightColumn());
    QString out =
        QCoreApplication::translate("penwisp-check", "%1: %n words", nullptr, int(result.words))
            .arg(file) +
        u'\n';
    for (const CheckGroup group : {CheckGroup::Seo, CheckGroup::Readability}) {
        out += QStringLiteral("  ") +
               (group == CheckGroup::Seo
                    ? QCoreApplication::translate("penwisp-check", "SEO")
                    : QCoreApplication::translate("penwisp-check", "Readability")) +
               u'\n';
        for (const CheckResult &c : result.checks) {
            if (GroupOf(c.id) != group)
                continue;
            out += QStringLiteral("    %1  %2: %3")
                       .arg(LightWord(c.light), -lightColumn)
                       .arg(CheckTitle(c.id), c.figure);
            if (!c.advice.isEmpty())
                out += QStringLiteral(". ") + c.advice;
            out += u'\n';
        }
    }
    return out;
}

// The two rows the library answers, for a body read from `file`; the article the file is the
// body of, when it is one of the library's, is left out.
void CompareWithLibrary(ChecklistResult &result, const ArticleIndex &index,
                        const ArticleStore &store, const QString &file, const QString &body,
                        const QString &keywords) {
    QString own;
    const QFileInfo info(file);
    if (info.canonicalPath() == QFileInfo(store.ArticlesFolder()).canonicalFilePath() &&
        info.fileName().endsWith(QLatin1String(".des")))
        own = info.fileName().chopped(4);
    QList<OtherArticle> similar;
    for (const SimilarArticle &other : index.SimilarArticles(body, own))
        similar.append({other.title, other.share});
    QList<OtherArticle> same;
    if (const FirstKeyPhrases focus = SplitFirstKeyPhrases(keywords, 1); !focus.phrases.isEmpty())
        for (const SimilarArticle &other :
             index.ArticlesWithFocusKeyphrase(focus.phrases.front().text, own))
            same.append({other.title, 0});
    result.checks[int(CheckId::SimilarArticles)] = similarArticlesCheck(similar);
    result.checks[int(CheckId::KeyphraseUsedBefore)] = keyphraseUsedBeforeCheck(keywords, same);
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    InstallTranslations(app);
    QCoreApplication::setApplicationName(QStringLiteral("penwisp-check"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PENWISP_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "penwisp-check", "Runs the writing checklist (SEO and readability) over article bodies."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption title(
        QStringLiteral("title"),
        QCoreApplication::translate("penwisp-check", "The article's title."),
        QCoreApplication::translate("penwisp-check", "title"));
    const QCommandLineOption keywords(
        QStringLiteral("keywords"),
        QCoreApplication::translate("penwisp-check",
                                    "The keyword phrases; the first is the focus."),
        QCoreApplication::translate("penwisp-check", "phrases"));
    const QCommandLineOption language(
        QStringLiteral("language"),
        QCoreApplication::translate("penwisp-check", "The text's language (default: en)."),
        QCoreApplication::translate("penwisp-check", "code"), QStringLiteral("en"));
    const QCommandLineOption json(
        QStringLiteral("json"),
        QCoreApplication::translate("penwisp-check", "One JSON object per file."));
    const QCommandLineOption library(
        QStringLiteral("library"),
        QCoreApplication::translate(
            "penwisp-check",
            "A program folder (holding Articles) whose articles the bodies are compared with."),
        QCoreApplication::translate("penwisp-check", "folder"));
    parser.addOptions({title, keywords, language, json, library});
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("penwisp-check", "Text files to check."),
        QStringLiteral("FILE..."));
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        std::fprintf(stderr, "%s\n%s",
                     qPrintable(QCoreApplication::translate("penwisp-check", "No file to check.")),
                     qPrintable(parser.helpText()));
        return 2;
    }

    ChecklistInput input;
    input.title = parser.value(title);
    input.keywords = parser.value(keywords);
    const QString lang = parser.value(language);
    int status = 0;
    QTextStream out(stdout);
    // The library's index, brought up to date with its files first (built when there is none).
    std::unique_ptr<ArticleStore> store;
    std::unique_ptr<ArticleIndex> index;
    if (parser.isSet(library)) {
        const QString folder = QDir(parser.value(library)).absolutePath() + QLatin1Char('/');
        if (!QFileInfo(folder + QStringLiteral("Articles")).isDir()) {
            std::fprintf(
                stderr, "penwisp-check: %s\n",
                qPrintable(QCoreApplication::translate("penwisp-check", "No Articles folder in %1")
                               .arg(folder)));
            return 2;
        }
        store = std::make_unique<ArticleStore>(folder);
        index = std::make_unique<ArticleIndex>(*store, IndexPathFor(folder));
        index->StartCatchUp();
        index->WaitForCatchUp();
    }
    for (const QString &file : files) {
        QString body;
        try {
            body = ReadTextFile(file);
        } catch (const PenwispError &e) {
            out.flush();
            std::fprintf(stderr, "penwisp-check: %s\n", qPrintable(ErrorBoxText(e.message())));
            status = 1;
            continue;
        }
        ChecklistResult result = runChecklist(body, lang, input);
        if (index)
            CompareWithLibrary(result, *index, *store, file, body, input.keywords);
        if (parser.isSet(json))
            out << Json(file, result) << '\n';
        else
            out << Report(file, result) << '\n';
    }
    return status;
}
