#include "UFrmSummary.h"
#include "ui_UFrmSummary.h"

#include "ArticleStore.h"
#include "ErrorBox.h"
#include "Summary.h"
#include "TextFile.h"
#include "WidgetSupport.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

TFrmSummary::TFrmSummary(const ArticleStore &store, QString *lastFolder, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFrmSummary>()), m_store(store),
      m_lastFolder(lastFolder) {
    ui->setupUi(this);
    CenterOnScreen(this);

    // Verdana where it is installed, else its close relative that most Linux desktops carry.
    QFont memoFont = ui->Memo1->font();
    memoFont.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    memoFont.setPointSize(8);
    ui->Memo1->setFont(memoFont);

    SetUpDialogButtons(this, ui->BitBtn1, QStyle::SP_DialogSaveButton, ui->BitBtn2);

    IgnoreEscape(ui->Memo1);

    connect(ui->BitBtn1, &QPushButton::clicked, this, &TFrmSummary::BitBtn1Click);
    connect(ui->CheckBox2, &QCheckBox::toggled, this, &TFrmSummary::CheckBox2Click);

    BuildSummary();
    ui->Memo1->setFocus();
}

TFrmSummary::~TFrmSummary() = default;

void TFrmSummary::BuildSummary() {
    Guarded([this] {
        SummaryReport report = BuildSummaryText(m_store);
        // Set at once: thousands of articles appended line by line would take minutes.
        SetMemoText(ui->Memo1, std::move(report.text));
        if (report.error)
            throw PenwispError(*report.error);
    });
}

void TFrmSummary::BitBtn1Click() {
    QFileDialog dialog(this, QStringLiteral("Select File Name"));
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Text Files (*.txt)"));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // The user's Documents folder at first, then where the last summary went.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString start = m_lastFolder && !m_lastFolder->isEmpty() ? *m_lastFolder : documents;
    dialog.setDirectory(QFileInfo(start).isDir() ? start : QDir::homePath());
    if (dialog.exec() == QDialog::Accepted) {
        const QString path = dialog.selectedFiles().value(0);
        // A failed save keeps the window, and with it the writer's edits, for another try.
        if (!Guarded([&] { WriteTextFile(path, MemoText(ui->Memo1)); }))
            return;
        if (m_lastFolder)
            *m_lastFolder = QFileInfo(path).absolutePath();
    }
    accept();
}

void TFrmSummary::CheckBox2Click() {
    const bool wrap = ui->CheckBox2->isChecked();
    SetMemoWrap(ui->Memo1, wrap);
}
