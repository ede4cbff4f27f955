// SPDX-License-Identifier: GPL-3.0-or-later
#include "UFrmSummary.h"
#include "ui_UFrmSummary.h"

#include "ArticleStore.h"
#include "ErrorBox.h"
#include "MemoText.h"
#include "Summary.h"
#include "TextFile.h"
#include "WidgetSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

TFrmSummary::TFrmSummary(const ArticleStore &store, QString *lastFolder, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TFrmSummary>()), m_store(store),
      m_lastFolder(lastFolder) {
    m_ui->setupUi(this);
    CenterOnScreen(this);

    // Verdana where it is installed, else its close relative that most Linux desktops carry.
    QFont memoFont = m_ui->Memo1->font();
    memoFont.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    memoFont.setPointSize(8);
    m_ui->Memo1->setFont(memoFont);

    SetUpDialogButtons(this, m_ui->BitBtn1, QStyle::SP_DialogSaveButton, m_ui->BitBtn2);

    IgnoreAltText(m_ui->Memo1);

    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &TFrmSummary::BitBtn1Click);
    connect(m_ui->CheckBox2, &QCheckBox::toggled, this, &TFrmSummary::CheckBox2Click);

    BuildSummary();
    m_ui->Memo1->setFocus();
}

TFrmSummary::~TFrmSummary() = default;

namespace {

// A report of a large store runs to many megabytes, which take a second to read and another
// for the memo to hold: the window opens with the report's first articles, many screens of
// them, and the rest follows from the event loop in parts of about the same size, each a few
// milliseconds, the memo read-only meanwhile. A report that fits in one part is all there
// when the window opens.
constexpr qsizetype kPartCharacters = qsizetype(1) << 20;
// A screen's frame: the memo need not repaint more often while the report fills.
constexpr qint64 kFrameMilliseconds = 16;

// The character property that marks a notice's characters with its index in m_cuts. Typing
// within a notice carries the mark along, and undoing a deletion brings it back.
constexpr int kCutProperty = QTextFormat::UserProperty + 1;

} // namespace

void TFrmSummary::BuildSummary() {
    Guarded([this] {
        QStringList keys = m_store.ListArticleKeys();
        SummaryPart part = BuildSummaryPart(m_store, keys, 0, kPartCharacters);
        if (!part.error && part.next < keys.size()) {
            // The rest is built from now on on a thread of its own, while the start is set and
            // painted, and made ready for the memo there, so that this thread only puts it in.
            m_rest = std::make_unique<SummaryPartsAhead>(
                m_store, std::move(keys), part.next, kPartCharacters, [](SummaryPart &ahead) {
                    ahead.prepared = PrepareMemoText(std::move(ahead.text), MemoBlocks::Read);
                });
        }
        // Set at once: thousands of articles appended line by line would take minutes.
        SetMemoText(m_ui->Memo1, std::move(part.text), MemoBlocks::Read);
        MarkCuts(0, std::move(part.cuts));
        if (part.error)
            throw PenwispError(*part.error);
        if (m_rest) {
            // Nothing typed meanwhile can land among the parts, nor be undone with one.
            m_ui->Memo1->setReadOnly(true);
            m_ui->Memo1->document()->setUndoRedoEnabled(false);
            // The rest follows once the start is on the screen.
            m_ui->Memo1->viewport()->installEventFilter(this);
        }
    });
}

