// The appearance commands through Execute: lines given back unchanged, the one rule
// (a new command starts from the database's setting of its remembered target, a
// re-edit from its line, a choice of target loads that target), the slots each kind
// means, the hidden groups of the transitions, the pickers, the previews by their
// pixels, damaged lines, help.
#include "events/EvCmdTestSupport.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_System.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/ScrollFrame.h"
#include "editor/SelMusic.h"
#include "events/commands/EvCmdAppearance.h"
#include "events/pickers/SelChar.h"
#include "events/pickers/SelSystem.h"
#include "platform/qt/QtText.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <filesystem>

using namespace zev;
using namespace zevtest;

namespace {

// A picture whose pixels differ from their neighbours (never palette entry 0), of
// the size of a character set or a face set.
TBitmap Pattern(int width, int height, int seed) {
    TBitmap bitmap(width, height, TPixelFormat::pf8bit);
    // Entry 0 keeps its default colour and no pixel uses it. The third channel, 255 - i, is
    // different for each entry from 1 to 255, so two pixels with different indices also differ in
    // colour.
    bitmap.Palette.resize(256);
    for (int i = 1; i < 256; ++i)
        bitmap.Palette[size_t(i)] = {uint8_t(i * 37 + seed), uint8_t(i * 11), uint8_t(255 - i), 0};
    // The remainder lies in 0..249, so indices run from 1 to 250. One step right adds 1 and one
    // step down adds 7: with seed 5, pixel (0, 0) is 6, (1, 0) is 7 and (0, 1) is 13. A preview
    // that is off by a single pixel therefore fails the comparison.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.ScanLine(y)[x] = uint8_t(1 + (x + 7 * y + seed) % 250);
    return bitmap;
}

// The event world with actors given names, titles, walking graphics and faces, the
// system record's vehicles, musics, sounds and transitions set, and a project with
// character and face sets.
class EvCmdAppearance : public TEvCmdTest {
protected:
    // The folders and files are made first, and the old project folder is read before it is
    // replaced, so that the destructor can put it back.
    EvCmdAppearance() {
        std::filesystem::create_directories(Dir / "CharSet");
        std::filesystem::create_directories(Dir / "FaceSet");
        std::filesystem::create_directories(Dir / "System");
        std::filesystem::create_directories(Dir / "Music");
        SavePngFile(Pattern(160, 80, 5), (Dir / "System/window.png").string());
        WriteFile(Dir / "Music/theme.mid", TBytes{'M', 'T', 'h', 'd'});
        // The seed is the length of the name: 10 for travellers, 9 for townsfolk, and 5 for both
        // other and ships, which are therefore the same picture. Tests have to tell those two
        // apart by name, not by pixels.
        for (const char* name : {"travellers", "townsfolk", "other", "ships"})
            SavePngFile(Pattern(288, 256, int(std::string(name).size())),
                        (Dir / "CharSet" / (std::string(name) + ".png")).string());
        SavePngFile(Pattern(192, 192, 3), (Dir / "FaceSet/faces.png").string());
        OldFolder = ProjectFolder();
        SetProjectFolder(Dir.Dir());
        // The values differ by actor so that a test can see whose record was loaded. Actor 2 gets
        // townsfolk, character 2 and is the only translucent one, which 10630 writes as {2, 2, 1};
        // actor 1 gets face 5. Find's result is used directly, so the base fixture must hold at
        // least five actors.
        for (int id = 1; id <= 5; ++id) {
            TNoxPlayerItem& actor = *DBPlayer().Find(id);
            actor.Name = Cp("勇者") + std::to_string(id);
            actor.Title = Cp("称号") + std::to_string(id);
            actor.CharName = id % 2 ? "travellers" : "townsfolk";
            actor.CharIndex = id;
            actor.Translucent = uint8_t(id == 2);
            actor.FaceName = "faces";
            actor.FaceIndex = id + 4;
        }
        TNoxSystem& s = DBSystem();
        s.BoatName = "ships", s.BoatIndex = 1;
        s.ShipName = "ships", s.ShipIndex = 2;
        s.AirshipName = "townsfolk", s.AirshipIndex = 7;
        // Each field is derived from the slot number, so a written line names its source: slot 3
        // gives music3 with 300, 87, 103, 43. The sounds below do the same, with slot 11 giving
        // 69, 121, 41, and transition t is type 10 + t.
        for (int k = 0; k < 8; ++k) {
            TNoxMusic& m = *MusicSlot(s, k);
            m.Name = "music" + std::to_string(k);
            m.FadeIn = 100 * k, m.Volume = 90 - k, m.Tempo = 100 + k, m.Balance = 40 + k;
        }
        for (int k = 0; k < 12; ++k) {
            TNoxSound& snd = *SoundSlot(s, k);
            snd.Name = "sound" + std::to_string(k);
            snd.Volume = 80 - k, snd.Tempo = 110 + k, snd.Balance = 30 + k;
        }
        for (int t = 0; t < 6; ++t) *TransitionSlot(s, t) = uint8_t(10 + t);
    }
    // The project folder is a setting outside the fixture and would otherwise carry over to later
    // tests. The body runs before the members are destroyed, so the setting leaves Dir while Dir
    // still exists.
    ~EvCmdAppearance() override { SetProjectFolder(OldFolder); }

