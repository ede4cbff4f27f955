// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the program shows goes through the translation. Run plain, a translation that marks
// each text it is asked for is installed, for every context, Qt's own dialogs included. Run with
// PENWISP_TEST_LANGUAGE set to one of the translations, the program's own choice of translation
// for that LANGUAGE is installed with Qt's, each text they translate marked. Then each window,
// menu and message box is opened over a small store, and every text on the screen must carry the
// mark, apart from the articles' own data that the test put there.

#include "WidgetFixture.h"

#include "ArticleExport.h"
#include "Branding.h"
#include "Drafts.h"
#include "EditorSpelling.h"
#include "Errors.h"
#include "Translations.h"
#include "UFrmMain.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTranslator>

#include <algorithm>
#include <set>

namespace {

const QString kMarkStart = QStringLiteral("[[");
const QString kMarkEnd = QStringLiteral("]]");

// Each language the test runs in: its locale, and the figures written in it by hand, a share of
// 2.5 % and a search's count of 1,100 articles of 1,200. The first runs the marking translation
// over English.
struct LanguageCase {
    const char *language;
    const char *locale;
    const char *share;
    const char *count;
};
const LanguageCase kLanguages[] = {
    {"", "en_US", "2.5 %", "1,100 of 1,200"},
    {"de", "de_DE", "2,5 %", "1.100 von 1.200"},
    {"fr", "fr_FR", "2,5\u00a0%", "1\u202f100 sur 1\u202f200"},
    {"es", "es_ES", "2,5\u00a0%", "1100 de 1200"},
    {"pt_BR", "pt_BR", "2,5%", "1.100 de 1.200"},
};
const LanguageCase &LanguageUnderTest() {
    const QByteArray language = qgetenv("PENWISP_TEST_LANGUAGE");
    for (const LanguageCase &c : kLanguages)
        if (language == c.language)
            return c;
    qFatal("PENWISP_TEST_LANGUAGE names no translation: %s", language.constData());
}
const LanguageCase &kCase = LanguageUnderTest();
const QString kLanguage = QString::fromLatin1(kCase.language);

// The spelling dictionaries of the tests, found where the desktop's would be, and the desktop's
// language and locale set before Qt first reads them: English wherever the run is, or the
// language under test.
const bool kEnvironmentPinned = [] {
    qputenv("XDG_DATA_DIRS", PENWISP_TEST_DICTIONARIES);
    qputenv("LC_ALL", QByteArray(kCase.locale) + ".UTF-8");
    qputenv("LANGUAGE", kCase.language);
    return true;
}();

// Marks each text the real translations translate, so one they leave in English shows unmarked.
class TranslatedMarker : public QTranslator {
public:
    explicit TranslatedMarker(std::vector<std::unique_ptr<QTranslator>> translators,
                              QObject *parent)
        : QTranslator(parent), m_translators(std::move(translators)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override {
        for (const auto &translator : m_translators) {
            const QString text = translator->translate(context, sourceText, disambiguation, n);
            if (!text.isEmpty())
                return kMarkStart + text + kMarkEnd;
        }
        return {};
    }

private:
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

// The store every test opens: its texts are the only unmarked ones allowed on the screen.
const QString kBrandTitle = QStringLiteral("Quillfeather Studio");
const QString kLinkTexts[] = {QStringLiteral("Visit Quillfeather"),
                              QStringLiteral("Quillfeather Help Desk"),
                              QStringLiteral("Quillfeather Templates")};
const QString kFirstKey = QStringLiteral("20240611101500000.tsk");
const QString kFirstTitle = QStringLiteral("Rhubarb Crumble Secrets");
const QString kFirstNiche = QStringLiteral("Patisserie");
const QString kKeywords = QStringLiteral("rhubarb crumble; custard");
const QString kPhrases[] = {QStringLiteral("rhubarb crumble"), QStringLiteral("custard")};
// "wrld" has a suggestion in the test dictionary, "zqxjvk" none.
const QString kBody = QStringLiteral("Rhubarb crumble with custard. Hello wrld zqxjvk.");
const QString kResourceBox = QStringLiteral("Written by Quillfeather");
const QString kSecondKey = QStringLiteral("20240611101600000.tsk");
const QString kSecondTitle = QStringLiteral("Kumquat Marmalade Basics");
const QString kSecondNiche = QStringLiteral("Preserves");
// No number, so a sort by word count ends in the error box.
const QString kBadWordCount = QStringLiteral("plenty");
const QString kDraftTitle = QStringLiteral("Rhubarb Crumble Secrets Revised");
const QString kSuggestion = QStringLiteral("world");
const QString kDictionaries[] = {QStringLiteral("en_TEST"), QStringLiteral("de_TEST")};
// The file dialogs' patterns, which no translation touches.
const QString kPatterns[] = {QStringLiteral("*.txt"), QStringLiteral("*.html"),
                             QStringLiteral("*.md"), QStringLiteral("*.odt"),
                             QStringLiteral("*.docx")};

// The test's own data, longest first, so a text holding a longer one loses it whole.
QStringList AllowedData() {
    QStringList data{kBrandTitle,   kFirstKey,    kFirstTitle, kFirstNiche,  kKeywords,
                     kBody,         kResourceBox, kSecondKey,  kSecondTitle, kSecondNiche,
                     kBadWordCount, kDraftTitle,  kSuggestion};
    for (const QString &pattern : kPatterns)
        data.append(pattern);
    for (const QString &text : kLinkTexts)
        data.append(text);
    for (const QString &phrase : kPhrases)
        data.append(phrase);
    for (const QString &dictionary : kDictionaries)
        data.append(dictionary);
    // The error box's caption: the name of the program file, here this test's.
    data.append(ApplicationTitleFromPath(QCoreApplication::applicationFilePath()));
    // The folder the Save dialog opens in, the test's home, by its path and its name.
    data.append(QDir::homePath());
    data.append(QFileInfo(QDir::homePath()).fileName());
    std::sort(data.begin(), data.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return data;
}

void PutStore(const ProgramFolder &folder) {
    folder.put(QStringLiteral("penwisp"),
               "\x7f"
               "ELF" +
                   BlockMarker() +
                   QStringLiteral("[Options]\r\nTitle=%1\r\nLink1Text=%2\r\nLink2Text=%3\r\n"
                                  "Link3Text=%4\r\n")
                       .arg(kBrandTitle, kLinkTexts[0], kLinkTexts[1], kLinkTexts[2])
                       .toUtf8());
    folder.putArticle(kFirstKey,
                      QStringLiteral("[Task]\r\nTitle=%1\r\nCompleted=0\r\nNiche=%2\r\n"
                                     "KeyWords=%3\r\nWordCount=8\r\n")
                          .arg(kFirstTitle, kFirstNiche, kKeywords)
                          .toUtf8(),
                      kBody.toUtf8(), kResourceBox.toUtf8());
    folder.putArticle(kSecondKey,
                      QStringLiteral("[Task]\r\nTitle=%1\r\nCompleted=1\r\nNiche=%2\r\n"
                                     "KeyWords=\r\nWordCount=%3\r\n")
                          .arg(kSecondTitle, kSecondNiche, kBadWordCount)
                          .toUtf8(),
                      "", "");
}

std::unique_ptr<TFrmMain> OpenWindow(const ProgramFolder &folder) {
    auto w = std::make_unique<TFrmMain>(folder.file(QStringLiteral("penwisp")), folder.path());
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        qWarning("the main window was not shown");
    return w;
}

void SelectRow(TFrmMain &w, int row) {
    auto *list = child<QTreeView>(w, "TodoList");
    list->selectionModel()->setCurrentIndex(
        list->model()->index(row, ArticleListModel::TitleColumn),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// What is left of a text once its marked parts are taken out; marks nest when a marked text
// is put into another.
QString OutsideMarks(const QString &text) {
    QString rest;
    int depth = 0;
    for (qsizetype i = 0; i < text.size();) {
        if (QStringView(text).mid(i, 2) == kMarkStart) {
            ++depth;
            i += 2;
        } else if (depth > 0 && QStringView(text).mid(i, 2) == kMarkEnd) {
            --depth;
            i += 2;
        } else {
            if (depth == 0)
                rest += text[i];
            ++i;
        }
    }
    return rest;
}

// Collects every text shown that is neither marked nor the test's own data, each named with
// the class and object name of what shows it and of its window.
class TextAudit {
public:
    // Every visible window and what it holds: widgets, the menus of menu bars, views' headers
    // and cells.
    void screen() {
        // A menu made afresh may take the address of one seen before.
        m_menus.clear();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            m_windows.insert(Name(window));
            widget(window);
            for (QWidget *w : window->findChildren<QWidget *>())
                if (w->isVisible())
                    widget(w);
        }
    }

    // The windows seen, as "Class/objectName".
    bool saw(const QString &window) const { return m_windows.count(window) > 0; }
    QString seen() const {
        QStringList names(m_windows.cbegin(), m_windows.cend());
        return names.join(QStringLiteral(", "));
    }
    // Lists every unmarked text, one a line: a failure message would be cut short.
    bool clean() const {
        for (const QString &text : m_unmarked)
            qInfo("unmarked: %s", qPrintable(text));
        return m_unmarked.empty();
    }

private:
    static QString Name(const QObject *object) {
        return QString::fromLatin1(object->metaObject()->className()) + QLatin1Char('/') +
               object->objectName();
    }

    void check(const QObject *owner, const QWidget *window, const char *what, QString text) {
        if (text.trimmed().isEmpty())
            return;
        QString rest = OutsideMarks(text);
        for (const QString &data : m_data)
            rest.remove(data);
        if (std::any_of(rest.cbegin(), rest.cend(), [](QChar c) { return c.isLetter(); }))
            m_unmarked.insert(QStringLiteral("%1 in %2, %3: \"%4\"")
                                  .arg(Name(owner), Name(window), QLatin1String(what), text));
    }

    void widget(const QWidget *w) {
        const QWidget *window = w->window();
        if (w->isWindow())
            check(w, window, "window title", w->windowTitle());
        check(w, window, "tool tip", w->toolTip());
        check(w, window, "status tip", w->statusTip());
        check(w, window, "what's this", w->whatsThis());
        check(w, window, "accessible name", w->accessibleName());
        check(w, window, "accessible description", w->accessibleDescription());

        if (const auto *label = qobject_cast<const QLabel *>(w)) {
            const bool rich =
                label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            check(w, window, "text",
                  rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                       : label->text());
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
            check(w, window, "text", button->text());
        } else if (const auto *edit = qobject_cast<const QLineEdit *>(w)) {
            check(w, window, "placeholder", edit->placeholderText());
        } else if (const auto *memo = qobject_cast<const QPlainTextEdit *>(w)) {
            check(w, window, "placeholder", memo->placeholderText());
        } else if (const auto *textEdit = qobject_cast<const QTextEdit *>(w)) {
            check(w, window, "placeholder", textEdit->placeholderText());
        } else if (const auto *group = qobject_cast<const QGroupBox *>(w)) {
            check(w, window, "title", group->title());
        } else if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                check(w, window, "item", combo->itemText(i));
        } else if (const auto *tabs = qobject_cast<const QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                check(w, window, "tab", tabs->tabText(i));
                check(w, window, "tab tip", tabs->tabToolTip(i));
            }
        } else if (const auto *menu = qobject_cast<const QMenu *>(w)) {
            actions(menu, window);
        } else if (const auto *bar = qobject_cast<const QMenuBar *>(w)) {
            actions(bar, window);
        } else if (const auto *header = qobject_cast<const QHeaderView *>(w)) {
            headers(header, window);
        } else if (const auto *view = qobject_cast<const QAbstractItemView *>(w)) {
            cells(view, window);
        } else if (const auto *status = qobject_cast<const QStatusBar *>(w)) {
            check(w, window, "message", status->currentMessage());
        }
    }

    // A menu's items and, through them, every submenu's, opened or not; no two items of a menu
    // share an accelerator.
    void actions(const QWidget *menu, const QWidget *window) {
        std::set<QString> accelerators;
        for (const QAction *action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            const QString accelerator =
                QKeySequence::mnemonic(action->text()).toString().toCaseFolded();
            if (!accelerator.isEmpty() && !accelerators.insert(accelerator).second)
                m_unmarked.insert(QStringLiteral("%1 in %2: accelerator %3 taken twice, again by "
                                                 "\"%4\"")
                                      .arg(Name(menu), Name(window), accelerator, action->text()));
            // After a tab comes the shortcut, whose key names are Qt's.
            check(action, window, "menu item", action->text().section(QLatin1Char('\t'), 0, 0));
            if (const QMenu *sub = action->menu(); sub && m_menus.insert(sub).second)
                actions(sub, window);
        }
    }

    void headers(const QHeaderView *header, const QWidget *window) {
        const QAbstractItemModel *model = header->model();
        if (!model)
            return;
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                check(header, window, "header",
                      model->headerData(section, header->orientation(), role).toString());
        }
    }

    // The cells of the view's top level: a few rows are all the test puts in any view.
    void cells(const QAbstractItemView *view, const QWidget *window) {
        const QAbstractItemModel *model = view->model();
        if (!model)
            return;
        const QModelIndex root = view->rootIndex();
        const int rows = std::min(model->rowCount(root), 50);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < model->columnCount(root); ++column) {
                const QModelIndex index = model->index(row, column, root);
                for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                    check(view, window, "cell", index.data(role).toString());
            }
        }
    }

