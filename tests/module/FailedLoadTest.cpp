#include "host/Module.h"

#include "framework/Ugnnorma.h"
#include "platform/ui/Application.h"
#include "support/Expect.h"

namespace orvalt::test {
namespace {

// Without a QApplication the data module can be created, but the main form cannot.
TEST(FailedLoad, ReachesTheHostAsAnExceptionAndCanBeUnloaded)
{
    const host::Module module(MODULE_FILE);
    EXPECT_THAT(failureOf([&] { module.load({.user = "nomina"}); }), Mentions("QApplication"));
    EXPECT_EQ(gStParUsu, "nomina");
    ASSERT_EQ(application().objects().size(), 1);
    EXPECT_EQ(application().objects().first()->objectName(), "DtmNmLirfo");

    module.resize({800, 600});
    module.unload();
    EXPECT_TRUE(application().objects().isEmpty());
}

} // namespace
} // namespace orvalt::test