    // Runs a dialog on Lines with one step, answers the lines written.
    std::vector<TEvLine> Edit(int code, std::vector<TEvLine> given, std::function<int(TFormEvCmdAppearance&)> step) {
        TModalScript script;
        script.Then<TFormEvCmdAppearance>(step);
        TNoxEventScriptList lines = Script(given);
        Run(code, lines);
        // Proves that the dialog opened and the step ran. Without this, a command that opened
        // nothing would leave its lines alone and pass for one that gives them back unchanged.
        EXPECT_EQ(script.Pending(), 0u);
        return Lines(lines);
    }

    zevtest::TTempFolder Dir;
    std::string OldFolder;
};

// Sets the row and then sends activated by hand, since Qt sends that signal only for a user's own
// choice. The loading of the chosen target is what the tests need from it. In the actor lists row
// 1 is actor 2.
void Choose(QComboBox* combo, int row) {
    combo->setCurrentIndex(row);
    Q_EMIT combo->activated(row);
}

// The expected lines are at indent 0 for both runs: a line given at indent 2 is written back at 0
// with the same values and text. 10680 is not among the cases because it opens a picker directly
// and has its own test.
TEST_F(EvCmdAppearance, LinesComeBackUnchangedAtAnyIndent) {
    const std::vector<TEvLine> cases[] = {
        {{10610, 0, {2}, Cp("阿强")}},
        {{10620, 0, {3}, Cp("剑士")}},
        {{10630, 0, {2, 5, 1}, "travellers"}},
        {{10640, 0, {1, 9}, "faces"}},
        {{10650, 0, {1, 6}, "townsfolk"}},
        {{10660, 0, {4, 1500, 80, 120, 30}, "theme"}},
        {{10670, 0, {9, 70, 140, 60}, "(OFF)"}},
        {{10690, 0, {0, 18}, ""}},
        {{10690, 0, {5, 19}, ""}},
    };
    for (const auto& want : cases) {
        for (const int indent : {0, 2}) {
            SCOPED_TRACE(testing::Message() << want[0].Code << " at " << indent);
            TModalScript script;
            script.Then(ClickOk);
            TNoxEventScriptList lines = Script(want, indent);
            EXPECT_TRUE(Run(want[0].Code, lines));
            EXPECT_EQ(Lines(lines), want);
        }
    }
}

TEST_F(EvCmdAppearance, ANewCommandStartsFromTheDatabaseOfTheRememberedTarget) {
    // Actor 2 confirmed, the database changed, then a new command on actor 2.
    EXPECT_EQ(Edit(10630, {},
                   [](TFormEvCmdAppearance& d) {
                       Choose(Find<QComboBox>(d, "ComboBox1"), 1);
                       return ClickOk(d);
                   }),
              (std::vector<TEvLine>{{10630, 0, {2, 2, 1}, "townsfolk"}}));
    // The record changes between the two dialogs, so the second can tell what was remembered. If
    // the values were kept, it would show townsfolk with character 2 again; only the target is
    // kept, and the new record gives other with character 6.
    TNoxPlayerItem& actor = *DBPlayer().Find(2);
    actor.CharName = "other", actor.CharIndex = 6, actor.Translucent = 0;
    EXPECT_EQ(Edit(10630, {},
                   [](TFormEvCmdAppearance& d) {
                       // Checked before anything is chosen, so both the row and the cleared box
                       // come from opening the dialog.
                       EXPECT_EQ(Find<QComboBox>(d, "ComboBox1")->currentIndex(), 1);
                       EXPECT_FALSE(Find<QCheckBox>(d, "CheckBox1")->isChecked());
                       return ClickOk(d);
                   }),
              (std::vector<TEvLine>{{10630, 0, {2, 6, 0}, "other"}}));
}

TEST_F(EvCmdAppearance, AReEditShowsItsLineAndAChoiceLoadsTheChosenActor) {
    EXPECT_EQ(Edit(10630, {{10630, 0, {3, 1, 0}, "other"}},
                   [](TFormEvCmdAppearance& d) {
                       // Text is the file name, and Values is the parameter list in written order:
                       // actor, character, translucency. Actor 3's own record says travellers with
                       // character 3, so these values can only come from the line.
                       EXPECT_EQ(d.Text, "other");
                       EXPECT_EQ(d.Values, (std::vector<int32_t>{3, 1, 0}));
                       EXPECT_FALSE(Find<QCheckBox>(d, "CheckBox1")->isChecked());
                       Choose(Find<QComboBox>(d, "ComboBox1"), 1);
                       EXPECT_TRUE(Find<QCheckBox>(d, "CheckBox1")->isChecked());
                       return ClickOk(d);
                   }),
              (std::vector<TEvLine>{{10630, 0, {2, 2, 1}, "townsfolk"}}));
    // Typing, then choosing another actor, replaces the typed name.
    EXPECT_EQ(Edit(10610, {},
                   [](TFormEvCmdAppearance& d) {
                       auto* edit = Find<TOverEdit>(d, "OverEdit1");
                       EXPECT_EQ(edit->text(), QStringLiteral("勇者1"));
                       // With everything selected, insert replaces the whole text, and the working
                       // copy must follow at once, in code page 936 bytes. The choice of row 3
                       // below then loads actor 4 over it.
                       edit->selectAll();
                       edit->insert(QStringLiteral("阿"));
                       EXPECT_EQ(d.Text, Cp("阿"));
                       Choose(Find<QComboBox>(d, "ComboBox1"), 3);
                       EXPECT_EQ(edit->text(), QStringLiteral("勇者4"));
                       return ClickOk(d);
                   }),
              (std::vector<TEvLine>{{10610, 0, {4}, Cp("勇者4")}}));
    // The next new one starts on actor 4, with its title for 10620 on its own target.
    EXPECT_EQ(Edit(10610, {}, ClickOk), (std::vector<TEvLine>{{10610, 0, {4}, Cp("勇者4")}}));
    // The target is remembered per command: 10610 was last confirmed on actor 4, yet 10620 and
    // 10640 still start on actor 1.
    EXPECT_EQ(Edit(10620, {}, ClickOk), (std::vector<TEvLine>{{10620, 0, {1}, Cp("称号1")}}));
    EXPECT_EQ(Edit(10640, {}, ClickOk), (std::vector<TEvLine>{{10640, 0, {1, 5}, "faces"}}));
}

TEST_F(EvCmdAppearance, ATargetWithoutARecordKeepsTheValues) {
    // The command still points at actor 1, but there is no record to load, so the name stays empty
    // and the line is written all the same.
    TNoxDataBase::ResetTable(DataBase.DataBase().Player, 0);
    EXPECT_EQ(Edit(10610, {}, ClickOk), (std::vector<TEvLine>{{10610, 0, {1}, ""}}));
    // An actor id of 0 or less shows no selection, loads nothing and stays.
    TNoxDataBase::ResetTable(DataBase.DataBase().Player, 3);
    // With no row selected the combo has no id to offer, so OK must not replace the -4 with one
    // derived from the row.
    EXPECT_EQ(Edit(10620, {{10620, 0, {-4}, "x"}},
                   [](TFormEvCmdAppearance& d) {
                       EXPECT_EQ(Find<QComboBox>(d, "ComboBox1")->currentIndex(), -1);
                       return ClickOk(d);
                   }),
              (std::vector<TEvLine>{{10620, 0, {-4}, "x"}}));
    // One above the table becomes 1 on refresh, without loading actor 1.
    EXPECT_EQ(Edit(10610, {{10610, 0, {9}, "y"}}, ClickOk), (std::vector<TEvLine>{{10610, 0, {1}, "y"}}));
}

TEST_F(EvCmdAppearance, EachKindLoadsItsSystemSlot) {
    struct TCase {
        int Code;
        const char* Control; // the target's control: a combo's row, or a radio button
        int Row;
        TEvLine Want;
    };
    // A music kind is one less than its slot in the system record: row 0 shows music1, row 2
    // music3 and row 6 music7. Sounds and transitions use the same number for both, so row 11 is
    // sound11 and row 3 is type 13. For vehicles RadioButton2 writes target 1 and loads the ship,
    // and RadioButton3 writes target 2 and loads the airship.
    const TCase cases[] = {
        {10650, "RadioButton3", 0, {10650, 0, {2, 7}, "townsfolk"}},
        {10650, "RadioButton2", 0, {10650, 0, {1, 2}, "ships"}},
        {10660, "ComboBox1", 2, {10660, 0, {2, 300, 87, 103, 43}, "music3"}}, // inn: the fourth music
        {10660, "ComboBox1", 6, {10660, 0, {6, 700, 83, 107, 47}, "music7"}}, // game over
        {10670, "ComboBox1", 11, {10670, 0, {11, 69, 121, 41}, "sound11"}},
        {10690, "ComboBox1", 3, {10690, 0, {3, 13}, ""}}, // battle start, show
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Code << " " << c.Control << " " << c.Row);
        // Forgets the last confirmed target, so that each case starts from the first one and the
        // control has to make the change itself. Otherwise the second music case would open on row
        // 2.
        ResetAllLastUsed();
        EXPECT_EQ(Edit(c.Code, {},
                       [&c](TFormEvCmdAppearance& d) {
                           // The lookup gives null when the named control is not a radio button,
                           // and the combo branch takes over.
                           if (auto* radio = d.findChild<QRadioButton*>(QString::fromUtf8(c.Control))) radio->click();
                           else Choose(Find<QComboBox>(d, c.Control), c.Row);
                           return ClickOk(d);
                       }),
                  std::vector<TEvLine>{c.Want});
    }
    // A system music that is off is written as off.
    DBSystem().InnMusic.Name = "(OFF)";
    EXPECT_EQ(Edit(10660, {},
                   [](TFormEvCmdAppearance& d) {
                       // The last case of the loop cleared the memory and confirmed only 10690, so
                       // this dialog opens on kind 0, which is music slot 1.
                       EXPECT_EQ(Find<TDashBox>(d, "DashBox1")->Text(), QStringLiteral("music1"));
                       Choose(Find<QComboBox>(d, "ComboBox1"), 2);
                       EXPECT_EQ(Find<TDashBox>(d, "DashBox1")->Text(), QStringLiteral("(OFF)"));
                       // Turning a music off changes only the name; the slot's four numbers are
                       // written with it as they stand.
                       return ClickOk(d);
                   }),
              (std::vector<TEvLine>{{10660, 0, {2, 300, 87, 103, 43}, "(OFF)"}}));
}

