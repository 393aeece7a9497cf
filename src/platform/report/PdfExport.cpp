/*
 * Draws prepared pages into a PDF in memory with Qt, then changes that PDF with qpdf. Both changes
 * go through edited(), which reads the bytes, lets a callback work on the document and writes it
 * out anew: renderPdf compresses the pictures that way, and PdfExport::write then sets the
 * properties. The target file is touched last, so a failure in drawing or editing leaves it as it
 * was.
 */
#include "platform/report/PdfExport.h"

#include "platform/Exception.h"
#include "platform/report/AtomicFile.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QScopeGuard>
#include <qpdf/qpdf-c.h> // Its C++ headers do not compile as C++20 with Clang.

namespace orvalt::report {
namespace {

constexpr int kImageQuality = 95;
constexpr char kViewerPreferences[] = "<< /HideToolbar false /HideMenubar false /HideWindowUI false"
                                      " /FitWindow false /CenterWindow false /PrintScaling /None >>";

Exception notGenerated()
{
    return Exception(QStringLiteral("No se pudo generar el documento PDF."));
}

void require(QPDF_ERROR_CODE result)
{
    // The result is a set of bits, so a document that only gave warnings passes.
    if (result & QPDF_ERRORS)
        throw notGenerated();
}

QByteArray edited(const QByteArray& pdf, const std::function<void(qpdf_data)>& edit)
{
    qpdf_data document = qpdf_init();
    // Also releases the document when a step below, or the callback, throws.
    const auto release = qScopeGuard([&document] { qpdf_cleanup(&document); });
    qpdf_set_suppress_warnings(document, QPDF_TRUE);
    require(qpdf_read_memory(document, "report", pdf.constData(), pdf.size(), nullptr));

    edit(document);

    require(qpdf_init_write_memory(document));
    // Write settings belong between qpdf_init_write_memory and qpdf_write. A document whose
    // version is already higher keeps it.
    qpdf_set_minimum_pdf_version(document, "1.6"); // The first to know /PrintScaling.
    require(qpdf_write(document));
    // The buffer belongs to the document, which is released on return, so the bytes have to be
    // copied.
    return QByteArrayView(qpdf_get_buffer(document), qpdf_get_buffer_length(document)).toByteArray();
}

/// Leaves alone what is not in plain colour, is a JPEG already, or is too large for one.
void storeAsJpeg(qpdf_data document, qpdf_oh picture)
{
    const auto entry = [&](const char* key) {
        return qpdf_oh_get_key(document, qpdf_oh_get_dict(document, picture), key);
    };
    // A picture that several pages share comes by once for each. After the first time its filter
    // is /DCTDecode, so it is not compressed twice.
    if (!qpdf_oh_is_name_and_equals(document, entry("/ColorSpace"), "/DeviceRGB") ||
        !qpdf_oh_is_name_and_equals(document, entry("/Filter"), "/FlateDecode"))
        return;

    uchar* pixels = nullptr;
    size_t size = 0;
    require(qpdf_oh_get_stream_data(document, picture, qpdf_dl_generalized, nullptr, &pixels, &size));
    // qpdf hands this buffer over to the caller, who must free it.
    const auto release = qScopeGuard([pixels] { std::free(pixels); });
    const int width = qpdf_oh_get_int_value_as_int(document, entry("/Width"));
    const int height = qpdf_oh_get_int_value_as_int(document, entry("/Height"));

    QBuffer jpeg;
    // The row length is passed because PDF rows are not padded, whereas QImage would assume
    // multiples of four bytes: 101 by 50 pixels take 15150 bytes, 303 a row and not 304.
    if (QImage(pixels, width, height, size / height, QImage::Format_RGB888)
            .save(&jpeg, "JPEG", kImageQuality))
        qpdf_oh_replace_stream_data(document, picture,
                                    reinterpret_cast<const uchar*>(jpeg.data().constData()), jpeg.size(),
                                    qpdf_oh_new_name(document, "/DCTDecode"), qpdf_oh_new_null(document));
}

// Qt's own JPEG has a fixed quality, so the pictures are drawn without loss and compressed here.
void compressPictures(qpdf_data document)
{
    for (int page = 0; page < qpdf_get_num_pages(document); ++page) {
        const qpdf_oh resources = qpdf_oh_get_key(document, qpdf_get_page_n(document, page), "/Resources");
        const qpdf_oh pictures = qpdf_oh_get_key(document, resources, "/XObject");
        // The document itself holds the position of this iteration, so storeAsJpeg must not begin
        // another one on it.
        for (qpdf_oh_begin_dict_key_iter(document, pictures); qpdf_oh_dict_more_keys(document);)
            storeAsJpeg(document, qpdf_oh_get_key(document, pictures, qpdf_oh_dict_next_key(document)));
    }
}

} // namespace

// In memory, because Qt's writer does not notice when a file cannot take its output.
QByteArray renderPdf(const PreparedPages& prepared, const QPageLayout& sheet, const Progress& progress)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(prepared.title);
    // Without margins the drawing area is the whole sheet.
    writer.setPageLayout({sheet.pageSize(), sheet.orientation(), {}});
    if (!drawPages(writer, prepared, progress))
        throw notGenerated();
    return edited(buffer.data(), &compressPictures);
}

PdfExport::PdfExport(const QString& name, QObject* parent)
    : QObject(parent)
{
    setObjectName(name);
}

void PdfExport::write(const PreparedPages& prepared, const QString& path, const Progress& progress) const
{
    writeAtomically(path, withProperties(renderPdf(prepared, sheetFor(prepared.paper), progress)));
}

// Qt can set neither the author, the subject nor the viewer's preferences.
QByteArray PdfExport::withProperties(const QByteArray& pdf) const
{
    return edited(pdf, [this](qpdf_data document) {
        const qpdf_oh info = qpdf_oh_get_key(document, qpdf_get_trailer(document), "/Info");
        // qpdf takes the text as UTF-8 and chooses the PDF encoding itself, so accents survive.
        for (const auto& [key, text] : {std::pair{"/Author", author}, {"/Subject", subject}})
            qpdf_oh_replace_key(document, info, key,
                                qpdf_oh_new_unicode_string(document, qUtf8Printable(text)));
        // Viewer preferences belong to the document's root, not to /Info. The whole dictionary is
        // replaced, not merged.
        qpdf_oh_replace_key(document, qpdf_get_root(document), "/ViewerPreferences",
                            qpdf_oh_parse(document, kViewerPreferences));
    });
}

} // namespace orvalt::report
