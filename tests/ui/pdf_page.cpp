#include "tests/ui/pdf_page.h"

#include <QRegularExpression>
#include <QTransform>
#include <QtEndian>
#include <algorithm>
#include <map>
#include <utility>

namespace quorvel::ui {

namespace {

// One object of the file: its dictionary and, for a stream, the stream's bytes as stored.
struct PdfObject {
    QByteArray dictionary;
    QByteArray stream;
};

class PdfFile {
public:
    explicit PdfFile(const QByteArray& data) : data_(data) {}

    // The text between "N 0 obj" and "endobj", or an empty array.
    QByteArray body(int number) const {
        const QByteArray head = QByteArray::number(number) + " 0 obj";
        qsizetype at = 0;
        // A match inside another number ("11 0 obj" for 1) is no match.
        while ((at = data_.indexOf(head, at)) > 0 && isDigit(data_.at(at - 1))) ++at;
        if (at < 0) return {};
        const qsizetype start = at + head.size();
        const qsizetype end = data_.indexOf("endobj", start);
        return end < 0 ? QByteArray() : data_.mid(start, end - start);
    }

    std::optional<PdfObject> object(int number) const {
        const QByteArray text = body(number);
        if (text.isEmpty()) return std::nullopt;
        PdfObject result;
        const qsizetype streamAt = text.indexOf("stream");
        result.dictionary = streamAt < 0 ? text : text.left(streamAt);
        if (streamAt >= 0) {
            const auto length = integer(entry(result.dictionary, "Length"));
            if (!length) return std::nullopt;
            qsizetype start = streamAt + 6;
            if (text.mid(start, 2) == "\r\n") {
                start += 2;
            } else if (text.mid(start, 1) == "\n") {
                ++start;
            }
            result.stream = text.mid(start, *length);
            if (result.stream.size() != *length) return std::nullopt;
        }
        return result;
    }

    // A value of a dictionary, written in place or as a reference to an object of its own.
    QByteArray entry(const QByteArray& dictionary, const char* key) const {
        static const QRegularExpression reference(QStringLiteral("^(\\d+) 0 R"));
        const QByteArray value = rawEntry(dictionary, key);
        const auto match = reference.match(QString::fromLatin1(value));
        return match.hasMatch() ? body(match.captured(1).toInt()).trimmed() : value;
    }

    static QByteArray rawEntry(const QByteArray& dictionary, const char* key) {
        // A name value keeps its slash; any other value runs to the next key or the end.
        const QRegularExpression pattern(
            QStringLiteral("/%1\\s+(/\\w+|[^/>]*)").arg(QLatin1String(key)));
        const auto match = pattern.match(QString::fromLatin1(dictionary));
        return match.hasMatch() ? match.captured(1).trimmed().toLatin1() : QByteArray();
    }

