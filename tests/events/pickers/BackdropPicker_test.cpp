// The backdrop picker as the command dialogs run it: owned by and centred on the
// dialog, under its caption, preset with a name, and released whatever the answer.
#include "BackdropFolders.h"

#include "controls/IconListBox.h"
#include "editor/SelPicture.h"
#include "events/pickers/BackdropPicker.h"
#include "platform_qt/support/QtTestSupport.h"

#include <QDialog>

#include <gtest/gtest.h>

using namespace zev;
using namespace zevtest;

namespace {

class BackdropPicker : public testing::Test {
protected:
    BackdropPicker() { Owner.setGeometry(100, 80, 400, 300); }
    TBackdropFolders Folders;
    QDialog Owner;
};

TEST_F(BackdropPicker, ThePickerOpensOnTheNameUnderTheCaptionGivenAndAnswersTheBareName) {
    struct TCase {
        const char* Given;
        QString Caption;
        bool Confirm;
        const char* Selected; // the line selected on opening
        const char* Expected; // the name afterwards
        const char* Title;
    };
    const TCase cases[] = {
        {"castle", QStringLiteral("更换战斗背景"), true, "castle <QRB>", "castle", "更换战斗背景"},
        {"arena", QString(), true, "arena", "arena", "背景图片"},
        {"", QString(), true, "arena", "arena", "背景图片"}, // an empty name: the first line
        {"castle", QStringLiteral("X"), false, "castle <QRB>", "castle", "X"},
        {"nowhere", QStringLiteral("X"), false, "arena", "nowhere", "X"}, // Cancel keeps the name as given
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Given);
        std::string name = c.Given;
        TModalScript script;
        script.Then<TFormSelBackdrop>([&](TFormSelBackdrop& picker) {
            EXPECT_EQ(picker.parentWidget(), &Owner);
            EXPECT_EQ(picker.windowTitle().toStdString(), c.Title);
            const QListWidgetItem* item = picker.IconListBox1->currentItem();
            EXPECT_EQ(item ? item->text().toStdString() : std::string(), c.Selected);
            return c.Confirm ? ClickOk(picker) : ClickCancel(picker);
        });
        EXPECT_EQ(RunBackdropPicker(Owner, name, c.Caption), c.Confirm);
        EXPECT_EQ(script.Pending(), 0u);
        EXPECT_EQ(name, c.Expected);
        // Released: nothing of the picker is left under the owner.
        EXPECT_TRUE(Owner.findChildren<TFormSelBackdrop*>().isEmpty());
    }
}

TEST_F(BackdropPicker, ThePickerIsCentredOnItsOwner) {
    std::string name;
    TModalScript script;
    script.Then<TFormSelBackdrop>([&](TFormSelBackdrop& picker) {
        // Give or take the frame the window gets when shown.
        EXPECT_NEAR(picker.geometry().center().x(), Owner.geometry().center().x(), 4);
        EXPECT_NEAR(picker.geometry().center().y(), Owner.geometry().center().y(), 4);
        return ClickCancel(picker);
    });
    EXPECT_FALSE(RunBackdropPicker(Owner, name, {}));
}

} // namespace
