// The print of the window, read back from the PDF file it makes, as a person would judge the
// paper: where the window lands, how large, how finely it was drawn and whether it is the window.
#include "app/ui/printing.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "tests/ui/pdf_page.h"
#include "tests/ui/picture_difference.h"
#include "tests/ui/window_fixture.h"

namespace quorvel::ui {
namespace {

constexpr double kTwipsPerPoint = 20.0;
constexpr double kPointsPerInch = 72.0;
// The window's design size, 7635 x 6630 twips.
constexpr QSizeF kWindowPoints(7635 / kTwipsPerPoint, 6630 / kTwipsPerPoint);

// The share of a print's pixels, in percent, that come out more than a quarter of the colour
// range off when the print is shrunk to the screen's size and enlarged back, the better of the
// two ways Qt enlarges. A print drawn at its resolution has edges that fall between the
// screen's pixels; a screen grab enlarged has none, so either way brings nearly all of it back.
double detailFinerThanTheScreen(const QImage& printed, QSize screen) {
    const QImage print = printed.convertToFormat(QImage::Format_RGB888);
    const QImage small = print.scaled(screen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double least = 100.0;
    for (const Qt::TransformationMode mode : {Qt::FastTransformation, Qt::SmoothTransformation}) {
        const QImage back = small.scaled(print.size(), Qt::IgnoreAspectRatio, mode)
                                .convertToFormat(QImage::Format_RGB888);
        long long off = 0;
        for (int row = 0; row < print.height(); ++row) {
            const uchar* p = print.constScanLine(row);
            const uchar* q = back.constScanLine(row);
            for (int x = 0; x < print.width(); ++x) {
                int most = 0;
                for (int c = 0; c < 3; ++c) {
                    most = std::max(most, std::abs(int(p[3 * x + c]) - int(q[3 * x + c])));
                }
                off += most > 64;
            }
        }
        least = std::min(least, 100.0 * double(off) / (double(print.width()) * print.height()));
    }
    return least;
}

// Whether `fileName` holds a PDF page that this reader understands.
std::optional<PdfPage> pageOf(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return readFirstPage(file.readAll());
}

struct Paper {
    QPageSize::PageSizeId id;
    const char* name;
    bool holdsTheWindow;
};

TEST_F(WindowTest, PrintsTheWindowSharplyAtItsOwnSizeOrShrunkToFitThePaper) {
    runAstable();
    // The display has moved: LED, pin-6 bar and scope are in the print as they stand now.
    for (int i = 0; i < 12; ++i) tick("Timer1");
    const QImage onScreen = window_->grab().toImage();

    // A6 is narrower than the window.
    for (const Paper& paper :
         {Paper{QPageSize::A4, "A4", true}, Paper{QPageSize::A6, "A6", false}}) {
        SCOPED_TRACE(paper.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(paper.id));
        printer.setOutputFileName(dir.filePath(QStringLiteral("window.pdf")));
        ASSERT_TRUE(printWindowOn(printer, *window_));

        const auto page = pageOf(printer.outputFileName());
        ASSERT_TRUE(page.has_value());
        const QSizeF paperPoints = QPageSize(paper.id).size(QPageSize::Point);
        EXPECT_NEAR(page->size.width(), paperPoints.width(), 1.0);
        EXPECT_NEAR(page->size.height(), paperPoints.height(), 1.0);
        ASSERT_EQ(page->pictures.size(), 1u);
        const PlacedPicture& printed = page->pictures.front();

        const QRectF printable = printer.pageRect(QPrinter::Point);
        EXPECT_NEAR(printed.onPage.left(), printable.left(), 0.5);
        EXPECT_NEAR(printed.onPage.top(), printable.top(), 0.5);
        if (paper.holdsTheWindow) {
            EXPECT_NEAR(printed.onPage.width(), kWindowPoints.width(), 0.5);
            EXPECT_NEAR(printed.onPage.height(), kWindowPoints.height(), 0.5);
        } else {
            EXPECT_NEAR(printed.onPage.width(), printable.width(), 0.5);
            EXPECT_NEAR(printed.onPage.height() / printed.onPage.width(),
                        kWindowPoints.height() / kWindowPoints.width(), 0.005);
        }

        const double dotsAcross =
            printed.pixels.width() / (printed.onPage.width() / kPointsPerInch);
        const double dotsDown =
            printed.pixels.height() / (printed.onPage.height() / kPointsPerInch);
        EXPECT_GE(dotsAcross, 300.0);
        EXPECT_GE(dotsDown, 300.0);

        // Brought back to the screen's size, the print is the window: the Astable page with its
        // values, not a blank, another page or a cut-off corner.
        const QImage reduced =
            printed.pixels.scaled(onScreen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(meanDifference(reduced, onScreen), 4.0);
        // Drawn at that resolution, not enlarged from the screen: a print scores about 1.7, a
        // screen grab enlarged either way 0.06 at most.
        EXPECT_GT(detailFinerThanTheScreen(printed.pixels, onScreen.size()), 0.5);
    }
}

// A print that cannot be written says so, and the printer, with the person's choices, prints
// the next time.
TEST_F(WindowTest, AFailedPrintSaysSoAndTheNextPrintIsWrittenWhole) {
    runAstable();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString full = QStringLiteral("/dev/full");  // every write fails: no room left
    const QPageSize a6(QPageSize::A6);

    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(full);
        EXPECT_FALSE(printWindowOn(printer, *window_));
        // Qt's printer writes nothing more once a write has failed: it must not pass for done.
        printer.setOutputFileName(dir.filePath(QStringLiteral("same printer.pdf")));
        if (printWindowOn(printer, *window_)) {
            EXPECT_TRUE(pageOf(printer.outputFileName()).has_value());
        }
    }

    // The person's choices, each away from what a new printer has. The format and the duplex
    // are not among them: on a machine with no printer installed a new printer writes PDF
    // already, and a PDF file holds no duplex.
    const struct {
        const char* what;
        std::function<void(QPrinter&)> choose;
        std::function<QVariant(const QPrinter&)> read;
    } choices[] = {
        {"file", [&](QPrinter& p) { p.setOutputFileName(full); },
         [](const QPrinter& p) { return QVariant(p.outputFileName()); }},
        {"page", [&](QPrinter& p) { p.setPageLayout(QPageLayout(a6, QPageLayout::Landscape, {})); },
         [](const QPrinter& p) { return QVariant::fromValue(p.pageLayout()); }},
        {"copies", [](QPrinter& p) { p.setCopyCount(3); },
         [](const QPrinter& p) { return QVariant(p.copyCount()); }},
        {"collation", [](QPrinter& p) { p.setCollateCopies(false); },
         [](const QPrinter& p) { return QVariant(p.collateCopies()); }},
        {"colour", [](QPrinter& p) { p.setColorMode(QPrinter::GrayScale); },
         [](const QPrinter& p) { return QVariant(p.colorMode()); }},
        {"resolution", [](QPrinter& p) { p.setResolution(600); },
         [](const QPrinter& p) { return QVariant(p.resolution()); }},
        {"full page", [](QPrinter& p) { p.setFullPage(true); },
         [](const QPrinter& p) { return QVariant(p.fullPage()); }},
        {"page order", [](QPrinter& p) { p.setPageOrder(QPrinter::LastPageFirst); },
         [](const QPrinter& p) { return QVariant(p.pageOrder()); }},
        {"paper source", [](QPrinter& p) { p.setPaperSource(QPrinter::Manual); },
         [](const QPrinter& p) { return QVariant(p.paperSource()); }},
        {"document name", [](QPrinter& p) { p.setDocName(QStringLiteral("Quorvel window")); },
         [](const QPrinter& p) { return QVariant(p.docName()); }},
        {"creator", [](QPrinter& p) { p.setCreator(QStringLiteral("a designer")); },
         [](const QPrinter& p) { return QVariant(p.creator()); }},
        {"PDF version", [](QPrinter& p) { p.setPdfVersion(QPrinter::PdfVersion_1_6); },
         [](const QPrinter& p) { return QVariant(p.pdfVersion()); }},
        {"font embedding", [](QPrinter& p) { p.setFontEmbeddingEnabled(false); },
         [](const QPrinter& p) { return QVariant(p.fontEmbeddingEnabled()); }},
    };
    WindowPrinter printing;
    // Into a file, whatever printer the machine has: a new printer goes to the default printer
    // where there is one.
    printing.printer().setOutputFormat(QPrinter::PdfFormat);
    for (const auto& choice : choices) choice.choose(printing.printer());
    std::vector<QVariant> chosen;
    QPrinter untouched(QPrinter::HighResolution);
    untouched.setOutputFormat(QPrinter::PdfFormat);
    for (const auto& choice : choices) {
        chosen.push_back(choice.read(printing.printer()));
        // A choice the printer does not take would pass below whatever the failure did.
        ASSERT_NE(chosen.back(), choice.read(untouched)) << choice.what;
    }
    QString warning;
    bool busyOverTheWarning = true;
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            warning = box->text();
            busyOverTheWarning = QGuiApplication::overrideCursor() != nullptr;
            box->accept();
        }
    });
    answer.start();
    EXPECT_FALSE(printing.printAndTell(*window_));
    answer.stop();
    EXPECT_EQ(warning.toStdString(), "The window could not be printed to /dev/full.");
    EXPECT_FALSE(busyOverTheWarning);
    for (std::size_t i = 0; i < std::size(choices); ++i) {
        EXPECT_EQ(choices[i].read(printing.printer()), chosen[i]) << choices[i].what;
    }

