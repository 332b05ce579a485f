// The two system pages: the party and menu slots, the transitions, the music, sound,
// vehicle and picture pickers, the vehicle previews and the frame option.
#include "database/DataBaseFixture.h"

#include "database/system/EDSystem.h"
#include "database/system/EDSystem2.h"
#include "database/system/EDVocabulary.h"

#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/EditorPaint.h"
#include "controls/ScrollFrame.h"
#include "editor/SelMusic.h"
#include "editor/SelSound.h"
#include "events/pickers/SelAccessory.h"
#include "events/pickers/SelChar.h"
#include "events/pickers/SelSystem.h"
#include "platform/Cp936.h"
#include "platform_qt/support/UserInput.h"

#include "ZEV_RT/CindralBitmap.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_System.h"
#include "ZEV_RT/ND_Vocabulary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

namespace zevtest {
namespace {

namespace fs = std::filesystem;
using zev::TFormDataBase;
using zev::TFormEDSystem;
using zev::TFormEDSystem2;

// An 8-bit picture whose palette entries all differ; pixel (x, y) holds
// (x / 3 + 7 * (y / 5)) % 256, so stretched cells show where they came from.
zev::TBitmap Picture(int width, int height) {
    zev::TBitmap bitmap(width, height, zev::TPixelFormat::pf8bit);
    bitmap.Palette.resize(256);
    for (int i = 0; i < 256; ++i) bitmap.Palette[size_t(i)] = {uint8_t(i), uint8_t(255 - i), uint8_t(i * 7), 0};
    // Integer division gives blocks three pixels wide and five high. Pixel (72, 128), for example,
    // gets 72 / 3 + 7 * (128 / 5) = 24 + 175 = 199, the value the ship test expects at the corner
    // of its sheet.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.ScanLine(y)[x] = uint8_t((x / 3 + 7 * (y / 5)) % 256);
    return bitmap;
}

// GoogleTest builds a new fixture object for each test, so the names, files and party of one made
// in the constructor are the common start state. A test that changes Sys() before it opens a page
// calls Save() again first. The step lambda runs while the window is open, and there the tests
// read the live record right after each action.
class SystemPages : public TDataBaseFixture {
protected:
    SystemPages() {
        zev::DBPlayer().Reset(5);
        const char* actors[] = {"艾文", "贝拉", "卡尔", "黛娜", "伊森"};
        // Actor ids start at 1 and the array at 0, hence id - 1. The record holds CP936 text, so
        // the UTF-8 literals are converted here, while the tests compare the combo boxes as
        // Unicode.
        for (int id = 1; id <= 5; ++id) zev::DBPlayer().GetById(id)->Name = zev::Utf8ToCp936(actors[id - 1]);
        // The order matters to the menu test: these terms name menu commands 1 to 7, so command 1
        // shows term 106 and command 5 shows term 118. Command 8, the wait entry, takes none of
        // them.
        const struct {
            int Id;
            const char* Term;
        } terms[] = {{106, "物品A"}, {107, "技能B"}, {108, "装备C"}, {110, "储存D"},
                     {118, "状态E"}, {119, "队形F"}, {120, "排列G"}};
        for (const auto& t : terms) *zev::DBVocabulary().Term(t.Id) = zev::Utf8ToCp936(t.Term);
        for (const char* folder : {"CharSet", "Title", "System", "Frame", "System2", "GameOver", "Music", "Sound"})
            fs::create_directories(Project / folder);
        for (const char* name : {"old.mid", "new.mid"}) WriteFile(Project / "Music" / name, {'M', 'T', 'h', 'd'});
        for (const char* name : {"old.wav", "new.wav"}) WriteFile(Project / "Sound" / name, {'R', 'I', 'F', 'F'});
        // The sheet is 288 x 256 and holds eight characters of 72 x 128, four across and two down.
        // Index i therefore starts at (i % 4 * 72, i / 4 * 128), and valid indexes run from 0 to
        // 7.
        zev::SaveGraphicFile(Picture(288, 256), (Project / "CharSet" / "Ship.png").string());
        zev::SaveGraphicFile(Picture(320, 240), (Project / "Title" / "Dawn.png").string());
        zev::SaveGraphicFile(Picture(160, 80), (Project / "System" / "Blue.png").string());
        zev::SaveGraphicFile(Picture(320, 240), (Project / "Frame" / "Gold.png").string());
        zev::SaveGraphicFile(Picture(80, 96), (Project / "System2" / "Ring.png").string());
        Sys().SetPartyCount(1);
        Sys().SetPartyMember(0, 3);
        Save();
    }