// Even transitions use the erase list in GroupBox2 and odd ones the show list in GroupBox3. The
// lists differ in length: type 20 is a row of the erase list but is beyond the show list, which
// reaches 19. A type or transition outside its range selects nothing, and the line still comes
// back as given.
TEST_F(EvCmdAppearance, TheTransitionShowsOnlyTheListOfItsKind) {
    const struct {
        std::vector<int32_t> Line;
        bool Erase, Show;
        int Row; // the visible list's selection
    } cases[] = {
        {{1, 19}, false, true, 19},                              // "不消去画面"
        {{2, 20}, true, false, 20},  {{0, 21}, true, false, -1}, // a type beyond its list
        {{5, 20}, false, true, -1},  {{6, 3}, false, false, -1}, // a transition outside 0..5: neither group
        {{-1, 3}, false, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Line[0] << "," << c.Line[1]);
        EXPECT_EQ(Edit(10690, {{10690, 0, c.Line, ""}},
                       [&c](TFormEvCmdAppearance& d) {
                           auto* erase = Find<QWidget>(d, "GroupBox2");
                           auto* show = Find<QWidget>(d, "GroupBox3");
                           // In Qt isVisible also needs the parents to be shown, so these checks
                           // work only inside a step, while the dialog is open.
                           EXPECT_EQ(erase->isVisible(), c.Erase);
                           EXPECT_EQ(show->isVisible(), c.Show);
                           if (c.Erase || c.Show)
                               EXPECT_EQ(Find<QComboBox>(d, c.Erase ? "ComboBox2" : "ComboBox3")->currentIndex(),
                                         c.Row);
                           return ClickOk(d);
                       }),
                  (std::vector<TEvLine>{{10690, 0, c.Line, ""}}));
    }
    // Choosing an odd transition brings the show list; the choice in it is stored.
    ResetAllLastUsed();
    // Transition 0 starts from type 10 of the system record. Row 5 loads transition 5's own type,
    // 15, and the later pick of row 19 replaces it, so the result shows both that the lists were
    // exchanged and that the visible one is stored.
    EXPECT_EQ(Edit(10690, {},
                   [](TFormEvCmdAppearance& d) {
                       EXPECT_TRUE(Find<QWidget>(d, "GroupBox2")->isVisible());
                       EXPECT_EQ(Find<QComboBox>(d, "ComboBox2")->currentText(), QStringLiteral("向下卷动")); // type 10
                       Choose(Find<QComboBox>(d, "ComboBox1"), 5);
                       EXPECT_FALSE(Find<QWidget>(d, "GroupBox2")->isVisible());
                       EXPECT_TRUE(Find<QWidget>(d, "GroupBox3")->isVisible());
                       Choose(Find<QComboBox>(d, "ComboBox3"), 19);
                       return ClickOk(d);
                   }),
              (std::vector<TEvLine>{{10690, 0, {5, 19}, ""}}));
}