    const QString good = dir.filePath(QStringLiteral("window.pdf"));
    printing.printer().setOutputFileName(good);
    warning.clear();
    answer.start();
    EXPECT_TRUE(printing.printAndTell(*window_));
    answer.stop();
    EXPECT_TRUE(warning.isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    const auto page = pageOf(good);
    ASSERT_TRUE(page.has_value());
    ASSERT_EQ(page->pictures.size(), 1u);
    // Page size and orientation kept through the failure.
    const QSizeF landscape = a6.size(QPageSize::Point).transposed();
    EXPECT_NEAR(page->size.width(), landscape.width(), 1.0);
    EXPECT_NEAR(page->size.height(), landscape.height(), 1.0);
}

// What a print dialog and its page properties showed when they opened, and the wait the person
// saw: the busy cursor until the dialog was up, none while they chose in it.
struct DialogOpening {
    std::string fileName;
    std::string pageSize;
    bool landscape = false;
    bool busyUntilUp = false;
    bool idleWhileOpen = false;
};

// Qt's own name for file output in the dialog's list of printers.
const QString kPrintToFile = QStringLiteral("Print to File (PDF)");

// A person at the window's own print dialog, answered by a timer as each modal window comes up:
// in the dialog they choose file output, type the file name and open the page properties, where
// they read what shows and, when asked to, choose A6 across; then they press Print. They answer
// yes to Qt's questions, such as whether to overwrite a file, and close every warning of the
// window's; both are kept in the order they came.
class PrintDialogAnswers : public QObject {
public:
    explicit PrintDialogAnswers(QWidget& window) : window_(window) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
        qApp->installEventFilter(this);
    }
    ~PrintDialogAnswers() override { qApp->removeEventFilter(this); }

