// The base form and the form builder, through a sample form declared as a table.
#include "ControlTestUtil.h"
#include "SampleForms.h"
#include "controls/FixedMemo.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform_qt/support/QtTestSupport.h"
#include "platform_qt/support/UserInput.h"
#include "support/PlatformDoubles.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zev {
namespace {

using zevtest::Find;
using zevtest::TFormSample;
using zevtest::TFormSamplePick;

TEST(FormBuilder, TableGivesNamedPlacedComponentsInTabOrder) {
    TFormSample form;
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("示例"));
    EXPECT_EQ(form.size(), QSize(320, 160));
    auto* ok = Find<QPushButton>(form, "ButtonOk");
    EXPECT_EQ(ok->geometry(), QRect(232, 8, 75, 25));
    EXPECT_EQ(ok->text(), QString::fromUtf8("确定"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_TRUE(Find<QPushButton>(form, "ButtonCancel")->property(kCancelButtonProperty).toBool());
    EXPECT_EQ(Find<QLabel>(form, "LabelCount")->text(), QString::fromUtf8("数量:"));
    EXPECT_EQ(form.DialCount->MinValue(), 1);
    EXPECT_EQ(form.DialCount->MaxValue(), 99);
    EXPECT_EQ(form.DialCount->MaxLength(), 2);
    // The name of a component never becomes its text.
    EXPECT_EQ(form.EditName->text(), QString());
    EXPECT_EQ(form.DashFile->Text(), QString());
    // Tab order follows the rows.
    ASSERT_TRUE(zevtest::ShowActive(form));
    form.DialCount->setFocus();
    const char* order[] = {"EditName", "DashFile", "CheckFlag", "ButtonOk", "ButtonCancel", "ButtonHelp", "DialCount"};
    for (const char* name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(name));
    }
    EXPECT_THROW(form.Component<QPushButton>("DialCount"), EInvalidCast);
    EXPECT_THROW(form.Component<QPushButton>("ButtonNone"), EComponentNotFound);
}

TEST(FormBuilder, LoadingRunsWithUpdatingAndMarksNothingChanged) {
    TFormSample form;
    EXPECT_FALSE(form.Modified);
    form.Count = 42;
    form.Name = "\xC3\xFB"; // 名
    form.Flag = true;
    form.UpdateControls();
    EXPECT_FALSE(form.Modified);
    EXPECT_FALSE(form.Updating);
    EXPECT_EQ(form.DialCount->text(), QStringLiteral("42"));
    EXPECT_EQ(form.EditName->text(), QString::fromUtf8("名"));
    EXPECT_TRUE(form.CheckFlag->isChecked());
    // The same change from the user runs the handler.
    form.CheckFlag->click();
    EXPECT_TRUE(form.Modified);
    EXPECT_FALSE(form.Flag);
    form.DialCount->SetValue(7);
    EXPECT_EQ(form.Count, 7);
}

TEST(FormBuilder, ButtonsEndTheRunWithTheirModalResult) {
    SetApplicationTitle("ZevLumo");
    TMessageBoxResponder boxes;
    zevtest::TModalScript script;
    TFormSample form;
    script
        .Then<TFormSample>([](TFormSample& f) {
            // No name: the handler keeps the dialog open with an error box.
            Find<QPushButton>(f, "ButtonOk")->click();
            EXPECT_TRUE(f.isVisible());
            f.EditName->setText(QStringLiteral("abc"));
            Find<QPushButton>(f, "ButtonOk")->click();
            EXPECT_FALSE(f.isVisible());
            return f.result();
        })
        .Then<TFormSample>([](TFormSample& f) {
            Find<QPushButton>(f, "ButtonCancel")->click();
            return f.result();
        });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(form.Name, "abc");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, "请输入名称。");
    EXPECT_EQ(boxes.Shown()[0].Caption, "ZevLumo");
    EXPECT_EQ(form.ShowModal(), mrCancel);
    SetApplicationTitle("");
}

