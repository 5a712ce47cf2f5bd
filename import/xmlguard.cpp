/*
 * Reads XML through a pull reader within fixed limits and turns what it refuses into an
 * ImportError. next() keeps the depth and element counts; skip() and nextWithin() run on it, while
 * text() reads ahead in the reader itself and corrects the depth by hand. lengthPoints() stands
 * apart and only converts lengths.
 */
#include "import/xmlguard.h"

#include <QCoreApplication>
#include <atomic>
#include <cmath>

namespace importer {

namespace {
std::atomic<qint64> elementsRead{0};
}  // namespace

qint64 xmlElementsRead() {
    return elementsRead.load();
}

XmlGuard::XmlGuard(const QByteArray& xml, QString part) : reader_(xml), part_(std::move(part)) {
    reader_.setNamespaceProcessing(true);
    reader_.setEntityExpansionLimit(0);
}

void XmlGuard::refuse(const QString& why) const {
    throw ImportError(
        QCoreApplication::translate("Importer", "%1 cannot be read: %2.").arg(part_, why));
}

QXmlStreamReader::TokenType XmlGuard::next() {
    const QXmlStreamReader::TokenType t = reader_.readNext();
    switch (t) {
        case QXmlStreamReader::StartElement:
            if (++depth_ > MaxDepth)
                refuse(QCoreApplication::translate("Importer", "elements nested more than %1 deep")
                           .arg(MaxDepth));
            elementsRead.fetch_add(1, std::memory_order_relaxed);
            if (++elements_ > MaxElements)
                refuse(QCoreApplication::translate("Importer", "more than %1 elements")
                           .arg(MaxElements));
            break;
        case QXmlStreamReader::EndElement:
            --depth_;
            break;
        case QXmlStreamReader::DTD:
            refuse(QCoreApplication::translate(
                "Importer", "it declares a document type, which documents never do"));
        case QXmlStreamReader::EntityReference:
            refuse(QCoreApplication::translate("Importer",
                                               "it refers to an entity it does not define"));
        case QXmlStreamReader::Invalid:
            // Input that merely stops early is not refused here: the caller gets Invalid and the
            // loops below end. Other malformed input throws.
            if (reader_.error() != QXmlStreamReader::PrematureEndOfDocumentError ||
                !reader_.atEnd())
                refuse(reader_.errorString());
            break;
        default:
            break;
    }
    return t;
}

QString XmlGuard::text() {
    const QString t = reader_.readElementText(QXmlStreamReader::IncludeChildElements);
    if (reader_.hasError()) refuse(reader_.errorString());
    // readElementText() consumes the end tag without passing through next(), so the level this
    // element added is taken off here.
    --depth_;
    return t;
}

void XmlGuard::skip() {
    const int level = depth_;
    while (!reader_.atEnd()) {
        const auto t = next();
        // Called at depth 3, a child's end returns to 3 and the loop goes on; the element's own
        // end reaches 2 and stops it.
        if (t == QXmlStreamReader::EndElement && depth_ < level) return;
        if (t == QXmlStreamReader::Invalid) return;
    }
}

bool XmlGuard::nextWithin(int level) {
    while (!reader_.atEnd()) {
        const auto t = next();
        if (t == QXmlStreamReader::EndElement && depth_ < level) return false;
        // Grandchildren are returned too, unless the caller uses skip() or text() on the child
        // first.
        if (t == QXmlStreamReader::StartElement) return true;
    }
    return false;
}

double lengthPoints(QStringView text) {
    static constexpr std::pair<const char*, double> units[] = {
        {"pt", 1.0},         {"in", 72.0}, {"cm", 72.0 / 2.54},
        {"mm", 72.0 / 25.4}, {"pc", 12.0}, {"px", 0.75}};
    for (const auto& [unit, factor] : units) {
        if (!text.endsWith(QLatin1String(unit))) continue;
        bool ok = false;
        // Each unit has two letters, hence chopped(2): "1.27cm" gives 1.27 * 72 / 2.54 = 36. The
        // limit applies to the number before conversion.
        const double v = text.chopped(2).toDouble(&ok);
        return ok && std::abs(v) < 10000 ? v * factor : 0;
    }
    return 0;
}

}  // namespace importer