// 10680 has no dialog of its own: Run opens TFormSelSystem directly, so the script's first step is
// the picker. The line supplies the picker's fields and OK builds the new line from them.
TEST_F(EvCmdAppearance, TheSystemGraphicRunsItsPickerAndKeepsNothing) {
    // Cancel: false, the lines untouched.
    {
        TModalScript script;
        script.Then<TFormSelSystem>([](TFormSelSystem& f) { return ClickCancel(f); });
        TNoxEventScriptList lines = Script({{10680, 2, {1, 1}, "window"}});
        // Taken as bytes before Run, so that the indent of 2 is compared as well; a rewritten line
        // would have come back at 0.
        const auto before = ScriptBytes(lines);
        EXPECT_FALSE(Run(10680, lines));
        EXPECT_EQ(ScriptBytes(lines), before);
    }
    // A line gives the picker its three; OK unchanged writes the same line.
    {
        TModalScript script;
        script.Then<TFormSelSystem>([](TFormSelSystem& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("变更系统图片变更"));
            EXPECT_EQ(f.FileName, "window");
            EXPECT_EQ(f.BackgroundMode, 1);
            EXPECT_EQ(f.FontKind, 1);
            EXPECT_EQ(f.SecondGraphic, 0);
            return ClickOk(f);
        });
        TNoxEventScriptList lines = Script({{10680, 2, {1, 1}, "window"}});
        EXPECT_TRUE(Run(10680, lines));
        EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{10680, 0, {1, 1}, "window"}}));
    }
    // A new one starts empty, whatever was confirmed before; OK with no file writes
    // two parameters and no text.
    std::filesystem::remove(Dir / "System/window.png");
    TModalScript script;
    script.Then<TFormSelSystem>([](TFormSelSystem& f) {
        EXPECT_EQ(f.FileName, "");
        EXPECT_EQ(f.BackgroundMode, 0);
        return ClickOk(f);
    });
    TNoxEventScriptList lines;
    EXPECT_TRUE(Run(10680, lines));
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{10680, 0, {0, 0}, ""}}));
}