    // The next dialog is to print to `fileName`, on A6 across when `chooseA6Across`.
    void expectDialog(const QString& fileName, bool chooseA6Across) {
        fileName_ = fileName;
        chooseA6Across_ = chooseA6Across;
        step_ = Step::Dialog;
    }

    bool answered() const { return step_ == Step::Done; }
    std::vector<DialogOpening> openings;
    QStringList warnings;
    QStringList questions;
    int refusedPrints = 0;  // Print pressed and the dialog stayed

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QPrintDialog*>(watched)) {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            busyAtShow_ = cursor && cursor->shape() == Qt::WaitCursor;
        }
        return false;
    }

private:
    enum class Step { Idle, Dialog, Properties, Accept, Printing, Done };

    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box == answering_) return;  // answered already, not yet closed
            answering_ = box;
            (box->parentWidget() == &window_ ? warnings : questions) << box->text();
            // Queued, as every click here: what a click sets off must not run inside this
            // timer's call, which Qt does not call again until it returns.
            QTimer::singleShot(0, box, [box] {
                if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                    yes->click();
                } else {
                    box->accept();
                }
            });
            return;
        }
        if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
            if (step_ == Step::Dialog) {
                auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
                auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
                openings.push_back({});
                DialogOpening& opening = openings.back();
                opening.fileName = fileName->text().toStdString();
                opening.busyUntilUp = busyAtShow_;
                busyAtShow_ = false;  // so that a dialog that never showed cannot pass for one
                // Chosen every time: where the machine has a printer, Qt's dialog opens on it
                // whatever the last print went to. And before the name is typed, since choosing
                // file output puts a name of its own.
                printers->setCurrentIndex(printers->findText(kPrintToFile));
                fileName->setText(fileName_);
                step_ = Step::Properties;
                QTimer::singleShot(
                    0, dialog->findChild<QAbstractButton*>(QStringLiteral("properties")),
                    &QAbstractButton::click);
            } else if (step_ == Step::Accept) {
                step_ = Step::Printing;
                QTimer::singleShot(0, dialog, [this, dialog] { pressPrint(*dialog); });
            }
            return;
        }
        auto* sizes = modal->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        if (sizes && step_ == Step::Properties) {
            auto* landscape = modal->findChild<QRadioButton*>(QStringLiteral("landscape"));
            openings.back().pageSize = sizes->currentText().toStdString();
            openings.back().landscape = landscape->isChecked();
            openings.back().idleWhileOpen = QGuiApplication::overrideCursor() == nullptr;
            if (chooseA6Across_) {
                sizes->setCurrentIndex(sizes->findText(QStringLiteral("A6")));
                landscape->click();
            }
            step_ = Step::Accept;
            qobject_cast<QDialog*>(modal)->accept();
        }
    }

    // The Print button checks the file before the dialog closes and asks what it must; a print it
    // refuses leaves the dialog up, which is then cancelled so that the test goes on.
    void pressPrint(QPrintDialog& dialog) {
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        buttons->button(QDialogButtonBox::Ok)->click();
        if (dialog.isVisible()) {
            ++refusedPrints;
            dialog.reject();
        }
        step_ = Step::Done;
    }

    QWidget& window_;
    QTimer timer_;
    QPointer<QMessageBox> answering_;
    QString fileName_;
    bool chooseA6Across_ = false;
    bool busyAtShow_ = false;
    Step step_ = Step::Idle;
};