// The dash box opens a picker through the modal run; the script answers it.
TEST(FormBuilder, NestedPickerRunsThroughTheScript) {
    zevtest::TModalScript script;
    TFormSample form;
    script
        .Then<TFormSample>([](TFormSample& f) {
            f.DashFile->Button()->click();
            EXPECT_EQ(f.DashFile->Text(), QStringLiteral("b.png"));
            Q_EMIT f.DashFile->OnClick(); // picker cancelled: nothing changes
            EXPECT_EQ(f.FileName, QStringLiteral("b.png"));
            f.reject();
            return f.result();
        })
        .Then<TFormSamplePick>([](TFormSamplePick& pick) {
            auto* list = Find<QListWidget>(pick, "ListFiles");
            list->setCurrentRow(1);
            Find<QPushButton>(pick, "ButtonOk")->click();
            return pick.result();
        })
        .Then<TFormSamplePick>([](TFormSamplePick& pick) {
            QTest::keyClick(&pick, Qt::Key_Escape);
            return pick.result();
        });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_TRUE(form.Modified);
    EXPECT_EQ(script.Ran(), (std::vector<std::string>{"zevtest::TFormSample", "zevtest::TFormSamplePick",
                                                      "zevtest::TFormSamplePick"}));
}

TEST(FormBuilder, EscapeWithoutCancelButtonDoesNothing) {
    TFormNoxBase form;
    ASSERT_TRUE(zevtest::ShowActive(form));
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
}

TEST(FormBuilder, HandlerFailureShowsAnErrorBox) {
    struct TFormFailing : TFormNoxBase {
        void ButtonGoClick() { throw Exception("出错了"); }
    };
    TMessageBoxResponder boxes;
    TFormFailing form;
    BuildForm<TFormFailing>(
        form, {"x", 100, 50},
        {
            {TKind::Button, "ButtonGo", "Go", 8, 8, 75, 25, cfModalOk, &TFormFailing::ButtonGoClick},
        });
    form.show();
    Find<QPushButton>(form, "ButtonGo")->click();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, "出错了");
    EXPECT_EQ(boxes.Shown()[0].Flags, MB_OK | MB_ICONERROR);
    // The failed handler does not close the form.
    EXPECT_TRUE(form.isVisible());
}

// --- F1 -----------------------------------------------------------------------

TEST(NoxBase, F1PressesAnEnabledHelpButton) {
    zevtest::THelpRecorder help;
    TFormSample form;
    ASSERT_TRUE(zevtest::ShowActive(form));
    QSignalSpy clicked(Find<QPushButton>(form, "ButtonHelp"), &QPushButton::clicked);
    QTest::keyClick(form.EditName, Qt::Key_F1);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(help.Topics(), std::vector<int>{77});

    Find<QPushButton>(form, "ButtonHelp")->setEnabled(false);
    QTest::keyClick(form.EditName, Qt::Key_F1);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(help.Topics().size(), 1u);
}

TEST(NoxBase, F1WithoutHelpButtonDoesNothing) {
    TFormNoxBase form;
    auto* other = new QPushButton(QStringLiteral("Help"), &form);
    other->setObjectName("buttonhelp"); // the name is compared exactly
    QSignalSpy clicked(other, &QPushButton::clicked);
    EXPECT_NO_THROW(form.ActionF1Execute());
    EXPECT_EQ(clicked.count(), 0);
}

TEST(NoxBase, F1OnANonButtonNamedButtonHelpIsABadCast) {
    TMessageBoxResponder boxes;
    TFormNoxBase form;
    (new QLabel(QStringLiteral("?"), &form))->setObjectName(QStringLiteral("ButtonHelp"));
    EXPECT_THROW(form.ActionF1Execute(), EInvalidCast);
    // Through the key the failure ends in an error box.
    ASSERT_TRUE(zevtest::ShowActive(form));
    QTest::keyClick(&form, Qt::Key_F1);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, "Invalid class typecast");
}

// --- Return and Escape --------------------------------------------------------

