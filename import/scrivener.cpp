// Scrivener's project folder (name.scriv): the binder in name.scrivx, an XML
// tree of items (the Draft folder holds the book; folders and texts in
// order), and each item's files: Files/Data/<UUID>/content.rtf and
// synopsis.txt (Scrivener 3), or Files/Docs/<ID>.rtf and <ID>_synopsis.txt
// (Scrivener 2).

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include "import/peerfiles.h"
#include "import/peerreaders.h"
#include "import/readers.h"
#include "import/xmlguard.h"
#include "import/xmltext.h"

namespace importer {

namespace {

// One node of the binder tree, held by value with its whole subtree; texts are not loaded here but
// looked up later by uuid or id.
struct Item {
    QString type, title;
    QString uuid, id;  // Scrivener 3 names items by UUID, 2 by number
    std::vector<Item> children;
};

// Expects the reader to stand on the start of a BinderItem. The attributes are taken first,
// because they are gone once the reader moves on to the children.
Item readItem(XmlGuard& x) {
    Item item;
    item.type = attribute(x.reader(), "Type");
    item.uuid = attribute(x.reader(), "UUID");
    item.id = attribute(x.reader(), "ID");
    const int level = x.depth();
    while (x.nextWithin(level)) {
        const QStringView n = x.reader().name();
        if (n == u"Title") {
            item.title = x.text().simplified();
        } else if (n == u"Children") {
            // The depth is noted anew for the Children element, so the inner loop ends with it and
            // the outer one goes on with the rest of this item. Nested items recurse through
            // readItem().
            const int inner = x.depth();
            while (x.nextWithin(inner)) {
                if (x.reader().name() == u"BinderItem")
                    item.children.push_back(readItem(x));
                else
                    x.skip();
            }
        } else {
            // Passed over so that a Title deeper inside some other element is not taken for this
            // item's title.
            x.skip();
        }
    }
    return item;
}

// The first element decides whether this is a Scrivener project at all; after that only the Binder
// is read. Returns the items at the top level, each with its children.
std::vector<Item> readBinder(const QByteArray& xml, const QString& name) {
    XmlGuard x(xml, name);
    std::vector<Item> binder;
    bool root = false;
    while (!x.atEnd()) {
        if (x.next() != QXmlStreamReader::StartElement) continue;
        if (!root) {
            if (x.reader().name() != u"ScrivenerProject")
                throw ImportError(
                    QCoreApplication::translate("Importer", "%1 is not a Scrivener project.")
                        .arg(name));
            root = true;
        } else if (x.reader().name() == u"Binder") {
            const int level = x.depth();
            while (x.nextWithin(level)) {
                if (x.reader().name() == u"BinderItem")
                    binder.push_back(readItem(x));
                else
                    x.skip();
            }
        }
    }
    // Reached when the XML held no element, so that the check of the root's name never ran.
    if (!root)
        throw ImportError(
            QCoreApplication::translate("Importer", "%1 is not a Scrivener project.").arg(name));
    return binder;
}

enum class BibleKind { None, Characters, Places, Items };

// Compares the whole title without regard to case: "Cast" counts as characters, "Main Characters"
// does not.
BibleKind bibleKindOf(const Item& item) {
    const QString t = item.title.toLower();
    if (t == QLatin1String("characters") || t == QLatin1String("cast"))
        return BibleKind::Characters;
    if (t == QLatin1String("places") || t == QLatin1String("locations") ||
        t == QLatin1String("settings"))
        return BibleKind::Places;
    if (t == QLatin1String("items") || t == QLatin1String("objects")) return BibleKind::Items;
    return BibleKind::None;
}

// Turns binder items into nodes and bible entries, fetching their files as it goes. A text that
// cannot be read is noted in unreadable and comes back empty, so one bad document does not stop
// the import. Losses go straight into the PeerProject; the lists and counters here are for the
// caller to report after the walk.
class Reader {
public:
    Reader(peer::Files& files, PeerProject& out) : files_(files), out_(out) {}