    static zev::TNoxSystem& Sys() { return zev::DBSystem(); }
    // The record as the file stores it (its save counter put back).
    static zev::TBytes Stored() {
        // The count is read before saving and restored after it, so two calls with no edit between
        // them give equal bytes. The picker test relies on this when it compares the record before
        // and after.
        const int32_t count = Sys().SaveCount;
        zev::TMemoryStream s;
        Sys().SaveToStream(s);
        Sys().SaveCount = count;
        return s.Bytes();
    }

    // The remembered tab has to be set before RunPage opens the window, because that is how the
    // wanted page comes up. TPage must match the tab number: 14 goes with TFormEDSystem and 15
    // with TFormEDSystem2. The result is handed on to RunPage and is mrCancel unless a test asks
    // for another.
    template <class TPage>
    void OnTab(int tab, const std::function<void(TFormDataBase&, TPage&)>& step, int result = zev::mrCancel) {
        zev::DataBaseMemory().Tab = tab;
        RunPage<TPage>(step, result);
    }
    void OnSystem(const std::function<void(TFormDataBase&, TFormEDSystem&)>& step, int result = zev::mrCancel) {
        OnTab<TFormEDSystem>(14, step, result);
    }
    void OnSystem2(const std::function<void(TFormDataBase&, TFormEDSystem2&)>& step, int result = zev::mrCancel) {
        OnTab<TFormEDSystem2>(15, step, result);
    }
    static std::vector<std::string> Items(const QComboBox* combo) {
        std::vector<std::string> items;
        for (int i = 0; i < combo->count(); ++i) items.push_back(combo->itemText(i).toStdString());
        return items;
    }
    // Reads up to PartyCount() only, so a slot cut off by a smaller count does not appear,
    // whatever it held before.
    static std::vector<int32_t> Party() {
        std::vector<int32_t> party;
        for (int i = 0; i < Sys().PartyCount(); ++i) party.push_back(Sys().GetPartyMember(i));
        return party;
    }
    static void Key(TFormDataBase& w, int key) {
        // The window is made active first so that a focus widget can be found. The key goes to
        // that widget, as a typed key would, and to the window itself if nothing has the focus.
        QApplication::setActiveWindow(&w);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key(key));
    }
};

TEST_F(SystemPages, PartySlotsFollowTheChoices) {
    OnSystem([](TFormDataBase& w, TFormEDSystem& page) {
        auto& d = page.ComboBoxD;
        // Slot 0 holds actor 3 and still lists it: a slot leaves out the actors of the other
        // slots, not its own. Slot 1 is open because it follows the last filled slot, and the
        // slots after it stay empty and disabled.
        EXPECT_EQ(Items(d[0]), (std::vector<std::string>{"(无)", "艾文", "贝拉", "卡尔", "黛娜", "伊森"}));
        EXPECT_EQ(d[0]->currentText(), QStringLiteral("卡尔"));
        EXPECT_TRUE(d[1]->isEnabled());
        EXPECT_EQ(d[1]->currentText(), QStringLiteral("(无)"));
        for (int s : {2, 3}) {
            EXPECT_FALSE(d[size_t(s)]->isEnabled());
            EXPECT_EQ(d[size_t(s)]->count(), 0);
        }
        // An actor chosen in slot 1: the party grows and slot 2 opens; the actor
        // leaves the other slots' lists.
        Choose(d[1], 3); // (无), 艾文, 贝拉, 黛娜 ...
        // Entry 3 is actor 4, not actor 3, since actor 3 sits in slot 0 and is missing from this
        // list. List positions and actor ids differ as soon as an earlier id is taken.
        EXPECT_EQ(Party(), (std::vector<int32_t>{3, 4}));
        EXPECT_TRUE(d[2]->isEnabled());
        EXPECT_EQ(Items(d[0]), (std::vector<std::string>{"(无)", "艾文", "贝拉", "卡尔", "伊森"}));
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        // "(无)" in slot 0 empties the party; slot 0 lists every actor again.
        Choose(d[0], 0);
        // The party has no gaps, so clearing slot 0 also drops actor 4 from slot 1. With nobody
        // left in the party, slot 0 offers the empty entry and all five actors, six lines in all.
        EXPECT_TRUE(Party().empty());
        EXPECT_EQ(d[0]->count(), 6);
        EXPECT_FALSE(d[1]->isEnabled());
    });
}

TEST_F(SystemPages, APartyMemberOutsideItsCandidatesCutsThePartyOnOpening) {
    Sys().SetPartyCount(3);
    // Only five actors exist, so id 9 in slot 1 has no entry to show. The party is cut at that
    // slot, and actor 2 behind it goes too although its id is valid.
    for (int i = 0; i < 3; ++i) Sys().SetPartyMember(i, std::vector<int>{1, 9, 2}[size_t(i)]);
    Save();
    OnSystem([](TFormDataBase& w, TFormEDSystem& page) {
        EXPECT_EQ(Party(), std::vector<int32_t>{1});
        EXPECT_EQ(page.ComboBoxD[1]->currentText(), QStringLiteral("(无)"));
        EXPECT_FALSE(page.ComboBoxD[2]->isEnabled());
        // A repair in memory, not an edit.
        EXPECT_FALSE(w.ButtonApply->isEnabled());
    });
}

TEST_F(SystemPages, ATransitionBeyondTheListShowsEmptyAndSurvives) {
    Sys().BattleStartErase = 25;
    Save();
    OnSystem(
        [](TFormDataBase&, TFormEDSystem& page) {
            // Box 2 shows BattleStartErase and box 3 shows BattleStartShow. The value 25 has no
            // line, so the box has no selection, but the stored number must not be replaced by
            // that -1.
            EXPECT_EQ(page.ComboBoxH[2]->currentIndex(), -1);
            EXPECT_EQ(page.ComboBoxH[0]->count(), 21);
            EXPECT_EQ(page.ComboBoxH[1]->count(), 20);
            EXPECT_EQ(page.ComboBoxH[3]->itemText(2), QStringLiteral("从下随机画面"));
            // An edit in the neighbouring box writes its own field alone. If the page wrote all
            // its boxes back at once, the 25 would be lost here or when the window closes with
            // mrOk, which is why both values are checked again after the run.
            Choose(page.ComboBoxH[3], 3);
            EXPECT_EQ(Sys().BattleStartShow, 3);
            EXPECT_EQ(Sys().BattleStartErase, 25);
        },
        zev::mrOk);
    EXPECT_EQ(Sys().BattleStartShow, 3);
    EXPECT_EQ(Sys().BattleStartErase, 25);
}

TEST_F(SystemPages, MusicAndSoundPickersWorkOnACopyOfTheirSlot) {
    // The box names count from 1 and the slots from 0: DashBoxE3 belongs to music slot 2 and
    // DashBoxF7 to sound slot 6.
    const struct {
        const char* Box;
        const char* Caption;
        bool Music;
        int Slot;
    } cases[] = {{"DashBoxE3", "背景音乐 - 战斗结束", true, 2}, {"DashBoxF7", "音效 - 敌方一般攻击", false, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Box);
        OnSystem([&](TFormDataBase& w, TFormEDSystem& page) {
            // The cast gives both branches of the conditional the same pointer type, so music and
            // sound share the rest of the test through TNoxAudioRef.
            zev::TNoxAudioRef* slot = c.Music ? static_cast<zev::TNoxAudioRef*>(zev::MusicSlot(Sys(), c.Slot))
                                              : zev::SoundSlot(Sys(), c.Slot);
            slot->Name = "old";
            slot->Volume = 40;
            const zev::TBytes before = Stored();
            auto* box = Find<zev::TDashBox>(page, c.Box);
            // Cancel has to come first. It must leave the slot at "old" and 40, which the second
            // picker then expects to find again before OK changes them.
            for (const int result : {int(zev::mrCancel), int(zev::mrOk)}) {
                TModalScript script;
                // The answer is queued before the click because ButtonClick opens the picker as a
                // modal dialog and does not return until it is closed.
                script.Then([&](QDialog& picker) {
                    EXPECT_EQ(picker.windowTitle(), QString::fromUtf8(c.Caption));
                    // A dynamic_cast to a reference throws if another kind of dialog opened, so a
                    // wrong picker fails the test instead of being misread.
                    zev::TNoxAudioRef& ref =
                        c.Music ? static_cast<zev::TNoxAudioRef&>(dynamic_cast<zev::TFormSelMusic&>(picker).Music)
                                : dynamic_cast<zev::TFormSelSound&>(picker).Sound;
                    // The picker must edit its own copy. If ref were the slot itself, the new name
                    // and volume would already be in the record when the user cancels.
                    EXPECT_NE(&ref, slot);
                    EXPECT_EQ(ref.Name, "old");
                    EXPECT_EQ(ref.Volume, 40);
                    ref.Name = "new";
                    ref.Volume = 90;
                    return result;
                });
                box->ButtonClick();
                if (result == zev::mrCancel) {
                    EXPECT_EQ(slot->Name, "old");
                    EXPECT_FALSE(w.ButtonApply->isEnabled());
                }
            }
            EXPECT_EQ(slot->Name, "new");
            EXPECT_EQ(slot->Volume, 90);
            EXPECT_EQ(box->Text(), QStringLiteral("new"));
            EXPECT_TRUE(w.ButtonApply->isEnabled());
            // No other slot moved.
            slot->Name = "old";
            slot->Volume = 40;
            // Name and volume are put back by hand, so any byte that still differs from the
            // earlier snapshot belongs to a field the picker had no reason to touch.
            EXPECT_EQ(Stored(), before);
        });
    }
}

// The board of a vehicle preview against its sheet: the cell at (cx, cy) stretched
// to 48 x 64 at (8, 0), palette colour 0 elsewhere.
void ExpectVehicle(const zev::TSystemPreview& v, int cx, int cy) {
    // Differences are counted and checked once, so a shifted cell gives one failure with a number
    // instead of up to 4096 messages.
    int wrong = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool inside = x >= 8 && x < 56;
            // Halving the offsets doubles each pixel of a 24 x 32 cell. Board pixel (11, 5), for
            // example, comes from sheet pixel (cx + 1, cy + 2). The columns left of 8 and from 56
            // on use index 0.
            const uint8_t index = inside ? v.Sheet.ScanLine(cy + y / 2)[cx + (x - 8) / 2] : 0;
            if (v.Board.ScanLine(y)[x] != v.Sheet.ColorTable[index]) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(SystemPages, VehiclePreviewsWalkAndTurn) {
    Sys().ShipName = "Ship";
    Sys().ShipIndex = 5;
    Save();
    OnSystem([](TFormDataBase&, TFormEDSystem& page) {
        // The sheet holds just the chosen character's block, moved to (0, 0), so the cell
        // positions below are relative to that block and not to the whole picture.
        const zev::TSystemPreview& ship = page.Vehicles[1];
        // Character 5's block starts at (72, 128).
        EXPECT_EQ(ship.Sheet.ScanLine(0)[0], uint8_t((72 / 3 + 7 * (128 / 5)) % 256));
        // Ticks are totals since the page opened. The cells are 24 wide and 32 high, so X 0, 24,
        // 48 are the three walking steps and Y 0 to 96 the four rows. The figure has changed its
        // step after one tick and its row by tick 16.
        const struct { int Ticks, X, Y; } cases[] = {{0, 24, 96}, {1, 0, 96}, {16, 24, 0}, {63, 48, 64}};
        int done = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Ticks);
            // The counter carries over from case to case, so going from 1 to 16 runs 15 more
            // ticks. Starting again from 0 would add ticks the page has already had.
            for (; done < c.Ticks; ++done) page.Timer1Timer();
            ExpectVehicle(ship, c.X, c.Y);
        }
    });
}