    const QStringList m_data = AllowedData();
    std::set<QString> m_unmarked;
    std::set<QString> m_windows;
    std::set<const QMenu *> m_menus;
};

// Runs fn on the next popup that opens, then closes it, so a menu's own event loop never
// waits on the test.
ModalWatch whenPopup(std::function<void(QWidget *)> fn) {
    auto *poll = new QTimer(modalWatchers());
    auto fired = std::make_shared<bool>(false);
    poll->setInterval(10);
    const QDeadlineTimer deadline(5000);
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        QWidget *popup = QApplication::activePopupWidget();
        if (popup && popup->isVisible()) {
            poll->stop();
            poll->deleteLater();
            *fired = true;
            fn(popup);
            popup->close();
        } else if (deadline.hasExpired()) {
            poll->stop();
            poll->deleteLater();
            qWarning("no popup appeared");
        }
    });
    poll->start();
    return ModalWatch(poll, fired);
}

// Answers a message box with the button in the role given.
void Answer(QWidget *w, QMessageBox::ButtonRole role) {
    auto *box = qobject_cast<QMessageBox *>(w);
    if (!box) {
        qWarning("expected a message box, got %s", w->metaObject()->className());
        return;
    }
    for (QAbstractButton *button : box->buttons()) {
        if (box->buttonRole(button) == role) {
            button->click();
            return;
        }
    }
    qWarning("the message box has no button in role %d", int(role));
}

