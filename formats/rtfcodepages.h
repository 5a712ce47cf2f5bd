#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <map>

// Code pages as RTF names them: \ansicpg numbers and \fcharset values.
namespace formats::rtf {

// The Windows code page of a font's \fcharset, or 0 when the charset means
// "the document's code page" (ANSI, default) or is unknown.
int codePageForCharset(int charset);

// Decodes bytes of numbered code pages, keeping one decoder per code page.
class CodePageDecoder {
public:
    // Whether the code page can be decoded at all.
    bool supports(int codePage);
    // Decodes complete byte sequences; bytes of an unsupported code page are
    // read as Windows-1252.
    QString decode(QByteArrayView bytes, int codePage);

private:
    QStringDecoder* decoderFor(int codePage);
    std::map<int, QStringDecoder> decoders_;
};

// The Windows-1252 byte for `unit`, or 0 when that code page has none: the
// fallback written after \uN for readers that do not know Unicode.
char windows1252Byte(char16_t unit);

}  // namespace formats::rtf
