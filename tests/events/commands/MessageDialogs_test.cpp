// The message dialogs through the registry and Execute: the message memo and its
// guide lines, the options and number input with their remembered values, the face
// dialog's preview and picker, and the choices with their bodies at any indent.
#include "events/EvCmdTestSupport.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/DataBaseUtils.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/DashBox.h"
#include "controls/DataMaxChg.h"
#include "controls/DialEdits.h"
#include "controls/FixedMemo.h"
#include "controls/IconListBox.h"
#include "controls/ScrollFrame.h"
#include "events/pickers/SelChar.h"
#include "events/pickers/SelVariable.h"
#include "platform/Cp936.h"
#include "platform/qt/ClassicLook.h"
#include "platform/qt/QtText.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace zev;
using namespace zevtest;

namespace {

// Function pointers that serve both as a call at the end of a step and as a whole step, as in
// script.Then(Ok).
constexpr auto Ok = &ClickOk;
constexpr auto Cancel = &ClickCancel;

using MessageDialogs = TEvCmdTest;

// Script lines hold CP936 text while the literals here are UTF-8, so expected texts must be
// converted before they are compared.
std::string Cp(const char* utf8) { return Utf8ToCp936(utf8); }

// Takes its text as UTF-8 and converts it through Cp. A line built with plain braces skips that,
// which suits the ASCII file names of the face tests.
TEvLine Line(int32_t code, int32_t indent, std::vector<int32_t> params, const char* text = "") {
    return {code, indent, std::move(params), Cp(text)};
}

// The lines shifted by Delta levels.
std::vector<TEvLine> Shifted(std::vector<TEvLine> lines, int32_t delta) {
    // The list came in by value, so the caller's lines keep their indents and can be used again as
    // input.
    for (TEvLine& l : lines) l.Indent += delta;
    return lines;
}

// The lines as the memo displays them, which a test can hold against Text(), the whole content.
QStringList MemoLines(QDialog& d) { return Find<TFixedMemo>(d, "FixedMemo1")->ShownLines(); }

// --- 10110 ---

TEST_F(MessageDialogs, TheMemoLinesBecomeTheMessageLines) {
    // The first line goes into the 10110 head and each further one into a 20110 line. An empty
    // memo still writes a head, and a blank first line is kept as an empty head, so that 二 stays
    // on the second line.
    const struct {
        QString Typed;
        std::vector<TEvLine> Written;
    } cases[] = {
        {QStringLiteral("早上好\n今天\n晴"),
         {Line(10110, 0, {}, "早上好"), Line(20110, 0, {}, "今天"), Line(20110, 0, {}, "晴")}},
        {QString(), {Line(10110, 0, {})}},
        {QStringLiteral("\n二"), {Line(10110, 0, {}), Line(20110, 0, {}, "二")}},
    };
    for (const auto& c : cases) {
        // The script has to be filled before Run, which opens the dialog and returns once a step
        // has closed it.
        TModalScript script;
        script.Then([&c](QDialog& d) {
            Find<TFixedMemo>(d, "FixedMemo1")->SetText(c.Typed);
            return Ok(d);
        });
        TNoxEventScriptList lines;
        EXPECT_TRUE(Run(10110, lines));
        EXPECT_EQ(Lines(lines), c.Written) << c.Typed.toStdString();
    }
}

TEST_F(MessageDialogs, AStoredMessageOpensWithAtMostFourLines) {
    const std::vector<TEvLine> four = {Line(10110, 2, {}, "一"), Line(20110, 2, {}, "二"), Line(20110, 2, {}, "三"),
                                       Line(20110, 2, {}, "四")};
    std::vector<TEvLine> six = four;
    six.push_back(Line(20110, 2, {}, "五"));
    six.push_back(Line(20110, 2, {}, "六"));
    // Both lists must give the same dialog and the same result: the fifth and sixth lines are
    // dropped on opening, so OK writes four.
    for (const auto& given : {four, six}) {
        TModalScript script;
        script.Then([](QDialog& d) {
            EXPECT_EQ(MemoLines(d), (QStringList{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                                                 QStringLiteral("四")}));
            EXPECT_EQ(Find<TFixedMemo>(d, "FixedMemo1")->Text(), QStringLiteral("一\n二\n三\n四")); // no fifth line
            return Ok(d);
        });
        TNoxEventScriptList lines = Script(given);
        EXPECT_TRUE(Run(10110, lines));
        EXPECT_EQ(Lines(lines), Shifted(four, -2)); // the same lines, at the head's indent 0
    }
    // One line with an empty text opens an empty memo.
    TModalScript script;
    script.Then([](QDialog& d) {
        EXPECT_TRUE(Find<TFixedMemo>(d, "FixedMemo1")->Text().isEmpty());
        return Cancel(d);
    });
    TNoxEventScriptList lines = Script({Line(10110, 0, {})});
    // Run answers false for a cancelled dialog.
    EXPECT_FALSE(Run(10110, lines));
}

TEST_F(MessageDialogs, CtrlEnterConfirmsAndEscapeCancels) {
    for (const auto& [modifiers, key, result] :
         {std::tuple{Qt::ControlModifier, Qt::Key_Return, true}, std::tuple{Qt::NoModifier, Qt::Key_Escape, false}}) {
        TModalScript script;
        script.Then([mods = modifiers, pressed = key](QDialog& d) {
            auto* memo = Find<TFixedMemo>(d, "FixedMemo1");
            memo->SetText(QStringLiteral("你好"));
            // The key goes to the memo rather than the dialog, since that is where the user is
            // typing and where Return could otherwise break the line.
            QTest::keyClick(memo, pressed, mods);
            EXPECT_EQ(memo->Text(), QStringLiteral("你好")); // nothing typed
            // No button is clicked here: the key alone must have set the dialog's result.
            return d.result();
        });
        const std::vector<TEvLine> given = {Line(10110, 0, {}, "旧")};
        TNoxEventScriptList lines = Script(given);
        EXPECT_EQ(Run(10110, lines), result);
        // Confirming replaces the old text; Escape leaves the given line as it was.
        EXPECT_EQ(Lines(lines), result ? std::vector<TEvLine>{Line(10110, 0, {}, "你好")} : given);
    }
}

TEST_F(MessageDialogs, TheGuideLinesShowTheButtonFaceOverTheBackgroundAndPassPressesOn) {
    TModalScript script;
    script.Then([](QDialog& d) {
        auto* memo = Find<TFixedMemo>(d, "FixedMemo1");
        EXPECT_EQ(memo->size(), QSize(392, 54));
        const QRgb face = SysColor(TSysColor::BtnFace).rgb();
        // In the order of the guides from left to right: the first at client column 228, the
        // second at 300.
        const QRgb guides[] = {SysColor(TSysColor::AppWorkSpace).rgb(), SysColor(TSysColor::BtnShadow).rgb()};
        const int client = memo->viewport()->geometry().left(); // 2: the memo's border
        // Empty: the background rows show the button face, the last four the line.
        QImage empty = memo->grab().toImage();
        // The grabbed image includes the 2 pixel border, so the guides lie at 230 and 302. The 54
        // pixel height less the border above and below leaves 50 client rows: 0 to 45 hold text,
        // 46 to 49 none.
        for (int i = 0; i < 2; ++i) {
            const int x = (i == 0 ? 230 : 302);
            for (int y = 0; y < 50; ++y)
                EXPECT_EQ(empty.pixel(x, client + y), y < 46 ? face : guides[i]) << x << "," << y;
        }
        // Text across the first line: its pixels in column 228 of the client show the line's colour.
        memo->SetText(QString(30, QLatin1Char('M')));
        QImage text = memo->grab().toImage();
        int faces = 0, lines = 0;
        for (int y = 0; y < 46; ++y) {
            const QRgb p = text.pixel(client + 228, client + y);
            // A comparison adds 1 when it holds, so these count the rows of each colour.
            faces += p == face;
            lines += p == guides[0];
            // No third colour may appear, neither the normal text colour nor a blend at the edge
            // of a letter.
            EXPECT_TRUE(p == face || p == guides[0]) << y;
        }
        // Both colours must occur; a column that was all face or all line would pass the check in
        // the loop.
        EXPECT_GT(faces, 0);
        EXPECT_GT(lines, 0);
        // A press on the line reaches the memo.
        d.activateWindow();
        // A widget has the focus only in an active window, so the check of hasFocus below depends
        // on this.
        QApplication::setActiveWindow(&d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        // The focus is moved away and the cursor set to the start, so that the focus and the
        // position found afterwards can come only from the press.
        Find<QPushButton>(d, "ButtonCancel")->setFocus();
        memo->moveCursor(QTextCursor::Start);
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(228, 6));
        EXPECT_TRUE(memo->hasFocus());
        // Column 228 lies well over ten letters into the row of M, so the press placed the cursor
        // as well as giving the focus.
        EXPECT_GT(memo->textCursor().position(), 10);
        return Cancel(d);
    });
    TNoxEventScriptList lines;
    EXPECT_FALSE(Run(10110, lines));
}

// --- 10120 and 10150: remembered values ---

TEST_F(MessageDialogs, OptionsStartFromTheLastConfirmedValues) {
    // Looks the buttons up by their common base class, so radio buttons and check boxes can share
    // one list. It checks the named ones alone.
    auto checked = [](QDialog& d, std::initializer_list<const char*> names) {
        for (const char* name : names) EXPECT_TRUE(Find<QAbstractButton>(d, name)->isChecked()) << name;
    };
    {
        TModalScript script;
        script.Then([&](QDialog& d) {
            // What a new command shows before anything has been confirmed.
            checked(d, {"RadioButtonA1", "RadioButtonB3", "CheckBox1"});
            EXPECT_FALSE(Find<QCheckBox>(d, "CheckBox2")->isChecked());
            Find<QRadioButton>(d, "RadioButtonA2")->click();
            Find<QRadioButton>(d, "RadioButtonB1")->click();
            Find<QCheckBox>(d, "CheckBox1")->click();
            Find<QCheckBox>(d, "CheckBox2")->click();
            return Ok(d);
        });
        TNoxEventScriptList lines;
        EXPECT_TRUE(Run(10120, lines));
        // One number for each radio group, then one for each box: A2 gives 1, B1 gives 0,
        // CheckBox1 is now off and CheckBox2 on.
        EXPECT_EQ(Lines(lines), std::vector<TEvLine>{Line(10120, 0, {1, 0, 0, 1})});
    }
    {
        TModalScript script;
        script.Then([&](QDialog& d) {
            checked(d, {"RadioButtonA2", "RadioButtonB1", "CheckBox2"});
            // Changed and then cancelled: B2 must not be remembered, which the last dialog of this
            // test confirms by showing B1.
            Find<QRadioButton>(d, "RadioButtonB2")->click();
            return Cancel(d);
        });
        TNoxEventScriptList lines;
        EXPECT_FALSE(Run(10120, lines));
    }
    // A re-edit shows its line; a new command still starts from the last OK.
    TModalScript script;
    // Two steps for two dialogs in turn: the first answers the re-edit, the second the new
    // command. The line {0, 1, 1, 1} shows as A1, B2 and both boxes ticked.
    script.Then([&](QDialog& d) {
        checked(d, {"RadioButtonA1", "RadioButtonB2", "CheckBox1", "CheckBox2"});
        return Cancel(d);
    });
    script.Then([&](QDialog& d) {
        checked(d, {"RadioButtonA2", "RadioButtonB1", "CheckBox2"});
        return Cancel(d);
    });
    TNoxEventScriptList reEdit = Script({Line(10120, 0, {0, 1, 1, 1})});
    EXPECT_FALSE(Run(10120, reEdit));
    TNoxEventScriptList fresh;
    EXPECT_FALSE(Run(10120, fresh));
}

TEST_F(MessageDialogs, NumberInputClampsItsDigitsAndReportsAPickersChangeAfterCancel) {
    TModalScript script;
    // The steps are used in the order the dialogs open, and here they nest: the first is still
    // running inside ButtonClick when the picker opens, and the picker inside its own click when
    // the change of maximum opens.
    script
        .Then([](QDialog& d) {
            auto* dial = Find<TDialEdit>(d, "DialEdit1");
            EXPECT_EQ(dial->GetValue(), 1);
            EXPECT_EQ(Find<TDashBox>(d, "DashBox1")->Text(), FromCp936(VariableCaption(1)));
            // Selecting the old digit makes the 9 replace it instead of joining it. The edit then
            // brings 9 down to its limit of 6.
            dial->selectAll();
            QTest::keyClicks(dial, QStringLiteral("9"));
            EXPECT_EQ(dial->GetValue(), 6);
            Find<TDashBox>(d, "DashBox1")->ButtonClick();
            return Ok(d);
        })
        .Then<TFormSelVariable>([](TFormSelVariable& picker) {
            Find<QPushButton>(picker, "ButtonMax")->click();
            // Apply puts the new maximum into force before the picker is cancelled. The cancel
            // gives up the choice of variable, not the change to the list.
            picker.ButtonApply->click();
            return Cancel(picker);
        })
        .Then<TFormDataMaxChange>([](TFormDataMaxChange& d) {
            d.DialEdit1->SetValue(20);
            return Ok(d);
        });
    TNoxEventScriptList lines;
    EXPECT_TRUE(Run(10150, lines));
    // The change is reported although the picker was cancelled, and the line below still names
    // variable 1.
    EXPECT_TRUE(DbChanged);
    EXPECT_EQ(DBVariable().Count(), 20);
    EXPECT_EQ(Lines(lines), std::vector<TEvLine>{Line(10150, 0, {6, 1})});

    // Remembered for the next new command; a missing variable shows nothing.
    TModalScript next;
    next.Then([](QDialog& d) {
        EXPECT_EQ(Find<TDialEdit>(d, "DialEdit1")->GetValue(), 6);
        return Cancel(d);
    });
    // The list now holds 20 variables, so number 99 has no caption to show. OK must still write
    // the 99 back rather than replace it.
    next.Then([](QDialog& d) {
        EXPECT_TRUE(Find<TDashBox>(d, "DashBox1")->Text().isEmpty());
        return Ok(d);
    });
    TNoxEventScriptList fresh;
    EXPECT_FALSE(Run(10150, fresh));
    TNoxEventScriptList missing = Script({Line(10150, 0, {3, 99})});
    EXPECT_TRUE(Run(10150, missing));
    EXPECT_EQ(Lines(missing), std::vector<TEvLine>{Line(10150, 0, {3, 99})});
}

// --- 10130 ---

// A face set whose pixels differ from their neighbours.
TBitmap FaceSet() {
    // 192 pixels make four columns and four rows of 48 pixel faces, numbered 0 to 15.
    TBitmap bitmap(192, 192, TPixelFormat::pf8bit);
    bitmap.Palette.resize(256);
    // The products wrap at 256, which spreads the colours: entry 7 has 7 * 37 = 259, stored as 3.
    // Entry 0 is left out, as no pixel uses it.
    for (int i = 1; i < 256; ++i) bitmap.Palette[size_t(i)] = {uint8_t(i * 37), uint8_t(i * 11), uint8_t(255 - i), 0};
    // A step right adds 1 and a step down adds 7, within 1 to 250. Pixel (0, 0) is 1, (1, 0) is 2
    // and (0, 1) is 8, so a face that is shifted, mirrored or taken from the wrong cell compares
    // unequal.
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 192; ++x) bitmap.ScanLine(y)[x] = uint8_t(1 + (x + 7 * y) % 250);
    return bitmap;
}