TEST_F(EvCmdAppearance, PickersTakeTheirChoiceOnOkOnly) {
    // 10630: the character picker at the working file and character; Cancel changes
    // nothing, OK takes both and starts the walk again.
    TModalScript script;
    // The steps answer dialogs in the order they open, and the dialogs nest. The first step is
    // still running when its click on Button1 opens the picker that the second step cancels; it
    // then goes on, and its next click opens the picker for the third. The checks between the
    // clicks see the state after each picker has closed.
    script
        .Then<TFormEvCmdAppearance>([](TFormEvCmdAppearance& d) {
            // The timer is stopped and Tick set to 9 so that only the picker can change it: it is
            // still 9 after Cancel, and 0 after OK.
            d.Timer1->stop();
            d.Tick = 9;
            Find<QPushButton>(d, "Button1")->click();
            EXPECT_EQ(d.Tick, 9u);
            Find<QPushButton>(d, "Button1")->click();
            EXPECT_EQ(d.Tick, 0u);
            return ClickOk(d);
        })
        .Then<TFormSelChar>([](TFormSelChar& f) {
            EXPECT_EQ(f.FileName, "other");
            EXPECT_EQ(f.CharIndex, 4);
            // Changed and then cancelled, so this 1 must reach neither the preview nor the line.
            // The translucency of 1 belongs to no picker field and is still in the final line.
            f.CharIndex = 1;
            return ClickCancel(f);
        })
        .Then<TFormSelChar>([](TFormSelChar& f) {
            EXPECT_NE(qobject_cast<TFormEvCmdAppearance*>(f.parentWidget()), nullptr);
            f.FileName = "ships";
            f.CharIndex = 6;
            return ClickOk(f);
        });
    TNoxEventScriptList lines = Script({{10630, 0, {1, 4, 1}, "other"}});
    EXPECT_TRUE(Run(10630, lines));
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{10630, 0, {1, 6, 1}, "ships"}}));

    // 10640's and 10650's pickers are owned by the palette, the dialog's owner.
    for (const int code : {10640, 10650}) {
        SCOPED_TRACE(code);
        TModalScript owned;
        owned
            .Then<TFormEvCmdAppearance>([](TFormEvCmdAppearance& d) {
                Find<QPushButton>(d, "Button1")->click();
                return ClickOk(d);
            })
            .Then([this](QDialog& f) {
                EXPECT_EQ(f.parentWidget(), &Owner);
                return ClickCancel(f);
            });
        TNoxEventScriptList fresh;
        // Run answers true although the picker was cancelled, because the dialog that opened it
        // was confirmed.
        EXPECT_TRUE(Run(code, fresh));
    }

    // 10660: the music picker on a copy; Cancel leaves the values, OK takes them.
    TModalScript music;
    // Nested as above: each ButtonClick runs one music picker to its end before the next check.
    // The volume of 1 set in the cancelled picker must be gone, so the second picker opens at 80
    // again.
    music
        .Then<TFormEvCmdAppearance>([](TFormEvCmdAppearance& d) {
            Find<TDashBox>(d, "DashBox1")->ButtonClick();
            EXPECT_EQ(d.Values, (std::vector<int32_t>{4, 2000, 80, 120, 30}));
            Find<TDashBox>(d, "DashBox1")->ButtonClick();
            EXPECT_EQ(Find<TDashBox>(d, "DashBox1")->Text(), QStringLiteral("(OFF)"));
            return ClickOk(d);
        })
        .Then<TFormSelMusic>([](TFormSelMusic& f) {
            EXPECT_EQ(f.Music.Name, "theme");
            EXPECT_EQ(f.Music.FadeIn, 2000);
            f.Music.Volume = 1;
            return ClickCancel(f);
        })
        .Then<TFormSelMusic>([](TFormSelMusic& f) {
            EXPECT_EQ(f.Music.Volume, 80);
            f.Music.Name = "(OFF)";
            // Written after the kind in this order: fade-in, volume, tempo, balance. The kind, 4,
            // is not the picker's and stays.
            f.Music.FadeIn = 3000, f.Music.Volume = 60, f.Music.Tempo = 90, f.Music.Balance = 70;
            return ClickOk(f);
        });
    TNoxEventScriptList song = Script({{10660, 0, {4, 2000, 80, 120, 30}, "theme"}});
    EXPECT_TRUE(Run(10660, song));
    EXPECT_EQ(Lines(song), (std::vector<TEvLine>{{10660, 0, {4, 3000, 60, 90, 70}, "(OFF)"}}));
}

