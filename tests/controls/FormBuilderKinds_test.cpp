// The form builder's kinds for the second batch of controls: classes, names,
// captions, each handler on its event, change handlers quiet while updating,
// aligned panes.
#include "ControlTestUtil.h"
#include "controls/AlignLayout.h"
#include "controls/ButtonList.h"
#include "controls/DeluxeLabel.h"
#include "controls/FakeGroupBox.h"
#include "controls/FixedMemo.h"
#include "controls/FolderView.h"
#include "controls/FormBuilder.h"
#include "controls/IconListBox.h"
#include "controls/ImageButton.h"
#include "controls/MarkListBox.h"
#include "controls/MenuButton.h"
#include "controls/Slider.h"
#include "controls/SmartListBox.h"
#include "controls/SmartSplitter.h"
#include "controls/SpeedDivider.h"
#include "platform_qt/support/QtTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zev {
namespace {

using zevtest::Find;

// Builds one form from a table of control descriptions and checks what came out: the class behind
// each name, the caption's effect, the handler wiring and the geometry of aligned panes. The
// handlers do nothing but count under a short name in Calls, which the second test reads. That
// test changes values first inside a TUpdating scope, where no handler may run, and then outside
// it. It ends with a modal run, where a scripted click on the image button closes the form.
class TFormKinds : public TFormNoxBase {
public:
    std::map<std::string, int> Calls;
    // The subscript adds a missing name with the value 0, so an empty map means that no handler
    // has run at all.
    void Count(const char* name) { ++Calls[name]; }
    void ButtonsClick() { Count("Buttons"); }
    void SliderVolumeChange() { Count("Slider"); }
    void ListMarksClick() { Count("Marks"); }
    void ListSmartClick() { Count("Smart"); }
    void ListIconsClick() { Count("Icons"); }
    void MemoChange() { Count("Memo"); }
    void MenuNewClick() { Count("Menu"); }
    void ImagePlayClick() { Count("Image"); }
    void FolderChange() { Count("Folder"); }
    void SplitterMoved() { Count("Splitter"); }
    // Filled in by BuildForm through the Stored name in the table, so it may be used only after
    // that call.
    TSmartSplitter* Splitter = nullptr;