bool TFrmSummary::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_ui->Memo1->viewport() && event->type() == QEvent::Paint) {
        if (!m_sincePaint.isValid())
            QTimer::singleShot(0, this, &TFrmSummary::FillSome);
        m_sincePaint.start();
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmSummary::FillSome() {
    if (!m_rest)
        return;
    bool more = false;
    const bool filled = Guarded([&] {
        const std::unique_ptr<SummaryPart> part = m_rest->Take();
        if (!part)
            return;
        const qsizetype base = m_ui->Memo1->document()->characterCount() - 1;
        {
            // The layout's signals would repaint the memo and work out its scroll bars' range,
            // which lays out its last lines, a long block of them: a third of what a part
            // costs. The scroll bars follow once a frame at most; the screen shows the start,
            // which the parts leave as it is, and repaints only when the end is in view.
            const QSignalBlocker later(m_ui->Memo1->document()->documentLayout());
            AppendMemoText(m_ui->Memo1, std::any_cast<MemoTextReady>(std::move(part->prepared)));
            MarkCuts(base, std::move(part->cuts));
        }
        if (m_sincePaint.elapsed() >= kFrameMilliseconds)
            ShowFilled();
        if (part->error) {
            // The report ends at the article that failed, as when it fails in the first part.
            FinishFilling();
            throw PenwispError(*part->error);
        }
        more = true;
    });
    // Any failure ends the report with what the memo holds.
    if (filled && more)
        QTimer::singleShot(0, this, &TFrmSummary::FillSome);
    else
        FinishFilling();
}

void TFrmSummary::ShowFilled() {
    // The size the memo's scroll bars follow, held back while the parts came. Repainting the
    // whole memo as well took 2 ms a frame, most of what a part costs, for a screen that shows the
    // same lines unless it was scrolled to the end, where the parts came in.
    QAbstractTextDocumentLayout *layout = m_ui->Memo1->document()->documentLayout();
    const QScrollBar *bar = m_ui->Memo1->verticalScrollBar();
    const bool endInView = bar->value() >= bar->maximum();
    emit layout->documentSizeChanged(layout->documentSize());
    if (endInView)
        m_ui->Memo1->viewport()->update();
    m_sincePaint.start();
}

void TFrmSummary::FinishFilling() {
    m_ui->Memo1->viewport()->removeEventFilter(this);
    ShowFilled();
    m_rest.reset();
    m_ui->Memo1->document()->setUndoRedoEnabled(true);
    m_ui->Memo1->setReadOnly(false);
}

void TFrmSummary::FillAll() {
    while (m_rest)
        FillSome();
}

void TFrmSummary::BitBtn1Click() {
    //: Caption of the dialog that saves the summary.
    QFileDialog dialog(this, tr("Select File Name"));
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The pattern stays out of the translation, which could not then break the filter.
    //: The kind of file the summary is saved as, shown in the Save dialog's list of types.
    dialog.setNameFilter(tr("Text Files") + QStringLiteral(" (*.txt)"));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // The user's Documents folder at first, then where the last summary went.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString start = m_lastFolder && !m_lastFolder->isEmpty() ? *m_lastFolder : documents;
    dialog.setDirectory(QFileInfo(start).isDir() ? start : QDir::homePath());
    if (dialog.exec() == QDialog::Accepted) {
        const QString path = dialog.selectedFiles().value(0);
        // The whole report is saved, however little of it has reached the memo yet.
        FillAll();
        // A failed or cancelled save keeps the window, and with it the writer's edits, for
        // another try.
        bool saved = false;
        if (!Guarded([&] { saved = SaveReport(path); }) || !saved)
            return;
        if (m_lastFolder)
            *m_lastFolder = QFileInfo(path).absolutePath();
    }
    accept();
}

void TFrmSummary::MarkCuts(qsizetype base, QList<SummaryCut> cuts) {
    QTextDocument *document = m_ui->Memo1->document();
    // Marking is no edit of the writer's to undo.
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    for (SummaryCut &cut : cuts) {
        cursor.setPosition(int(base + cut.at));
        cursor.setPosition(int(base + cut.at + cut.notice.size()), QTextCursor::KeepAnchor);
        QTextCharFormat mark;
        mark.setProperty(kCutProperty, int(m_cuts.size()));
        cursor.mergeCharFormat(mark);
        m_cuts.append(std::move(cut));
    }
    document->setUndoRedoEnabled(undo);
}

QList<SummaryCut> TFrmSummary::CutsLeftAsMade() const {
    QList<SummaryCut> left;
    if (m_cuts.isEmpty())
        return left;
    QList<bool> found(m_cuts.size(), false);
    const QTextDocument *document = m_ui->Memo1->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        // A run of characters marked alike is a notice left as made when it is a whole line
        // (lines of a long text share blocks, apart by line separators) with the same words.
        const auto check = [&](int cut, int from, int to) {
            if (cut < 0 || cut >= m_cuts.size() || found[cut])
                return;
            const bool whole = (from == 0 || text[from - 1] == QChar::LineSeparator) &&
                               (to == text.size() || text[to] == QChar::LineSeparator);
            if (!whole || QStringView(text).sliced(from, to - from) != m_cuts[cut].notice)
                return;
            found[cut] = true;
            SummaryCut at = m_cuts[cut];
            at.at = block.position() + from;
            left.append(std::move(at));
        };
        int cut = -1, from = 0, to = 0;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QVariant mark = fragment.charFormat().property(kCutProperty);
            const int fragmentCut = mark.isValid() ? mark.toInt() : -1;
            const int start = fragment.position() - block.position();
            if (fragmentCut == cut && start == to) {
                to += fragment.length();
                continue;
            }
            check(cut, from, to);
            cut = fragmentCut;
            from = start;
            to = start + fragment.length();
        }
        check(cut, from, to);
    }
    return left;
}

bool TFrmSummary::SaveReport(const QString &path) {
    // The rest of a huge file takes a while: a bar shows how far the save has come once it
    // has taken half a second, and its Cancel leaves the chosen file as it was.
    QProgressDialog progress(this);
    SetUpProgress(progress, tr("Saving the summary…"),
                  //: The button that stops saving the summary, leaving the chosen file as it was.
                  tr("Cancel"), 1000);
    return SaveSummaryText(path, MemoText(m_ui->Memo1), CutsLeftAsMade(),
                           [&](qint64 done, qint64 total) {
                               progress.setValue(int(done * 1000 / std::max<qint64>(1, total)));
                               return !progress.wasCanceled();
                           });
}

void TFrmSummary::CheckBox2Click() {
    const bool wrap = m_ui->CheckBox2->isChecked();
    SetMemoWrap(m_ui->Memo1, wrap);
}
