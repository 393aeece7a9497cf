#pragma once

#include "platform/report/Style.h"

#include <QMarginsF>
#include <QRectF>
#include <QStringList>

#include <vector>

// A report as it is designed. Every length is in millimetres.
namespace orvalt::report {

/// What the before-print hook receives and may change.
struct ReportObject {
    virtual ~ReportObject() = default;

    /// The object of that name, in any case, among those that this one contains; null if there is none.
    virtual ReportObject* findObject(QStringView) { return nullptr; }

    QString name;
    bool visible = true;
};

/// An object with a place in a band, which it keeps whatever is hidden around it.
struct View : ReportObject {
    QRectF box;
    QString dataSet; ///< The user name of a report dataset.
    QString dataField;
};

/// Prints its data field if it has one, or else its text with each [expression] replaced by its value.
struct Memo : View {
    QString text;
    Style style;
};

/// Prints the image in its data field, centred on white; nothing if the field holds no image.
struct Picture : View {};

struct Band : ReportObject {
    ReportObject* findObject(QStringView objectName) override;

    /// Each returns the new object, which stays where it is until the next of its kind is added.
    Memo& addMemo(const QString& memoName, const QRectF& box, const Style& style, const QString& text = {});
    Picture& addPicture(const QString& pictureName, const QRectF& box);

    qreal height = 0;
    std::vector<Memo> memos;
    std::vector<Picture> pictures;
};

struct PageLayout {
    QSizeF paper;
    QMarginsF margins;

    QRectF printable() const { return QRectF({}, paper).marginsRemoved(margins); }
};

struct Template {
    QString title;
    /// Those that the get-value hook supplies. A leading blank marks the name of a category.
    QStringList variables;

    PageLayout layout;
    Band header;
    Band data;
    QString dataSet; ///< The data band prints once for each row of this report dataset.
    Band footer;
};

} // namespace orvalt::report
