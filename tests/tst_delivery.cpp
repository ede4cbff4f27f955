// SPDX-License-Identifier: GPL-3.0-or-later
// Delivering articles: what each format makes of a body, read back by readers that are not
// ours (tests/delivery_check.py: html5lib, md4c's HTML renderer, odfpy, python-docx), the
// names of exported files, and an export that fails or is cancelled halfway.
#include "ArticleExport.h"
#include "ArticleFixture.h"
#include "ArticleFormats.h"
#include "ArticleMarkup.h"
#include "CoreFixture.h"

#include <QProcess>

namespace {

// The title, keywords and resource box are fixed, with characters that HTML and Markdown must
// escape, so whatever body a test passes, the escaping around it is checked too. formatsReadBack,
// htmlDocument and plainText spell these values out in what they expect, so a change here must be
// made there as well.
ArticleRecord Article(const QString &body) {
    ArticleRecord article;
    article.title = QStringLiteral("Tips & <Tricks>");
    article.keywords = QStringLiteral("seo, \"tips\"");
    article.body = body;
    article.resourceBox = QStringLiteral("About me: [my site](https://example.org)");
    return article;
}

// The listing every reader gives of each file, by file, or why there is none.
QMap<QString, QStringList> ReadBack(const QStringList &files, QString *why) {
    // Three results are possible: an empty map with the reason in `why` when no reader could run,
    // a map with a null key holding the script's output when it failed, or one listing for each
    // path.
    const QString script = QFINDTESTDATA("delivery_check.py");
    // The system's Python, where the Debian readers are installed, before any other on the path.
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {"/usr/bin"});
    if (python.isEmpty())
        python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    QProcess check;
    check.start(python, QStringList{script} + files);
    // A process that never started or takes over a minute makes waitForFinished return false; one
    // that crashed shows only in its exit status.
    if (!check.waitForFinished(60000) || check.exitStatus() != QProcess::NormalExit) {
        *why = QStringLiteral("python3 did not run: ") + check.errorString();
        return {};
    }
    // The script ends with 77 when it cannot do its check, and its error output is the reason. The
    // caller may skip on this, unlike on other non-zero codes.
    if (check.exitCode() == 77) {
        *why = QString::fromUtf8(check.readAllStandardError());
        return {};
    }
    QMap<QString, QStringList> listings;
    // The null key can't be a file's path, so the caller can tell a failed script from a listing
    // and show the text as the cause.
    if (check.exitCode() != 0) {
        listings[QString()] = {
            QString::fromUtf8(check.readAllStandardError() + check.readAllStandardOutput())};
        return listings;
    }
    // Output printed before the first "== " line is filed under the null key as well, so the
    // caller takes it for a failure instead of losing it.
    QString current;
    // A line "== /tmp/x/article.html" opens the listing of that file, and the lines up to the next
    // such line belong to it. The script has to repeat each path exactly as it was passed, because
    // the caller looks the listings up by path.
    for (const QString &line : QString::fromUtf8(check.readAllStandardOutput()).split(u'\n')) {
        if (line.startsWith(u"== "))
            current = line.sliced(3);
        else if (!line.isEmpty())
            listings[current].append(line);
    }
    return listings;
}

// Keeps the order of the plan, which tests rely on to match a name with its article.
QStringList Names(const ExportPlan &plan) {
    QStringList names;
    for (const ExportPlan::Item &item : plan.items)
        names.append(QFileInfo(item.path).fileName());
    return names;
}

// The key is just the title and stands for no stored article, which is enough for tests that plan
// an export and never run it.
std::vector<ListFields> Titled(const QStringList &titles) {
    std::vector<ListFields> articles;
    for (const QString &title : titles) {
        ListFields article;
        article.key = title;
        article.title = title;
        articles.push_back(std::move(article));
    }
    return articles;
}

