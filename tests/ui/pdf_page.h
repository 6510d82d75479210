#pragma once
// Reads back the first page of a PDF file as Qt writes it: the page's size and the pictures
// placed on it, where and how large, with their pixels (8-bit RGB or grey, stored raw or
// deflated; a JPEG picture is not read). Enough to judge a print without a PDF renderer; text
// and vector drawing are not read.

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <vector>

namespace quorvel::ui {

struct PlacedPicture {
    QImage pixels;
    QRectF onPage;  // in points, measured from the page's top-left corner
};

struct PdfPage {
    QSizeF size;  // in points
    std::vector<PlacedPicture> pictures;
};

// Nothing when the file is not a PDF with a page this reader understands.
std::optional<PdfPage> readFirstPage(const QByteArray& pdf);

}  // namespace quorvel::ui
