// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <cstdint>
#include <memory>

class QTextDocument;

// The word count of a document's whole text, kept up to date from each edit: every block
// holds its own count in its user data (BlockData), an edit recounts only the blocks it touched,
// and a block that goes takes its count with it. A keystroke in a long body so recounts one line.
class DocumentWordCount : public QObject {
    Q_OBJECT

public:
    explicit DocumentWordCount(QTextDocument *document);

    std::uint64_t words() const { return *m_total; }

private:
    void onContentsChange(int position, int charsRemoved, int charsAdded);

    QTextDocument *m_document;
    // Shared with every block's data, which may outlive this object while the document
    // frees its blocks.
    std::shared_ptr<std::uint64_t> m_total = std::make_shared<std::uint64_t>(0);
};