// `count` articles titled "Article 0", "Article 1" and so on, listed in that order.
void PutNumbered(const ProgramFolder &folder, int count) {
    // The file name is padded to three digits and the title is not: number 7 is "007.tsk" with the
    // title "Article 7". Padding keeps text order and number order the same up to 999.
    for (int i = 0; i < count; ++i)
        PutArticle(folder, QStringLiteral("%1.tsk").arg(i, 3, 10, QLatin1Char('0')),
                   QStringLiteral("Article %1").arg(i));
}

} // namespace

// Qt Test runs the private slots in the order they are declared. Each test makes its own temporary
// folders, so none depends on what another left behind.
class TestDelivery : public QObject {
    Q_OBJECT

private slots:
    // A slot ending in _data is no test itself: Qt Test calls it first and then runs the slot of
    // the same name once for each row it added.
    void formatsReadBack_data();
    void formatsReadBack();
    void htmlDocument();
    void plainText();
    void fileNames_data();
    void fileNames();
    void existingFiles();
    void failureHalfway();
    void fullDiskHalfway();
    void failureLateInLongExport();
    void cancelLeavesWholeFiles();
    void unreadableArticleSkipped();
    void countsInTheUsersNumbers();
};

// The values of each row must follow the order and types of the columns, and QFETCH finds them by
// the column's name.
void TestDelivery::formatsReadBack_data() {
    QTest::addColumn<QString>("body");
    // What every reader lists between the title and the resource box; "(list)" starts a list.
    QTest::addColumn<QStringList>("expected");
    // One to six hashes and a blank make a heading. Seven hashes, a hash with no blank after it
    // and a hash alone stay text, hashes included.
    QTest::newRow("headings")
        << "# One\n## Two\n### Three\n###### Six\n####### Seven\n#tag\n#"
        << QStringList{"Heading 1: One", "Heading 2: Two",           "Heading 3: Three",
                       "Heading 6: Six", "Paragraph: ####### Seven", "Paragraph: #tag",
                       "Paragraph: #"};
    // A single line break already ends a paragraph, where Markdown would join the two lines. Blank
    // lines add no empty paragraphs, and blanks around a line are dropped.
    QTest::newRow("every line a paragraph")
        << "First line\nSecond line\n\n\n   Third, indented   \nLast"
        << QStringList{"Paragraph: First line", "Paragraph: Second line",
                       "Paragraph: Third, indented", "Paragraph: Last"};
    // "-" and "*" items share one list, even across a blank line. Changing from bullets to numbers
    // starts a new list, and so does a paragraph in between, as before "3. third".
    QTest::newRow("lists") << "Intro\n- one\n* two\n\n- three\n1. first\n2. second\nAfter\n3. third"
                           << QStringList{"Paragraph: Intro", "(list)",         "Bullet: one",
                                          "Bullet: two",      "Bullet: three",  "(list)",
                                          "Number: first",    "Number: second", "Paragraph: After",
                                          "(list)",           "Number: third"};
    QTest::newRow("emphasis") << "Some **bold**, *italic* and ***both*** words\n- **Key** point"
                              << QStringList{
                                     "Paragraph: Some **bold**, *italic* and ***both*** words",
                                     "(list)", "Bullet: **Key** point"};
    QTest::newRow("links")
        << "See [our **guide**](https://example.com/guide?a=1&b=2) now\n"
           "## Read [this](https://example.com/h)\n[bad](javascript:alert(1))"
        << QStringList{"Paragraph: See [our **guide**](https://example.com/guide?a=1&b=2) now",
                       "Heading 2: Read [this](https://example.com/h)",
                       "Paragraph: [bad](javascript:alert(1))"};
    // The listing shows a link as [text](address), so a bare address appears twice, as its own
    // text. The underscores in a_b_c must not turn into emphasis, nor the & in the query into an
    // entity.
    QTest::newRow("bare addresses")
        << "Visit https://example.com/a_b_c today.\nhttp://example.org/x?y=1&z=2"
        << QStringList{"Paragraph: Visit [https://example.com/a_b_c](https://example.com/a_b_c) "
                       "today.",
                       "Paragraph: [http://example.org/x?y=1&z=2](http://example.org/x?y=1&z=2)"};
    // Entities typed in a body are plain text: "&amp;" must read back as those five characters, so
    // its own ampersand has to be escaped too. A star between blanks starts no emphasis.
    QTest::newRow("markup characters")
        << "a < b & c > d\n<b>not bold</b> &amp; &#169;\n5 * 3 = 15"
        << QStringList{"Paragraph: a < b & c > d", "Paragraph: <b>not bold</b> &amp; &#169;",
                       "Paragraph: 5 * 3 = 15"};
    // Bodies know only part of Markdown. The Markdown file is the hard case here, since its reader
    // would make a quote, a rule, code or an image of these lines unless they are escaped. "- -
    // nested" is one bullet whose text starts with a dash.
    QTest::newRow("other Markdown stays text")
        << "> not a quote\n---\n`code` and _under_ and snake_case\n    four blanks\n"
           "[ref]: /somewhere\n1) one\n+ plus\n- - nested\n```\n![image](pic.png)"
        << QStringList{"Paragraph: > not a quote",
                       "Paragraph: ---",
                       "Paragraph: `code` and _under_ and snake_case",
                       "Paragraph: four blanks",
                       "Paragraph: [ref]: /somewhere",
                       "Paragraph: 1) one",
                       "Paragraph: + plus",
                       "(list)",
                       "Bullet: - nested",
                       "Paragraph: ```",
                       "Paragraph: ![image](pic.png)"};
    QTest::newRow("non-ASCII")
        << QString::fromUtf8("Größe – 東京 🙂 naïve\n# Überschrift")
        << QStringList{QString::fromUtf8("Paragraph: Größe – 東京 🙂 naïve"),
                       QString::fromUtf8("Heading 1: Überschrift")};
    // OpenDocument readers collapse runs of blanks unless they are written as elements of their
    // own, so two blanks and a tab must be kept on purpose.
    QTest::newRow("blanks kept") << "a  b\tc" << QStringList{"Paragraph: a  b\tc"};
    // With nothing in the body, the title is followed directly by the resource box, with no empty
    // paragraph between them.
    QTest::newRow("empty body") << "" << QStringList{};
    QTest::newRow("blank lines only") << "  \n\n\t\n" << QStringList{};
}