// Points the project at a temporary folder with two face sets, kid and elder, for as long as a
// test runs. The sets hold the same picture, so a test tells them apart by name.
class FaceDialog : public TEvCmdTest {
protected:
    FaceDialog() {
        std::filesystem::create_directories(Dir / "FaceSet");
        SavePngFile(FaceSet(), (Dir / "FaceSet/kid.png").string());
        SavePngFile(FaceSet(), (Dir / "FaceSet/elder.png").string());
        // Read before the folder is replaced, so that the destructor can put it back. The
        // destructor's body runs before Dir is destroyed.
        OldFolder = ProjectFolder();
        SetProjectFolder(Dir.Dir());
    }
    ~FaceDialog() override { SetProjectFolder(OldFolder); }

    // The preview as the frame shows it, and face Index of the set enlarged twice
    // (mirrored when flipped), both through the board's 16-bit colours.
    static QImage Shown(QDialog& d) {
        // Grabs the viewport, leaving out the frame's border. The final format matches that of
        // Expected, as images in different formats would not compare equal.
        return Find<TScrollFrame>(d, "ScrollFrame1")
            ->viewport()
            ->grab()
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage Expected(int index, bool flipped) const {
        // Face 5 is column 5 % 4 = 1 and row 5 / 4 = 1, so it is cut from (48, 48). Reducing it to
        // 16 bits here loses the same colour detail as the board does.
        QImage face = QImage(QString::fromStdString((Dir / "FaceSet/kid.png").string()))
                          .copy(index % 4 * 48, index / 4 * 48, 48, 48)
                          .convertToFormat(QImage::Format_RGB16);
        if (flipped) face = face.mirrored(true, false);
        // The default scaling does not smooth, so each pixel becomes a block of 2 by 2.
        return face.scaled(96, 96).convertToFormat(QImage::Format_RGB32);
    }

    zevtest::TTempFolder Dir;
    std::string OldFolder;
};

TEST_F(FaceDialog, ThePreviewShowsTheFaceTwiceItsSizeMirroredWhenFlipped) {
    TModalScript script;
    script.Then([this](QDialog& d) {
        EXPECT_EQ(Shown(d), Expected(5, false));
        Find<QCheckBox>(d, "CheckBox1")->click();
        EXPECT_EQ(Shown(d), Expected(5, true));
        return Ok(d);
    });
    TNoxEventScriptList lines = Script({{10130, 0, {5, 1, 0}, "kid"}});
    EXPECT_TRUE(Run(10130, lines));
    // The click turns the third number from 0 to 1; the face 5 and the second number pass through
    // unchanged.
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{10130, 0, {5, 1, 1}, "kid"}}));
}