    peer::Node node(const Item& item);
    void bible(const Item& folder, std::vector<BibleDraft>& into);
    QStringList unreadable;
    int empty = 0, otherKinds = 0;

private:
    // The item's text and synopsis, from the files of its version.
    std::vector<Paragraph> text(const Item& item);
    QString synopsis(const Item& item);
    // The name is put into a file path, so only letters, digits and hyphens pass, 64 at most. "12"
    // is accepted; "../12" is not, nor is an empty name. The UUID is preferred to the ID, in the
    // same way as where the paths are built.
    bool named(const Item& item) const {
        static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9-]{1,64}$"));
        return valid.match(item.uuid.isEmpty() ? item.id : item.uuid).hasMatch();
    }

    peer::Files& files_;
    PeerProject& out_;
};

std::vector<Paragraph> Reader::text(const Item& item) {
    if (!named(item)) {
        unreadable
            << QCoreApplication::translate("Importer", "\"%1\" (no file name)").arg(item.title);
        return {};
    }
    const QString path = item.uuid.isEmpty()
                             ? QStringLiteral("Files/Docs/%1.rtf").arg(item.id)
                             : QStringLiteral("Files/Data/%1/content.rtf").arg(item.uuid);
    QString why;
    // Asks read() although there is no such file, because its reason tells a missing document from
    // other failures.
    if (!files_.isFile(path)) {
        // An empty document has no file; a link out of the project is said.
        const auto bytes = files_.read(path, &why);
        if (bytes) return {};
        // The reason is recognised by its translated wording, so this string and its context must
        // stay the same as those read() uses; otherwise empty documents would be listed as
        // unreadable.
        if (why == QCoreApplication::translate("Importer", "it is missing")) {
            if (item.type == QLatin1String("Text")) ++empty;  // folders need none
        } else {
            unreadable << QCoreApplication::translate("Importer", "\"%1\" (%2: %3)")
                              .arg(item.title, path, why);
        }
        return {};
    }
    const auto bytes = files_.read(path, &why);
    if (!bytes) {
        unreadable << QCoreApplication::translate("Importer", "\"%1\" (%2: %3)")
                          .arg(item.title, path, why);
        return {};
    }
    // readRtf() throws for a file that is not RTF or is past the bounds. Caught here, that costs
    // this one text and not the whole project.
    try {
        Source src = readRtf(*bytes);
        out_.losses += src.losses;
        // The binder gives the chapters and scenes, so headings inside a text become ordinary
        // paragraphs.
        for (Paragraph& p : src.paragraphs) p.heading = 0;
        // The move is needed: a member of a local variable is not moved by a plain return, and the
        // paragraphs would be copied.
        return std::move(src.paragraphs);
    } catch (const ImportError& e) {
        unreadable << QCoreApplication::translate("Importer", "\"%1\" (%2: %3)")
                          .arg(item.title, path, e.text());
        return {};
    }
}

// Failures give an empty synopsis without a note, unlike text(), which reports the same item's bad
// name itself.
QString Reader::synopsis(const Item& item) {
    if (!named(item)) return {};
    const QString path = item.uuid.isEmpty()
                             ? QStringLiteral("Files/Docs/%1_synopsis.txt").arg(item.id)
                             : QStringLiteral("Files/Data/%1/synopsis.txt").arg(item.uuid);
    if (!files_.isFile(path)) return {};
    QString why;
    const auto bytes = files_.read(path, &why);
    return bytes ? QString::fromUtf8(*bytes).simplified() : QString();
}

peer::Node Reader::node(const Item& item) {
    peer::Node n;
    n.title = item.title;
    n.folder = item.type == QLatin1String("Folder") || item.type == QLatin1String("DraftFolder");
    n.synopsis = synopsis(item);
    // Asked of folders too, since they can have a text of their own; text() does not count a
    // folder without one as empty.
    n.text = text(item);
    for (const Item& child : item.children) {
        // Anything else is counted once and not entered, so what lies beneath it is neither read
        // nor counted.
        if (child.type == QLatin1String("Folder") || child.type == QLatin1String("Text"))
            n.children.push_back(node(child));
        else
            ++otherKinds;
    }
    return n;
}

// Flattens the tree into one list: folders add no entry, but whatever is below them, or below a
// text, is still visited. The levels share the same vector, so the bound applies to the whole
// list.
void Reader::bible(const Item& folder, std::vector<BibleDraft>& into) {
    for (const Item& child : folder.children) {
        if (child.type == QLatin1String("Text"))
            into.push_back({child.title, synopsis(child), peer::plainText(text(child))});
        if (into.size() > size_t(MaxSections))
            throw ImportError(QCoreApplication::translate(
                "Importer", "The binder holds more entries than a bible holds."));
        bible(child, into);
    }
}

}  // namespace