    TFormKinds() {
        using F = TFormKinds;
        // A row's parent is named in its last field and has its own row further up: GroupMain
        // before its buttons and slider, PanelPanes before its panes. Fields at the end may be
        // left out, as the divider does. What the caption means depends on the kind: list kinds
        // split it into items at the line breaks, and the slider reads its numbers from it.
        BuildForm<F>(
            *this, {"Kinds", 500, 400},
            {
                {TKind::GroupBox, "GroupMain", "组", 4, 4, 300, 200},
                {TKind::ButtonList, "Buttons", "一\n二\n三", 8, 20, 164, 100, 0, &F::ButtonsClick, "GroupMain"},
                {TKind::Slider, "SliderVolume", "0..10,2", 8, 130, 121, 25, 0, &F::SliderVolumeChange, "GroupMain"},
                {TKind::MarkListBox, "ListMarks", "A\nB", 310, 4, 90, 40, 0, &F::ListMarksClick},
                {TKind::SmartListBox, "ListSmart", "A\nB", 310, 50, 90, 40, 0, &F::ListSmartClick},
                {TKind::IconListBox, "ListIcons", "A\nB", 310, 96, 90, 40, 0, &F::ListIconsClick},
                {TKind::FixedMemo, "Memo", "hello", 310, 140, 180, 54, 0, &F::MemoChange},
                {TKind::SpeedDivider, "Divider", "", 4, 210, 8, 24},
                {TKind::MenuButton, "MenuNew", "", 14, 210, 22, 23, 0, &F::MenuNewClick},
                {TKind::ImageButton, "ImagePlay", "播放", 40, 210, 75, 25, cfDefault | cfModalOk, &F::ImagePlayClick},
                {TKind::DeluxeLabel, "Title", "标题", 120, 210, 121, 21},
                {TKind::Panel, "PanelPanes", "", 4, 240, 490, 150},
                {TKind::FolderView, "Folder", "", 0, 0, 150, 150, cfAlignLeft, &F::FolderChange, "PanelPanes"},
                {TKind::SmartSplitter, Stored("Splitter", &F::Splitter), "", 150, 0, 4, 4, cfAlignLeft,
                 &F::SplitterMoved, "PanelPanes"},
                {TKind::Panel, "PanelRest", "", 0, 0, 10, 10, cfAlignClient, nullptr, "PanelPanes"},
            });
        Splitter->SetAutoResize(false); // keeps the pane's pixels
    }
};

TEST(FormBuilderKinds, EveryKindMakesItsClassWithItsCaption) {
    TFormKinds form;
    EXPECT_TRUE(Find<TFakeGroupBox>(form, "GroupMain"));
    EXPECT_EQ(Find<TFakeGroupBox>(form, "GroupMain")->Caption(), QString::fromUtf8("组"));
    auto* buttons = Find<TButtonList>(form, "Buttons");
    // Naming a parent in the row makes the control a real child of that group, not of the form.
    EXPECT_EQ(buttons->parentWidget()->objectName(), QStringLiteral("GroupMain"));
    EXPECT_EQ(buttons->Items(),
              (QStringList{QString::fromUtf8("一"), QString::fromUtf8("二"), QString::fromUtf8("三")}));
    auto* slider = Find<TSlider>(form, "SliderVolume");
    // Both numbers come from the caption "0..10,2": the range ends at 10 and the page size is 2.
    EXPECT_EQ(slider->Max(), 10);
    EXPECT_EQ(slider->PageSize(), 2);
    EXPECT_EQ(Find<TMarkListBox>(form, "ListMarks")->count(), 2);
    EXPECT_EQ(Find<TSmartListBox>(form, "ListSmart")->count(), 2);
    EXPECT_EQ(Find<TIconListBox>(form, "ListIcons")->count(), 2);
    EXPECT_EQ(Find<TFixedMemo>(form, "Memo")->Text(), QStringLiteral("hello"));
    EXPECT_TRUE(Find<TSpeedDivider>(form, "Divider"));
    EXPECT_TRUE(Find<TMenuButton>(form, "MenuNew"));
    // Comes from cfDefault in the button's row; cfModalOk in the same row is tried out in the
    // modal run of the next test.
    EXPECT_TRUE(Find<TImageButton>(form, "ImagePlay")->isDefault());
    EXPECT_EQ(Find<TDeluxeLabel>(form, "Title")->Caption(), QString::fromUtf8("标题"));
    EXPECT_TRUE(Find<TFolderView>(form, "Folder"));
    // The aligned panes: folder view, splitter beside it, the rest filling the panel.
    auto* panel = Find<QWidget>(form, "PanelPanes");
    // The panel's own row has no alignment flag; the layout is there because of its children's
    // flags. The assertion ends the test here if it is missing, before the geometry checks that
    // depend on it.
    ASSERT_TRUE(TAlignLayout::Of(panel));
    // Shown first, so that the layout has placed the panes before their geometry is read.
    form.show();
    // The panel is 490 by 150. The folder view keeps its width of 150, the splitter takes 4 and
    // the rest starts at 154 with 490 - 154 = 336. All three get the full height, though the rows
    // give the splitter 4 and the last panel 10.
    EXPECT_EQ(Find<QWidget>(form, "Folder")->geometry(), QRect(0, 0, 150, 150));
    EXPECT_EQ(Find<QWidget>(form, "Splitter")->geometry(), QRect(150, 0, 4, 150));
    EXPECT_EQ(Find<QWidget>(form, "PanelRest")->geometry(), QRect(154, 0, 336, 150));
    EXPECT_EQ(Find<TSmartSplitter>(form, "Splitter")->Neighbour(), Find<QWidget>(form, "Folder"));
}

TEST(FormBuilderKinds, HandlersOnTheirEventsChangeHandlersQuietWhileUpdating) {
    TFormKinds form;
    auto* slider = Find<TSlider>(form, "SliderVolume");
    auto* memo = Find<TFixedMemo>(form, "Memo");
    auto* folder = Find<TFolderView>(form, "Folder");
    {
        // Handlers stay quiet while this object lives; the closing brace ends the update, so the
        // changes further down count again.
        TUpdating updating(form);
        slider->SetPosition(4);
        memo->SetText(QStringLiteral("quiet"));
        folder->SetSelectedPath("/");
    }
    EXPECT_TRUE(form.Calls.empty());
    // The values differ from those set during the update (4 to 6, "quiet" to "loud", "/" to the
    // computer node), so these are real changes that have something to report.
    slider->SetPosition(6);
    memo->SetText(QStringLiteral("loud"));
    folder->setCurrentItem(folder->topLevelItem(0));
    // Emitting the signal directly tests only the link from signal to handler, without simulating
    // a mouse. The handler takes no argument, so the button index is dropped.
    Q_EMIT Find<TButtonList>(form, "Buttons")->OnButtonClick(1);
    Q_EMIT Find<TMarkListBox>(form, "ListMarks")->OnClick();
    Q_EMIT Find<TSmartListBox>(form, "ListSmart")->OnClick();
    Q_EMIT Find<TIconListBox>(form, "ListIcons")->OnClick();
    Find<TMenuButton>(form, "MenuNew")->Click();
    Q_EMIT Find<TSmartSplitter>(form, "Splitter")->OnMoved();
    // A handler that was never called reads as 0 and fails with its name in the message. "Image"
    // is missing from the list because its click belongs to the modal run below.
    for (const char* name : {"Buttons", "Slider", "Marks", "Smart", "Icons", "Memo", "Menu", "Folder", "Splitter"})
        EXPECT_GE(form.Calls[name], 1) << name;
    // The script has to be ready before ShowModal, which returns only when the form is closed, and
    // it is the scripted click that closes it.
    zevtest::TModalScript script;
    script.Then<TFormKinds>([](TFormKinds& f) {
        Find<TImageButton>(f, "ImagePlay")->click(); // modal OK after its handler
        return f.result();
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    // Exactly one call: a modal result on the button neither replaces its handler nor runs it
    // twice.
    EXPECT_EQ(form.Calls["Image"], 1);
}

} // namespace
} // namespace zev
