// The map change and allow-or-forbid dialogs through the registry and Execute: the
// same line back after OK without changes, damaged values shown safely and written
// back, the chip set fallback, the tile previews drawn from the map's own chip set
// and the tile picker's exchange, the remembered choices, help.
#include "events/EvCmdTestSupport.h"

#include "../pickers/ChipSetProject.h"

#include "controls/ButtonList.h"
#include "controls/DialEdits.h"
#include "controls/ScrollFrame.h"
#include "events/EvCmdList.h"
#include "events/PaletteRun.h"
#include "events/commands/EvCmdDecl.h"
#include "events/core/ReplChipRules.h"
#include "events/pickers/SelReplChip.h"
#include "platform/qt/QtText.h"

#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <cstdint>
#include <cstring>

using namespace zev;
using namespace zevtest;

namespace {

// Ok and Cancel hold the addresses of the shared click helpers, so a test can hand one to a script
// as a complete step, or call it as the last act of a longer step and pass on what it returns.
constexpr auto Ok = &ClickOk;
// What a tile preview shows: the pixels of its frame as painted.
TCindralBoard PreviewOf(TFormEvCmdDecl& f, int which) {
    QWidget* view = Find<TScrollFrame>(f, which == 0 ? "ScrollFrame1" : "ScrollFrame2")->viewport();
    // RGB16 stores each pixel in two bytes. The row copy below counts on that when it takes the
    // width times 2 as the number of bytes in a row.
    const QImage image = view->grab().toImage().convertToFormat(QImage::Format_RGB16);
    TCindralBoard board;
    board.SetSize(image.width(), image.height());
    // Rows are copied one at a time because QImage pads each scan line to a multiple of four
    // bytes, so one copy of the whole block would slant the picture wherever the two row lengths
    // differ.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(board.ScanLine(y), image.constScanLine(y), size_t(image.width()) * 2);
    return board;
}
constexpr auto Cancel = &ClickCancel;

class EvCmdMapChange : public TEvCmdTest {
protected:
    // The body runs after the member initializers, so Project already stands on chip set 1 when it
    // is bound to the map. Each test therefore starts with a map whose tiles can be drawn.
    EvCmdMapChange() { Project.Bind(World.Map); }

    // Runs the dialog of the code on one line at the indent, with the map context.
    std::vector<TEvLine> Confirm(int code, const TEvLine& line, std::function<void(TFormEvCmdDecl&)> look = {}) {
        // The script has to exist before Run, because Run opens the dialog and the step is carried
        // out inside that call. For the same reason the step may capture look by reference.
        TModalScript script;
        script.Then<TFormEvCmdDecl>([&](TFormEvCmdDecl& f) {
            if (look) look(f);
            return Ok(f);
        });
        TNoxEventScriptList lines = Script({line});
        EXPECT_TRUE(Run(code, lines, World.MapContext())) << code;
        return Lines(lines);
    }

