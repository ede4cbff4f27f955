// SPDX-License-Identifier: GPL-3.0-or-later
// penwisp-check [--title T] [--keywords K] [--language L] [--json] FILE...
// The editor's checklist over text files: a report per file, or one JSON object a line.
// Exits 0 when every file was read, 1 when one could not be (the others are still checked),
// 2 when the command line is wrong.
#include "Checklist.h"
#include "Errors.h"
#include "TextFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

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

QString Report(const QString &file, const ChecklistResult &result) {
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
                       .arg(LightWord(c.light), -11)
                       .arg(CheckTitle(c.id), c.figure);
            if (!c.advice.isEmpty())
                out += QStringLiteral(". ") + c.advice;
            out += u'\n';
        }
    }
    return out;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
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
    parser.addOptions({title, keywords, language, json});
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
        const ChecklistResult result = runChecklist(body, lang, input);
        if (parser.isSet(json))
            out << Json(file, result) << '\n';
        else
            out << Report(file, result) << '\n';
    }
    return status;
}
