// Rows that name the form's field of their component: the builder stores each
// made component there, checked against the field's class, so a row whose kind
// and field disagree fails when the form is built.
#include "ControlTestUtil.h"
#include "controls/DialEdits.h"
#include "controls/FormBuilder.h"
#include "controls/ImageButton.h"
#include "controls/SmartListBox.h"
#include "platform_qt/support/QtTestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace zev {
namespace {

using zevtest::Find;

class TFormMembersBase : public TFormNoxBase {
public:
    QPushButton* ButtonOk = nullptr; // a field of the base, named by the derived form's rows
};

class TFormMembers : public TFormMembersBase {
public:
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr; // copied from the constructor's local
    TDialEdit* DialCount = nullptr;
    QAbstractButton* CheckAny = nullptr; // a base class of the made check box
    QRadioButton* Radios[2] = {};
    std::array<TSmartListBox*, 2> Lists = {};
    QWidget* Group = nullptr;
    TOverEdit* EditName = nullptr;
    int Clicks = 0;
    void ButtonOkClick() { ++Clicks; }

    TFormMembers() {
        using F = TFormMembers;
        QLabel* local = nullptr; // a pointer of the constructor only
        BuildForm<F>(
            *this, {"Members", 300, 200},
            {
                {TKind::GroupBox, Stored("Group", &F::Group), "组", 4, 4, 200, 120},
                {TKind::Label, Stored("Label1", &F::Label1), "甲", 8, 20, 40, 14, 0, nullptr, "Group"},
                {TKind::Label, "Label2", "乙", 8, 40, 40, 14, 0, nullptr, "Group"}, // no field
                {TKind::Label, Stored("Label3", local), "丙", 8, 60, 40, 14, 0, nullptr, "Group"},
                {TKind::DialEdit, Stored("DialCount", &F::DialCount), "1..9", 50, 20, 60, 20},
                {TKind::CheckBox, Stored("CheckAny", &F::CheckAny), "任意", 50, 44, 60, 17},
                {TKind::RadioButton, Stored("RadioButton1", &F::Radios, 0), "一", 8, 130, 50, 17},
                {TKind::RadioButton, Stored("RadioButton2", &F::Radios, 1), "二", 60, 130, 50, 17},
                {TKind::SmartListBox, Stored("List1", &F::Lists, 0), "A", 8, 150, 50, 40},
                {TKind::SmartListBox, Stored("List2", &F::Lists, 1), "B", 60, 150, 50, 40},
                {TKind::Button, Stored("ButtonOk", &F::ButtonOk), "确定", 220, 8, 75, 25, cfDefault, &F::ButtonOkClick},
            });
        Label3 = local;
        // A row not tied to the form's type stores through Into.
        BuildFormRows(*this, {"Members", 300, 200},
                      {{TKind::Edit, "EditName", "", QRect(220, 40, 75, 20), 0, {}, nullptr, Into(EditName)}});
    }
};

TEST(FormBuilderMembers, EachNamedFieldHoldsItsComponent) {
    TFormMembers form;
    struct TCase {
        const char* Name;
        QWidget* Field;
    } cases[] = {
        {"Group", form.Group},
        {"Label1", form.Label1},
        {"Label3", form.Label3},
        {"DialCount", form.DialCount},
        {"CheckAny", form.CheckAny},
        {"RadioButton1", form.Radios[0]},
        {"RadioButton2", form.Radios[1]},
        {"List1", form.Lists[0]},
        {"List2", form.Lists[1]},
        {"ButtonOk", form.ButtonOk},
        {"EditName", form.EditName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NE(c.Field, nullptr);
        EXPECT_EQ(c.Field, Find<QWidget>(form, c.Name));
        EXPECT_EQ(c.Field->objectName(), QString::fromUtf8(c.Name));
    }
    EXPECT_EQ(form.Label1->text(), QStringLiteral("甲"));
    EXPECT_EQ(form.Label1->parentWidget(), form.Group);
    EXPECT_NE(form.Radios[0], form.Radios[1]);
    // The stored field is the live component: its handler still runs.
    form.ButtonOk->click();
    EXPECT_EQ(form.Clicks, 1);
}

// A one-row form whose row stores into a field of class W.
template <class W>
class TFormOneField : public TFormNoxBase {
public:
    W* Field = nullptr;
    W* Slots[1] = {};
    explicit TFormOneField(TKind kind, int slot = -1) {
        using F = TFormOneField<W>;
        if (slot < 0) BuildForm<F>(*this, {"One", 100, 50}, {{kind, Stored("Control", &F::Field), "", 0, 0, 50, 20}});
        else
            BuildForm<F>(*this, {"One", 100, 50},
                         {{kind, Stored("Control", &F::Slots, std::size_t(slot)), "", 0, 0, 50, 20}});
    }
};

TEST(FormBuilderMembers, AFieldOfAnotherClassFailsTheBuild) {
    struct TCase {
        const char* What;
        std::function<void()> Build;
    } cases[] = {
        {"label into a button", [] { TFormOneField<QPushButton> f(TKind::Label); }},
        {"button into a check box", [] { TFormOneField<QCheckBox> f(TKind::Button); }},
        {"check box into a radio button", [] { TFormOneField<QRadioButton> f(TKind::CheckBox); }},
        {"dial edit into an edit (siblings)", [] { TFormOneField<TOverEdit> f(TKind::DialEdit); }},
        {"plain button into an image button (a derived class)", [] { TFormOneField<TImageButton> f(TKind::Button); }},
        {"label into an array slot of buttons", [] { TFormOneField<QPushButton> f(TKind::Label, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        try {
            c.Build();
            ADD_FAILURE() << "the build did not fail";
        } catch (const EInvalidCast& e) {
            EXPECT_NE(std::string(e.what()).find("Control"), std::string::npos) << e.what();
        }
    }
}

TEST(FormBuilderMembers, MatchingClassesAndIndexLimits) {
    TFormOneField<QAbstractButton> base(TKind::ImageButton); // any class the component derives from
    EXPECT_EQ(base.Field, Find<TImageButton>(base, "Control"));
    TFormOneField<TImageButton> exact(TKind::ImageButton, 0);
    EXPECT_EQ(exact.Slots[0], Find<TImageButton>(exact, "Control"));
    EXPECT_THROW(TFormOneField<QLabel>(TKind::Label, 1), EAssertionFailed); // beyond the array
}

} // namespace
} // namespace zev