    // GetOrAdd makes sure that chip set 1 is there before the project is built on it.
    TChipSetProject Project{DataBase.DataBase().ChipSet.GetOrAdd(1)};
};

// Each case is one stored line and the parameters expected after a plain OK. A value that the
// dialog cannot show, such as the 5 of 11820, has to survive just like a valid one.
TEST_F(EvCmdMapChange, OkWithoutChangesWritesTheLineAsItCame) {
    struct TCase {
        int Code;
        std::vector<int32_t> In, Out;
    };
    for (const TCase& c : std::initializer_list<TCase>{
             {11710, {1}, {1}},
             {11740, {140}, {140}},
             {11740, {0}, {0}},
             {11750, {1, 40, 77}, {1, 40, 77}},
             {11750, {0, 0, 143}, {0, 0, 143}},
             // Damaged tiles and layers preview nothing and are written back.
             {11750, {1, 500, -7}, {1, 500, -7}},
             {11750, {7, 3, 3}, {7, 3, 3}},
             {11750, {-1, 144, INT32_MIN}, {-1, 144, INT32_MIN}},
             {11820, {1}, {1}},
             {11840, {1}, {1}},
             {11930, {1}, {1}},
             {11960, {1}, {1}},
             {11960, {0}, {0}},
             {11820, {5}, {5}},
             {11930, {-1}, {-1}},
             // An older, shorter line reads its missing parameters as 0.
             {11750, {1}, {1, 0, 0}},
         }) {
        // The indent is not part of what comes back: a line given at indent 2 is expected at 0,
        // the same as one given at 0.
        for (int32_t indent : {0, 2}) {
            // A confirmed dialog leaves its values behind as the last used ones. Clearing them
            // means that a result can come from the case's own line and not from the case before.
            ResetAllLastUsed();
            EXPECT_EQ(Confirm(c.Code, {c.Code, indent, c.In, ""}), (std::vector<TEvLine>{{c.Code, 0, c.Out, ""}}))
                << c.Code << " at indent " << indent;
        }
    }
}

TEST_F(EvCmdMapChange, NewCommandsStartAtTheirStartValues) {
    struct TCase {
        int Code;
        std::vector<int32_t> Params;
    };
    // Each code appears once and starts from an empty list, so no confirmed choice of an earlier
    // row can stand in for a start value. Note that 11740 begins at 25 and not at 0.
    for (const TCase& c : std::initializer_list<TCase>{
             {11710, {1}}, {11740, {25}}, {11750, {0, 0, 0}}, {11820, {0}}, {11840, {0}}, {11930, {0}}, {11960, {0}}}) {
        TModalScript script;
        script.Then(Ok);
        TNoxEventScriptList lines;
        EXPECT_TRUE(Run(c.Code, lines, World.MapContext())) << c.Code;
        EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{c.Code, 0, c.Params, ""}})) << c.Code;
    }
}

// Combo indexes are one below the ids. With four chip sets, id 4 shows index 3 and is written as
// 4. Id 7 lies above the count, so it shows index 0 and is written as 1. Ids 0 and -3 show index
// -1, no selection, and keep their value.
TEST_F(EvCmdMapChange, AChipSetIdAboveTheCountBecomesTheFirstOneOfZeroOrLessShowsNothing) {
    // The table is cut to a known size because both the fallback and the expected combo count of 4
    // depend on it.
    TNoxDataBase::ResetTable(DataBase.DataBase().ChipSet, 4);
    DataBase.DataBase().ChipSet.GetOrAdd(4).Name = Cp("城镇");
    struct TCase {
        int32_t Id;
        int Shown;
        int32_t Written;
    };
    for (const TCase& c : std::initializer_list<TCase>{{7, 0, 1}, {0, -1, 0}, {-3, -1, -3}, {4, 3, 4}, {1, 0, 1}}) {
        const auto out = Confirm(11710, {11710, 0, {c.Id}, ""}, [&](TFormEvCmdDecl& f) {
            auto* combo = Find<QComboBox>(f, "ComboBox1");
            EXPECT_EQ(combo->count(), 4);
            EXPECT_EQ(combo->currentIndex(), c.Shown) << c.Id;
        });
        EXPECT_EQ(out, (std::vector<TEvLine>{{11710, 0, {c.Written}, ""}})) << c.Id;
    }
    // Choosing an entry writes its id.
    const auto chosen = Confirm(11710, {11710, 0, {0}, ""}, [](TFormEvCmdDecl& f) {
        auto* combo = Find<QComboBox>(f, "ComboBox1");
        EXPECT_EQ(combo->itemText(3), QStringLiteral("城镇"));
        combo->setCurrentIndex(3);
        // Setting the index from code does not make a QComboBox send activated, which it keeps for
        // a choice by the user. The test sends the signal itself so that the dialog takes the
        // entry as picked.
        Q_EMIT combo->activated(3);
    });
    EXPECT_EQ(chosen, (std::vector<TEvLine>{{11710, 0, {4}, ""}}));
}

