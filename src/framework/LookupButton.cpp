#include "framework/LookupButton.h"

#include "platform/ui/Icons.h"
#include "platform/ui/Messages.h"

namespace orvalt {

TZPField::TZPField(QWidget* parent)
    : QToolButton(parent)
{
    setIcon(orvalt::icon(Glyph::Magnifier));
    setAutoRaise(true);
    setFixedSize(24, 22);
    connect(this, &QToolButton::clicked, this, guardedSlot([this] {
                AssignSQL(this);
                OnClick(this);
            }));
}

void TZPField::setHint(const QString& Hint, bool ShowHint)
{
    setAccessibleDescription(Hint);
    setToolTip(ShowHint ? Hint : QString());
}

} // namespace orvalt
