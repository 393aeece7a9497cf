#pragma once

#include "platform/report/Renderer.h"

#include <QObject>

namespace orvalt::report {

/// The pages as a PDF on those sheets, with searchable text in embedded fonts and each picture once, as a
/// JPEG.
QByteArray renderPdf(const PreparedPages& prepared, const QPageLayout& sheet, const Progress& progress = {});

/// The filter behind the preview's export commands.
class PdfExport : public QObject {
    Q_OBJECT

public:
    explicit PdfExport(const QString& name, QObject* parent = nullptr);

    /// Writes a PDF that anyone may print, change, copy and annotate, and that viewers print unscaled.
    /// Replaces an existing file, or throws and leaves it as it was.
    void write(const PreparedPages& prepared, const QString& path, const Progress& progress = {}) const;

    QString author;
    QString subject;

private:
    QByteArray withProperties(const QByteArray& pdf) const;
};

} // namespace orvalt::report
