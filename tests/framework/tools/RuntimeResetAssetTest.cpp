/*
 * Checks that enabled assets are reset together, in the order in which they were enabled, and that
 * a SharedFloat goes back to its base value. Each NamedAsset adds its name to a global list, which
 * the fixture empties before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/tools/RuntimeResetAsset.h"
#include "framework/tools/RuntimeResetAssetBootstrap.h"
#include "framework/tools/SharedFloat.h"

namespace {
using namespace zorez::tools;

std::vector<std::string> g_resets;

class NamedAsset : public RuntimeResetAsset {
public:
    explicit NamedAsset(std::string name) : _name(std::move(name)) {}

protected:
    void ResetIt() override { g_resets.push_back(_name); }

private:
    std::string _name;
};

class RuntimeResetAssetTest : public ::testing::Test {
protected:
    RuntimeResetAssetTest() { g_resets.clear(); }
};

TEST_F(RuntimeResetAssetTest, TheBootstrapResetsTheLoadedAssetsInOrderOfLoading) {
    NamedAsset a("a"), b("b"), c("c");
    b.OnEnable();
    a.OnEnable();
    c.OnEnable();
    c.OnDisable();
    {
        // Goes out of scope without OnDisable, so destruction itself must take it off the list
        // that Run walks.
        NamedAsset gone("gone");
        gone.OnEnable();
    }
    RuntimeResetAssetBootstrap::Run();
    EXPECT_EQ(g_resets, (std::vector<std::string>{"b", "a"}));
    a.OnDisable();
    b.OnDisable();
}

TEST_F(RuntimeResetAssetTest, SharedFloatRaisesOnEveryWriteAndResetsQuietlyToItsBase) {
    SharedFloat shared(2.5f);
    int changes = 0;
    shared.OnValueChanged.Add([&] { ++changes; });
    shared.SetValue(4.f);
    // Writing the same value again still raises the event, hence two changes.
    shared.SetValue(4.f);
    EXPECT_EQ(changes, 2);
    EXPECT_FLOAT_EQ(shared.Value(), 4.f);
    // Enabling is what lets ResetAll reach the float.
    shared.OnEnable();
    RuntimeResetAsset::ResetAll();
    shared.OnDisable();
    EXPECT_FLOAT_EQ(shared.Value(), 2.5f);
    EXPECT_EQ(changes, 2);
}

}  // namespace
