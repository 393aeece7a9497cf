#pragma once

#include <QRectF>
#include <QStringList>

class QDialog;

// Driving a report's dialogs, and reading what it wrote with poppler's tools.
namespace orvalt::test {

/// Types a path in a file dialog and accepts it.
void chooseFile(QDialog& dialog, const QString& path);
/// Picks "print to file" in a print dialog and accepts it.
void choosePrintToFile(QDialog& dialog, const QString& path);

/// What the program prints. Throws if it fails or complains.
QString outputOf(const QString& program, const QStringList& arguments);

/// For each page, its lines from top to bottom, with one blank between words.
QList<QStringList> pdfPages(const QString& path);
/// The lines of every page.
QStringList pdfLines(const QString& path);
/// The box of a word's first occurrence, in millimetres. Throws if it has none.
QRectF pdfWordBox(const QString& path, const QString& word);

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& content);

} // namespace orvalt::test
