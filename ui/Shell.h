// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Opens an address as the user wrote it ("www.example.com" opens in the browser). An empty
// address does nothing; the answer is not examined.
void OpenAddress(const QString &address);
