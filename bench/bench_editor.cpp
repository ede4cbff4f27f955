// SPDX-License-Identifier: GPL-3.0-or-later
// What spell checking, keyword density and readability cost the editor, each against a floor
// measured in the same run, rounds of both interleaved; the median ratio and the range of the
// rounds' ratios are printed.
//
//   bench_editor                 every figure
//   bench_editor open|keywords|typing|draft|density|refresh   one
//
// Spelling uses the dictionary the desktop has (en_US from hunspell-en-us); without one the
// spelling figures say so and measure the editor without it.
#include "BenchSupport.h"

#include "ArticleStore.h"

#include "Checklist.h"
#include "DocumentPhraseCount.h"
#include "DocumentWordCount.h"
#include "Drafts.h"
#include "EditorSpelling.h"
#include "EditorStatistics.h"
#include "KeywordReport.h"
#include "MemoText.h"
#include "SettingsFile.h"
#include "SpellDictionary.h"
#include "StatisticsFigures.h"
#include "UFrmTask.h"
#include "WordCounter.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

// Marketing prose with a few misspellings and the odd name, so the dictionary has work.
const char *const kWords[] = {
    "morning",  "routine",   "healthy",    "ideas",   "marketing", "traffic",  "search",
    "engine",   "keyword",   "niche",      "author",  "website",   "visitors", "guide",
    "simple",   "proven",    "Secrets",    "Top",     "Why",       "How",      "best",
    "tips",     "for",       "the",        "a",       "your",      "readers",  "content",
    "strategy", "customers", "brand",      "growth",  "social",    "media",    "campaign",
    "email",    "list",      "conversion", "landing", "page",      "headline", "writing",
    "teh",      "recieve",   "buisness",   "SEO",     "2024",      "Penwisp",  "analytics",
    "audience", "engaging",  "quality",    "results", "online",    "sales",    "product"};
constexpr unsigned kWordCount = sizeof kWords / sizeof *kWords;

QByteArray Prose(qsizetype words, SplitMix &random) {
    QByteArray text;
    for (qsizetype i = 0; i < words;) {
        const int sentence = 8 + int(random.below(18));
        for (int w = 0; w < sentence && i < words; ++w, ++i) {
            if (w > 0)
                text += ' ';
            text += kWords[random.below(kWordCount)];
        }
        text += random.below(5) == 0 ? ".\r\n\r\n" : ". ";
    }
    return text;
}

// A body of about `bytes` as writers have it: paragraphs of prose with a blank line between
// them and now and then a subheading.
QByteArray Article(qsizetype bytes, SplitMix &random) {
    QByteArray body;
    for (int paragraph = 0; body.size() < bytes; ++paragraph) {
        if (paragraph % 6 == 5)
            body += "## " + QByteArray(kWords[random.below(kWordCount)]) + " and " +
                    kWords[random.below(kWordCount)] + "\r\n\r\n";
        QByteArray text = Prose(40 + random.below(80), random);
        while (text.endsWith("\r\n") || text.endsWith(' '))
            text.chop(text.endsWith(' ') ? 1 : 2);
        body += text + "\r\n\r\n";
    }
    return body;
}

// A program folder holding one article and a settings file turning spelling on or off.
struct Folder {
    QTemporaryDir dir;
    QString key = QStringLiteral("20240101120000000.tsk");
    Folder(const QByteArray &body, bool spelling, const QByteArray &keywords = "") {
        QDir().mkpath(path() + "Articles");
        Put(path() + "Articles/" + key,
            "[Task]\r\nTitle=Marketing tips\r\nKeyWords=" + keywords + "\r\n");
        Put(path() + "Articles/" + key + ".des", body);
        Put(path() + "Articles/" + key + ".des2", "About the author\r\n");
        Put(path() + "Config.cfg",
            spelling ? "[Spelling]\r\nEnabled=1\r\n" : "[Spelling]\r\nEnabled=0\r\n");
    }
    QString path() const { return dir.path() + QLatin1Char('/'); }
};

EditorSpelling *SpellingOf(const TFrmTask &editor) {
    return editor.findChild<EditorSpelling *>(QStringLiteral("Spelling"));
}

