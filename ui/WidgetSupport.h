// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStyle>

class QDialog;
class QPlainTextEdit;
class QProgressDialog;
class QPushButton;
class QWidget;

// Alt with a letter types nothing into the memo. Escape goes on to the window, as from any
// other field: the editor asks before throwing changes away.
void IgnoreAltText(QPlainTextEdit *memo);

void CenterOnScreen(QWidget *window);

// A question with the buttons "&Yes" and "&No", captioned "Confirm"; Escape and the close box
// count as No. Returns whether the answer was Yes.
bool AskYesNo(QWidget *parent, const QString &question, bool yesIsDefault);

// A dialog's standard buttons: the platform's pictures (okIcon for the first), the first the
// default button, the second closing the dialog with result Cancel.
void SetUpDialogButtons(QDialog *dialog, QPushButton *ok, QStyle::StandardPixmap okIcon,
                        QPushButton *cancel);

// The bar of a long write: window-modal, shown once the work has taken half a second, from 0
// to maximum, left open until the caller is done; cancel is its button's caption.
void SetUpProgress(QProgressDialog &progress, const QString &label, const QString &cancel,
                   int maximum);
