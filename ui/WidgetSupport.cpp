// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetSupport.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>

namespace {

// Alt with a key that types text: QPlainTextEdit inserts the text as if Alt were not held
// ("Alt+S Alt+A Alt+V Alt+E" typed "save"). An Alt combination that a mnemonic or shortcut
// takes never gets here: shortcuts are matched first.
class AltTextEater : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->modifiers().testFlag(Qt::AltModifier) && !key->text().isEmpty())
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void IgnoreAltText(QPlainTextEdit *memo) {
    memo->installEventFilter(new AltTextEater(memo));
}

void CenterOnScreen(QWidget *window) {
    if (const QScreen *screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

bool AskYesNo(QWidget *parent, const QString &question, bool yesIsDefault) {
    //: Caption of the box that asks the writer a yes-or-no question.
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("AskYesNo", "Confirm"),
                    question, QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("ConfirmBox"));
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("AskYesNo", "&Yes"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("AskYesNo", "&No"));
    box.setDefaultButton(yesIsDefault ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void SetUpDialogButtons(QDialog *dialog, QPushButton *ok, QStyle::StandardPixmap okIcon,
                        QPushButton *cancel) {
    ok->setIcon(dialog->style()->standardIcon(okIcon));
    cancel->setIcon(dialog->style()->standardIcon(QStyle::SP_DialogCancelButton));
    ok->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

void SetUpProgress(QProgressDialog &progress, const QString &label, const QString &cancel,
                   int maximum) {
    progress.setWindowModality(Qt::WindowModal);
    progress.setLabelText(label);
    progress.setCancelButtonText(cancel);
    progress.setMinimumDuration(500);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setRange(0, maximum);
}
