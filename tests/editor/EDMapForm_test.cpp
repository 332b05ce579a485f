// The map properties dialog on the offscreen platform: what it shows for new and
// top-level maps, its enabled states, the slot previews and their tiles, the
// panorama preview, the music picker and help.
#include "editor/EDMap.h"

#include "ZEV_RT/CindralPng.h"
#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/FakeGroupBox.h"
#include "controls/IconListBox.h"
#include "controls/ScrollFrame.h"
#include "editor/EncounterList.h"
#include "editor/SelMap.h"
#include "editor/SelMusic.h"
#include "editor/SelPicture.h"
#include "editor/core/ChipSelector.h"
#include "editor/core/EditorCoreTestSupport.h"
#include "editor/core/MapEditor.h"
#include "platform_qt/support/QtTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

using namespace zev;
using zevtest::Find;
using zevtest::TEditorProject;
using zevtest::TModalScript;

namespace {

// The sizes are compared first because the row check reads a.Width() pixels from both boards. Only
// the pixels that ScanLine gives for that width count, and two empty boards are equal.
bool SameBoard(const TCindralBoard& a, const TCindralBoard& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        if (!std::equal(a.ScanLine(y), a.ScanLine(y) + a.Width(), b.ScanLine(y))) return false;
    return true;
}

// The first radio button of each of the five groups, the one that stands for 0 and follows the
// parent map.
const char* const kInheritButtons[] = {"RadioButtonA1", "RadioButtonB1", "RadioButtonC1", "RadioButtonD1",
                                       "RadioButtonE1"};

struct TEDMapFixture : ::testing::Test {
    // Made before Form and destroyed after it, so the dialog has a project for its whole life. The
    // tests set Form's fields first and then call Show, which is when the controls take them over.
    TEditorProject Project{40, 30};
    TScopedMemoryClipboard Board;
    TFormEDMap Form;

    // Shown and exposed: on a real display a window paints only once it is mapped.
    void Show() {
        Form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Form));
        QApplication::processEvents();
    }
    QWidget* W(const char* name) { return Find<QWidget>(Form, name); }
    // setChecked emits toggled only when the state changes, and never clicked, so this reaches the
    // dialog only through a real change of the box.
    void Check(const char* name, bool on) { Find<QCheckBox>(Form, name)->setChecked(on); }
    // A 8-bit picture of the size in the project's Panorama folder.
    void WritePanorama(const char* name, int width, int height) {
        std::filesystem::create_directories(Project.Dir / "Panorama");
        TBitmap bitmap(width, height, TPixelFormat::pf8bit);
        bitmap.Palette.resize(2);
        bitmap.Palette[1] = {255, 0, 0, 0};
        // Each pixel gets index 1, the solid red entry, so that one sampled pixel tells the
        // picture from the background.
        for (int y = 0; y < height; ++y) std::fill(bitmap.ScanLine(y), bitmap.ScanLine(y) + width, 1);
        SavePngFile(bitmap, (Project.Dir / "Panorama" / (std::string(name) + ".png")).string());
    }
};

} // namespace

TEST_F(TEDMapFixture, CaptionsForANewAndAnExistingMap) {
    Form.MapId = 7;
    Show();
    EXPECT_EQ(Form.windowTitle(), QString::fromUtf8("建立新地图 - ID:0007"));
    Form.hide();
    Form.IsNew = false;
    Show();
    EXPECT_EQ(Form.windowTitle(), QString::fromUtf8("设定地图属性 - ID:0007"));
}

TEST_F(TEDMapFixture, ATopLevelMapShowsAndWritesOneForEveryStoredZeroAndCannotFollowItsParent) {
    Form.TopLevel = true;
    // The one value set to something other than zero: it must come through unchanged while the
    // zeros of the other fields become 1.
    Form.Teleport = 2;
    Show();
    for (const char* name : kInheritButtons) EXPECT_FALSE(W(name)->isEnabled()) << name;
    EXPECT_TRUE(Find<QRadioButton>(Form, "RadioButtonA2")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(Form, "RadioButtonC3")->isChecked());
    EXPECT_EQ(Form.MusicType, 1);
    EXPECT_EQ(Form.BackdropType, 1);
    EXPECT_EQ(Form.Teleport, 2);
    EXPECT_EQ(Form.Escape, 1);
    EXPECT_EQ(Form.Save, 1);

    // A map below another one is the counterpart: its zeros stay and its inherit buttons work.
    TFormEDMap child;
    child.show();
    QApplication::processEvents();
    EXPECT_EQ(child.MusicType, 0);
    for (const char* name : kInheritButtons) EXPECT_TRUE(Find<QWidget>(child, name)->isEnabled()) << name;
}

