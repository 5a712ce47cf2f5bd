// The platform text boxes paste only what there is: a clipboard that offers
// nothing (or nothing with content) pastes nothing and keeps the selection,
// and what other programs offer, rich text with pictures and formats of their
// own or megabytes of plain text, pastes whole. The X11 routes to an empty
// clipboard are driven in test_emptyclipboard.

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>

#include "platform/textedit.h"
#include "tests/support/testsupport.h"

namespace {

const QString kBefore = QStringLiteral("keep this text");

QByteArray pngBytes() {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

template <typename Box>
std::unique_ptr<QWidget> filled() {
    auto e = std::make_unique<Box>();
    e->setPlainText(kBefore);
    QTextCursor cursor = e->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    e->setTextCursor(cursor);
    return e;
}

// A text box of either kind holding kBefore with "keep" selected.
std::unique_ptr<QWidget> box(const QString& kind) {
    if (kind == "rich") return filled<platform::TextEdit>();
    return filled<platform::PlainTextEdit>();
}

QTextDocument* documentOf(QWidget* w) {
    if (auto* e = qobject_cast<QTextEdit*>(w)) return e->document();
    return qobject_cast<QPlainTextEdit*>(w)->document();
}

QTextCursor cursorOf(QWidget* w) {
    if (auto* e = qobject_cast<QTextEdit*>(w)) return e->textCursor();
    return qobject_cast<QPlainTextEdit*>(w)->textCursor();
}

void paste(QWidget* w) {
    if (auto* e = qobject_cast<QTextEdit*>(w))
        e->paste();
    else
        qobject_cast<QPlainTextEdit*>(w)->paste();
}

// The names of the pictures in the document, in order.
QStringList pictures(QTextDocument* doc) {
    QStringList names;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                names << it.fragment().charFormat().toImageFormat().name();
    return names;
}

}  // namespace

class TestTextEdit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }

    void nothingToPaste_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("source");
        for (const char* kind : {"rich", "plain"})
            for (const char* source :
                 {"no formats", "empty text", "unknown format", "picture only"})
                QTest::newRow(qPrintable(QStringLiteral("%1 box, %2").arg(kind, source)))
                    << QString::fromLatin1(kind) << QString::fromLatin1(source);
    }

    void nothingToPaste() {
        QFETCH(QString, kind);
        QFETCH(QString, source);
        auto* data = new QMimeData;
        if (source == "empty text") data->setText(QString());
        if (source == "unknown format")
            data->setData(QStringLiteral("application/x-other-program"), "\x01\x02");
        if (source == "picture only") data->setData(QStringLiteral("image/png"), pngBytes());
        QGuiApplication::clipboard()->setMimeData(data);
        const auto w = box(kind);
        paste(w.get());
        QCOMPARE(documentOf(w.get())->toPlainText(), kBefore);
        QCOMPARE(cursorOf(w.get()).selectedText(), QStringLiteral("keep"));
    }

    // Ten megabytes of lines in one paste, whole and in order.
    void largePlainPaste_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("rich box") << "rich";
        QTest::newRow("plain box") << "plain";
    }

    void largePlainPaste() {
        QFETCH(QString, kind);
        QString text;
        text.reserve(10 * 1024 * 1024 + 100);
        for (int line = 0; text.size() < 10 * 1024 * 1024; ++line)
            text += QStringLiteral("line %1 of a long paste from another program, %2\n")
                        .arg(line)
                        .arg(QString(20, QChar(u'a' + line % 26)));
        QGuiApplication::clipboard()->setText(text);
        const auto w = box(kind);
        paste(w.get());
        QCOMPARE(documentOf(w.get())->toPlainText(), text + kBefore.mid(4));
    }

    // What a word processor or browser offers: HTML with a picture, the
    // picture on its own, a format of its own, and the plain text.
    void richPaste_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");  // U+FFFC stands for the picture
        QTest::addColumn<int>("pictures");
        QTest::newRow("rich box") << "rich" << QStringLiteral("before bold\uFFFC after this text")
                                  << 1;
        QTest::newRow("plain box") << "plain" << QStringLiteral("before after this text") << 0;
    }

    void richPaste() {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        QFETCH(int, pictures);
        auto* data = new QMimeData;
        const QString url = QStringLiteral("data:image/png;base64,") + pngBytes().toBase64();
        data->setHtml(QStringLiteral("<p>before <b>bold</b><img src=\"%1\"> after</p>").arg(url));
        data->setData(QStringLiteral("image/png"), pngBytes());
        data->setData(QStringLiteral("application/x-other-program"), QByteArray(64, '\0'));
        data->setText(QStringLiteral("before after"));
        QGuiApplication::clipboard()->setMimeData(data);
        const auto w = box(kind);
        paste(w.get());
        QTextDocument* doc = documentOf(w.get());
        QCOMPARE(doc->toPlainText(), expected);
        QCOMPARE(::pictures(doc).size(), pictures);
        if (pictures) QCOMPARE(::pictures(doc).first(), url);
    }

    // Markdown counts only as the first format offered, as Qt reads it.
    void markdownFirst() {
        auto* data = new QMimeData;
        data->setData(QStringLiteral("text/markdown"), "**strong** words");
        data->setText(QStringLiteral("plain words"));
        QGuiApplication::clipboard()->setMimeData(data);
        const auto w = box(QStringLiteral("rich"));
        paste(w.get());
        QTextDocument* doc = documentOf(w.get());
        QVERIFY2(doc->toPlainText().startsWith(QLatin1String("strong words")),
                 qPrintable(doc->toPlainText()));
        QCOMPARE(doc->begin().begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
    }
};

QTEST_MAIN(TestTextEdit)
#include "test_textedit.moc"
