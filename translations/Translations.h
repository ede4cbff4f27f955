// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QCoreApplication;
class QTranslator;

// The languages the program is translated into, as its translation files name them.
QStringList TranslatedLanguages();

// The translation for the first of the user's languages (QLocale::uiLanguages, "de-DE",
// "pt-BR", "en") that has one: its own, else another of the same language ("de" for de_AT,
// pt_BR for pt_PT). Empty, meaning English, when none fits or an English one comes first.
QString TranslationFor(const QStringList &uiLanguages);

// The program's translator and Qt's own for its dialogs and buttons (qtbase, from the
// system's Qt translations, left out when not installed) for a language of
// TranslatedLanguages(); none for English.
std::vector<std::unique_ptr<QTranslator>> TranslatorsFor(const QString &language);

// Installs the translations for the desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG,
// as Qt reads them) into the application, which owns them. Answers the language chosen.
QString InstallTranslations(QCoreApplication &app);
