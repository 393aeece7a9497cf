#pragma once

#include "data/DNmLirfo.h"
#include "screen/UNmLirfo.h"
#include "support/Expect.h"
#include "support/Modals.h"
#include "support/SampleSession.h"

#include <QTest>

namespace orvalt::test {

/// The module's three objects over the sample data, with the main form showing company 1.
class ScreenFixture : public testing::Test {
protected:
    void SetUp() override { open(); }
    void TearDown() override { destroy(); }

    static void open();
    static void destroy();

    template <typename T>
    static T& find(const QString& name)
    {
        return child<T>(*FrmNmLirfo, name);
    }
    static DataSet& record() { return *DtmNmLirfo->QryNmLirfo; }
    static Field& field(QStringView name) { return record().fieldByName(name); }

    static void pickCompany(int code);
    /// Turns to the page that holds the control.
    static void turnTo(const QWidget& control);
    /// Types over the text of that edit, and leaves the focus there.
    static QLineEdit& type(const QString& editName, const QString& text);
    /// Triggers the action of that name, which must be enabled.
    static void command(const QString& actionName);

    SampleSession session;
    Modals modals;
};

} // namespace orvalt::test
