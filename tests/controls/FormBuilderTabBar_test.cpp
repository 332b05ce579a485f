// The form builder's bare tab bar and the flag of change handlers that run while the
// form is updating.
#include "controls/FormBuilder.h"
#include "platform_qt/support/QtTestSupport.h"

#include <QCheckBox>
#include <QTabBar>

#include <gtest/gtest.h>

namespace zev {
namespace {

using zevtest::Find;

// Puts a tab bar and two check boxes on one form, each with its own counter, so a test can tell
// which handlers ran. Changes made while a TUpdating object lives still reach the controls, but of
// these handlers only the one flagged cfWhileUpdating is called.
class TFormTabs : public TFormNoxBase {
public:
    int Tabs = 0, Quiet = 0, Loud = 0;
    void TabsChange() { ++Tabs; }
    void QuietChange() { ++Quiet; }
    void LoudChange() { ++Loud; }

    TFormTabs() {
        using F = TFormTabs;
        // The tab bar's caption carries its tabs, split at the line breaks: three texts make three
        // tabs.
        BuildForm<F>(*this, {"Tabs", 200, 100},
                     {
                         {TKind::TabBar, "TabControl", "1\n2\n3", 4, 4, 190, 22, 0, &F::TabsChange},
                         {TKind::CheckBox, "CheckQuiet", "quiet", 4, 40, 80, 18, 0, &F::QuietChange},
                         {TKind::CheckBox, "CheckLoud", "loud", 4, 60, 80, 18, cfWhileUpdating, &F::LoudChange},
                     });
    }
};

TEST(FormBuilderTabBar, TabsFromTheCaptionAndTheChangeHandler) {
    TFormTabs form;
    auto* bar = Find<QTabBar>(form, "TabControl");
    ASSERT_EQ(bar->count(), 3);
    EXPECT_EQ(bar->tabText(2), QStringLiteral("3"));
    bar->setCurrentIndex(2);
    EXPECT_EQ(form.Tabs, 1);
    {
        TUpdating updating(form);
        bar->setCurrentIndex(0);
    }
    EXPECT_EQ(form.Tabs, 1); // a change handler: quiet while updating
}

TEST(FormBuilderTabBar, OnlyFlaggedHandlersRunWhileUpdating) {
    TFormTabs form;
    {
        TUpdating updating(form);
        Find<QCheckBox>(form, "CheckQuiet")->setChecked(true);
        Find<QCheckBox>(form, "CheckLoud")->setChecked(true);
    }
    EXPECT_EQ(form.Quiet, 0);
    EXPECT_EQ(form.Loud, 1);
    // The box was checked during the update although its handler stayed quiet, so unchecking it is
    // a real toggle and counts once.
    Find<QCheckBox>(form, "CheckQuiet")->setChecked(false);
    EXPECT_EQ(form.Quiet, 1);
}

} // namespace
} // namespace zev