// The steps are used up in the order in which dialogs open, three for each command. There is no
// reset between the commands, so the first look(false) of a command also shows that the "allow"
// confirmed for the previous one did not carry over.
TEST_F(EvCmdMapChange, EachPermissionRemembersItsOwnConfirmedChoice) {
    struct TCase {
        int Code;
        const char* Caption;
        const char* Forbid;
        const char* Allow;
    };
    const TCase cases[] = {{11820, "设定传送功能", "禁止传送", "允许传送"},
                           {11840, "设定逃走功能", "禁止逃走", "允许逃走"},
                           {11930, "设定储存功能", "禁止储存", "允许储存"},
                           {11960, "设定选单功能", "禁止呼叫选单", "允许呼叫选单"}};
    for (const TCase& c : cases) {
        // look builds a check for the expected state. The inner lambda copies allowChecked because
        // the outer call has already returned when the check runs, while c lives as long as the
        // loop pass.
        auto look = [&c](bool allowChecked) {
            return [&c, allowChecked](TFormEvCmdDecl& f) {
                EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.Caption));
                auto* forbid = Find<QRadioButton>(f, "RadioButton1");
                auto* allow = Find<QRadioButton>(f, "RadioButton2");
                EXPECT_EQ(forbid->text(), QString::fromUtf8(c.Forbid));
                EXPECT_EQ(allow->text(), QString::fromUtf8(c.Allow));
                EXPECT_EQ(forbid->isChecked(), !allowChecked) << c.Code;
                EXPECT_EQ(allow->isChecked(), allowChecked) << c.Code;
            };
        };
        TModalScript script;
        // A new one starts at "forbid"; "allow" chosen and cancelled is not remembered.
        script.Then<TFormEvCmdDecl>([&](TFormEvCmdDecl& f) {
            look(false)(f);
            Find<QRadioButton>(f, "RadioButton2")->click();
            return Cancel(f);
        });
        script.Then<TFormEvCmdDecl>([&](TFormEvCmdDecl& f) {
            look(false)(f);
            Find<QRadioButton>(f, "RadioButton2")->click();
            return Ok(f);
        });
        // Confirmed, the next new one starts there.
        script.Then<TFormEvCmdDecl>([&](TFormEvCmdDecl& f) {
            look(true)(f);
            return Ok(f);
        });
        // Three separate empty lists make each run a new command. The remembered choice is the one
        // thing that can link them.
        TNoxEventScriptList cancelled, confirmed, next;
        EXPECT_FALSE(Run(c.Code, cancelled));
        EXPECT_TRUE(Run(c.Code, confirmed));
        EXPECT_TRUE(Run(c.Code, next));
        // The written parameter is 1 for "allow", though nothing was clicked in this third dialog.
        EXPECT_EQ(Lines(next), (std::vector<TEvLine>{{c.Code, 0, {1}, ""}})) << c.Code;
    }
    // The loop above shows that each keeps its own choice. A stored 5 checks neither.
    ResetAllLastUsed();
    // With neither button checked, OK has no choice to write and the stored 5 stays in the line.
    EXPECT_EQ(Confirm(11820, {11820, 0, {5}, ""},
                      [](TFormEvCmdDecl& f) {
                          EXPECT_FALSE(Find<QRadioButton>(f, "RadioButton1")->isChecked());
                          EXPECT_FALSE(Find<QRadioButton>(f, "RadioButton2")->isChecked());
                      }),
              (std::vector<TEvLine>{{11820, 0, {5}, ""}}));
}

TEST_F(EvCmdMapChange, TheTilePreviewsDrawFromTheMapsChipSetAndFollowTheLayer) {
    const auto out = Confirm(11750, {11750, 0, {0, 40, 77}, ""}, [this](TFormEvCmdDecl& f) {
        EXPECT_TRUE(Find<QRadioButton>(f, "RadioButton1")->isChecked());
        // The expected cell number is 5000 plus the tile on layer 0 and 10000 plus the tile on
        // layer 1. Tile 40 is thus 5040 here and 10040 after the switch below.
        EXPECT_TRUE(Project.CellShows(PreviewOf(f, 0), 0, 0, 5040));
        EXPECT_TRUE(Project.CellShows(PreviewOf(f, 1), 0, 0, 5077));
        // The tile fills one cell of 32 by 32 pixels. This check and the next cover what lies to
        // the right of it and below it, where nothing may be drawn.
        EXPECT_TRUE(IsBlack(PreviewOf(f, 0), {32, 0, 240, 128}));
        EXPECT_TRUE(IsBlack(PreviewOf(f, 0), {0, 32, 32, 128}));
        // The previews draw from the map's own sheet, not from a copy. The flag is checked after
        // painting, and again after the layer change, so that a preview which leaves it altered is
        // noticed.
        EXPECT_TRUE(World.Map.ChipSetGraphic.Sheet().Transparent);
        // Switching the layer keeps both tile numbers: 40 and 77 are drawn from the other layer
        // and written with layer 1.
        Find<QRadioButton>(f, "RadioButton2")->click();
        EXPECT_TRUE(Project.CellShows(PreviewOf(f, 0), 0, 0, 10040));
        EXPECT_TRUE(Project.CellShows(PreviewOf(f, 1), 0, 0, 10077));
        EXPECT_TRUE(World.Map.ChipSetGraphic.Sheet().Transparent);
    });
    EXPECT_EQ(out, (std::vector<TEvLine>{{11750, 0, {1, 40, 77}, ""}}));
}

