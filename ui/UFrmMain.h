#pragma once

#include "ArticleStore.h"
#include "SettingsFile.h"

#include <QMainWindow>
#include <QString>
#include <QSystemTrayIcon>

#include <memory>

class ArticleListModel;
class LinkLabel;
class QMenu;
class QSessionManager;
class ReminderTimer;
class TFrmTask;
namespace Ui {
class TFrmMain;
}

// The main window: the article list and its commands, the links, the tray icon and the
// reminder.
class TFrmMain : public QMainWindow {
    Q_OBJECT

public:
    // programPath is the program file: its folder holds the articles and settings, and its
    // tail may carry a branding block.
    explicit TFrmMain(const QString &programPath, QWidget *parent = nullptr);
    ~TFrmMain() override;

    void RefreshList();
    void SaveCompletionStates();
    void LoadSchedule();
    void PassLink3(TFrmTask &editor) const;

signals:
    // The window has closed for good: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormResize();
    bool FormCloseQuery();
    void FormClose();
    void ApplyBranding();

    void NewTask1Click();
    void asks2Click();
    void EditTask1Click();
    void EditTask2Click();
    void TodoListDblClick();
    void DeleteTask1Click();
    void DeleteTask2Click();
    void HideCompletedTasks1Click();
    void Summary1Click();
    void Schedule1Click();
    void TodoListColumnClick(int column);
    void Timer1Timer();
    void TrayIconMessage(QSystemTrayIcon::ActivationReason reason);
    void Link1Click();
    void Link2Click();
    void CommitData(QSessionManager &manager);

    // New (an empty key) and Edit: the editor, modal, then the rebuilt list.
    void RunEditor(const QString &key);
    QString SelectedKey() const;
    void RestoreWindow();
    bool ShowTip(const QPoint &pos, const QPoint &globalPos);

    std::unique_ptr<Ui::TFrmMain> ui;
    QString m_programPath;
    QString m_programFolder;
    ArticleStore m_store;
    SettingsFile m_settings;
    ArticleListModel *m_model;
    QMenu *PopupMenu1;
    ReminderTimer *Timer1;
    QSystemTrayIcon *TrayIcon = nullptr;
    std::unique_ptr<LinkLabel> Link3Carrier;
    QString Link1Url;
    QString Link2Url;
    QString Link3Url;
    bool NicheSortFlag = false;
    bool WordCountSortFlag = false;
    bool TitleSortFlag = false;
    bool m_closing = false;
};