TEST_F(TEDMapFixture, RoomSizeMaximaFollowTheMapSize) {
    struct TCase {
        int Width, Height, MaxX, MaxY;
    };
    // Both cases fit a quarter of the map size rounded down: 40 / 4 is 10 and 30 / 4 is 7, 20 / 4
    // is 5 and 15 / 4 is 3.
    for (const TCase& c : {TCase{40, 30, 10, 7}, TCase{20, 15, 5, 3}}) {
        TFormEDMap form;
        form.MapWidth = c.Width;
        form.MapHeight = c.Height;
        form.show();
        QApplication::processEvents();
        EXPECT_EQ(Find<TDialEdit>(form, "DialEdit6")->MaxValue(), c.MaxX) << c.Width;
        EXPECT_EQ(Find<TDialEdit>(form, "DialEdit7")->MaxValue(), c.MaxY) << c.Height;
    }
}

TEST_F(TEDMapFixture, TurningTheBuilderOffKeepsOnlyTheUsedOptionalSlotPreviewsEnabled) {
    Form.GeneratorUsed = true;
    Form.GeneratorMode = 1;
    // Leaves one optional slot unused; its preview has to be disabled once the builder is off,
    // unlike those of the used ones.
    Form.UseFloorB = false;
    Show();
    EXPECT_TRUE(W("GroupBox15")->isEnabled());
    EXPECT_TRUE(W("DialEdit6")->isEnabled());
    EXPECT_TRUE(W("RadioButtonG1")->isEnabled());
    // F4 gives mode 3, in which G1 and the room size are disabled even though the builder is still
    // on.
    Find<QRadioButton>(Form, "RadioButtonF4")->setChecked(true);
    EXPECT_EQ(Form.GeneratorMode, 3);
    EXPECT_FALSE(W("RadioButtonG1")->isEnabled());
    EXPECT_FALSE(W("DialEdit6")->isEnabled());

    Check("CheckBox6", false);
    EXPECT_FALSE(Form.GeneratorUsed);
    for (const char* name : {"GroupBox15", "RadioButtonF1", "GroupBox16", "GroupBox17", "CheckBox7", "CheckBox8",
                             "ScrollFrame2", "ScrollFrame3", "ScrollFrame5", "ScrollFrame8"})
        EXPECT_FALSE(W(name)->isEnabled()) << name;
    // Upper wall, floor C, obstacles B and C are in use; floor B is not.
    for (const char* name : {"ScrollFrame4", "ScrollFrame7", "ScrollFrame9", "ScrollFrame10"})
        EXPECT_TRUE(W(name)->isEnabled()) << name;
    EXPECT_FALSE(W("ScrollFrame6")->isEnabled());
    // The builder's own box has to stay usable, or the builder could not be turned on again.
    EXPECT_TRUE(W("CheckBox6")->isEnabled());
}

TEST_F(TEDMapFixture, PanoramaControlsFollowTheirBoxesAndAutoScrollShowsTheStoredSpeed) {
    Form.PanoramaSpeedH = 5;
    Show();
    for (const char* name : {"Button1", "ScrollFrame1", "CheckBox2", "CheckBox3", "DialEdit4"})
        EXPECT_FALSE(W(name)->isEnabled()) << name;
    // CheckBox1 opens the panorama controls, CheckBox2 then enables CheckBox3, and only CheckBox3
    // enables the speed.
    Check("CheckBox1", true);
    EXPECT_TRUE(W("Button1")->isEnabled());
    EXPECT_FALSE(W("CheckBox3")->isEnabled());
    Check("CheckBox2", true);
    EXPECT_TRUE(W("CheckBox3")->isEnabled());
    EXPECT_FALSE(W("DialEdit4")->isEnabled());
    auto* speed = Find<TDialEdit>(Form, "DialEdit4");
    Check("CheckBox3", true);
    EXPECT_TRUE(speed->isEnabled());
    // The stored 5 was kept while the edit was disabled and shows up once auto-scroll is on.
    EXPECT_EQ(speed->GetValue(), 5);
    speed->SetValue(-8);
    EXPECT_EQ(Form.PanoramaSpeedH, -8);
    EXPECT_TRUE(Form.PanoramaAutoScrollH && Form.PanoramaLoopH && Form.PanoramaUsed);
}