void TestDelivery::formatsReadBack() {
    QFETCH(QString, body);
    QFETCH(QStringList, expected);
    const ArticleRecord article = Article(body);
    QTemporaryDir dir;
    QStringList files;
    // Plain text is left out because it carries no structure to read back; plainText compares its
    // bytes instead.
    for (DeliveryFormat format : {DeliveryFormat::Html, DeliveryFormat::Markdown,
                                  DeliveryFormat::OpenDocument, DeliveryFormat::Word}) {
        const QString path = dir.filePath(QStringLiteral("article.") + DeliverySuffix(format));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ArticleFileBytes(format, article));
        // Closing writes out what is still buffered, which must happen before another process
        // reads the file.
        file.close();
        files.append(path);
    }
    QString why;
    const QMap<QString, QStringList> listings = ReadBack(files, &why);
    // Only an empty map gets here. A script that failed has filled the null key, so the next check
    // fails the test with the script's output.
    if (listings.isEmpty())
        SKIP_UNLESS_REQUIRED(qPrintable(why));
    QVERIFY2(!listings.contains(QString()), qPrintable(listings.value(QString()).join(u'\n')));
    // The same listing is expected of all four formats: title first, then the body, then the
    // resource box as the last paragraph.
    const QStringList whole = QStringList{"Title: Tips & <Tricks>"} + expected +
                              QStringList{"Paragraph: About me: [my site](https://example.org)"};
    for (const QString &file : files) {
        // QCOMPARE doesn't say which round of the loop failed, so the path printed last names the
        // format.
        qInfo("%s", qPrintable(file));
        QCOMPARE(listings.value(file), whole);
    }
}