// A window with a default and a cancel button around a form embedded as a plain
// widget (as the map tree and the map views are), which holds a list and a memo.
class TFormHolding : public TFormNoxBase {
public:
    QPushButton* Ok = new QPushButton(QStringLiteral("OK"), this);
    QPushButton* Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    TFormNoxBase* Inner = new TFormNoxBase(this);
    QListWidget* List = new QListWidget(Inner);
    TFixedMemo* Memo = new TFixedMemo(Inner);
    TFormHolding() {
        resize(300, 200);
        Inner->setWindowFlags(Qt::Widget);
        Inner->setGeometry(0, 0, 200, 200);
        List->setGeometry(0, 0, 100, 100);
        List->addItems({QStringLiteral("a"), QStringLiteral("b")});
        Memo->setGeometry(0, 100, 200, 100);
        Memo->SetText(QStringLiteral("a"));
        Ok->setGeometry(210, 10, 80, 25);
        Ok->setDefault(true);
        Cancel->setGeometry(210, 40, 80, 25);
        Cancel->setProperty(kCancelButtonProperty, true);
    }
};

TEST(NoxBase, ReturnAndEscapeInAnEmbeddedFormPressTheWindowsButtons) {
    struct TCase {
        const char* Name;
        bool InMemo; // the focus in the memo, else in the list
        int Key;
        int Oks, Cancels;
    };
    const TCase cases[] = {
        {"Return in the list", false, Qt::Key_Return, 1, 0},
        {"Enter in the list", false, Qt::Key_Enter, 1, 0},
        {"Escape in the list", false, Qt::Key_Escape, 0, 1},
        {"Return in the memo: a new line", true, Qt::Key_Return, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TFormHolding form;
        ASSERT_TRUE(zevtest::ShowActive(form));
        QSignalSpy oks(form.Ok, &QPushButton::clicked);
        QSignalSpy cancels(form.Cancel, &QPushButton::clicked);
        QWidget& target = c.InMemo ? *form.Memo->viewport() : *form.List->viewport();
        zevtest::UserClick(target, QPoint(40, 5)); // after the memo's text
        ASSERT_TRUE(c.InMemo ? form.Memo->hasFocus() : form.List->hasFocus());
        zevtest::UserKey(form, c.Key);
        EXPECT_EQ(oks.count(), c.Oks);
        EXPECT_EQ(cancels.count(), c.Cancels);
        EXPECT_EQ(form.Memo->Text(), c.InMemo ? QStringLiteral("a\n") : QStringLiteral("a"));
    }
}

// A form whose buttons declare no default has none: Return in its list presses no
// button (the first push button, focused when the form shows, would otherwise become
// the default).
TEST(NoxBase, AFormWithoutADeclaredDefaultButtonHasNone) {
    for (const bool declared : {false, true}) {
        SCOPED_TRACE(declared ? "OK declared the default" : "no default declared");
        TFormHolding form;
        form.Ok->setDefault(declared);
        ASSERT_TRUE(zevtest::ShowActive(form));
        QSignalSpy oks(form.Ok, &QPushButton::clicked);
        zevtest::UserClick(*form.List->viewport(), QPoint(40, 5));
        zevtest::UserKey(form, Qt::Key_Return);
        EXPECT_EQ(oks.count(), declared ? 1 : 0);
    }
}

// --- the form's own event filter ---------------------------------------------

// A form that filters the presses of one of its two boxes and counts what it sees.
class TFormCounting : public TFormNoxBase {
public:
    QWidget* Watched = new QWidget(this);
    QWidget* Other = new QWidget(this);
    std::vector<const QObject*> Presses; // the receivers of the presses seen
    TFormCounting() {
        resize(200, 100);
        Watched->setGeometry(10, 10, 80, 80);
        Other->setGeometry(110, 10, 80, 80);
        Watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) Presses.push_back(watched);
        return TFormNoxBase::eventFilter(watched, event);
    }
};

TEST(NoxBase, AFormsFilterSeesOnlyItsOwnObjectsOncePerClick) {
    TFormCounting form;
    ASSERT_TRUE(zevtest::ShowActive(form));
    zevtest::UserClick(*form.Watched);
    EXPECT_EQ(form.Presses, std::vector<const QObject*>{form.Watched});
    // A box the form did not install its filter on: its presses pass by the form.
    zevtest::UserClick(*form.Other);
    zevtest::UserClick(form);
    EXPECT_EQ(form.Presses, std::vector<const QObject*>{form.Watched});
}