// --- previews ---

QImage Grab(QDialog& d) {
    // Takes the viewport alone, without the frame around it. The images compared are both brought
    // to RGB32, because QImage treats pictures of different formats as unequal.
    return Find<TScrollFrame>(d, "ScrollFrame1")->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The cell (x, y) of character Index's block of a character set, twice its size,
// through the board's 16-bit colours.
QImage Cell(const std::filesystem::path& file, int index, int x, int y) {
    // A set has four characters in a row, each a block of 72 by 128 with three steps across and
    // four directions down. Character 5 starts at (72, 128), and with x 24 and y 64 the cell is
    // cut at (96, 192). The reduction to 16 bits comes before the scaling; scaled then doubles
    // each pixel without smoothing, so an exact comparison is possible.
    return QImage(QString::fromStdString(file.string()))
        .copy(index % 4 * 72 + x, index / 4 * 128 + y, 24, 32)
        .convertToFormat(QImage::Format_RGB16)
        .scaled(48, 64)
        .convertToFormat(QImage::Format_RGB32);
}

// The step is Tick % 4, at x 24, 0, 24, 48, and the direction is Tick / 16, at y 64, 96, 0, 32 for
// actors. Tick 51 gives step 3 and direction 3, so x 48 and y 32. Vehicles start one direction
// further on, at 96, so tick 17 already shows y 0, and their picture sits at 8 instead of 4.
TEST_F(EvCmdAppearance, TheWalkingPreviewStepsAndTurns) {
    const struct {
        int Code;
        uint32_t Tick;
        int X, Y, Left;
    } cases[] = {
        {10630, 0, 24, 64, 4},  {10630, 1, 0, 64, 4},   {10630, 2, 24, 64, 4},
        {10630, 3, 48, 64, 4},  {10630, 16, 24, 96, 4}, {10630, 33, 0, 0, 4},
        {10630, 51, 48, 32, 4}, {10650, 0, 24, 96, 8},  {10650, 17, 0, 0, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Code << " tick " << c.Tick);
        Edit(c.Code, {{c.Code, 0, {1, 5, 0}, "travellers"}}, [&](TFormEvCmdAppearance& d) {
            // Stopped so that a real timer event cannot move Tick between the call and the grab.
            d.Timer1->stop();
            // Timer1Timer advances Tick before drawing, so it is set one short. For tick 0 the
            // unsigned subtraction wraps to the largest value, and the advance wraps it back to 0.
            d.Tick = c.Tick - 1;
            d.Timer1Timer();
            EXPECT_EQ(d.Tick, c.Tick);
            EXPECT_EQ(Grab(d).copy(c.Left, 0, 48, 64), Cell(Dir / "CharSet/travellers.png", 5, c.X, c.Y));
            return ClickOk(d);
        });
    }
}

TEST_F(EvCmdAppearance, TranslucentAndMissingGraphics) {
    Edit(10630, {{10630, 0, {1, 5, 0}, "travellers"}}, [&](TFormEvCmdAppearance& d) {
        d.Timer1->stop();
        const QImage opaque = Grab(d);
        // The figure starts 4 pixels from the left, so (1, 1) lies beside it and gives the plain
        // background.
        const QRgb background = opaque.pixel(1, 1);
        Find<QCheckBox>(d, "CheckBox1")->click();
        const QImage blended = Grab(d);
        // Blended at 160 of 255: between the opaque pixel and the background.
        const QRgb a = opaque.pixel(20, 20), b = blended.pixel(20, 20);
        EXPECT_NE(a, b);
        EXPECT_NE(b, background);
        // The expected red is the picture's at 160 parts and the background's at 95 parts of 255.
        // The margin of 12 allows for 16-bit colour, where red has 32 levels and so moves in steps
        // of about 8.
        EXPECT_LE(std::abs(qRed(b) - (qRed(a) * 160 + qRed(background) * 95) / 255), 12);
        EXPECT_EQ(blended.pixel(1, 1), background);
        return ClickOk(d);
    });
    // A file not found, or a name that is not a plain file name, shows black: a file
    // planted outside the project's folder stays unread.
    std::filesystem::create_directories(Dir / "Outside");
    SavePngFile(Pattern(288, 256, 9), (Dir / "Outside/x.png").string());
    // This file lies in the project folder itself. The name ../x would reach it from CharSet, and
    // the plain name x must not find it either, because CharSet has no such file.
    SavePngFile(Pattern(288, 256, 9), (Dir / "x.png").string());
    for (const char* name : {"missing", "../Outside/x", "../x", "x"}) {
        SCOPED_TRACE(name);
        Edit(10630, {{10630, 0, {1, 0, 0}, name}}, [](TFormEvCmdAppearance& d) {
            const QImage shown = Grab(d);
            for (const QPoint p : {QPoint(0, 0), QPoint(20, 30), QPoint(50, 60)})
                EXPECT_EQ(shown.pixel(p), qRgb(0, 0, 0));
            return ClickOk(d);
        });
    }
}

TEST_F(EvCmdAppearance, TheFacePreviewShowsTheFaceTwiceItsSizeOrNothing) {
    // The expected picture is worked out from the file: faces are 48 by 48, four to a row, so face
    // 9 is cut at (48, 96) and doubled to 96 by 96.
    const auto face = [this](int index) {
        return QImage(QString::fromStdString((Dir / "FaceSet/faces.png").string()))
            .copy(index % 4 * 48, index / 4 * 48, 48, 48)
            .convertToFormat(QImage::Format_RGB16)
            .scaled(96, 96)
            .convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(Edit(10640, {{10640, 0, {1, 9}, "faces"}},
                   [&](TFormEvCmdAppearance& d) {
                       EXPECT_EQ(Grab(d).copy(0, 0, 96, 96), face(9));
                       return ClickOk(d);
                   }),
              (std::vector<TEvLine>{{10640, 0, {1, 9}, "faces"}}));
    // A damaged index shows no neighbouring face and is written back unchanged, in
    // 10640 and in the face command that shares the preview.
    for (const int code : {10640, 10130}) {
        SCOPED_TRACE(code);
        // The face index is the second parameter of 10640 but the first of 10130, so the same
        // damaged value goes to a different place.
        const std::vector<int32_t> params =
            code == 10640 ? std::vector<int32_t>{1, 2147483647} : std::vector<int32_t>{2147483647, 0, 0};
        TModalScript script;
        // Takes a plain QDialog because the two commands need not open the same class; Grab only
        // needs a ScrollFrame1 inside it.
        script.Then([&](QDialog& d) {
            const QImage shown = Grab(d);
            // The 192 by 192 sheet holds 16 faces, and the preview must match none of them, so an
            // index that is wrapped or limited to a real face fails here.
            for (int i = 0; i < 16; ++i) EXPECT_NE(shown.copy(0, 0, 96, 96), face(i)) << i;
            return ClickOk(d);
        });
        TNoxEventScriptList lines = Script({{code, 0, params, "faces"}});
        EXPECT_TRUE(Run(code, lines));
        EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{code, 0, params, "faces"}}));
    }
}