    static std::optional<int> integer(const QByteArray& text) {
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        return ok ? std::optional<int>(value) : std::nullopt;
    }

private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    const QByteArray& data_;
};

std::optional<QByteArray> inflated(const QByteArray& deflated, qsizetype expected) {
    // qUncompress wants the length in front; it grows its buffer when the guess is short.
    QByteArray framed(4, '\0');
    qToBigEndian(static_cast<quint32>(std::max<qsizetype>(expected, 1)), framed.data());
    framed += deflated;
    QByteArray result = qUncompress(framed);
    if (result.isEmpty() && !deflated.isEmpty()) return std::nullopt;
    return result;
}

std::optional<QByteArray> streamBytes(const PdfFile& file, const PdfObject& object,
                                      qsizetype expected) {
    const QByteArray filter = file.entry(object.dictionary, "Filter");
    if (filter.isEmpty()) return object.stream;
    if (filter != "/FlateDecode" && filter != "FlateDecode") return std::nullopt;
    return inflated(object.stream, expected);
}

// An 8-bit RGB picture, the kind a print of the window holds, or an 8-bit grey one, as a print
// in greys holds it; either is handed back in RGB.
std::optional<QImage> picture(const PdfFile& file, const PdfObject& object) {
    const auto width = PdfFile::integer(file.entry(object.dictionary, "Width"));
    const auto height = PdfFile::integer(file.entry(object.dictionary, "Height"));
    if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    if (PdfFile::integer(file.entry(object.dictionary, "BitsPerComponent")) != 8) {
        return std::nullopt;
    }
    const QByteArray space = file.entry(object.dictionary, "ColorSpace");
    const bool grey = space.contains("DeviceGray");
    if (!grey && !space.contains("DeviceRGB")) return std::nullopt;
    const qsizetype rowBytes = qsizetype(*width) * (grey ? 1 : 3);
    const auto bytes = streamBytes(file, object, rowBytes * *height);
    if (!bytes || bytes->size() < rowBytes * *height) return std::nullopt;
    const QImage borrowed(reinterpret_cast<const uchar*>(bytes->constData()), *width, *height,
                          rowBytes, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    // Both make a picture of its own, before the bytes it borrows are gone.
    return grey ? borrowed.convertToFormat(QImage::Format_RGB888) : borrowed.copy();
}

// The pictures a content stream places, with the transformation in force at each: "q" and "Q"
// keep and restore it, "cm" changes it, "Do" places a named picture.
std::vector<std::pair<QByteArray, QTransform>> placements(const QByteArray& content) {
    std::vector<std::pair<QByteArray, QTransform>> placed;
    std::vector<QTransform> kept;
    QTransform current;
    std::vector<QByteArray> operands;
    for (const QByteArray& token : content.simplified().split(' ')) {
        if (token == "q") {
            kept.push_back(current);
        } else if (token == "Q") {
            if (!kept.empty()) {
                current = kept.back();
                kept.pop_back();
            }
        } else if (token == "cm" && operands.size() >= 6) {
            const auto n = [&](std::size_t i) {
                return operands[operands.size() - 6 + i].toDouble();
            };
            current = QTransform(n(0), n(1), n(2), n(3), n(4), n(5)) * current;
        } else if (token == "Do" && !operands.empty()) {
            placed.emplace_back(operands.back().mid(1), current);
        } else if (!token.isEmpty() &&
                   (token.front() == '/' || token.front() == '-' || token.front() == '.' ||
                    (token.front() >= '0' && token.front() <= '9'))) {
            operands.push_back(token);
            continue;
        }
        operands.clear();
    }
    return placed;
}

}  // namespace

std::optional<PdfPage> readFirstPage(const QByteArray& pdf) {
    if (!pdf.startsWith("%PDF-")) return std::nullopt;
    const PdfFile file(pdf);
    static const QRegularExpression pageObject(
        QStringLiteral("(\\d+) 0 obj\\s*<<\\s*/Type /Page\\b"));
    const auto pageMatch = pageObject.match(QString::fromLatin1(pdf));
    if (!pageMatch.hasMatch()) return std::nullopt;
    const auto page = file.object(pageMatch.captured(1).toInt());
    if (!page) return std::nullopt;

    const QList<QByteArray> box = file.entry(page->dictionary, "MediaBox")
                                      .replace('[', ' ')
                                      .replace(']', ' ')
                                      .simplified()
                                      .split(' ');
    if (box.size() != 4) return std::nullopt;
    PdfPage result;
    result.size =
        QSizeF(box[2].toDouble() - box[0].toDouble(), box[3].toDouble() - box[1].toDouble());

    const auto contentNumber =
        PdfFile::integer(PdfFile::rawEntry(page->dictionary, "Contents").split(' ').value(0));
    const auto content = contentNumber ? file.object(*contentNumber) : std::nullopt;
    if (!content) return std::nullopt;
    const auto drawing = streamBytes(file, *content, content->stream.size() * 8);
    if (!drawing) return std::nullopt;

    // The page's names of its pictures, from its resources' XObject dictionary.
    const QByteArray resources = file.entry(page->dictionary, "Resources");
    const qsizetype xobjects = resources.indexOf("/XObject");
    std::map<QByteArray, int> objectOf;
    if (xobjects >= 0) {
        const qsizetype end = resources.indexOf(">>", xobjects);
        static const QRegularExpression named(QStringLiteral("/(\\w+)\\s+(\\d+) 0 R"));
        auto it =
            named.globalMatch(QString::fromLatin1(resources.mid(xobjects + 8, end - xobjects - 8)));
        while (it.hasNext()) {
            const auto m = it.next();
            objectOf[m.captured(1).toLatin1()] = m.captured(2).toInt();
        }
    }

    for (const auto& [name, transform] : placements(*drawing)) {
        const auto found = objectOf.find(name);
        if (found == objectOf.end()) return std::nullopt;
        const auto object = file.object(found->second);
        if (!object) return std::nullopt;
        const auto pixels = picture(file, *object);
        if (!pixels) return std::nullopt;
        // A picture fills the unit square of its space; the page's y runs up from the bottom.
        const QRectF placed = transform.mapRect(QRectF(0, 0, 1, 1));
        result.pictures.push_back(
            {*pixels, QRectF(placed.left(), result.size.height() - placed.bottom(), placed.width(),
                             placed.height())});
    }
    return result;
}

}  // namespace quorvel::ui