// Until the dictionary is loaded and every block checked; the time it took.
double WaitSettled(const TFrmTask &editor) {
    QElapsedTimer timer;
    timer.start();
    while (!SpellingOf(editor)->isSettled() && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return timer.nsecsElapsed() / 1e6;
}

// An article as the writer has it open in the editor, spelling on: shown, its spelling
// checked and its figures made.
struct OpenArticle {
    Folder folder;
    ArticleStore store;
    SettingsFile settings;
    TFrmTask editor;
    QPlainTextEdit *memo;
    EditorStatistics *statistics;

    OpenArticle(const QByteArray &body, const QByteArray &keywords)
        : folder(body, true, keywords), store(folder.path()), settings(folder.path()),
          editor(store, settings) {
        editor.LoadArticle(folder.key);
        editor.show();
        memo = editor.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
        statistics = editor.findChild<EditorStatistics *>(QStringLiteral("Statistics"));
        WaitSettled(editor);
        statistics->update();
    }
};

// The check's row chosen in the open checklist, as a click chooses it.
void ChooseCheck(EditorStatistics *statistics, CheckId id) {
    auto *checklist = statistics->table()->findChild<QTreeWidget *>(QStringLiteral("Checklist"));
    for (QTreeWidgetItemIterator it(checklist); *it; ++it) {
        if ((*it)->text(1) == CheckTitle(id))
            checklist->setCurrentItem(*it);
    }
}

void Report(const char *line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// ---- Opening a 40,000-word body, spelling on against off ----

void MeasureOpen(int rounds) {
    SplitMix random;
    const QByteArray body = Prose(40000, random);
    const Folder on(body, true), off(body, false);
    const ArticleStore storeOn(on.path()), storeOff(off.path());
    const SettingsFile settingsOn(on.path()), settingsOff(off.path());

    // The first editor of a run loads the dictionary on a thread of its own; later ones find
    // it loaded. Shown separately, then every round measures the later case.
    {
        TFrmTask first(storeOn, settingsOn);
        const double opened = TimeMs([&] {
            first.LoadArticle(on.key);
            first.show();
            first.grab();
        });
        const double settled = WaitSettled(first);
        char line[200];
        std::snprintf(line, sizeof line,
                      "open: first editor of the run %.1f ms, dictionary %s loaded and all %d "
                      "blocks checked %.1f ms later",
                      opened, qPrintable(SpellingOf(first)->language()),
                      first.findChild<QPlainTextEdit *>("Memo1")->blockCount(), settled);
        Report(line);
        if (SpellingOf(first)->language().isEmpty())
            Report("open: NO DICTIONARY INSTALLED: spelling cannot be measured (hunspell-en-us)");
    }

    Samples floors, figures, visible, whole;
    for (int round = 0; round < rounds; ++round) {
        const auto open = [](const ArticleStore &store, const SettingsFile &settings,
                             const QString &key, Samples *visibleMs, Samples *wholeMs) {
            QElapsedTimer timer;
            timer.start();
            TFrmTask editor(store, settings);
            editor.LoadArticle(key);
            editor.show();
            editor.grab(); // the first paint, as the writer sees it
            const double ms = timer.nsecsElapsed() / 1e6;
            if (visibleMs) {
                // The checking that was put off: one idle slice checks what is in view.
                QCoreApplication::processEvents();
                visibleMs->ms.push_back(timer.nsecsElapsed() / 1e6);
                WaitSettled(editor);
                wholeMs->ms.push_back(timer.nsecsElapsed() / 1e6);
            }
            return ms;
        };
        floors.ms.push_back(open(storeOff, settingsOff, off.key, nullptr, nullptr));
        figures.ms.push_back(open(storeOn, settingsOn, on.key, &visible, &whole));
    }
    report("1. open a 40,000-word body, spelling on vs off", figures, floors, "<= 1.2x");
    char line[200];
    std::snprintf(line, sizeof line,
                  "   spelling on: words in view underlined %.1f ms after opening began, the "
                  "whole body %.1f ms (medians)",
                  visible.median(), whole.median());
    Report(line);
}

// ---- Opening an article whose Keyword/Phrases field holds 1 MB, against 100 phrases ----

QByteArray Phrases(int count) {
    QByteArray phrases;
    for (int i = 0; i < count; ++i)
        phrases += (i ? ", kw" : "kw") + QByteArray::number(i);
    return phrases;
}

void MeasureLongKeywords(int rounds) {
    SplitMix random;
    const QByteArray body = Prose(40000, random);
    const QByteArray many = Phrases(115000);
    const Folder full(body, false, many), floor(body, false, Phrases(100));
    const ArticleStore storeFull(full.path()), storeFloor(floor.path());
    const SettingsFile settingsFull(full.path()), settingsFloor(floor.path());
    const auto open = [&](const ArticleStore &store, const SettingsFile &settings,
                          const QString &key) {
        return [&store, &settings, key] {
            TFrmTask editor(store, settings);
            editor.LoadArticle(key);
            editor.show();
            editor.grab();
            // The counting the open put off, done now: the writer waits on it all the same.
            editor.findChild<EditorStatistics *>(QStringLiteral("Statistics"))->update();
        };
    };
    // What Qt's line edit alone costs to lay out and show that much text.
    const QString manyText = QString::fromLatin1(many);
    const auto bare = [&] {
        QLineEdit edit;
        edit.setMaxLength(std::numeric_limits<int>::max());
        edit.setText(manyText);
        edit.show();
        edit.grab();
    };
    const std::vector<Samples> samples =
        Interleave(rounds, {open(storeFloor, settingsFloor, floor.key),
                            open(storeFull, settingsFull, full.key), bare});
    char line[160];
    std::snprintf(line, sizeof line,
                  "keywords: a field of %.2f MB with 115,000 phrases, the first 100 counted",
                  many.size() / 1e6);
    Report(line);
    report("4. open with a 1 MB Keyword/Phrases field", samples[1], samples[0],
           "vs 100 phrases; was 52 s");
    report("   a bare line edit shown with that field", samples[2], samples[0], "for comparison");
}

// ---- Typing into a 1 MB body, spelling and panels on, against a bare memo ----

void MeasureTyping(int rounds, bool window) {
    SplitMix random;
    QByteArray body;
    while (body.size() < (1 << 20))
        body += Prose(40 + random.below(80), random);
    OpenArticle open(body, "seo tips, keyword, search engine, healthy ideas, traffic");
    TFrmTask &editor = open.editor;
    QPlainTextEdit *memo = open.memo;
    EditorStatistics *statistics = open.statistics;
    if (window) {
        // The checklist open, its sentence length row chosen: the long sentences marked.
        statistics->showTable();
        ChooseCheck(statistics, CheckId::SentenceLength);
        editor.activateWindow();
    }

    QPlainTextEdit bare;
    MakeBareLike(bare, memo);
    QCoreApplication::processEvents();
    MoveToMiddle(memo);
    MoveToMiddle(&bare);
    memo->setFocus();

    QString typed;
    SplitMix words;
    while (typed.size() < 200)
        typed += QString::fromUtf8(kWords[words.below(kWordCount)]) + QLatin1Char(' ');
    typed.truncate(200);

    Samples floors, figures;
    for (int round = 0; round < rounds; ++round) {
        floors.ms.push_back(TimeMs([&] { Type(&bare, typed); }));
        // The work the keystrokes put off (the panels' update, any spelling left) is done
        // within the timing, without the wait for typing to stop.
        figures.ms.push_back(TimeMs([&] {
            Type(memo, typed);
            statistics->update();
            SpellingOf(editor)->finish();
        }));
    }
    char line[160];
    std::snprintf(line, sizeof line, "typing: body of %.2f MB in %d blocks, spelling %s",
                  body.size() / 1e6, memo->blockCount(),
                  SpellingOf(editor)->language().isEmpty() ? "WITHOUT a dictionary" : "on");
    Report(line);
    if (window)
        report("2b. the same, the checklist open, a check marked", figures, floors,
               "<= 1.3x bare memo");
    else
        report("2. 200 keys into a 1 MB body, spelling and panels on", figures, floors,
               "<= 1.3x bare memo");
}

// ---- Keyword density of ten phrases over a 1 MB body ----

volatile std::uint64_t g_sink;

// The body's memo takes edits the way the writer makes them between two pauses: a word typed
// somewhere, now and then a new paragraph or a few characters deleted.
void EditAtRandom(QPlainTextEdit &memo, SplitMix &random) {
    QTextCursor cursor(memo.document());
    const int length = memo.document()->characterCount() - 1;
    cursor.setPosition(int(random.below(std::uint64_t(length))));
    switch (random.below(8)) {
    case 0:
        cursor.insertText(QStringLiteral("\n"));
        break;
    case 1:
        cursor.setPosition(std::min(length, cursor.position() + 8), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        break;
    default:
        cursor.insertText(QString::fromUtf8(kWords[random.below(kWordCount)]) + QLatin1Char(' '));
        break;
    }
}

void MeasureDensity(int rounds) {
    SplitMix random;
    QByteArray bytes;
    while (bytes.size() < (1 << 20))
        bytes += Prose(40 + random.below(80), random);
    const QString body =
        QString::fromUtf8(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString keywords = QStringLiteral(
        "seo tips, keyword, search engine, marketing strategy, traffic, healthy ideas, "
        "morning routine, website visitors, simple guide, best tips");
    const PhraseMatcher matcher(SplitKeyPhrases(keywords));
    const std::uint64_t words = CountWords(body);
    const QString title = QStringLiteral("Best tips for search engine traffic");

    // The editor's way: the counts kept per paragraph of the memo's document.
    QPlainTextEdit memo;
    SetMemoText(&memo, body);
    DocumentPhraseCount kept(memo.document());
    kept.setPhrases(SplitKeyPhrases(keywords));
    g_sink = kept.counts().size();

    constexpr int repeats = 10; // per timing, for a resolution well above the clock's
    constexpr int edits = 20;   // per round, each followed by the editor's look at the counts
    Samples floors, figures, scratch, changed;
    double slowest = 0; // one look after one edit
    for (int round = 0; round < rounds; ++round) {
        const double floor = TimeMs([&] {
                                 for (int i = 0; i < repeats; ++i)
                                     g_sink = CountWords(body);
                             }) /
                             repeats;
        double afterEdits = 0;
        for (int e = 0; e < edits; ++e) {
            EditAtRandom(memo, random);
            const double look = TimeMs([&] {
                g_sink = ReportKeywords(kept.matcher(), title, kept.firstParagraph(), kept.counts(),
                                        words)
                             .size();
            });
            afterEdits += look;
            slowest = std::max(slowest, look);
        }
        const double fromScratch = TimeMs([&] {
                                       for (int i = 0; i < repeats; ++i)
                                           g_sink =
                                               ReportKeywords(matcher, title, body, words).size();
                                   }) /
                                   repeats;
        // New keywords: every paragraph counted again.
        const double recounted = TimeMs([&] {
            kept.setPhrases(SplitKeyPhrases(keywords));
            g_sink = kept.counts().size();
        });
        floors.ms.push_back(floor);
        figures.ms.push_back(afterEdits / edits);
        scratch.ms.push_back(fromScratch);
        changed.ms.push_back(recounted);
    }
    const std::vector<std::uint64_t> counts = kept.counts();
    if (counts != matcher.count(MemoText(&memo)))
        Report("density: the kept counts DIFFER from a count of the whole text");
    std::uint64_t found = 0;
    for (const std::uint64_t c : counts)
        found += c;
    char line[240];
    std::snprintf(line, sizeof line,
                  "density: %.2f MB in %d paragraphs, %llu words, %lld phrases found %llu times "
                  "after %d edits; the slowest look after an edit took %.3f ms",
                  bytes.size() / 1e6, memo.blockCount(), static_cast<unsigned long long>(words),
                  static_cast<long long>(matcher.phrases().size()),
                  static_cast<unsigned long long>(found), rounds * edits, slowest);
    Report(line);
    report("3. density of 10 phrases over 1 MB, after an edit", figures, floors,
           "<= 2x CountWords");
    report("   the same from scratch", scratch, floors, "for comparison");
    report("   every paragraph again (new keywords)", changed, floors, "for comparison");
}

// ---- The whole refresh after a pause in typing, on a 1 MB body ----

void MeasureRefresh(int rounds) {
    SplitMix random;
    const QByteArray body = Article(1 << 20, random);
    const QString text =
        QString::fromUtf8(body).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    OpenArticle open(body, "search engine, seo tips, keyword, healthy ideas, traffic");
    TFrmTask &editor = open.editor;
    QPlainTextEdit *memo = open.memo;
    EditorStatistics *statistics = open.statistics;
    MoveToMiddle(memo);
    memo->setFocus();
    Settle();

    constexpr int repeats = 10; // per floor, for a resolution well above the clock's
    const auto floor = [&] {
        return TimeMs([&] {
                   for (int i = 0; i < repeats; ++i)
                       g_sink = CountWords(text);
               }) /
               repeats;
    };
    // One key, its own work done.
    int keys = 0;
    const auto key = [&] {
        Type(memo, ++keys % 2 ? QStringLiteral("a") : QStringLiteral(" "));
        SpellingOf(editor)->finish();
        Settle();
    };
    // What the pause after it sets off, painted.
    const auto refresh = [&] {
        return TimeMs([&] {
            statistics->update();
            QCoreApplication::processEvents();
        });
    };

    // The window closed: the status bar's panels.
    Samples closedFloors, closed;
    for (int round = 0; round < rounds; ++round) {
        closedFloors.ms.push_back(floor());
        key();
        closed.ms.push_back(refresh());
    }

    // The window open, a check chosen in the checklist, its sentences marked in the body.
    statistics->showTable();
    ChooseCheck(statistics, CheckId::SentenceLength);
    MoveToMiddle(memo);
    memo->setFocus();
    Settle();
    Samples floors, figures, computed;
    for (int round = 0; round < rounds; ++round) {
        floors.ms.push_back(floor());
        key();
        figures.ms.push_back(refresh());
        // The same work without the widgets: the figures alone.
        key();
        computed.ms.push_back(TimeMs([&] {
            const QSignalBlocker quiet(statistics->figures());
            statistics->figures()->update();
        }));
    }
    char line[200];
    std::snprintf(line, sizeof line,
                  "refresh: what the writer waits for after a pause, one key into a body of "
                  "%.2f MB in %d blocks, spelling %s, the window open with a check marked",
                  body.size() / 1e6, memo->blockCount(),
                  SpellingOf(editor)->language().isEmpty() ? "WITHOUT a dictionary" : "on");
    Report(line);
    report("6. whole refresh after a key, window open", figures, floors, "<= 2x CountWords");
    report("   the same, window closed: the panels", closed, closedFloors, "for comparison");
    report("   its figures and checklist, no widgets", computed, floors, "for comparison");
}

// ---- The draft a pause in typing keeps, of a 1 MB body: the UI thread's share ----

void MeasureDraft(int rounds) {
    // The drafts go to a folder of the run's own, never the user's.
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    SplitMix random;
    QByteArray body;
    while (body.size() < (1 << 20))
        body += Prose(40 + random.below(80), random);
    const Folder folder(body, false);
    const ArticleStore store(folder.path());
    const SettingsFile settings(folder.path());
    const DraftStore drafts(folder.path());
    TFrmTask editor(store, settings);
    editor.LoadArticle(folder.key);
    editor.KeepDrafts(drafts);
    editor.show();
    auto *memo = editor.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    MoveToMiddle(memo);
    Type(memo, QStringLiteral("x")); // a change, so there is a draft to keep
    QCoreApplication::processEvents();
    const QString draftPath =
        DraftStore::DraftsFolder() + QLatin1Char('/') + drafts.NameFor(folder.key);
    // Outside the timing: the draft is taken away before the write behind and waited for
    // after it, so each round writes one in full.
    const auto settle = [&] {
        QElapsedTimer timer;
        timer.start();
        while (!QFileInfo::exists(draftPath) && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QCoreApplication::processEvents();
    };
    // A pause of two seconds leaves the caches to other work: each timing starts with them
    // filled with something else, so neither gains from what ran before it.
    const QByteArray other(64 << 20, 'o');
    const auto evict = [&] { g_sink = SumBytes(other.constData(), size_t(other.size())); };
    Samples floors, figures, whole;
    QString lastCopy;
    for (int round = 0; round < rounds; ++round) {
        QFile::remove(draftPath);
        evict();
        figures.ms.push_back(TimeMs([&] { editor.KeepDraftAfterPause(); }));
        settle();
        // The copy alone, into the memory of the round before, let go just before it as the
        // editor lets go of its last copy's: the floor is the copying, not the first touch of
        // fresh pages.
        QString copy;
        evict();
        floors.ms.push_back(TimeMs([&] {
            lastCopy = QString();
            copy = MemoText(memo);
        }));
        g_sink = std::uint64_t(copy.size());
        lastCopy = std::move(copy);
        whole.ms.push_back(TimeMs([&] { editor.KeepDraftNow(); }));
    }
    char line[160];
    std::snprintf(line, sizeof line, "draft: a body of %.2f MB, the draft file %.2f MB",
                  body.size() / 1e6, QFileInfo(draftPath).size() / 1e6);
    Report(line);
    report("5. draft after a pause, UI thread's share", figures, floors,
           "<= 1 ms; floor: one copy of the body");
    report("   the whole draft on the UI thread", whole, floors, "for comparison");
    qunsetenv("XDG_STATE_HOME");
}

} // namespace

int main(int argc, char *argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (only.isEmpty() || only == "density")
        MeasureDensity(21);
    if (only.isEmpty() || only == "open")
        MeasureOpen(11);
    if (only.isEmpty() || only == "keywords")
        MeasureLongKeywords(11);
    if (only.isEmpty() || only == "typing")
        MeasureTyping(7, false);
    if (only.isEmpty() || only == "typing")
        MeasureTyping(7, true);
    if (only.isEmpty() || only == "draft")
        MeasureDraft(21);
    if (only.isEmpty() || only == "refresh")
        MeasureRefresh(21);
    return 0;
}
