// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Where the build puts the compiled translations among the program's resources.
const QString kResourceFolder = QStringLiteral(":/translations");

// "pt-BR" or "pt_BR.UTF-8" as "pt_BR".
QString LanguageCode(const QString &uiLanguage) {
    // Cuts the encoding first, then any modifier: "de_DE.UTF-8@euro" and "de_DE@euro" both leave
    // "de_DE".
    QString code = uiLanguage.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    code.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QStringList parts = code.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    // Empty parts are skipped, so an empty name or a lone "_" leaves nothing, and front() below
    // needs one part.
    if (parts.isEmpty())
        return {};
    // A script between language and territory ("pt-Latn-BR") is left out.
    const QString language = parts.front().toLower();
    return parts.size() == 1 ? language : language + QLatin1Char('_') + parts.back().toUpper();
}

} // namespace

QStringList TranslatedLanguages() {
    QStringList languages;
    const QStringList files = QDir(kResourceFolder).entryList({QStringLiteral("penwisp_*.qm")});
    // "penwisp_" is 8 characters and ".qm" 3, so "penwisp_pt_BR.qm", 16 long, gives the 5 from
    // index 8: "pt_BR".
    for (const QString &file : files)
        languages.append(file.mid(8, file.size() - 8 - 3));
    return languages;
}

QString TranslationFor(const QStringList &uiLanguages) {
    const QStringList available = TranslatedLanguages();
    for (const QString &uiLanguage : uiLanguages) {
        const QString code = LanguageCode(uiLanguage);
        const QString language = code.section(QLatin1Char('_'), 0, 0);
        // The C and POSIX locales name no language, so the next entry decides; LanguageCode has
        // already lowered the case.
        if (language.isEmpty() || language == QLatin1String("c") ||
            language == QLatin1String("posix"))
            continue;
        // English ends the search: "en-US" before "de" gives no translation even when a German one
        // exists.
        if (language == QLatin1String("en"))
            return {};
        if (available.contains(code))
            return code;
        if (available.contains(language))
            return language;
        // Reached only when neither the full code nor the bare language has a file; among several
        // territories the first listed wins.
        for (const QString &translation : available)
            if (translation.section(QLatin1Char('_'), 0, 0) == language)
                return translation;
    }
    return {};
}

std::vector<std::unique_ptr<QTranslator>> TranslatorsFor(const QString &language) {
    std::vector<std::unique_ptr<QTranslator>> translators;
    if (language.isEmpty())
        return translators;
    auto own = std::make_unique<QTranslator>();
    if (own->load(QStringLiteral("penwisp_") + language, kResourceFolder))
        translators.push_back(std::move(own));
    auto qt = std::make_unique<QTranslator>();
    // QTranslator::load shortens a name it can't find, so "qtbase_pt_BR" may be served by
    // "qtbase_pt".
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        translators.push_back(std::move(qt));
    return translators;
}

QString InstallTranslations(QCoreApplication &app) {
    const QString language = TranslationFor(QLocale::system().uiLanguages());
    for (auto &translator : TranslatorsFor(language)) {
        // The application becomes the parent before release() gives up ownership, so the
        // translator outlives this loop. Qt searches the last one installed first.
        translator->setParent(&app);
        QCoreApplication::installTranslator(translator.release());
    }
    return language;
}