TEST_F(EvCmdMapChange, SetAndADoubleClickOpenTheTilePickerOnTheGroupsTile) {
    TModalScript script;
    // The steps stand in the order the dialogs open, not the order they end. The first one is
    // still running while the two pickers, opened from inside it, use up the second and the third.
    script
        .Then<TFormEvCmdDecl>([this](TFormEvCmdDecl& f) {
            // The click returns after the picker has closed, so the next line already sees the
            // outcome of the cancelled choice.
            Find<QPushButton>(f, "Button1")->click();
            EXPECT_TRUE(Project.CellShows(PreviewOf(f, 0), 0, 0, 10040)); // the picker's Cancel took nothing
            // The second frame belongs to the second tile, so the picker opened here must start on
            // 77.
            QTest::mouseDClick(Find<TScrollFrame>(f, "ScrollFrame2")->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_TRUE(Project.CellShows(PreviewOf(f, 1), 0, 0, 10046));
            EXPECT_TRUE(World.Map.ChipSetGraphic.Sheet().Transparent);
            return Ok(f);
        })
        .Then<TFormSelReplChip>([this](TFormSelReplChip& p) {
            EXPECT_EQ(p.windowTitle(), QStringLiteral("换置的元件"));
            // The addresses are compared: the picker has to work on the very map of the context,
            // not on a copy of it.
            EXPECT_EQ(p.Map, &World.Map);
            EXPECT_EQ(p.Layer, 1);
            EXPECT_EQ(p.Tile, 40);
            // This point lies in the first cell and would choose tile 0. The Cancel that follows
            // has to throw that choice away.
            p.PaintBox1MouseDown(Qt::LeftButton, 10, 10);
            return Cancel(p);
        })
        .Then<TFormSelReplChip>([](TFormSelReplChip& p) {
            EXPECT_EQ(p.Tile, 77);
            // The cells are 32 pixels wide and high, six to a row. The point is x 131 and y 254,
            // which gives column 4 and row 7, and 7 * 6 + 4 is tile 46.
            p.PaintBox1MouseDown(Qt::LeftButton, 4 * 32 + 3, 7 * 32 + 30);
            return Ok(p);
        });
    TNoxEventScriptList lines = Script({{11750, 0, {1, 40, 77}, ""}});
    EXPECT_TRUE(Run(11750, lines, World.MapContext()));
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{11750, 0, {1, 40, 46}, ""}}));
    // Layer and both tiles are remembered for the next new command.
    TModalScript next;
    next.Then(Ok);
    TNoxEventScriptList fresh;
    EXPECT_TRUE(Run(11750, fresh, World.MapContext()));
    EXPECT_EQ(Lines(fresh), (std::vector<TEvLine>{{11750, 0, {1, 40, 46}, ""}}));
}