TEST_F(FaceDialog, ThePickerSetsTheFaceItsCancelChangesNothingAndClearEmptiesIt) {
    TModalScript script;
    script
        .Then([](QDialog& d) {
            // Each click returns only after its picker has closed, so the first takes the
            // cancelled step below and the second the confirmed one.
            Find<QPushButton>(d, "BitBtn1")->click(); // cancelled
            Find<QPushButton>(d, "BitBtn1")->click(); // confirmed
            return Ok(d);
        })
        .Then<TFormSelFace>([](TFormSelFace& f) {
            // The picker opens on the face the line holds.
            EXPECT_EQ(f.FileName, "kid");
            EXPECT_EQ(f.FaceIndex, 2);
            // Changed before the cancel, so there is something to discard; the 9 must not reach
            // the dialog's line.
            f.FaceIndex = 9;
            return Cancel(f);
        })
        .Then<TFormSelFace>([](TFormSelFace& f) {
            f.IconListBox1->setCurrentRow(0); // "elder"
            f.IconListBox1Click();
            // Column 100 div 48 = 2 and row 150 div 48 = 3 give face 3 * 4 + 2 = 14, the number
            // written below.
            QTest::mousePress(f.ScrollFrame1->viewport(), Qt::LeftButton, {}, QPoint(100, 150));
            return Ok(f);
        });
    TNoxEventScriptList lines = Script({{10130, 0, {2, 0, 0}, "kid"}});
    EXPECT_TRUE(Run(10130, lines));
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{10130, 0, {14, 0, 0}, "elder"}}));

    // "消除", and the values remembered from the last OK.
    TModalScript clear;
    clear.Then([](QDialog& d) {
        EXPECT_EQ(Find<QRadioButton>(d, "RadioButton1")->isChecked(), true);
        Find<QPushButton>(d, "Button2")->click();
        EXPECT_EQ(Shown(d).pixel(50, 50), QColor(Qt::black).rgb());
        return Ok(d);
    });
    TNoxEventScriptList fresh;
    EXPECT_TRUE(Run(10130, fresh));
    // Clearing drops both the name and the face number, here the 14 and "elder" remembered from
    // the OK before.
    EXPECT_EQ(Lines(fresh), (std::vector<TEvLine>{{10130, 0, {0, 0, 0}, ""}}));
}