void TestDelivery::htmlDocument() {
    const QString html = QString::fromUtf8(ArticleHtmlDocument(Article("- one\n- two")));
    QVERIFY(html.startsWith(u"<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"));
    // The quotes in the keywords must become &quot;, or the first one would end the content
    // attribute.
    QVERIFY(html.contains(u"<title>Tips &amp; &lt;Tricks&gt;</title>\n"
                          "<meta name=\"keywords\" content=\"seo, &quot;tips&quot;\">\n"));
    // The fragment the clipboard gets is the document's body.
    QVERIFY(html.contains(QStringLiteral("<body>\n") +
                          ArticleHtmlFragment(Article("- one\n- two")) +
                          QStringLiteral("</body>\n</html>\n")));
    QCOMPARE(ArticleHtmlFragment(Article("- one\n- two")),
             QStringLiteral("<h1>Tips &amp; &lt;Tricks&gt;</h1>\n<ul>\n<li>one</li>\n"
                            "<li>two</li>\n</ul>\n<section>\n<p>About me: <a "
                            "href=\"https://example.org\">my site</a></p>\n</section>\n"));
    // No resource box, no section; a numbered list keeps its first number.
    ArticleRecord bare = Article("3. three");
    bare.resourceBox.clear();
    QCOMPARE(ArticleHtmlFragment(bare),
             QStringLiteral("<h1>Tips &amp; &lt;Tricks&gt;</h1>\n<ol start=\"3\">\n"
                            "<li>three</li>\n</ol>\n"));
}

void TestDelivery::plainText() {
    // The body's markup goes into the text file as typed, and each line break becomes CR LF. This
    // body ends in a line break of its own, so two blank lines come before the box; a body without
    // one gets a single blank line.
    ArticleRecord article = Article("Line one\n# Not a heading here\n");
    article.resourceBox = QString::fromUtf8("Box – ü");
    QCOMPARE(ArticleFileBytes(DeliveryFormat::Text, article),
             QByteArray("Tips & <Tricks>\r\n\r\nLine one\r\n# Not a heading here\r\n\r\n\r\n"
                        "Box \xe2\x80\x93 \xc3\xbc\r\n"));
    // Body lines become Markdown paragraphs by a blank line between them. The blank line above
    // "---" matters as well: directly under a line of text, Markdown reads the dashes as marking a
    // heading.
    QCOMPARE(ArticleMarkdown(article),
             QString::fromUtf8("# Tips \\& \\<Tricks\\>\n\nLine one\n\n# Not a heading here\n"
                               "\n---\n\nBox – ü\n"));
}

