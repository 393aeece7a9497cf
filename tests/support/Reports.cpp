/*
 * Fills in file and print dialogs through their named child widgets, and reads finished reports
 * back. PDF content comes from pdftotext, whose output is split into pages and lines or searched
 * for a word's box. A tool or file that fails raises an exception, which ends the test at that
 * point.
 */
#include "support/Reports.h"

#include "support/Modals.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>

namespace orvalt::test {

void chooseFile(QDialog& dialog, const QString& path)
{
    child<QLineEdit>(dialog, "fileNameEdit").setText(path);
    dialog.accept();
}

void choosePrintToFile(QDialog& dialog, const QString& path)
{
    auto& printers = child<QComboBox>(dialog, "printers");
    // The print-to-file entry is taken to be the last, after however many printers are listed.
    printers.setCurrentIndex(printers.count() - 1);
    child<QLineEdit>(dialog, "filename").setText(path);
    dialog.accept();
}

QString outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    const bool ran = process.waitForFinished() && process.exitCode() == 0;
    const QByteArray complaint = process.readAllStandardError();
    // Anything on standard error counts as a failure, even with exit code 0.
    if (!ran || !complaint.isEmpty())
        throw std::runtime_error(program.toStdString() + " failed: " + complaint.toStdString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

QList<QStringList> pdfPages(const QString& path)
{
    QList<QStringList> pages;
    // pdftotext ends each page with a form feed. Without the last one, "a\fb\f" splits into two
    // pages and not three.
    for (const QString& text : outputOf("pdftotext", {"-layout", path, "-"}).chopped(1).split(u'\f')) {
        QStringList& lines = pages.emplace_back();
        for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
            lines << line.simplified();
    }
    return pages;
}

QStringList pdfLines(const QString& path)
{
    QStringList lines;
    for (const QStringList& page : pdfPages(path))
        lines << page;
    return lines;
}

QRectF pdfWordBox(const QString& path, const QString& word)
{
    // The closing "<" makes the whole word match: "Total" does not find "Totales".
    const QRegularExpression element(R"re(xMin="(\S+)" yMin="(\S+)" xMax="(\S+)" yMax="(\S+)">)re" +
                                     QRegularExpression::escape(word) + "<");
    const QRegularExpressionMatch match = element.match(outputOf("pdftotext", {"-bbox", path, "-"}));
    if (!match.hasMatch())
        throw std::runtime_error("No such word: " + word.toStdString());
    // PDF points are 72 to the inch, so 144 becomes 50.8 mm.
    const auto at = [&match](int group) { return match.captured(group).toDouble() * 25.4 / 72; };
    return {QPointF(at(1), at(2)), QPointF(at(3), at(4))};
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read " + path.toStdString());
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A short write is a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("Cannot write " + path.toStdString());
}

} // namespace orvalt::test