// OK without a change must not let a control's own limits into the line. Seven characters of two
// bytes make 14, over the 12 allowed, and the name still comes back whole. Kinds just past their
// lists, such as music 7 and sound 12, stay too, and so does a translucency of 5. The smallest
// int32_t is written as -2147483647 - 1 because its positive part does not fit the type.
TEST_F(EvCmdAppearance, DamagedLinesAreWrittenBackUnchanged) {
    const std::vector<TEvLine> cases[] = {
        {{10610, 0, {0}, Cp("一二三四五六七")}}, // longer than 12 bytes, actor 0
        {{10630, 0, {-1, -7, 5}, "../CharSet/x"}},
        {{10630, 0, {2, 2147483647, 1}, "travellers"}},
        {{10640, 0, {-2, -2147483647 - 1}, "faces"}},
        {{10650, 0, {3, 99}, "kept"}},
        {{10650, 0, {-1, -1}, "kept"}},
        {{10660, 0, {7, -5, 999, -3, 101}, "x"}},
        {{10660, 0, {-1, 0, 0, 0, 0}, ""}},
        {{10670, 0, {12, 1, 2, 3}, "y"}},
        {{10690, 0, {9, -1}, ""}},
    };
    for (const auto& want : cases) {
        SCOPED_TRACE(testing::Message() << want[0]);
        TModalScript script;
        script.Then(ClickOk);
        TNoxEventScriptList lines = Script(want);
        EXPECT_TRUE(Run(want[0].Code, lines));
        EXPECT_EQ(Lines(lines), want);
    }
}

TEST_F(EvCmdAppearance, HelpOpensTheTopicOfTheCode) {
    // 10680 is left out, since it opens the system picker and not the dialog whose help is tested
    // here.
    for (const int code : {10610, 10620, 10630, 10640, 10650, 10660, 10670, 10690}) {
        THelpRecorder help;
        TModalScript script;
        script.Then([](QDialog& d) {
            Find<QPushButton>(d, "ButtonHelp")->click();
            return ClickCancel(d);
        });
        TNoxEventScriptList lines;
        EXPECT_FALSE(Run(code, lines));
        EXPECT_EQ(help.Topics(), std::vector<int>{code});
    }
}

} // namespace
