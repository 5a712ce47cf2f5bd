#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTextLayout>
#include <QTimer>
#include <future>
#include <memory>
#include <optional>

#include "editor/namematch.h"
#include "editor/spelling.h"

class QTextBlock;
class QTextDocument;
class QTextEdit;

// What the scene editor draws over the text without it being part of the
// text: the bible's names in their colours and the wavy line under words
// the speller does not know. Both are formats of the block layouts (what
// QSyntaxHighlighter sets), so they never reach the document's own formats,
// its undo history, a copy or a file.
namespace editor {

// `colour`, made lighter or darker until it stands out from `background`
// by a contrast ratio of at least `minRatio` (the ratio of relative
// luminances, 1 to 21); a colour that stands out already is returned as is.
QColor readableOn(const QColor& colour, const QColor& background, double minRatio = 3.0);
double contrastRatio(const QColor& a, const QColor& b);

// The rules every document of a window is marked by: the names, their
// colours and the speller. A change tells every document to mark itself again.
class MarkRules : public QObject {
    Q_OBJECT
public:
    explicit MarkRules(QObject* parent = nullptr);

    // Nothing is marked again when the names are the ones given before.
    void setNames(const std::vector<NameSource>& names);
    const NameIndex& names() const { return names_; }
    // Names are drawn only while `on`; colours by NameKind. With a valid
    // `background`, each colour is drawn readable on it (readableOn).
    void setColours(bool on, const QColor& character, const QColor& location, const QColor& item,
                    const QColor& background = QColor());

    Speller& speller() { return speller_; }
    // The dictionary to check with. It is read when some text first has a
    // word to check (a window with nothing written never reads it), on a
    // thread of its own; the speller takes it, and every document is
    // checked again, when it is read. dictionaryLoaded() says how that went.
    void loadDictionary(const Dictionary& dictionary);
    // Wanted and not yet in the speller: waiting for text, or being read.
    bool isLoadingDictionary() const { return !loadingDictionary_.name.isEmpty(); }
    bool isReadingDictionary() const { return isLoadingDictionary() && loading_.valid(); }
    QString loadingDictionary() const { return loadingDictionary_.name; }
    // The dictionary asked for is not wanted any more.
    void stopLoading();
    // Call after changing the speller (dictionary, words): every document
    // is checked again.
    void spellingChanged();

    // Draws every paragraph in `family`, each run at its own size times
    // `scale` (focus mode's larger type); a scale of 0 draws the text in
    // its own fonts again. Nothing of it reaches the text.
    void setDisplayFont(const QString& family, double scale);
    bool hasDisplayFont() const { return displayScale_ > 0; }
    // The formats that draw the runs of `block` in the display font.
    QList<QTextLayout::FormatRange> displayFormatsFor(const QTextBlock& block) const;

    // The extra formats of one paragraph's text.
    QList<QTextLayout::FormatRange> formatsFor(QStringView text);
    // The word the speller marks at `pos` in `text`, if any.
    std::optional<WordSpan> misspeltAt(QStringView text, int pos);

Q_SIGNALS:
    void changed();
    void dictionaryLoaded(const QString& name, bool loaded);

private:
    bool isMisspelt(QStringView word);
    void startReading();

    std::vector<NameSource> sources_;
    NameIndex names_;
    bool coloursOn_ = false;
    QTextCharFormat nameFormats_[3];
    QTextCharFormat misspelt_;
    QString displayFamily_;
    double displayScale_ = 0;
    Speller speller_;
    // Last: waits for a dictionary still being read.
    Dictionary loadingDictionary_;
    QString reading_;  // the .dic file of the thread's read
    QTimer loadPoll_;
    std::future<std::shared_ptr<Hunspell>> loading_;
};

// The marks of one document. Typing marks the paragraphs it touched at
// once; a change of the rules marks the whole document again a slice at a
// time from the event loop, the paragraphs in view first, so the window
// never waits long for a book-length text.
class TextMarks : public QObject {
    Q_OBJECT
public:
    // The marks of `document`, made on first use as a child of it.
    static TextMarks* attach(QTextDocument* document, MarkRules* rules);
    static TextMarks* of(QTextDocument* document);

    // The editor whose view decides which paragraphs go first.
    void setView(QTextEdit* view);
    // Marks every paragraph again, in slices.
    void refresh();
    bool isPending() const { return timer_.isActive(); }
    // Marks what is left now.
    void finish();
    // One slice (also what the timer runs); returns whether more is left.
    bool step();

    // Milliseconds of UI-thread time a slice takes at most (about).
    static constexpr int SliceMs = 8;

private:
    TextMarks(QTextDocument* document, MarkRules* rules);
    void contentsChange(int from, int removed, int added);
    // Sets the paragraph's marks; returns whether they changed.
    void mark(const QTextBlock& block);

    QTextDocument* document_;
    QPointer<MarkRules> rules_;
    QPointer<QTextEdit> view_;
    QTimer timer_;
    // Paragraphs before sweep_, and those from viewFrom_ to viewTo_, are
    // marked by the rules as they stand. Kept here by number: a paragraph's
    // user state would travel with a copy of the text.
    int sweep_ = 0;
    int viewFrom_ = -1;
    int viewTo_ = -1;
};

}  // namespace editor