// The window's own print, from the printer picture through the dialog, three times: the
// person's choices are kept from one dialog to the next, through a print that failed too, Qt
// asks before a file is overwritten, and the busy cursor shows until each dialog is up and
// while each print is drawn.
TEST_F(WindowTest, ThePrintDialogKeepsThePersonsChoicesFromOnePrintToTheNext) {
    window_ = std::make_unique<MainWindow>();  // with its own print action, not the count
    window_->show();
    QApplication::processEvents();
    runAstable();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("first.pdf"));
    const QString full = QStringLiteral("/dev/full");  // every write fails: no room left
    const QString second = dir.filePath(QStringLiteral("second.pdf"));
    {
        // An older file of the same name, which the person chooses to overwrite.
        QFile older(second);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("an older file");
    }

    int paintsWhileBusy = 0;
    struct PaintWatch : QObject {
        int* busy;
        bool eventFilter(QObject*, QEvent* event) override {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            if (event->type() == QEvent::Paint && cursor && cursor->shape() == Qt::WaitCursor) {
                ++*busy;
            }
            return false;
        }
    } watch;
    watch.busy = &paintsWhileBusy;
    window_->installEventFilter(&watch);

    PrintDialogAnswers person(*window_);
    const struct {
        QString fileName;
        bool chooseA6Across;
        int warnings;   // the window's, counted from the start
        int questions;  // Qt's, counted from the start
    } prints[] = {{first, true, 0, 0}, {full, false, 1, 1}, {second, false, 1, 2}};
    for (const auto& print : prints) {
        SCOPED_TRACE(print.fileName.toStdString());
        paintsWhileBusy = 0;
        person.expectDialog(print.fileName, print.chooseA6Across);
        clickOn(*window_->controlWidget("Picture6"));
        for (int i = 0; i < 200 && !person.answered(); ++i) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        ASSERT_TRUE(person.answered());
        QApplication::processEvents();
        EXPECT_EQ(person.refusedPrints, 0);
        EXPECT_EQ(person.warnings.size(), print.warnings);
        EXPECT_EQ(person.questions.size(), print.questions);
        EXPECT_GT(paintsWhileBusy, 0) << "the window was drawn without the busy cursor";
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }

    ASSERT_EQ(person.openings.size(), 3u);
    for (const DialogOpening& opening : person.openings) {
        EXPECT_TRUE(opening.busyUntilUp) << "the click looked dead until the dialog was up";
        EXPECT_TRUE(opening.idleWhileOpen) << "the busy cursor stayed over the open dialog";
    }
    // The second dialog opens on the first print's choices, the third on the failed one's.
    for (std::size_t i : {1u, 2u}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(person.openings[i].fileName, prints[i - 1].fileName.toStdString());
        EXPECT_EQ(person.openings[i].pageSize, "A6");
        EXPECT_TRUE(person.openings[i].landscape);
    }
    EXPECT_EQ(person.warnings.value(0).toStdString(),
              "The window could not be printed to /dev/full.");
    for (int i = 0; i < 2; ++i) {
        const QString& overwritten = i == 0 ? full : second;
        EXPECT_EQ(person.questions.value(i).toStdString(),
                  (overwritten + " already exists.\nDo you want to overwrite it?").toStdString());
    }
    const QSizeF a6Across = QPageSize(QPageSize::A6).size(QPageSize::Point).transposed();
    for (const QString& written : {first, second}) {
        SCOPED_TRACE(written.toStdString());
        const auto page = pageOf(written);
        ASSERT_TRUE(page.has_value());
        EXPECT_EQ(page->pictures.size(), 1u);
        EXPECT_NEAR(page->size.width(), a6Across.width(), 1.0);
        EXPECT_NEAR(page->size.height(), a6Across.height(), 1.0);
    }
}

}  // namespace
}  // namespace quorvel::ui
