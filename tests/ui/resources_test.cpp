// The pictures compiled into the window: the pixel-exact bitmaps are compared pixel by pixel
// with the picture their description gives; the drawn pictures are checked for size, colour
// depth and the places where the window's controls meet them.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Qt needs the resource initialiser called from the global namespace.
static void registerPictures() {
    Q_INIT_RESOURCE(resources);
}

namespace quorvel {
namespace {

constexpr QRgb kBlack = 0x000000;
constexpr QRgb kGround = 0xC0C0C0;
constexpr QRgb kBody = 0x9D9D9D;
constexpr QRgb kBrown = 0x995500;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kOrange = 0xFF8000;
constexpr QRgb kYellow = 0xFFFF00;
constexpr QRgb kGreen = 0x00FF00;
constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kViolet = 0xC000FF;
constexpr QRgb kDarkRed = 0x800000;

class ResourcesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerPictures(); }
};

QRgb rgbAt(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

// The bit count a BMP file declares in its header, so the stored depth is checked, not the
// depth Qt converts to.
int bmpBitsPerPixel(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray header = file.read(30);
    if (header.size() < 30 || !header.startsWith("BM")) return -1;
    return static_cast<unsigned char>(header[28]) | (static_cast<unsigned char>(header[29]) << 8);
}

int distinctColours(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(rgbAt(image, x, y));
    return static_cast<int>(colours.size());
}

// Names the first pixel that differs, so a failure shows where the picture is wrong.
std::string firstDifference(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size()) return "size differs";
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (rgbAt(actual, x, y) != rgbAt(expected, x, y))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                       QColor(rgbAt(actual, x, y)).name().toStdString() + ", expected " +
                       QColor(rgbAt(expected, x, y)).name().toStdString();
    return "";
}

void fillRect(QImage& image, int left, int top, int right, int bottom, QRgb colour) {
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) image.setPixel(x, y, colour | 0xFF000000u);
}

// A resistor standing on the grey ground: leads in column 10, a black-edged body in columns 3
// to 17, rows 5 to 49, and each band five rows deep with a black row just above and below it.
QImage expectedResistor(const std::array<QRgb, 3>& bands) {
    QImage image(20, 53, QImage::Format_RGB32);
    image.fill(kGround);
    fillRect(image, 10, 0, 10, 4, kBlack);
    fillRect(image, 10, 50, 10, 52, kBlack);
    fillRect(image, 3, 5, 17, 49, kBlack);
    fillRect(image, 4, 6, 16, 48, kBody);
    const std::array<int, 3> bandTops{11, 22, 33};
    for (int i = 0; i < 3; ++i) {
        fillRect(image, 4, bandTops[i] - 1, 16, bandTops[i] + 5, kBlack);
        fillRect(image, 4, bandTops[i], 16, bandTops[i] + 4, bands[i]);
    }
    return image;
}

struct ResistorCase {
    int kilohms;
    std::array<QRgb, 3> bands;  // first digit, second digit, multiplier
};

constexpr ResistorCase kResistors[] = {
    {47, {kYellow, kViolet, kOrange}},  {100, {kBrown, kBlack, kYellow}},
    {220, {kRed, kRed, kYellow}},       {470, {kYellow, kViolet, kYellow}},
    {1000, {kBrown, kBlack, kGreen}},   {2200, {kRed, kRed, kGreen}},
    {4700, {kYellow, kViolet, kGreen}}, {10000, {kBrown, kBlack, kBlue}},
};

TEST_F(ResourcesTest, ResistorBitmapsCarryTheColourCodeOfTheirValue) {
    for (const ResistorCase& c : kResistors) {
        SCOPED_TRACE(c.kilohms);
        const QString path = QStringLiteral(":/bitmaps/%1.bmp").arg(c.kilohms);
        EXPECT_EQ(bmpBitsPerPixel(path), 24);
        const QImage image(path);
        ASSERT_FALSE(image.isNull());
        ASSERT_EQ(image.size(), QSize(20, 53));
        EXPECT_EQ(firstDifference(image, expectedResistor(c.bands)), "");
    }
}

// The disc rows, top to bottom, each centred in the 16 x 16 square at the top left.
constexpr std::array<int, 16> kDiscRowWidths{6,  10, 12, 14, 14, 16, 16, 16,
                                             16, 16, 16, 14, 14, 12, 10, 6};

QImage expectedLed(std::optional<QRgb> disc) {
    QImage image(17, 17, QImage::Format_RGB32);
    image.fill(kBlack);
    if (disc) {
        for (int y = 0; y < 16; ++y) {
            const int left = (16 - kDiscRowWidths[y]) / 2;
            fillRect(image, left, y, left + kDiscRowWidths[y] - 1, y, *disc);
        }
    }
    return image;
}