TEST_F(SystemPages, AReleasedPageStopsAnimating) {
    OnSystem([](TFormDataBase& w, TFormEDSystem& page) {
        EXPECT_TRUE(page.Timer1->isActive());
        // QPointer turns null when its object is deleted. That makes it possible to check that the
        // old page still exists before its timer is read, where a plain reference could dangle.
        QPointer<TFormEDSystem> released(&page);
        w.TabControl->setCurrentIndex(15);
        ASSERT_FALSE(released.isNull()); // deleted once the event is done
        EXPECT_FALSE(released->Timer1->isActive());
    });
}

TEST_F(SystemPages, TheVehiclePickerWritesNameAndIndex) {
    OnSystem([](TFormDataBase& w, TFormEDSystem& page) {
        // The script answers the dialogs in the order they open: the first click gets the
        // cancelled picker, the second the accepted one. The cancelled picker has already changed
        // its file name, so the checks after the first click prove that the name is not taken
        // over.
        TModalScript script;
        script
            .Then<zev::TFormSelChar>([](zev::TFormSelChar& picker) {
                EXPECT_EQ(picker.windowTitle(), QStringLiteral("交通工具图片 - 大型船"));
                picker.FileName = "Ship";
                return int(zev::mrCancel);
            })
            .Then<zev::TFormSelChar>([](zev::TFormSelChar& picker) {
                picker.FileName = "Ship";
                picker.CharIndex = 2;
                return int(zev::mrOk);
            });
        page.ButtonA[1]->click();
        EXPECT_EQ(Sys().ShipName, "");
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        page.ButtonA[1]->click();
        EXPECT_EQ(Sys().ShipName, "Ship");
        EXPECT_EQ(Sys().ShipIndex, 2);
        // Character 2 starts at (144, 0), so the corner pixel of the loaded sheet is 144 / 3 + 0 =
        // 48.
        EXPECT_EQ(page.Vehicles[1].Sheet.ScanLine(0)[0], uint8_t((144 / 3) % 256));
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

TEST_F(SystemPages, AVehicleIndexOutsideTheSetLoadsNothing) {
    // The set has indexes 0 to 7, so 12 lies past its end and -3 before its start. The sheet must
    // stay blank for both, and the tick at the end shows that the animation copes with a blank
    // sheet.
    for (const int index : {12, -3}) {
        SCOPED_TRACE(index);
        Sys().BoatName = "Ship";
        Sys().BoatIndex = index;
        Save();
        OnSystem([](TFormDataBase&, TFormEDSystem& page) {
            const zev::TCindralSheet& sheet = page.Vehicles[0].Sheet;
            EXPECT_TRUE(sheet.IsRectBlank(sheet.GetBounds()));
            page.Timer1Timer();
        });
    }
}

TEST_F(SystemPages, PicturesLoadAndTheirPickersWriteBack) {
    Sys().TitleName = "Dawn";
    Save();
    OnSystem([](TFormDataBase& w, TFormEDSystem& page) {
        EXPECT_FALSE(page.Title.Sheet.IsRectBlank(page.Title.Sheet.GetBounds()));
        // The title stretched to half size: board pixel (10, 10) is sheet pixel (20, 20).
        EXPECT_EQ(page.Title.Board.ScanLine(10)[10], page.Title.Sheet.ColorTable[page.Title.Sheet.ScanLine(20)[20]]);
        TModalScript script;
        script.Then<zev::TFormSelSystem>([](zev::TFormSelSystem& picker) {
            // The same picker class serves both pages. SecondGraphic is 0 when it is opened here
            // for the system picture and non-zero when the other page opens it for the battle
            // system picture.
            EXPECT_EQ(picker.SecondGraphic, 0);
            picker.FileName = "Blue";
            picker.BackgroundMode = 1;
            picker.FontKind = 1;
            return int(zev::mrOk);
        });
        page.ButtonG->click();
        EXPECT_EQ(Sys().SystemName, "Blue");
        EXPECT_EQ(Sys().WindowBackground, 1);
        EXPECT_EQ(Sys().FontKind, 1);
        // This board is not scaled, so its last pixel (159, 79) matches the same position in the
        // 160 x 80 sheet. Checking the far corner shows that the whole picture was drawn.
        EXPECT_EQ(page.System.Board.ScanLine(79)[159],
                  page.System.Sheet.ColorTable[page.System.Sheet.ScanLine(79)[159]]);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        // F4 and F5 move nothing on a page without a list.
        const zev::TFormDataBaseBase* shown = w.Page();
        Key(w, Qt::Key_F4);
        Key(w, Qt::Key_F5);
        EXPECT_EQ(w.Page(), shown);
        EXPECT_EQ(Sys().SystemName, "Blue");
    });
}

TEST_F(SystemPages, MenuSlotsNameTheCurrentTerms) {
    Sys().SetMenuCommandCount(5);
    for (int i = 0; i < 5; ++i) Sys().SetMenuCommand(i, i + 1);
    Save();
    // The sub-page index counts from 0, so 4 is the fifth sub-page, the one with the edit for term
    // 106.
    zev::DataBaseMemory().VocabularyTab = 4;
    OnTab<zev::TFormEDVocabulary>(13, [](TFormDataBase& w, zev::TFormEDVocabulary& vocabulary) {
        auto* term = Find<zev::TOverEdit>(*vocabulary.Page(), "OverEdit106");
        term->setFocus();
        term->selectAll();
        term->insert(QStringLiteral("背包"));
        // The edit still has the focus when the tab changes, so the typed term must be in the
        // record before the new page builds its names. The old page is released by this switch,
        // and neither vocabulary nor term may be used afterwards.
        w.TabControl->setCurrentIndex(15);
        auto* page = dynamic_cast<TFormEDSystem2*>(w.Page());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->ComboBox[0]->currentText(), QStringLiteral("背包"));
        EXPECT_EQ(page->ComboBox[4]->currentText(), QStringLiteral("状态E"));
        EXPECT_EQ(page->MenuNames()[8], QStringLiteral("等\u3000\u3000待"));
        EXPECT_EQ(page->MenuNames()[8].count(QChar(0x3000)), 2);
        EXPECT_TRUE(page->ComboBox[5]->isEnabled());
        EXPECT_FALSE(page->ComboBox[6]->isEnabled());
        // Slot 5 offers the three commands no slot holds.
        EXPECT_EQ(Items(page->ComboBox[5]), (std::vector<std::string>{"(无)", "队形F", "排列G", "等　　待"}));
        Choose(page->ComboBox[5], 3);
        EXPECT_EQ(Sys().MenuCount(), 6);
        // Entry 3 of the list is the wait entry, whose command number is 8. The box position is
        // translated to the command it stands for and is not stored as it is.
        EXPECT_EQ(Sys().GetMenuCommand(5), 8);
        // Eight filled slots leave none disabled.
        Choose(page->ComboBox[6], 1);
        Choose(page->ComboBox[7], 1);
        EXPECT_EQ(Sys().MenuCount(), 8);
        for (QComboBox* combo : page->ComboBox) EXPECT_TRUE(combo->isEnabled());
    });
}

TEST_F(SystemPages, TheFrameOptionShowsOnlyOne) {
    Sys().UseFrame = 5;
    Sys().ReverseGraphics = 3;
    Sys().FrameName = "Gold";
    Save();
    OnSystem2([](TFormDataBase& w, TFormEDSystem2& page) {
        // The box is checked for UseFrame 1 alone, so 5 shows as off, while ReverseGraphics counts
        // as on for 3. The odd values stay in the record until their own box is clicked: the click
        // on CheckBox2 sets its field to 0 and leaves the 5 alone.
        EXPECT_FALSE(page.CheckBox1->isChecked());
        EXPECT_FALSE(page.ButtonA1->isEnabled());
        EXPECT_TRUE(page.CheckBox2->isChecked());
        page.CheckBox2->click();
        EXPECT_EQ(Sys().ReverseGraphics, 0);
        EXPECT_EQ(Sys().UseFrame, 5);
        page.CheckBox1->click();
        EXPECT_EQ(Sys().UseFrame, 1);
        EXPECT_TRUE(page.ButtonA1->isEnabled());
        EXPECT_FALSE(page.Frame.Sheet.IsRectBlank(page.Frame.Sheet.GetBounds()));
        TModalScript script;
        script
            .Then<zev::TFormSelAccessory>([](zev::TFormSelAccessory& picker) {
                EXPECT_EQ(picker.FileName, "Gold");
                // An empty name is a valid choice. It clears the stored name and must also blank
                // the preview, so the old picture does not stay on view.
                picker.FileName = "";
                return int(zev::mrOk);
            })
            .Then<zev::TFormSelSystem>([](zev::TFormSelSystem& picker) {
                EXPECT_NE(picker.SecondGraphic, 0);
                picker.FileName = "Ring";
                return int(zev::mrOk);
            });
        page.ButtonA1->click();
        EXPECT_EQ(Sys().FrameName, "");
        EXPECT_TRUE(page.Frame.Sheet.IsRectBlank(page.Frame.Sheet.GetBounds()));
        page.ButtonG->click();
        EXPECT_EQ(Sys().BattleSystemName, "Ring");
        EXPECT_FALSE(page.BattleSystem.Sheet.IsRectBlank(page.BattleSystem.Sheet.GetBounds()));
        EXPECT_EQ(page.BattleSystem.Board.ScanLine(95)[79],
                  page.BattleSystem.Sheet.ColorTable[page.BattleSystem.Sheet.ScanLine(95)[79]]);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

TEST_F(SystemPages, TheFramePreviewAndButtonFollowTheCheckBox) {
    Sys().UseFrame = 1;
    Save();
    OnSystem2([](TFormDataBase& w, TFormEDSystem2& page) {
        for (const bool on : {true, false, true}) {
            SCOPED_TRACE(on);
            EXPECT_EQ(page.CheckBox1->isChecked(), on);
            EXPECT_EQ(page.Frame.Frame->isEnabled(), on);
            EXPECT_EQ(page.ButtonA1->isEnabled(), on);
            EXPECT_EQ(Sys().UseFrame, on ? 1 : 0);
            // The click follows the checks, so the first round tests the state on opening and each
            // later round the result of the click before it. The last click leaves the box off.
            UserClickMark(*page.CheckBox1);
        }
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

} // namespace
} // namespace zevtest
