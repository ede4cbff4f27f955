#include "UFrmSummary.h"
#include "ui_UFrmSummary.h"

#include "ArticleStore.h"
#include "ErrorBox.h"
#include "Summary.h"
#include "TextFile.h"

#include <QFileDialog>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>

namespace {

// A block of the memo's document costs microseconds to make, seconds for the 100,000 lines
// of a large store's report. Lines are therefore gathered into blocks of up to this many
// lines or characters, joined by line separators: the memo shows each on a line of its own,
// and MemoText turns them back into line breaks, so the text and what Save writes are the
// same as with a block per line.
constexpr int kLinesPerBlock = 64;
constexpr int kCharactersPerBlock = 16384;

QString GroupLines(QString text) {
    int lines = 0;
    qsizetype blockStart = 0;
    QChar *const begin = text.data();
    // The last line break stays a block break, so the report's closing empty line is an
    // empty block as before.
    const qsizetype last = text.size() - 1;
    for (qsizetype i = text.indexOf(QLatin1Char('\n')); i >= 0 && i < last;
         i = text.indexOf(QLatin1Char('\n'), i + 1)) {
        if (++lines < kLinesPerBlock && i - blockStart < kCharactersPerBlock) {
            begin[i] = QChar::LineSeparator;
        } else {
            lines = 0;
            blockStart = i + 1;
        }
    }
    return text;
}

} // namespace

TFrmSummary::TFrmSummary(const QString &programFolder, QWidget *parent)
    : QDialog(parent), ui(new Ui::TFrmSummary), m_programFolder(programFolder) {
    ui->setupUi(this);

    // Verdana where it is installed, else its close relative that most Linux desktops carry.
    QFont memoFont = ui->Memo1->font();
    memoFont.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    memoFont.setPointSize(8);
    ui->Memo1->setFont(memoFont);

    ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui->BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    ui->BitBtn1->setDefault(true);

    // Enter in the memo already starts a new line; Escape would otherwise reach the dialog
    // and throw away the writer's edits.
    ui->Memo1->installEventFilter(this);

    connect(ui->BitBtn1, &QPushButton::clicked, this, &TFrmSummary::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->CheckBox2, &QCheckBox::toggled, this, &TFrmSummary::CheckBox2Click);

    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    BuildSummary();
    ui->Memo1->setFocus();
}

TFrmSummary::~TFrmSummary() {
    delete ui;
}

bool TFrmSummary::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ui->Memo1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        return true;
    return QDialog::eventFilter(watched, event);
}

void TFrmSummary::BuildSummary() {
    Guarded([this] {
        SummaryReport report = BuildSummaryText(ArticleStore(m_programFolder));
        // One setPlainText: thousands of articles appended line by line would take minutes.
        ui->Memo1->setPlainText(GroupLines(std::move(report.text)));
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
    if (dialog.exec() == QDialog::Accepted) {
        const QString path = dialog.selectedFiles().value(0);
        // A failed save keeps the window, and with it the writer's edits, for another try.
        if (!Guarded([&] { WriteTextFile(path, MemoText()); }))
            return;
    }
    accept();
}

void TFrmSummary::CheckBox2Click() {
    const bool wrap = ui->CheckBox2->isChecked();
    ui->Memo1->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    ui->Memo1->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
}

QString TFrmSummary::MemoText() const {
    // toPlainText() would turn non-breaking spaces into blanks; the raw text keeps every
    // character and only marks line ends with the Unicode separators.
    QString text = ui->Memo1->document()->toRawText();
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    }
    return text;
}