TEST_F(ResourcesTest, LedBitmapsShowTheDiscInTheirStateColour) {
    struct LedCase {
        int id;
        std::optional<QRgb> disc;
    };
    const LedCase cases[] = {{1, kDarkRed}, {2, kRed}, {3, std::nullopt}};
    for (const LedCase& c : cases) {
        SCOPED_TRACE(c.id);
        const QString path = QStringLiteral(":/bitmaps/%1.bmp").arg(c.id);
        EXPECT_EQ(bmpBitsPerPixel(path), 4);
        const QImage image(path);
        ASSERT_FALSE(image.isNull());
        ASSERT_EQ(image.size(), QSize(17, 17));
        EXPECT_EQ(firstDifference(image, expectedLed(c.disc)), "");
    }
}

TEST_F(ResourcesTest, WindowIconIsABlackPackageOnWhiteInSixteenColours) {
    const QImage image(QStringLiteral(":/pictures/icon.png"));
    ASSERT_EQ(image.size(), QSize(32, 32));
    EXPECT_LE(distinctColours(image), 16);
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        EXPECT_EQ(rgbAt(image, corner.x(), corner.y()), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(image, 16, 16), kBlack);
    EXPECT_EQ(rgbAt(image, 6, 7), kGround) << "a pin on the left side";
    EXPECT_EQ(rgbAt(image, 25, 7), kGround) << "a pin on the right side";
}

TEST_F(ResourcesTest, PrinterIsARaisedButtonInSixteenColours) {
    const QString path = QStringLiteral(":/pictures/printer.bmp");
    EXPECT_EQ(bmpBitsPerPixel(path), 4);
    const QImage image(path);
    ASSERT_EQ(image.size(), QSize(23, 22));
    EXPECT_LE(distinctColours(image), 16);
    // Raised: light along the top and left edges, dark along the bottom and right.
    EXPECT_GT(qGray(image.pixel(0, 10)), qGray(image.pixel(22, 10)));
    EXPECT_GT(qGray(image.pixel(11, 0)), qGray(image.pixel(11, 21)));
    EXPECT_EQ(rgbAt(image, 2, 12), kGround) << "the button face";
    int yellow = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) yellow += rgbAt(image, x, y) == kYellow;
    EXPECT_GT(yellow, 0) << "the printer's light";
}

TEST_F(ResourcesTest, CircuitBoardTextureIsDarkNavyUnderWhiteText) {
    const QImage image(QStringLiteral(":/pictures/circuit-board.png"));
    ASSERT_EQ(image.size(), QSize(450, 415));
    double red = 0, green = 0, blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
        }
    }
    const double pixels = 450.0 * 415.0;
    EXPECT_LT((red + green + blue) / (3 * pixels), 64.0) << "white help text must stay legible";
    EXPECT_GT(blue, 2 * red);
    EXPECT_GT(blue, 2 * green);
}

// The page's controls stand on the diagram at fixed places; these pixels are where the drawing
// has to meet them. Image1 (and Image3) sit at 1700 twips, pixel 113, so the resistor bitmap's
// lead in its column 10 falls in column 123 of the diagram.
struct DiagramCase {
    const char* path;
    std::vector<QPoint> wires;
};

QImage renderAtNaturalSize(QSvgRenderer& renderer) {
    QImage image(437, 325, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, 437, 325));
    return image;
}

TEST_F(ResourcesTest, DiagramsMeetTheControlsThatStandOnThem) {
    const DiagramCase cases[] = {
        // Into Ra's top lead; between Ra and Rb; out of Rb's bottom lead.
        {":/pictures/astable-diagram.svg", {{123, 30}, {123, 120}, {123, 195}}},
        // Into Ra's top lead; from Ra down to the capacitor.
        {":/pictures/monostable-diagram.svg", {{123, 30}, {123, 120}, {123, 200}}},
    };
    for (const DiagramCase& c : cases) {
        SCOPED_TRACE(c.path);
        QSvgRenderer renderer{QString::fromLatin1(c.path)};
        ASSERT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 437, 325));
        const QImage image = renderAtNaturalSize(renderer);
        EXPECT_EQ(rgbAt(image, 2, 2), kGround);
        for (const QPoint& wire : c.wires)
            EXPECT_LT(qGray(image.pixel(wire)), 64) << wire.x() << ", " << wire.y();
        // The read-outs take the right part of the page; nothing is drawn under them.
        int drawn = 0;
        for (int y = 0; y < 325; ++y)
            for (int x = 306; x < 437; ++x) drawn += rgbAt(image, x, y) != kGround;
        EXPECT_EQ(drawn, 0);
    }
}

}  // namespace
}  // namespace quorvel
