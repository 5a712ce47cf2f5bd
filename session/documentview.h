#pragma once

#include <QTextCursor>

class QTextDocument;

// Where the session shows its documents: the window's scene editor. The
// session knows no widget; the window hands it one of these.
class DocumentView {
public:
    virtual ~DocumentView() = default;
    virtual QTextDocument* document() const = 0;
    // nullptr: the session lets go of its documents (it is going away), so
    // the view must hold one of its own.
    virtual void setDocument(QTextDocument* document) = 0;
    virtual QTextCursor textCursor() const = 0;
    virtual void setTextCursor(const QTextCursor& cursor) = 0;
    // A text that may not be changed here (its file leads out of the project).
    virtual void setReadOnly(bool readOnly) = 0;
};
