// The tab pane without tabs, as a form builder container.
#include "controls/FormBuilder.h"
#include "controls/TabControl.h"
#include "platform_qt/support/QtTestSupport.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace zev {
namespace {

class TFormPane : public TFormNoxBase {
public:
    TFormPane() {
        // The label's row names TabControl1 as its parent in the last field, so its 10, 12
        // position counts from the pane's corner and not from the form's.
        BuildForm<TFormPane>(*this, {"面板", 220, 160},
                             {
                                 {TKind::TabControl, "TabControl1", "ignored", 8, 8, 200, 140},
                                 {TKind::Label, "Label1", "名称", 10, 12, 60, 14, 0, nullptr, "TabControl1"},
                             });
    }
};

TEST(TabControl, HoldsItsRowsAndDrawsAPaneFrame) {
    TFormPane form;
    auto* pane = zevtest::Find<TTabControl>(form, "TabControl1");
    auto* label = zevtest::Find<QLabel>(form, "Label1");
    EXPECT_EQ(pane->geometry(), QRect(8, 8, 200, 140));
    EXPECT_EQ(label->parentWidget(), pane);
    EXPECT_EQ(label->geometry(), QRect(10, 12, 60, 14));
    const QImage look = pane->grab().toImage();
    // The label covers x 10 to 69 and y 12 to 25, so (100, 100) shows bare pane. The edge samples
    // below also miss it: in a 200 by 140 pane the last column is 199 and the last row 139.
    const QColor inside = look.pixelColor(100, 100);
    EXPECT_NE(look.pixelColor(0, 100), inside); // the frame on every side
    EXPECT_NE(look.pixelColor(199, 100), inside);
    EXPECT_NE(look.pixelColor(100, 0), inside);
    EXPECT_NE(look.pixelColor(100, 139), inside);
}

} // namespace
} // namespace zev
