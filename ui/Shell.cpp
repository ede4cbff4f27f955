// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shell.h"

#include <QDesktopServices>
#include <QUrl>

void OpenAddress(const QString &address) {
    // Trimmed only for this test, so a string of blanks counts as empty.
    if (address.trimmed().isEmpty())
        return;
    QDesktopServices::openUrl(QUrl::fromUserInput(address));
}