void TestDelivery::fileNames_data() {
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("names");
    // Names that differ only in case count as the same, as they do on some file systems. The third
    // title finds both "Tips" and "tips (2)" taken and gets (3); the title "Tips (2)" then clashes
    // with "tips (2)" and gets a number of its own.
    QTest::newRow("duplicates, any case")
        << QStringList{"Tips", "tips", "Tips", "Tips (2)"}
        << QStringList{"Tips.md", "tips (2).md", "Tips (3).md", "Tips (2) (2).md"};
    // Each refused character becomes one underscore, a tab or line break becomes a blank, and
    // blanks and dots at either end are dropped. The blank after \x01 also ends the escape in the
    // C++ literal.
    QTest::newRow("refused characters")
        << QStringList{"a/b\\c:d*e?f\"g<h>i|j", "tab\there\nand\x01 there", "  .hidden. "}
        << QStringList{"a_b_c_d_e_f_g_h_i_j.md", "tab here and_ there.md", "hidden.md"};
    // Titles that leave no usable name all fall back to "Article" and are then numbered like other
    // duplicates.
    QTest::newRow("all punctuation or nothing")
        << QStringList{"?!?", "...", "", "   ", "---"}
        << QStringList{"Article.md", "Article (2).md", "Article (3).md", "Article (4).md",
                       "Article (5).md"};
    QTest::newRow("symbols and marks are words")
        << QStringList{QString::fromUtf8("🙂"), QString::fromUtf8("— …")}
        << QStringList{QString::fromUtf8("🙂.md"), "Article.md"};
    // Windows reserves names such as CON and NUL in any case and also with an extension. "Console"
    // merely begins like one and stays as it is.
    QTest::newRow("device names") << QStringList{"CON", "nul.txt", "Console"}
                                  << QStringList{"CON_.md", "nul.txt_.md", "Console.md"};
    // Each round is 13 characters, so 97 is seven rounds (91) and "Twelve". The next word would
    // end at 103. The whole title is just 156 bytes, so a limit in characters cuts it here, not
    // the one in bytes.
    const QString words = QStringLiteral("Twelve words ").repeated(12);
    QTest::newRow("long title cut at a blank")
        << QStringList{words} << QStringList{words.first(97) + ".md"};
    // Each character takes three bytes in UTF-8: 66 make 198, and one more would make 201. Here
    // the limit in bytes cuts first, long before the one in characters.
    QTest::newRow("long title of wide characters")
        << QStringList{QString::fromUtf8("東").repeated(150)}
        << QStringList{QString::fromUtf8("東").repeated(66) + ".md"};
    // Neither an emoji (two UTF-16 units) nor a flag (two characters of four bytes each) is
    // ever cut in two.
    QTest::newRow("long title of emoji")
        << QStringList{"a" + QString::fromUtf8("🙂").repeated(60)}
        << QStringList{"a" + QString::fromUtf8("🙂").repeated(49) + ".md"};
    // A flag takes eight bytes, so 25 of them fill 200 bytes exactly.
    QTest::newRow("long title of flags")
        << QStringList{QString::fromUtf8("🇩🇪").repeated(40)}
        << QStringList{QString::fromUtf8("🇩🇪").repeated(25) + ".md"};
}

void TestDelivery::fileNames() {
    QFETCH(QStringList, titles);
    QFETCH(QStringList, names);
    QTemporaryDir dir;
    const ExportPlan plan =
        PlanExport(dir.path(), DeliveryFormat::Markdown, Titled(titles), ExistingFiles::Replace);
    QCOMPARE(Names(plan), names);
    // The limit applies to the name without its suffix; the 3 is for ".md".
    for (const QString &name : names)
        QVERIFY2(name.toUtf8().size() <= kExportNameBytes + 3, qPrintable(name));
    QCOMPARE(plan.existing(), 0);
}

void TestDelivery::existingFiles() {
    QTemporaryDir dir;
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement.
    QFile(dir.filePath("Tips.html")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("Tips (2).html")).open(QIODevice::WriteOnly);
    const auto titles = Titled({"Tips", "Other", "Tips"});
    // Replace ignores what is on disk when it picks names, but two articles in one export still
    // never share a name. Both "Tips" names exist already, hence the count of 2.
    const ExportPlan replace =
        PlanExport(dir.path(), DeliveryFormat::Html, titles, ExistingFiles::Replace);
    QCOMPARE(Names(replace), QStringList({"Tips.html", "Other.html", "Tips (2).html"}));
    QCOMPARE(replace.existing(), 2);
    QVERIFY(replace.replaceQuestion().contains(u"2 of the files"));
    const ExportPlan keep =
        PlanExport(dir.path(), DeliveryFormat::Html, titles, ExistingFiles::KeepBoth);
    // "Tips" and "Tips (2)" are on disk, so the two articles take (3) and (4). "Other" needs no
    // number, which also shows that making the first plan wrote nothing.
    QCOMPARE(Names(keep), QStringList({"Tips (3).html", "Other.html", "Tips (4).html"}));
    QCOMPARE(keep.existing(), 0);
}