// A point of the memo's viewport inside a word.
QPoint PointOf(const QPlainTextEdit *memo, const QString &word) {
    QTextCursor cursor(memo->document());
    cursor.setPosition(int(memo->toPlainText().indexOf(word) + 1));
    return memo->cursorRect(cursor).center();
}

} // namespace

class TestTranslation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (kLanguage.isEmpty()) {
            QVERIFY(qApp->installTranslator(new MarkingTranslator(kMarkStart, kMarkEnd, {}, qApp)));
            return;
        }
        // The program's choice for the desktop's languages, which Qt read from LANGUAGE.
        QCOMPARE(TranslationFor(QLocale::system().uiLanguages()), kLanguage);
        auto translators = TranslatorsFor(kLanguage);
        QVERIFY(!translators.empty());
        QVERIFY(translators.front()->filePath().startsWith(QStringLiteral(":/translations/")));
        if (translators.size() < 2)
            SKIP_UNLESS_REQUIRED("Qt's own translations are not installed (qt6-translations-l10n)");
        QVERIFY(qApp->installTranslator(new TranslatedMarker(std::move(translators), qApp)));
    }
    void cleanup() {
        cancelModalWatchers();
        qputenv("XDG_DATA_DIRS", PENWISP_TEST_DICTIONARIES);
    }

    // The translation for the user's languages as Qt gives them, first one first.
    void translationChoice_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("translation");
        QTest::newRow("German") << QStringList{"de", "de-Latn-DE", "de-DE"} << "de";
        QTest::newRow("Austrian German") << QStringList{"de-AT", "de-Latn-AT", "de"} << "de";
        QTest::newRow("Canadian French") << QStringList{"fr-CA", "fr-Latn-CA", "fr"} << "fr";
        QTest::newRow("Mexican Spanish") << QStringList{"es-MX"} << "es";
        QTest::newRow("Brazilian") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR";
        QTest::newRow("European Portuguese") << QStringList{"pt-PT", "pt"} << "pt_BR";
        QTest::newRow("English before German") << QStringList{"en-US", "en", "de"} << "";
        QTest::newRow("untranslated, then French") << QStringList{"nl-NL", "nl", "fr"} << "fr";
        QTest::newRow("untranslated only") << QStringList{"ja-JP", "ja"} << "";
        QTest::newRow("C locale") << QStringList{"C"} << "";
        QTest::newRow("none") << QStringList{} << "";
    }
    void translationChoice() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, translation);
        QCOMPARE(TranslationFor(uiLanguages), translation);
    }

    // The offer of a draft left from the last run, before anything else.
    void draftOffer() {
        ProgramFolder folder;
        PutStore(folder);
        ArticleRecord draft = folder.store().ReadArticle(kFirstKey);
        draft.title = kDraftTitle;
        DraftStore(folder.path()).Write(draft);
        TextAudit audit;
        const ModalWatch offer = whenModal([&](QWidget *box) {
            audit.screen();
            Answer(box, QMessageBox::DestructiveRole);
        });
        const auto w = OpenWindow(folder);
        QTRY_VERIFY(offer.fired());
        QVERIFY2(audit.saw(QStringLiteral("QMessageBox/DraftBox")), qPrintable(audit.seen()));
        QVERIFY2(audit.clean(), "texts without the mark, listed above");
    }

    // The main window: its menus and the list's context menu, the search bar, the message
    // bar after a delete and the quit question.
    void mainWindow() {
        ProgramFolder folder;
        PutStore(folder);
        const auto w = OpenWindow(folder);
        TextAudit audit;
        audit.screen();

        for (QAction *item : child<QMenuBar>(*w, "MainMenu1")->actions()) {
            if (QMenu *menu = item->menu()) {
                menu->popup(w->mapToGlobal(QPoint(0, 0)));
                QVERIFY(QTest::qWaitForWindowExposed(menu));
                audit.screen();
                menu->hide();
            }
        }
        auto *list = child<QTreeView>(*w, "TodoList");
        emit list->customContextMenuRequested(QPoint(4, 4));
        auto *context = child<QMenu>(*w, "PopupMenu1");
        QVERIFY(QTest::qWaitForWindowExposed(context));
        audit.screen();
        context->hide();

        child<QAction>(*w, "FindArticle1")->trigger();
        QTest::keyClicks(child<QLineEdit>(*w, "SearchEdit1"), QStringLiteral("crumble"));
        QTRY_VERIFY(!child<QLabel>(*w, "SearchCount1")->text().isEmpty());
        audit.screen();
        QTest::keyClick(child<QLineEdit>(*w, "SearchEdit1"), Qt::Key_Escape);

        SelectRow(*w, 0);
        QTest::keyClick(list, Qt::Key_Delete);
        QVERIFY(child<QWidget>(*w, "UndoButton1")->isVisible());
        audit.screen();
        QTest::mouseClick(child<QPushButton>(*w, "UndoButton1"), Qt::LeftButton);
        QCOMPARE(listModel(*w)->rowCount(), 2);

        const ModalWatch quit = whenModal([&](QWidget *box) {
            audit.screen();
            Answer(box, QMessageBox::NoRole);
        });
        w->close();
        QVERIFY(quit.fired());
        QVERIFY2(audit.saw(QStringLiteral("TFrmMain/TFrmMain")), qPrintable(audit.seen()));
        QVERIFY2(audit.saw(QStringLiteral("QMenu/PopupMenu1")), qPrintable(audit.seen()));
        QVERIFY2(audit.saw(QStringLiteral("QMessageBox/ConfirmBox")), qPrintable(audit.seen()));
        QVERIFY2(audit.clean(), "texts without the mark, listed above");
    }

    // The editor with its status bar, the keyword table, the spelling menus, the refusal of a
    // blank title and the question before changes are thrown away.
    void editor() {
        ProgramFolder folder;
        PutStore(folder);
        const auto w = OpenWindow(folder);
        SelectRow(*w, 0);
        TextAudit audit;
        QStringList missed; // the steps that did not show what they should
        const ModalWatch editing = whenModal([&](QWidget *editor) {
            auto *body = child<QPlainTextEdit>(*editor, "Memo1");
            auto *keywordPanel = child<QLabel>(*editor, "KeywordDensity");
            if (!QTest::qWaitFor([&] {
                    return child<EditorSpelling>(*editor, "Spelling")->isSettled() &&
                           !keywordPanel->text().isEmpty();
                }))
                missed.append(QStringLiteral("spelling and panels settled"));
            audit.screen();

            editor->activateWindow();
            if (!QTest::qWaitForWindowActive(editor))
                missed.append(QStringLiteral("editor active"));
            body->setFocus();
            QTest::keyClick(body, Qt::Key_K, Qt::ControlModifier);
            auto *table = child<QWidget>(*editor, "TextStatistics");
            if (!table->isVisible())
                missed.append(QStringLiteral("keyword table"));
            audit.screen();
            table->hide();

            for (const QString &word : {QStringLiteral("wrld"), QStringLiteral("zqxjvk")}) {
                const ModalWatch menu = whenPopup([&](QWidget *) { audit.screen(); });
                emit body->customContextMenuRequested(PointOf(body, word));
                if (!menu.fired())
                    missed.append(QStringLiteral("spelling menu on ") + word);
            }

            child<QLineEdit>(*editor, "Edit1")->clear();
            const ModalWatch refusal = whenModal([&](QWidget *box) {
                audit.screen();
                Answer(box, QMessageBox::AcceptRole);
            });
            QTest::mouseClick(child<QPushButton>(*editor, "BitBtn1"), Qt::LeftButton);
            if (!refusal.fired())
                missed.append(QStringLiteral("blank title refused"));

            const ModalWatch discard = whenModal([&](QWidget *box) {
                audit.screen();
                Answer(box, QMessageBox::YesRole);
            });
            QTest::mouseClick(child<QPushButton>(*editor, "BitBtn2"), Qt::LeftButton);
            if (!discard.fired())
                missed.append(QStringLiteral("discard question"));
        });
        child<QAction>(*w, "EditTask1")->trigger();
        QVERIFY(editing.fired());
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QStringLiteral(", "))));
        for (const char *window :
             {"TFrmTask/TFrmTask", "QWidget/TextStatistics", "QMessageBox/ConfirmBox"})
            QVERIFY2(audit.saw(QLatin1String(window)), qPrintable(audit.seen()));
        QVERIFY2(audit.clean(), "texts without the mark, listed above");
    }

    // With no dictionary installed the editor's status bar says so.
    void editorWithoutDictionary() {
        const QTemporaryDir noDictionaries;
        qputenv("XDG_DATA_DIRS", QFile::encodeName(noDictionaries.path()));
        ProgramFolder folder;
        PutStore(folder);
        const auto w = OpenWindow(folder);
        SelectRow(*w, 0);
        TextAudit audit;
        bool noteShown = false;
        const ModalWatch editing = whenModal([&](QWidget *editor) {
            noteShown = child<QLabel>(*editor, "SpellingNote")->isVisible();
            audit.screen();
            static_cast<QDialog *>(editor)->reject();
        });
        child<QAction>(*w, "EditTask1")->trigger();
        QVERIFY(editing.fired());
        QVERIFY(noteShown);
        QVERIFY2(audit.clean(), "texts without the mark, listed above");
    }

    // The summary and its Save dialog, Qt's own.
    void summary() {
        ProgramFolder folder;
        PutStore(folder);
        const auto w = OpenWindow(folder);
        TextAudit audit;
        const ModalWatch summary = whenModal([&](QWidget *window) {
            audit.screen();
            whenModal([&](QWidget *dialog) {
                audit.screen();
                static_cast<QDialog *>(dialog)->reject();
            });
            QTest::mouseClick(child<QPushButton>(*window, "BitBtn1"), Qt::LeftButton);
        });
        child<QAction>(*w, "Summary1")->trigger();
        QVERIFY(summary.fired());
        for (const char *window : {"TFrmSummary/TFrmSummary", "QFileDialog/SaveDialog1"})
            QVERIFY2(audit.saw(QLatin1String(window)), qPrintable(audit.seen()));
        QVERIFY2(audit.clean(), "texts without the mark, listed above");
    }

    // The export's two file dialogs and its one question before replacing files.
    void exportDialogs() {
        ProgramFolder folder;
        PutStore(folder);
        const auto w = OpenWindow(folder);
        QTemporaryDir out;
        QFile there(out.filePath(ExportFileStem(kFirstTitle, QString()) + QStringLiteral(".html")));
        QVERIFY(there.open(QIODevice::WriteOnly));
        there.close();
        TextAudit audit;
        const ModalWatch one = whenModal([&](QWidget *dialog) {
            audit.screen();
            static_cast<QDialog *>(dialog)->reject();
        });
        SelectRow(*w, 0);
        child<QAction>(*w, "ExportArticle1")->trigger();
        QVERIFY(one.fired());
        const ModalWatch many = whenModal([&](QWidget *modal) {
            audit.screen();
            static_cast<QFileDialog *>(modal)->setDirectory(out.path());
            whenModal([&](QWidget *box) {
                audit.screen();
                Answer(box, QMessageBox::RejectRole);
            });
            static_cast<QDialog *>(modal)->accept();
        });
        child<QAction>(*w, "ExportShownArticles1")->trigger();
        QVERIFY(many.fired());
        for (const char *window : {"QFileDialog/ExportDialog1", "QFileDialog/ExportDialog2",
                                   "QMessageBox/ReplaceQuestion"})
            QVERIFY2(audit.saw(QLatin1String(window)), qPrintable(audit.seen()));
        QVERIFY2(audit.clean(), "texts without the mark, listed above");
    }

    void schedule() {
        ProgramFolder folder;
        PutStore(folder);
        const auto w = OpenWindow(folder);
        TextAudit audit;
        const ModalWatch schedule = whenModal([&](QWidget *window) {
            audit.screen();
            static_cast<QDialog *>(window)->reject();
        });
        child<QAction>(*w, "Schedule1")->trigger();
        QVERIFY(schedule.fired());
        QVERIFY2(audit.saw(QStringLiteral("TFrmSchedule/TFrmSchedule")), qPrintable(audit.seen()));
        QVERIFY2(audit.clean(), "texts without the mark, listed above");
    }

    // Figures in the language's own way: the keyword panel's share of the body and the search's
    // count, with its digit groups.
    void figuresFollowLocale() {
        ProgramFolder folder;
        PutStore(folder); // one article the search finds, one it leaves
        // 120 words, "custard" three times: 2.5 % of the body.
        QStringList words;
        for (int i = 0; i < 117; ++i)
            words.append(QStringLiteral("rhubarb"));
        for (int i = 0; i < 3; ++i)
            words.insert(i * 40, QStringLiteral("custard"));
        for (int i = 0; i < 1198; ++i)
            folder.putArticle(QStringLiteral("2024061110%1.tsk").arg(i, 7, 10, QLatin1Char('0')),
                              QStringLiteral("[Task]\r\nTitle=%1 %2\r\nKeyWords=custard\r\n")
                                  .arg(i < 1099 ? kFirstTitle : kSecondTitle)
                                  .arg(i)
                                  .toUtf8(),
                              words.join(QLatin1Char(' ')).toUtf8(), "");
        const auto w = OpenWindow(folder);
        const auto unmarked = [](QString text) { return text.remove(kMarkStart).remove(kMarkEnd); };

        child<QAction>(*w, "FindArticle1")->trigger();
        QTest::keyClicks(child<QLineEdit>(*w, "SearchEdit1"), QStringLiteral("crumble"));
        auto *count = child<QLabel>(*w, "SearchCount1");
        QTRY_COMPARE(unmarked(count->text()), QString::fromUtf8(kCase.count));
        QTest::keyClick(child<QLineEdit>(*w, "SearchEdit1"), Qt::Key_Escape);

        SelectRow(*w, 0);
        QString panel;
        const ModalWatch editing = whenModal([&](QWidget *editor) {
            auto *keywordPanel = child<QLabel>(*editor, "KeywordDensity");
            if (!QTest::qWaitFor([&] { return !keywordPanel->text().isEmpty(); }))
                qWarning("the keyword panel stayed empty");
            panel = unmarked(keywordPanel->text());
            static_cast<QDialog *>(editor)->reject();
        });
        child<QAction>(*w, "EditTask1")->trigger();
        QVERIFY(editing.fired());
        QCOMPARE(panel, QStringLiteral("custard ") + QString::fromUtf8(kCase.share));
    }

    // The error box, shown by a sort over a word count that is no number.
    void errorBox() {
        ProgramFolder folder;
        PutStore(folder);
        const auto w = OpenWindow(folder);
        TextAudit audit;
        const ModalWatch error = whenModal([&](QWidget *box) {
            audit.screen();
            Answer(box, QMessageBox::AcceptRole);
        });
        QHeaderView *header = child<QTreeView>(*w, "TodoList")->header();
        const int column = ArticleListModel::WordCountColumn;
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                   header->height() / 2));
        QTRY_VERIFY(error.fired());
        QVERIFY2(audit.saw(QStringLiteral("QMessageBox/ErrorBox")), qPrintable(audit.seen()));
        QVERIFY2(audit.clean(), "texts without the mark, listed above");
    }
};

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