// --- 10140 ---

TEST_F(MessageDialogs, TheChoicesAreCountedToTheLastFilledOne) {
    // The choices run to the last filled one, so the gap in the first case stays as an empty third
    // choice, while the second case writes one alone. RadioButton6 stores 5 and adds a fifth
    // branch, number 4, without text; RadioButton4 stores 3 and adds none. Each new branch starts
    // with a single line of code 10, one level deeper.
    const struct {
        std::array<const char*, 4> Texts;
        const char* Cancel;
        std::vector<TEvLine> Written;
    } cases[] = {
        {{"去", "留", "", "想想"},
         "RadioButton6",
         {Line(10140, 0, {5}, "去/留//想想"), Line(20140, 0, {0}, "去"), Line(10, 1, {}), Line(20140, 0, {1}, "留"),
          Line(10, 1, {}), Line(20140, 0, {2}), Line(10, 1, {}), Line(20140, 0, {3}, "想想"), Line(10, 1, {}),
          Line(20140, 0, {4}), Line(10, 1, {}), Line(20141, 0, {})}},
        {{"好", "", "", ""},
         "RadioButton4",
         {Line(10140, 0, {3}, "好"), Line(20140, 0, {0}, "好"), Line(10, 1, {}), Line(20141, 0, {})}},
    };
    for (const auto& c : cases) {
        TModalScript script;
        script.Then([&c](QDialog& d) {
            // A new command offers two texts from the start. The loop below must clear them, or
            // the second case would write more than one choice.
            EXPECT_EQ(Find<TOverEdit>(d, "OverEdit1")->text(), QStringLiteral("确定"));
            EXPECT_EQ(Find<TOverEdit>(d, "OverEdit2")->text(), QStringLiteral("取消"));
            EXPECT_TRUE(Find<QRadioButton>(d, "RadioButton3")->isChecked());
            const char* names[] = {"OverEdit1", "OverEdit2", "OverEdit3", "OverEdit4"};
            for (size_t i = 0; i < 4; ++i) {
                auto* edit = Find<TOverEdit>(d, names[i]);
                edit->selectAll();
                edit->del();
                edit->insert(QString::fromUtf8(c.Texts[i]));
            }
            Find<QRadioButton>(d, c.Cancel)->click();
            return Ok(d);
        });
        TNoxEventScriptList lines;
        EXPECT_TRUE(Run(10140, lines));
        EXPECT_EQ(Lines(lines), c.Written);
    }
}