void TestDelivery::failureHalfway() {
    ProgramFolder folder;
    for (const char *title : {"A", "B", "C"})
        PutArticle(folder, QString::fromLatin1(title) + ".tsk", QString::fromLatin1(title));
    QTemporaryDir out;
    // A folder where the second article's file should go.
    QVERIFY(QDir(out.path()).mkdir("B.txt"));
    const ExportPlan plan = PlanExport(out.path(), DeliveryFormat::Text, folder.store().ReadList(),
                                       ExistingFiles::Replace);
    // A folder with the planned name counts as existing too.
    QCOMPARE(plan.existing(), 1);
    const ExportOutcome outcome = RunExport(folder.store(), plan);
    QCOMPARE(outcome.written, 1);
    QVERIFY(outcome.failure);
    QVERIFY2(outcome.failure->contains(out.filePath("B.txt")), qPrintable(*outcome.failure));
    QVERIFY2(outcome.failure->contains(u"The 1 file"), qPrintable(*outcome.failure));
    // Hidden entries are listed so that a leftover temporary file would show. C is absent because
    // the export stops at the failure.
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"A.txt", "B.txt"}));
    // The size is that of the complete text, so the file written before the failure is whole.
    QCOMPARE(QFile(out.filePath("A.txt")).size(),
             qint64(QByteArray("A\r\n\r\nBody of A\r\n\r\nBox\r\n").size()));
    QVERIFY(QDir(out.filePath("B.txt")).isEmpty());
}

void TestDelivery::fullDiskHalfway() {
    ProgramFolder folder;
    PutArticle(folder, "A.tsk", QStringLiteral("A"));
    // The second article's file is larger than a file may grow.
    PutArticle(folder, "B.tsk", {.title = "B", .body = QByteArray(256 * 1024, 'b')});
    PutArticle(folder, "C.tsk", QStringLiteral("C"));
    QTemporaryDir out;
    const ExportPlan plan = PlanExport(out.path(), DeliveryFormat::Html, folder.store().ReadList(),
                                       ExistingFiles::Replace);
    ExportOutcome outcome;
    {
        // The block keeps the limit to the export alone. ok() is checked first because B would
        // simply be written if the limit were not in force.
        const FileSizeLimit limit(64 * 1024);
        QVERIFY(limit.ok());
        outcome = RunExport(folder.store(), plan);
    }
    QCOMPARE(outcome.written, 1);
    QVERIFY(outcome.failure);
    QVERIFY2(outcome.failure->contains(out.filePath("B.html")), qPrintable(*outcome.failure));
    // Neither a partial B.html nor a temporary file may remain after the write broke off.
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"A.html"}));
}

