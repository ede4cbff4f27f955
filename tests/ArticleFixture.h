// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Articles as a test puts them in a program folder: the task file with its five keys and the
// two text files beside it.

#include "CoreFixture.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What a test says about an article; what it leaves out is blank, unticked, zero words, and
// text files saying whose they are.
struct TestArticle {
    QString title{};
    bool completed = false;
    QString niche{};
    QString keywords{};
    QString wordCount = QStringLiteral("0");
    std::optional<QByteArray> body{};        // "Body of <title>" unless given
    std::optional<QByteArray> resourceBox{}; // "Box" unless given
};

// The task file of the article, as the program writes one.
inline QByteArray TaskFile(const TestArticle &article) {
    return QStringLiteral("[Task]\r\nTitle=%1\r\nCompleted=%2\r\nNiche=%3\r\nKeyWords=%4\r\n"
                          "WordCount=%5\r\n")
        .arg(article.title, article.completed ? QStringLiteral("1") : QStringLiteral("0"),
             article.niche, article.keywords, article.wordCount)
        .toUtf8();
}

inline QByteArray TaskFile(const QString &title, bool completed = false) {
    return TaskFile(TestArticle{.title = title, .completed = completed});
}

// The article's three files under the folder's Articles, named after the key.
inline void PutArticle(const ProgramFolder &folder, const QString &key,
                       const TestArticle &article) {
    folder.putArticle(key, TaskFile(article),
                      article.body.value_or("Body of " + article.title.toUtf8()),
                      article.resourceBox.value_or("Box"));
}

inline void PutArticle(const ProgramFolder &folder, const QString &key, const QString &title,
                       bool completed = false) {
    PutArticle(folder, key, TestArticle{.title = title, .completed = completed});
}