TEST_F(MessageDialogs, AReEditedChoiceKeepsItsBodiesAtAnyIndent) {
    // The first branch holds a 12210 block with a level of its own, and the branch numbers jump
    // from 1 to 4. Both must come through a re-edit unchanged.
    const std::vector<TEvLine> given = {Line(10140, 2, {5}, "去/留"),
                                        Line(20140, 2, {0}, "去"),
                                        Line(12210, 3, {}),
                                        Line(10, 4, {}),
                                        Line(22210, 3, {}),
                                        Line(10, 3, {}),
                                        Line(20140, 2, {1}, "留"),
                                        Line(10, 3, {}),
                                        Line(20140, 2, {4}),
                                        Line(10110, 3, {}, "再见"),
                                        Line(10, 3, {}),
                                        Line(20141, 2, {})};
    TModalScript script;
    script.Then([](QDialog& d) {
        EXPECT_EQ(Find<TOverEdit>(d, "OverEdit2")->text(), QStringLiteral("留"));
        EXPECT_TRUE(Find<TOverEdit>(d, "OverEdit3")->text().isEmpty());
        EXPECT_TRUE(Find<QRadioButton>(d, "RadioButton6")->isChecked());
        return Ok(d);
    });
    TNoxEventScriptList lines = Script(given);
    EXPECT_TRUE(Run(10140, lines));
    // The whole command moves to indent 0 and the depths within it stay: the line at 4 inside the
    // 12210 block ends at 2.
    EXPECT_EQ(Lines(lines), Shifted(given, -2));
}

