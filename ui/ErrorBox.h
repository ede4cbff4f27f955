// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Errors.h"

#include <QString>

#include <exception>

// The standard error box: a critical message box captioned with the application title.
void ShowError(const QString &message);

// Runs a handler's body; a failure ends in the error box instead of reaching Qt's event
// loop. Returns whether the body finished.
template <typename Body> bool Guarded(Body &&body) {
    try {
        body();
        return true;
    } catch (const PenwispError &e) {
        ShowError(e.message());
    } catch (const std::exception &e) {
        ShowError(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