void TestDelivery::failureLateInLongExport() {
    // Long enough for several steps on several threads; the failure in a later one.
    ProgramFolder folder;
    PutNumbered(folder, 200);
    QTemporaryDir out;
    QVERIFY(QDir(out.path()).mkdir("Article 150.txt"));
    const ExportPlan plan = PlanExport(out.path(), DeliveryFormat::Text, folder.store().ReadList(),
                                       ExistingFiles::Replace);
    const ExportOutcome outcome = RunExport(folder.store(), plan);
    QVERIFY(outcome.failure);
    QVERIFY2(outcome.failure->contains(out.filePath("Article 150.txt")),
             qPrintable(*outcome.failure));
    // Every file written is counted once, and the message gives that count.
    const QStringList files = QDir(out.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(outcome.written, int(files.size()));
    // Articles 0 to 149 come before the failure, so at least 150 are written. Some later ones may
    // be finished by other threads, so the exact count can vary, but 199 would mean that
    // everything except the blocked article was written and the export never stopped.
    QVERIFY(outcome.written >= 150 && outcome.written < 199);
    QVERIFY2(outcome.failure->contains(QStringLiteral("The %1 files").arg(outcome.written)),
             qPrintable(*outcome.failure));
    for (int i = 0; i < 150; ++i)
        QVERIFY(files.contains(QStringLiteral("Article %1.txt").arg(i)));
}

void TestDelivery::cancelLeavesWholeFiles() {
    ProgramFolder folder;
    PutNumbered(folder, 100);
    QTemporaryDir out;
    const ExportPlan plan = PlanExport(out.path(), DeliveryFormat::Word, folder.store().ReadList(),
                                       ExistingFiles::Replace);
    // Cancelled once some files are made, before the last is.
    QList<int> asked;
    // The callback gets the number done and the total, and returning false cancels. It agrees at 0
    // and refuses the next time. A wrong total is recorded as -1, which the checks below reject.
    const ExportOutcome outcome = RunExport(folder.store(), plan, [&](int done, int total) {
        asked.append(total == 100 ? done : -1);
        return done == 0;
    });
    QVERIFY(outcome.cancelled);
    // Two calls exactly: once refused, the export must not ask again.
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked[0], 0);
    QVERIFY(asked[1] > 0 && asked[1] < 100);
    // What was done when the writer cancelled stays, each file whole; nothing else is there.
    QCOMPARE(outcome.written, asked[1]);
    const QStringList names = Names(plan).first(outcome.written);
    // The folder lists names in text order, where "Article 10" comes before "Article 2", so a
    // sorted copy is compared. `names` itself stays in plan order, because the loop below pairs
    // names[i] with plan.items[i].
    QStringList sorted = names;
    sorted.sort();
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             sorted);
    for (int i = 0; i < outcome.written; ++i) {
        // Each article is rendered again and its size compared with the file, so a file cut short
        // would be noticed.
        const ArticleRecord article = folder.store().ReadArticle(plan.items[size_t(i)].key);
        QCOMPARE(QFileInfo(out.filePath(names[i])).size(),
                 qint64(ArticleFileBytes(DeliveryFormat::Word, article).size()));
    }
}

void TestDelivery::unreadableArticleSkipped() {
    ProgramFolder folder;
    for (const char *title : {"A", "B", "C"})
        PutArticle(folder, QString::fromLatin1(title) + ".tsk", QString::fromLatin1(title));
    // With this file gone the article is still listed and planned, but can't be read when its turn
    // comes.
    QVERIFY(QFile::remove(folder.articles() + "B.tsk.des"));
    QTemporaryDir out;
    const ExportPlan plan = PlanExport(out.path(), DeliveryFormat::Markdown,
                                       folder.store().ReadList(), ExistingFiles::Replace);
    const ExportOutcome outcome = RunExport(folder.store(), plan);
    QCOMPARE(outcome.written, 2);
    // An article that can't be read is no failure: it is noted in `skipped` and the export goes
    // on, so C is still written. An output that can't be written stops the export instead.
    QVERIFY(!outcome.failure);
    QCOMPARE(outcome.skipped.size(), 1);
    QVERIFY2(outcome.skipped[0].contains(u"B.tsk.des"), qPrintable(outcome.skipped[0]));
    QVERIFY(outcome.skippedMessage().contains(outcome.skipped[0]));
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"A.md", "C.md"}));
    QCOMPARE(QFile(out.filePath("C.md")).size(),
             qint64(QByteArray("# C\n\nBody of C\n\n---\n\nBox\n").size()));
}

// Thousands of articles exported, skipped or already there are counted as the user writes
// numbers, the way the list's count says how many it shows.
void TestDelivery::countsInTheUsersNumbers() {
    // A default-constructed QLocale is the current default, kept here to be put back.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ExportOutcome outcome;
    outcome.written = 10938;
    outcome.skipped = QStringList(1200, QStringLiteral("x"));
    const QString done = outcome.doneMessage(QStringLiteral("/out"));
    const QString skipped = outcome.skippedMessage();
    // The locale is restored before the checks, because a failing QCOMPARE returns at once and
    // would leave later tests with the changed one.
    QLocale::setDefault(before);
    QCOMPARE(done, QStringLiteral("Exported 10,938 articles to “/out”."));
    QVERIFY2(skipped.startsWith(u"1,200 articles"), qPrintable(skipped.left(40)));
}

// This main creates a QCoreApplication, so the tests run without a display. The .moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestDelivery)
#include "tst_delivery.moc"