PeerProject readScrivener(const QString& folder) {
    peer::Files files(folder);
    // The suffix is matched in any case, so Novel.SCRIVX is found. With several matches the first
    // is used.
    const QStringList binders =
        files.entries(QString(), false)
            .filter(QRegularExpression(QStringLiteral("\\.scrivx$"),
                                       QRegularExpression::CaseInsensitiveOption));
    if (binders.isEmpty())
        throw ImportError(QCoreApplication::translate(
                              "Importer", "%1 is not a Scrivener project (it has no .scrivx).")
                              .arg(folder));
    QString why;
    const auto xml = files.read(binders.front(), &why);
    if (!xml)
        throw ImportError(QCoreApplication::translate("Importer", "%1 cannot be read: %2.")
                              .arg(binders.front(), why));
    const std::vector<Item> binder = readBinder(*xml, binders.front());

    PeerProject out;
    out.format = QStringLiteral("Scrivener");
    // Taken from the project file: Novel.scrivx gives "Novel".
    out.title = QFileInfo(binders.front()).completeBaseName();
    Reader reader(files, out);
    std::vector<peer::Node> draft;
    // A std::function because the lambda calls itself, which it could not do through a variable
    // declared auto. Depth 0 is the top of the binder and depth 1 the children of its items:
    // Research/Characters is found, Research/Old/Characters is not.
    const std::function<void(const std::vector<Item>&, int)> look =
        [&](const std::vector<Item>& items, int depth) {
            for (const Item& item : items) {
                // Only the children are kept, so the draft folder does not become a level of the
                // book. The search stops taking drafts once one has given any nodes.
                if (item.type == QLatin1String("DraftFolder") && draft.empty()) {
                    draft = reader.node(item).children;
                    continue;
                }
                // Not entered, so a discarded Characters folder does not fill the bible.
                if (item.type == QLatin1String("TrashFolder")) continue;
                switch (bibleKindOf(item)) {
                    case BibleKind::Characters:
                        reader.bible(item, out.bible.characters);
                        break;
                    case BibleKind::Places:
                        reader.bible(item, out.bible.locations);
                        break;
                    case BibleKind::Items:
                        reader.bible(item, out.bible.items);
                        break;
                    case BibleKind::None:
                        // The bible's folders may sit in Research.
                        if (depth == 0) look(item.children, depth + 1);
                        break;
                }
            }
        };
    look(binder, 0);
    // The walk has to be finished by now: it fills the draft, and the counters read below cover
    // both draft and bible texts.
    out.chapters = peer::chaptersOf(draft, out.notes);
    out.sourceWords = peer::wordsOf(out.chapters);
    if (reader.empty > 0)
        out.notes << QCoreApplication::translate(
                         "Importer", "%1 document(s) had no text file and came in empty.")
                         .arg(reader.empty);
    if (!reader.unreadable.isEmpty())
        out.notes << QCoreApplication::translate("Importer", "Texts that came in empty: %1.")
                         .arg(reader.unreadable.join(QStringLiteral(", ")));
    if (reader.otherKinds > 0)
        out.notes << QCoreApplication::translate(
                         "Importer", "%1 picture(s), PDF(s) or web page(s) in the Draft left out.")
                         .arg(reader.otherKinds);
    return out;
}

}  // namespace importer
