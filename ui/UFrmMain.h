// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArticleLibrary.h"
#include "SessionEnd.h"
#include "SettingsFile.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

class ArticleDelivery;
class ArticleFilterModel;
class ArticleListModel;
class LinkLabel;
class QMenu;
class QMessageBox;
class ReminderTimer;
class TFrmTask;
struct Draft;
namespace Ui {
class TFrmMain;
}

// The main window: the article list and its commands, the links, the tray icon and the
// reminder.
class TFrmMain : public QMainWindow {
    Q_OBJECT

public:
    // programPath is the program file, whose tail may carry a branding block; dataFolder
    // (ending with a separator) holds the articles, the settings and i.ini.
    TFrmMain(const QString &programPath, const QString &dataFolder, QWidget *parent = nullptr);
    // The data where DataFolderFor puts it: beside a program in a folder it may write to.
    explicit TFrmMain(const QString &programPath, QWidget *parent = nullptr);
    ~TFrmMain() override;

    void RefreshList();
    // Writes every tick that differs from its task file; throws PenwispError with the first
    // failure after trying them all.
    void SaveCompletionStates();
    void LoadSchedule();
    void PassLink3(TFrmTask &editor) const;

    // Ends the program as a session end that allows no questions does: the open article is
    // kept as a draft, the ticks are written, the window closes. For SIGTERM and SIGHUP.
    void EndSession();
    // What a log-off asks of the window before it ends the session (SessionEnd::prepare).
    bool PrepareSessionEnd(bool mayAsk);
    // Brings the window forward, out of the tray too: another start of the program asked.
    void Activate();

signals:
    // The window has closed for good: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormResize();
    bool FormCloseQuery();
    void FormClose();
    void ApplyBranding();

    void NewTask1Click();
    void EditTask1Click();
    void DeleteTask1Click();
    void HideCompletedTasks1Click();
    void Summary1Click();
    void ExportArticle1Click();
    void ExportShownArticles1Click();
    void Schedule1Click();
    void TodoListColumnClick(int column);
    void TrayIconMessage(QSystemTrayIcon::ActivationReason reason);
    void TodoListTick(int row);
    void Undo1Click();
    void ShowSortIndicator();

    // A command's body, guarded; it ends the offer to undo a tick or delete and leaves the
    // keyboard in the list.
    void RunCommand(const std::function<void()> &body);
    // New (an empty key) and Edit: the editor, modal, then the rebuilt list. A draft, when
    // given, fills the editor instead of the stored article.
    void RunEditor(const QString &key, const Draft *draft = nullptr);
    // The line above the list, shown while text is not empty, with Undo while a tick or a
    // delete can be taken back (Ctrl+Z as long as it can).
    void ShowMessage(const QString &text);
    // In a folder that cannot be written: says so and throws, for a command that would write.
    void RefuseWhenReadOnly() const;
    void OfferDrafts();
    bool AskQuit(bool editing);
    // What ending the session does to this window, step by step.
    SessionEnd::Steps SessionSteps();
    void CloseForGood();
    QString SelectedKey() const;
    // The model row of the selected article, or -1.
    int SelectedRow() const;
    // The articles the list shows, in its order, with the search and Hide Completed applied.
    std::vector<ListFields> ShownArticles() const;
    void SelectKey(const QString &key);
    void RestoreWindow();
    bool ShowTip(const QPoint &pos, const QPoint &globalPos);

    std::unique_ptr<Ui::TFrmMain> m_ui;
    QString m_programPath;
    QString m_dataFolder;
    ArticleLibrary m_library;
    SettingsFile m_settings;
    ArticleListModel *m_model;
    ArticleFilterModel *m_filter;
    QMenu *PopupMenu1;
    ReminderTimer *Timer1;
    SessionEnd *m_sessionEnd;
    QSystemTrayIcon *TrayIcon = nullptr;
    std::unique_ptr<LinkLabel> Link3Carrier;
    QString Link1Url;
    QString Link2Url;
    QString Link3Url;
    bool NicheSortFlag = false;
    bool WordCountSortFlag = false;
    bool TitleSortFlag = false;
    bool m_closing = false;
    bool m_readOnly = false; // nothing can be saved in the data folder
    bool m_shownBefore = false;
    QPointer<TFrmTask> m_editor;                 // the open editor, while one is
    QPointer<QMessageBox> m_draftQuestion;       // the offer of a draft, while it is asked
    QString m_summaryFolder;                     // where the last summary was saved in this run
    std::unique_ptr<ArticleDelivery> m_delivery; // the export dialogs and their last folder
};
