/*
 * Translates the character set and code page numbers found in RTF into decoded text, and single
 * UTF-16 units back into Windows-1252 bytes. A charset is first mapped to a code page number;
 * CodePageDecoder turns that number into a converter name and asks Qt for it. Converters are
 * created on first use and stay in the decoder's map, and decoding changes their state, so threads
 * must not share one object without a lock.
 */
#include "formats/rtfcodepages.h"

#include <algorithm>

namespace formats::rtf {

namespace {

// Windows-1252 0x80..0x9F; 0 where the code page leaves the byte undefined.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

QByteArray encodingName(int codePage) {
    switch (codePage) {
        case 437: return "IBM437";
        case 850: return "IBM850";
        case 932: return "windows-31j";
        case 936: return "GBK";
        case 949: return "windows-949";
        case 950: return "Big5";
        case 10000: return "macintosh";
        case 65001: return "UTF-8";
        default: return "windows-" + QByteArray::number(codePage);
    }
}

}  // namespace

int codePageForCharset(int charset) {
    switch (charset) {
        case 77: return 10000;
        case 128: return 932;
        case 129: return 949;
        case 134: return 936;
        case 136: return 950;
        case 161: return 1253;
        case 162: return 1254;
        case 163: return 1258;
        case 177: return 1255;
        case 178: return 1256;
        case 186: return 1257;
        case 204: return 1251;
        case 222: return 874;
        case 238: return 1250;
        case 255: return 437;
        default: return 0;
    }
}

QStringDecoder* CodePageDecoder::decoderFor(int codePage) {
    auto it = decoders_.find(codePage);
    if (it == decoders_.end()) {
        // Only real code page numbers are looked up, so no input can name an
        // arbitrary converter.
        QStringDecoder decoder;
        if (codePage > 0 && codePage <= 65001)
            decoder = QStringDecoder(encodingName(codePage).constData());
        // A failed lookup is stored too, as an invalid decoder, so an unknown number costs one
        // attempt.
        it = decoders_.emplace(codePage, std::move(decoder)).first;
    }
    return it->second.isValid() ? &it->second : nullptr;
}

bool CodePageDecoder::supports(int codePage) {
    return decoderFor(codePage) != nullptr;
}

QString CodePageDecoder::decode(QByteArrayView bytes, int codePage) {
    if (std::all_of(bytes.begin(), bytes.end(), [](char b) { return uchar(b) < 0x80; }))
        return QString::fromLatin1(bytes);
    // An unsupported number falls back to 1252, and if Qt lacks that as well each byte becomes the
    // Latin-1 character of the same value.
    QStringDecoder* decoder = decoderFor(codePage);
    if (!decoder) decoder = decoderFor(1252);
    if (!decoder) return QString::fromLatin1(bytes);
    // The cached decoder may still hold half a character from the previous call, which would
    // otherwise join onto these bytes.
    decoder->resetState();
    return decoder->decode(bytes);
}

char windows1252Byte(char16_t unit) {
    if (unit >= 0xA0 && unit <= 0xFF) return char(unit);
    for (int i = 0; i < 32; ++i)
        if (Windows1252High[i] == unit && unit != 0) return char(0x80 + i);
    return 0;
}

}  // namespace formats::rtf