// The rows separate the reasons for a black preview: tiles out of range, a layer out of range with
// valid tiles, and valid values without a usable chip set, once with a map that has none bound and
// once with no map at all.
TEST_F(EvCmdMapChange, ADamagedTileOrNoChipSetPreviewsBlack) {
    TNoxMap unbound;
    struct TCase {
        std::vector<int32_t> Params;
        TNoxMap* Map;
    };
    for (const TCase& c : std::initializer_list<TCase>{
             {{1, 500, -7}, &World.Map}, {{7, 3, 3}, &World.Map}, {{0, 3, 3}, &unbound}, {{0, 3, 3}, nullptr}}) {
        TModalScript script;
        script.Then<TFormEvCmdDecl>([&](TFormEvCmdDecl& f) {
            for (int which : {0, 1}) EXPECT_TRUE(IsBlack(PreviewOf(f, which), {0, 0, 240, 128})) << c.Params[0];
            // A layer other than 0 or 1 checks neither radio.
            const bool named = c.Params[0] == 0 || c.Params[0] == 1;
            EXPECT_EQ(Find<QRadioButton>(f, "RadioButton1")->isChecked() ||
                          Find<QRadioButton>(f, "RadioButton2")->isChecked(),
                      named);
            return Ok(f);
        });
        TNoxEventScriptList lines = Script({{11750, 0, c.Params, ""}});
        // Changing a copy of the context swaps the map for this run and leaves the fixture's world
        // as it was.
        TEventContext context = World.MapContext();
        context.Map = c.Map;
        EXPECT_TRUE(Run(11750, lines, context));
        EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{11750, 0, c.Params, ""}}));
    }
}

TEST_F(EvCmdMapChange, HelpOpensTheTopicOfEachCommand) {
    for (int code : {11710, 11740, 11750, 11820, 11840, 11930, 11960}) {
        // A fresh recorder for each code, in place before the dialog opens, makes the comparison
        // exact: one request, whose topic number equals the command's code.
        THelpRecorder help;
        TModalScript script;
        script.Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
            Find<QPushButton>(f, "ButtonHelp")->click();
            return Cancel(f);
        });
        TNoxEventScriptList lines;
        EXPECT_FALSE(Run(code, lines, World.MapContext()));
        EXPECT_EQ(help.Topics(), std::vector<int>{code});
    }
}

TEST_F(EvCmdMapChange, ThePalettesButtonCreatesATileReplacementAndReEditingOpensOnIt) {
    // The index counts through all the palette's buttons. Divided by the buttons per tab it gives
    // the page, and the remainder gives the place on that page.
    const int index = EvCmdPaletteIndex(11750);
    const TPaletteContext run{&Owner, 352, 72, World.MapContext()};
    TModalScript script;
    script
        .Then<TFormEvCmdList>([index](TFormEvCmdList& p) {
            p.PageControl1->setCurrentIndex(index / kPaletteButtonsPerTab);
            p.PageControl1Change();
            TButtonList* list = p.ButtonLists[size_t(index / kPaletteButtonsPerTab)];
            EXPECT_TRUE(list->isEnabled());
            // The click handler takes no argument that names a button, so the focus has to be on
            // the wanted one before it is called.
            list->SetFocusIndex(index % kPaletteButtonsPerTab);
            p.Dispatch([&p] { p.ButtonListButtonClick(); });
            return p.result();
        })
        .Then<TFormEvCmdDecl>([this](TFormEvCmdDecl& f) {
            // A new replacement starts on layer 0 with tile 0, hence cell 5000. After the switch
            // to layer 1 the same tile is 10000.
            EXPECT_TRUE(Project.CellShows(PreviewOf(f, 0), 0, 0, 5000));
            Find<QRadioButton>(f, "RadioButton2")->click();
            return Ok(f);
        })
        .Then<TFormEvCmdDecl>([this](TFormEvCmdDecl& f) {
            EXPECT_TRUE(Find<QRadioButton>(f, "RadioButton2")->isChecked());
            EXPECT_TRUE(Project.CellShows(PreviewOf(f, 1), 0, 0, 10000));
            return Ok(f);
        });
    TNoxEventScriptList lines;
    bool dbChanged = false;
    EXPECT_TRUE(RunMapPalette(run, false, lines, dbChanged));
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{11750, 0, {1, 0, 0}, ""}}));
    // The same list goes in again, now with true for editing. The one step left is for the
    // command's own dialog, so the palette's window must not open in between.
    EXPECT_TRUE(RunMapPalette(run, true, lines, dbChanged));
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{11750, 0, {1, 0, 0}, ""}}));
}

} // namespace