TEST_F(TEDMapFixture, ValuesShownAndEditedThroughTheControls) {
    Form.MapName = "Cave";
    Form.ChipSet = 9; // beyond the table
    Form.ScrollType = 2;
    Form.MapWidth = 40;
    Form.Encounters.Append().Troop = 1;
    Show();
    EXPECT_EQ(Form.ChipSet, 1);
    EXPECT_EQ(Find<QComboBox>(Form, "ComboBox1")->currentIndex(), 0);
    EXPECT_EQ(Find<QComboBox>(Form, "ComboBox2")->currentText(), QString::fromUtf8("水平回圈"));
    // The single encounter and the closing empty row.
    EXPECT_EQ(Form.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(Find<TOverEdit>(Form, "OverEdit1")->MaxLength(), 24);
    Find<TOverEdit>(Form, "OverEdit1")->setText(QStringLiteral("Dungeon"));
    Find<TDialEdit>(Form, "DialEdit1")->SetValue(64);
    Find<QRadioButton>(Form, "RadioButtonB3")->setChecked(true);
    Find<QRadioButton>(Form, "RadioButtonD3")->setChecked(true);
    EXPECT_EQ(Form.MapName, "Dungeon");
    EXPECT_EQ(Form.MapWidth, 64);
    EXPECT_EQ(Form.BackdropType, 2);
    EXPECT_EQ(Form.Escape, 2);
    // Backdrop type 2 is the choice with a name of its own, so DashBoxB becomes usable; the music
    // type was left at 0, so DashBoxA stays off.
    EXPECT_TRUE(W("DashBoxB")->isEnabled());
    EXPECT_FALSE(W("DashBoxA")->isEnabled());
}

TEST_F(TEDMapFixture, SlotPreviewsDrawThePaletteTilesOfTheirCells) {
    TFormEDMap fresh;
    for (int i = 0; i < kSlotCount; ++i) {
        EXPECT_EQ(fresh.SlotColumn[size_t(i)], 0) << i;
        EXPECT_EQ(fresh.SlotRow[size_t(i)], 0) << i;
    }
    Form.GeneratorUsed = true;
    // The slot value is a palette cell, not a tile: column 0, row 3 of the lower palette is tile
    // 5000, and slot 6 points to column 1, row 2 of the upper one, tile 10013.
    Form.SlotColumn[3] = 0, Form.SlotRow[3] = 3;
    Form.SlotColumn[6] = 1, Form.SlotRow[6] = 2;
    Form.SlotColumn[0] = 6; // outside the palette: nothing drawn
    Show();
    // The same tiles drawn by the renderer on boards of our own.
    TNoxChipSetGraphic graphic;
    graphic.SetChipSet(DBChipSet().Find(1));
    graphic.SetTransparent(false);
    TCindralBoard lower, upper;
    lower.SetSize(64, 64);
    upper.SetSize(64, 64);
    graphic.DrawTile(lower, 0, 0, 32, false, 5000, 0);
    // An upper slot covers two by two tiles of a palette six tiles wide. From 10013 that gives
    // 10013 and 10014 on top and 10019 and 10020 below, placed 32 pixels apart.
    for (int k = 0; k < 4; ++k)
        graphic.DrawTile(upper, 32 * (k % 2), 32 * (k / 2), 32, false, 10013 + k % 2 + 6 * (k / 2), 0);
    const auto same = SameBoard;
    EXPECT_TRUE(same(Form.SlotBoards[3], lower));
    EXPECT_TRUE(same(Form.SlotBoards[6], upper));
    TCindralBoard black;
    black.SetSize(64, 64);
    EXPECT_TRUE(same(Form.SlotBoards[0], black));
    // Keeps the comparisons above from passing merely because both boards are blank.
    EXPECT_FALSE(same(Form.SlotBoards[3], black));
}

TEST_F(TEDMapFixture, WritingToTheMapStoresTheSlotTilesAndPutsThePalettesModeBack) {
    zevtest::TRecordingHost host;
    TChipSelector palette(host);
    palette.Map = &Project.Map;
    palette.SetMode(emEvent);
    std::vector<int> modes;
    // Connected after SetMode, so the list records only the switches that come later.
    palette.OnSelect = [&] { modes.push_back(palette.Mode); };
    TFormEDMap form(nullptr, &palette);
    form.ReadFromMap(Project.Map);
    // Set after ReadFromMap, so that the values taken from the map cannot replace them.
    form.SlotColumn[0] = 0, form.SlotRow[0] = 0;
    form.SlotColumn[3] = 0, form.SlotRow[3] = 3;
    form.SlotColumn[6] = 0, form.SlotRow[6] = 0;
    // A name without the used flag: the map must receive an empty name.
    form.PanoramaUsed = false;
    form.PanoramaName = "Sky";
    form.WriteToMap(Project.Map);
    EXPECT_EQ(Project.Map.GetGenTile16(0), 49);
    EXPECT_EQ(Project.Map.GetGenTile16(3), 5000);
    // One upper slot fills four entries, 6 to 9, with its two by two block; the second row starts
    // six tiles on, hence 10006 after 10001.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Project.Map.GetGenTile16(6 + i), (std::array{10000, 10001, 10006, 10007}[size_t(i)]));
    EXPECT_TRUE(Project.Map.PanoramaName.empty());
    EXPECT_TRUE(Project.Map.Modified);
    EXPECT_EQ(palette.Mode, emEvent);
    // The tiles of each layer are looked up in that layer's palette mode, so writing passes
    // through lower and upper before it returns to the event mode it found.
    EXPECT_EQ(modes, (std::vector<int>{emLower, emUpper, emEvent}));
}

TEST_F(TEDMapFixture, ThePanoramaPreviewFitsLargePicturesAndCentresSmallOnes) {
    WritePanorama("Big", 640, 480);
    WritePanorama("Small", 100, 50);
    Form.PanoramaUsed = true;
    Form.PanoramaName = "Big";
    Show();
    const QSize frame = Form.ScrollFrame1->viewport()->size();
    ASSERT_EQ(frame, QSize(140, 184));
    // 640 by 480 shrinks to the frame's full width, 140 by 105, which leaves bands above and below
    // in the 184 pixels of height.
    EXPECT_EQ(Form.PanoramaPlace(), FitRect({140, 184}, {640, 480}));
    // repaint draws at once, and painting is what fills PanoramaBoard, so the pixels below can be
    // read.
    Form.ScrollFrame1->viewport()->repaint();
    ASSERT_GT(Form.PanoramaBoard.Height(), 0); // the preview was painted
    const TRect big = Form.PanoramaPlace();
    const uint16_t red = Rgb565(31, 0, 0);
    EXPECT_EQ(Form.PanoramaBoard.ScanLine(big.Top + 2)[70], red);
    EXPECT_NE(Form.PanoramaBoard.ScanLine(big.Top - 2)[70], red);

    Form.PanoramaName = "Small";
    Form.LoadPanorama();
    // 100 by 50 is not enlarged but centred: (140 - 100) / 2 is 20 and (184 - 50) / 2 is 67.
    EXPECT_EQ(Form.PanoramaPlace(), (TRect{20, 67, 120, 117}));
    // Off: nothing but the frame's colour.
    Check("CheckBox1", false);
    Form.ScrollFrame1->viewport()->repaint();
    // Column 70 of row 90 lies inside the small picture's place, so red here would mean that it is
    // still drawn.
    EXPECT_NE(Form.PanoramaBoard.ScanLine(90)[70], red);
    EXPECT_EQ(Form.PanoramaPlace(), TRect{});
}

TEST_F(TEDMapFixture, TheMusicPickerWorksOnACopy) {
    std::filesystem::create_directories(Project.Dir / "Music");
    for (const char* name : {"theme.mid", "march.mid"}) std::ofstream(Project.Dir / "Music" / name) << "MThd";
    Form.MusicType = 2;
    Form.Music.Name = "theme";
    Form.Music.Volume = 70;
    Show();
    EXPECT_EQ(Form.DashBoxA->Text(), QStringLiteral("theme"));
    TModalScript script;
    // The picker changes its own Music, so the first, cancelled run must leave "theme" in the form
    // and only the second may bring "march" across.
    script
        .Then<TFormSelMusic>([](TFormSelMusic& picker) {
            EXPECT_EQ(picker.Music.Name, "theme");
            EXPECT_EQ(picker.Music.Volume, 70);
            picker.Music.Name = "march";
            return int(mrCancel);
        })
        .Then<TFormSelMusic>([](TFormSelMusic& picker) {
            picker.Music.Name = "march";
            return int(mrOk);
        });
    Form.DashBoxA->ButtonClick();
    EXPECT_EQ(Form.Music.Name, "theme");
    Form.DashBoxA->ButtonClick();
    EXPECT_EQ(Form.Music.Name, "march");
    EXPECT_EQ(Form.DashBoxA->Text(), QStringLiteral("march"));
}

TEST_F(TEDMapFixture, HelpOpensTopic171AndTheEncounterDialogOpensBelowTheList) {
    zevtest::THelpRecorder help;
    Show();
    Find<QPushButton>(Form, "ButtonHelp")->click();
    EXPECT_EQ(help.Topics(), (std::vector<int>{171}));
    EXPECT_EQ(Form.ListView1->DialogOffset, QPoint(16, 200));
    // The list works on the form's own entries through a pointer, not on a copy.
    EXPECT_EQ(Form.ListView1->Encounters, &Form.Encounters);
}

namespace {

// Chooses a line of a picture picker by its text and answers with the button.
int ChoosePicture(TFormSelPicture& picker, const std::string& line, const char* button) {
    const auto& entries = picker.Entries();
    const auto at = std::find(entries.begin(), entries.end(), line);
    EXPECT_NE(at, entries.end()) << line;
    picker.IconListBox1->SetItemIndex(int(at - entries.begin()));
    picker.IconListBox1Click();
    Find<QPushButton>(picker, button)->click();
    return picker.result();
}

} // namespace

TEST_F(TEDMapFixture, ThePanoramaPickerOpensFromTheButtonAndThePreviewAndReloadsIt) {
    WritePanorama("Big", 640, 480);
    WritePanorama("Small", 100, 50);
    Form.PanoramaUsed = true;
    Form.PanoramaName = "Big";
    Show();
    TModalScript script;
    script
        .Then<TFormSelPanorama>([](TFormSelPanorama& picker) {
            EXPECT_EQ(picker.PictureName, "Big");
            return ChoosePicture(picker, "Small", "ButtonCancel");
        })
        .Then<TFormSelPanorama>([](TFormSelPanorama& picker) { return ChoosePicture(picker, "Small", "ButtonOk"); });
    // Takes the first step, the cancelled one, so the name has to stay; the double click below
    // takes the second and changes it.
    Form.Button1->click();
    EXPECT_EQ(Form.PanoramaName, "Big");
    QTest::mouseDClick(Form.ScrollFrame1->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(Form.PanoramaName, "Small");
    EXPECT_EQ(Form.PanoramaPlace(), (TRect{20, 67, 120, 117}));
    // No step is left, so both the button and the double click really opened a picker.
    EXPECT_EQ(script.Pending(), 0u);
}

TEST_F(TEDMapFixture, TheBackdropPickerSetsTheBackdropName) {
    std::filesystem::create_directories(Project.Dir / "Backdrop");
    TBitmap bitmap(320, 160, TPixelFormat::pf8bit);
    for (const char* name : {"Cave", "Field"}) SavePngFile(bitmap, (Project.Dir / "Backdrop" / name).string() + ".png");
    Form.BackdropType = 2;
    Form.BackdropName = "Cave";
    Show();
    TModalScript script;
    script.Then<TFormSelBackdrop>([](TFormSelBackdrop& picker) {
        EXPECT_EQ(picker.PictureName, "Cave");
        return ChoosePicture(picker, "Field", "ButtonOk");
    });
    Form.DashBoxB->ButtonClick();
    EXPECT_EQ(Form.BackdropName, "Field");
    EXPECT_EQ(Form.DashBoxB->Text(), QStringLiteral("Field"));
}

TEST_F(TEDMapFixture, ADoubleClickOnASlotOpensTheChipPickerAtTheOwnersClientOrigin) {
    QWidget owner;
    owner.resize(640, 480);
    // Away from the screen's corner, so that a dialog placed in local instead of global
    // coordinates would be noticed.
    owner.move(40, 30);
    owner.show();
    TFormEDMap form(&owner);
    form.GeneratorUsed = true;
    form.SlotColumn[4] = 1, form.SlotRow[4] = 2;
    form.show();
    QApplication::processEvents();
    QPoint at;
    TModalScript script;
    script.Then<TFormSelMap>([&](TFormSelMap& picker) {
        at = picker.pos();
        EXPECT_EQ(picker.parentWidget(), &owner);
        EXPECT_EQ(picker.ChipSet, DBChipSet().Find(1));
        EXPECT_EQ(picker.Slot, 4);
        EXPECT_EQ(picker.Column, 1);
        EXPECT_EQ(picker.Row, 2);
        // With 32-pixel cells, 70 / 32 is column 2 and 100 / 32 is row 3.
        picker.PaintBox1MouseDown(Qt::LeftButton, 70, 100);
        picker.ButtonOk->click();
        return picker.result();
    });
    // The pixels are copied to a separate board because the accepted choice redraws SlotBoards[4],
    // and the last check needs the old picture.
    const TCindralBoard before = [&] {
        TCindralBoard copy;
        copy.SetSize(64, 64);
        copy.DrawBoard(0, 0, {0, 0, 64, 64}, form.SlotBoards[4]);
        return copy;
    }();
    QTest::mouseDClick(form.SlotFrames[4]->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(at, owner.mapToGlobal(QPoint(212, 44)));
    EXPECT_EQ(form.SlotColumn[4], 2);
    EXPECT_EQ(form.SlotRow[4], 3);
    EXPECT_FALSE(SameBoard(before, form.SlotBoards[4]));
}