TEST_F(MessageDialogs, DamagedChoiceHeadsAreIgnored) {
    TModalScript script;
    script.Then(Ok);
    // The text "a/b" makes two choices, 0 and 1. The stray line stands before any branch, and head
    // 7 belongs to no choice, so that head and its "lost" body go. Branch 1 after it must still
    // keep its own body.
    TNoxEventScriptList lines =
        Script({Line(10140, 2, {0}, "a/b"), Line(10110, 3, {}, "stray"), Line(20140, 2, {0}, "a"), Line(10, 3, {}),
                Line(20140, 2, {7}, "bad"), Line(10110, 3, {}, "lost"), Line(20140, 2, {1}, "b"),
                Line(10110, 3, {}, "kept"), Line(20141, 2, {})});
    EXPECT_TRUE(Run(10140, lines));
    EXPECT_EQ(Lines(lines),
              (std::vector<TEvLine>{Line(10140, 0, {0}, "a/b"), Line(20140, 0, {0}, "a"), Line(10, 1, {}),
                                    Line(20140, 0, {1}, "b"), Line(10110, 1, {}, "kept"), Line(20141, 0, {})}));
}

TEST_F(MessageDialogs, AChoiceTakesAtMost32Bytes) {
    TModalScript script;
    script.Then([](QDialog& d) {
        auto* edit = Find<TOverEdit>(d, "OverEdit1");
        edit->selectAll();
        edit->del();
        for (int i = 0; i < 20; ++i) { // 40 bytes of "国", committed one by one
            // The text arrives as an input method would commit it, one character at a time, so the
            // limit is met in the middle of the run.
            QInputMethodEvent event;
            event.setCommitString(QString(QChar(0x56FD)));
            QCoreApplication::sendEvent(edit, &event);
        }
        // Each of these characters takes 2 bytes in CP936, so 32 bytes hold 16 and the last four
        // are refused. A limit counted in characters would have let all 20 in.
        EXPECT_EQ(edit->text(), QString(16, QChar(0x56FD)));
        return Ok(d);
    });
    TNoxEventScriptList lines;
    EXPECT_TRUE(Run(10140, lines));
    EXPECT_EQ(lines.Lines(1).Text, ToCp936(QString(16, QChar(0x56FD))));
}

TEST_F(MessageDialogs, HelpOpensTheTopicOfEachCommand) {
    // One recorder outlives all five dialogs, so the list at the end shows their order as well as
    // their topics.
    THelpRecorder help;
    for (int code : {10110, 10120, 10130, 10140, 10150}) {
        TModalScript script;
        script.Then([](QDialog& d) {
            Find<QPushButton>(d, "ButtonHelp")->click();
            return Cancel(d);
        });
        TNoxEventScriptList lines;
        EXPECT_FALSE(Run(code, lines));
    }
    // One topic for each dialog, equal to its command code; a second call or a missed one would
    // change the list.
    EXPECT_EQ(help.Topics(), (std::vector<int>{10110, 10120, 10130, 10140, 10150}));
}

} // namespace