// --- context menus ------------------------------------------------------------

class TMenuCounter : public QObject {
public:
    int Requests = 0;
    explicit TMenuCounter(QWidget* w) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(w, &QWidget::customContextMenuRequested, this, [this] { ++Requests; });
    }
};

TEST(NoxBase, MouseContextMenuOnlyForTheControlUnderThePointer) {
    TFormSample form;
    ASSERT_TRUE(zevtest::ShowActive(form));
    TMenuCounter editMenu(form.EditName);
    TMenuCounter dashMenu(form.DashFile);
    const QPoint overEdit = form.EditName->mapToGlobal(QPoint(5, 5));
    struct TCase {
        const char* Name;
        QPoint Pointer;
        int EditRequests; // after the request
    };
    const TCase cases[] = {
        {"pointer over the edit", overEdit, 1},
        {"pointer over the dash box", form.DashFile->mapToGlobal(QPoint(5, 5)), 1},
        {"pointer outside every window", form.mapToGlobal(QPoint(-500, -500)), 1},
        {"pointer back over the edit", overEdit, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QCursor::setPos(c.Pointer);
        QContextMenuEvent mouse(QContextMenuEvent::Mouse, QPoint(5, 5), overEdit);
        QApplication::sendEvent(form.EditName, &mouse);
        EXPECT_EQ(editMenu.Requests, c.EditRequests);
        EXPECT_EQ(dashMenu.Requests, 0);
    }

    // A right click over a dial edit's arrow: the arrow leaves the request to the
    // edit, and the pointer is over the edit's own area, so its menu opens.
    TMenuCounter dialMenu(form.DialCount);
    QWidget* arrow = form.DialCount->UpButton();
    const QPoint overArrow = arrow->mapToGlobal(QPoint(3, 3));
    QCursor::setPos(overArrow);
    QContextMenuEvent onArrow(QContextMenuEvent::Mouse, QPoint(3, 3), overArrow);
    QApplication::sendEvent(arrow, &onArrow);
    EXPECT_EQ(dialMenu.Requests, 1);
    // Raised by the edit itself while the pointer rests on its arrow: the same area,
    // the menu opens; over the dash box it does not.
    QContextMenuEvent onEdit(QContextMenuEvent::Mouse, QPoint(5, 5), overArrow);
    QApplication::sendEvent(form.DialCount, &onEdit);
    EXPECT_EQ(dialMenu.Requests, 2);
    QCursor::setPos(form.DashFile->mapToGlobal(QPoint(5, 5)));
    QContextMenuEvent offEdit(QContextMenuEvent::Mouse, QPoint(5, 5), overArrow);
    QApplication::sendEvent(form.DialCount, &offEdit);
    EXPECT_EQ(dialMenu.Requests, 2);
}

// The menu key and Shift+F10 ask for the focused control's menu: the pointer may
// rest anywhere, the request always counts.
TEST(NoxBase, KeyboardContextMenuOpensWhereverThePointerRests) {
    TFormSample form;
    ASSERT_TRUE(zevtest::ShowActive(form));
    TMenuCounter editMenu(form.EditName);
    TMenuCounter dialMenu(form.DialCount);
    const QPoint pointers[] = {form.EditName->mapToGlobal(QPoint(5, 5)), form.DashFile->mapToGlobal(QPoint(5, 5)),
                               form.mapToGlobal(QPoint(-500, -500))};
    int expected = 0;
    for (const QPoint& pointer : pointers) {
        QCursor::setPos(pointer);
        ++expected;
        for (QWidget* control : {static_cast<QWidget*>(form.EditName), static_cast<QWidget*>(form.DialCount)}) {
            const QPoint at = control->rect().center();
            QContextMenuEvent keyboard(QContextMenuEvent::Keyboard, at, control->mapToGlobal(at));
            QApplication::sendEvent(control, &keyboard);
        }
        EXPECT_EQ(editMenu.Requests, expected) << pointer.x() << "," << pointer.y();
        EXPECT_EQ(dialMenu.Requests, expected) << pointer.x() << "," << pointer.y();
    }
}

} // namespace
} // namespace zev
