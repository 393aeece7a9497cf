/*
 * Checks what prepared report pages become on disk, either a PDF from the export filter or a
 * saved-pages file that can be loaded back. The tests prepare pages from the shared staff report,
 * write them into the fixture's folder and examine the result with command-line PDF tools, by its
 * raw bytes or by loading it again. Damaged input and failed writes must end in an exception, and
 * a failed write must leave the earlier file untouched.
 */
#include "StaffReport.h"
#include "platform/report/PagesFile.h"

#include <QBuffer>
#include <QScopeGuard>

#include <csignal>
#include <sys/resource.h>

namespace orvalt::test {
namespace {

using namespace report;
using testing::ContainsRegex;
using testing::ElementsAre;
using Files = StaffReport;

// Half transparent on purpose: a PDF stores transparency as a separate mask image, so an image
// count reveals whether it was flattened.
QByteArray logo()
{
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 255, 128));
    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

TEST_F(Files, ThePdfIsSearchableAndCarriesItsProperties)
{
    filter.author = "Autoría";
    filter.subject = "Asunto";
    filter.write(report.prepare(), pdf);

    EXPECT_THAT(pdfPages(pdf).value(1), ElementsAre("Acme / 2", "Ficha 2", "Rufino Peña Oficina", "Por ana"));
    const std::string info = outputOf("pdfinfo", {pdf}).toStdString();
    for (const char* line : {"Title: +Personal", "Author: +Autoría", "Subject: +Asunto", "Pages: +3",
                             "Encrypted: +no", "612 x 792 pts"})
        EXPECT_THAT(info, ContainsRegex(line));
    EXPECT_TRUE(readFile(pdf).contains("/PrintScaling /None"));

    // Drops the two heading lines that pdffonts prints. The "yes" matched after Identity-H is the
    // column for embedded fonts.
    const QStringList fonts = outputOf("pdffonts", {pdf}).trimmed().split('\n').mid(2);
    EXPECT_EQ(fonts.size(), 3);
    for (const QString& font : fonts)
        EXPECT_THAT(font.toStdString(), ContainsRegex("Identity-H +yes"));
}

TEST_F(Files, ALongTextRunsOnAndThenShrinksButIsNeverCut)
{
    const auto boxOfName = [this](const QString& name) {
        change(staff, u"name", name);
        filter.write(report.prepare(), pdf);
        return pdfWordBox(pdf, name);
    };
    const QRectF fitting = boxOfName("W");
    EXPECT_NEAR(fitting.left(), 10.5, 0.2);
    // The name's box starts 46 mm down the page, and 2.5 more reaches its middle.
    EXPECT_NEAR(fitting.center().y(), 10 + 30 + 6 + 2.5, 0.3);

    // Fifteen letters are still printed at full size, fifteen times as wide as one. Forty must
    // shrink enough to end before the neighbouring word.
    EXPECT_NEAR(boxOfName(QString(15, 'W')).width(), 15 * fitting.width(), 0.5);
    EXPECT_LT(boxOfName(QString(40, 'W')).right(), pdfWordBox(pdf, "Oficina").left());
}

TEST_F(Files, ALogoIsOpaqueAndAnUnreadableOneIsBlank)
{
    const auto imagesWith = [this](const QByteArray& blob) {
        change(firm, u"logo", blob);
        // A single page keeps the count simple: one logo, one image.
        filter.write(report.prepare().range(1, 1), pdf);
        // The first two lines of the listing are headings.
        return outputOf("pdfimages", {"-list", pdf}).trimmed().split('\n').size() - 2;
    };
    EXPECT_EQ(imagesWith(logo()), 1) << "A transparent image would bring its mask";
    EXPECT_EQ(imagesWith("not an image"), 0);
}

TEST_F(Files, ALogoIsStoredOnceAsAJpegOfQuality95)
{
    change(firm, u"logo", logo());
    const PreparedPages prepared = report.prepare();
    filter.write(prepared, pdf);

    QBuffer jpeg;
    // Encodes the prepared image the same way as the export should, so its exact bytes can be
    // searched for. They occur once, while pdfimages lists one use on each of the three pages.
    prepared.pages[0][0].image.save(&jpeg, "JPEG", 95);
    EXPECT_EQ(readFile(pdf).count(jpeg.data()), 1);
    EXPECT_EQ(outputOf("pdfimages", {"-list", pdf}).count(" jpeg "), 3);
}

TEST_F(Files, SavedPagesComeBackAsTheyWere)
{
    change(firm, u"logo", logo());
    const PreparedPages prepared = report.prepare();
    savePages(prepared, folder.filePath("saved"));
    EXPECT_TRUE(loadPages(folder.filePath("saved")) == prepared);
}

TEST_F(Files, DamagedPagesAreRefused)
{
    const QString path = folder.filePath("saved");
    const auto load = [&path] { return failureOf([&path] { loadPages(path); }); };
    // No file exists yet, which must be reported differently from a damaged one.
    EXPECT_THAT(load(), Mentions("No se pudo leer"));

    savePages(report.prepare(), path);
    const QByteArray sound = readFile(path);
    // Covers an empty file, a foreign one, one that lost its last nine bytes, and one whose length
    // is unchanged but whose text is not. The last can only be noticed by checking the content.
    for (const QByteArray& damaged : {QByteArray(), QByteArray("%PDF-1.6"), sound.chopped(9),
                                      QByteArray(sound).replace("Ficha 2", "Ficha 7")}) {
        writeFile(path, damaged);
        EXPECT_THAT(load(), Mentions("está dañado"));
    }

    // These files are written intact but describe impossible pages: none at all, no paper size, or
    // an item 1e30 wide. Loading must therefore check the values as well as the bytes.
    const Item huge{.box = {0, 0, 1e30, 5}};
    for (const PreparedPages& absurd : {PreparedPages{.paper = {100, 100}}, PreparedPages{.pages = {Page()}},
                                        PreparedPages{.paper = {100, 100}, .pages = {{huge}}}}) {
        savePages(absurd, path);
        EXPECT_THAT(load(), Mentions("está dañado"));
    }
}

TEST_F(Files, AFullDiskLeavesTheExistingFile)
{
    const PreparedPages prepared = report.prepare();
    writeFile(pdf, "earlier");

    QStringList failures;
    {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const auto restore = qScopeGuard([&usual] { setrlimit(RLIMIT_FSIZE, &usual); });
        // Caps files at 100 bytes to imitate a full disk. Only the soft limit is lowered, so the
        // guard can raise it again.
        const rlimit full{.rlim_cur = 100, .rlim_max = usual.rlim_max};
        // Without this the signal for exceeding the limit would end the process; ignored, it lets
        // the write fail with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        failures = {failureOf([&] { filter.write(prepared, pdf); }),
                    failureOf([&] { savePages(prepared, pdf); })};
    }

    EXPECT_THAT(failures, testing::Each(Mentions("No se pudo escribir")));
    EXPECT_EQ(readFile(pdf), "earlier");
    // Hidden files are listed too, so a leftover temporary file would be noticed.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), ElementsAre("out.pdf"));
}

} // namespace
} // namespace orvalt::test
