// The form builder's page control: pages from the rows naming it, their tab texts,
// the rows inside each page, the change handler (not run while building or updating)
// and the refusal of a page outside a page control.
#include "controls/FormBuilder.h"
#include "platform_qt/support/QtTestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace zev {
namespace {

using zevtest::Find;

// Builds forms from rows and checks where each row's widget ends up, when the page change handler
// runs, which parent a page accepts and how large a page control must be for a given page size. A
// row names its parent by string in the field after the handler. Each test makes its own form, so
// the Changes counter starts at 0 and counts only what that test does.
class TFormPages : public TFormNoxBase {
public:
    int Changes = 0;
    QTabWidget* Pages = nullptr;
    void PagesChange() { ++Changes; }

    TFormPages() {
        using F = TFormPages;
        // Each parent row stands before the rows that name it. The sheets give an all-zero
        // rectangle, while CheckForm names no parent and so lands on the form itself.
        BuildForm<F>(*this, {"Pages", 300, 200},
                     {
                         {TKind::PageControl, Stored("Pages", &F::Pages), "", 8, 8, 280, 150, 0, &F::PagesChange},
                         {TKind::TabSheet, "Sheet1", "一", 0, 0, 0, 0, 0, nullptr, "Pages"},
                         {TKind::Label, "LabelOne", "on one", 10, 12, 80, 18, 0, nullptr, "Sheet1"},
                         {TKind::TabSheet, "Sheet2", "二", 0, 0, 0, 0, 0, nullptr, "Pages"},
                         {TKind::CheckBox, "CheckTwo", "on two", 10, 40, 80, 18, 0, nullptr, "Sheet2"},
                         {TKind::CheckBox, "CheckForm", "on the form", 8, 170, 80, 18},
                     });
    }
};

TEST(FormBuilderPageControl, PagesHoldTheirRowsUnderTheirTabTexts) {
    TFormPages form;
    ASSERT_NE(form.Pages, nullptr);
    EXPECT_EQ(form.Pages->geometry(), QRect(8, 8, 280, 150));
    ASSERT_EQ(form.Pages->count(), 2);
    EXPECT_EQ(form.Pages->tabText(0), QString::fromUtf8("一"));
    EXPECT_EQ(form.Pages->tabText(1), QString::fromUtf8("二"));
    EXPECT_EQ(form.Pages->widget(0)->objectName(), QStringLiteral("Sheet1"));
    EXPECT_EQ(form.Pages->widget(1)->objectName(), QStringLiteral("Sheet2"));
    EXPECT_EQ(Find<QLabel>(form, "LabelOne")->parentWidget(), form.Pages->widget(0));
    EXPECT_EQ(Find<QCheckBox>(form, "CheckTwo")->parentWidget(), form.Pages->widget(1));
    // The row's rectangle is relative to its page: it stays 10, 40 although the page control
    // itself sits at 8, 8.
    EXPECT_EQ(Find<QCheckBox>(form, "CheckTwo")->geometry(), QRect(10, 40, 80, 18));
    EXPECT_EQ(Find<QCheckBox>(form, "CheckForm")->parentWidget(), &form);
    EXPECT_EQ(form.Pages->currentIndex(), 0);
}

TEST(FormBuilderPageControl, TheChangeHandlerRunsForAPageChangeOutsideUpdating) {
    TFormPages form;
    EXPECT_EQ(form.Changes, 0); // building made the first page current without a change
    {
        TUpdating updating(form);
        form.Pages->setCurrentIndex(1);
    }
    EXPECT_EQ(form.Changes, 0);
    // Page 1 became current in the block above, although no handler ran, so this is a real change.
    // QTabWidget reports nothing when the index stays the same.
    form.Pages->setCurrentIndex(0);
    EXPECT_EQ(form.Changes, 1);
}

TEST(FormBuilderPageControl, APageOutsideAPageControlIsRefused) {
    TFormNoxBase form;
    // The named parent exists but is a group box, so the refusal concerns its class and not an
    // unknown name.
    EXPECT_THROW(BuildFormRows(form, {"Bad", 100, 100},
                               {{TKind::GroupBox, "Group", "", QRect(0, 0, 90, 90), 0, nullptr, nullptr},
                                {TKind::TabSheet, "Sheet", "x", QRect(), 0, nullptr, "Group"}}),
                 EInvalidCast);
}

TEST(FormBuilderPageControl, TheOuterSizeAddsTheTabRowToThePages) {
    const QSize page(200, 120);
    const QSize outer = PageControlSize(page, {"一", "二"});
    EXPECT_GE(outer.width(), page.width());
    EXPECT_GT(outer.height(), page.height());
    // The pages, made at that size, get at least the asked size.
    TFormNoxBase form;
    BuildFormRows(form, {"Sized", 300, 300},
                  {{TKind::PageControl, "Pages", "", QRect(QPoint(0, 0), outer), 0, nullptr, nullptr},
                   {TKind::TabSheet, "Sheet1", "一", QRect(), 0, nullptr, "Pages"},
                   {TKind::TabSheet, "Sheet2", "二", QRect(), 0, nullptr, "Pages"}});
    // Qt lays out the pages of a tab widget when it is shown, so the page size is read only after
    // this.
    form.show();
    const QSize shown = Find<QTabWidget>(form, "Pages")->widget(0)->size();
    EXPECT_GE(shown.width(), page.width());
    EXPECT_GE(shown.height(), page.height());
}

} // namespace
} // namespace zev
