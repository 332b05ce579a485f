// The place and position dialogs and the teleport and escape places: lines given
// back unchanged, where a new place starts, the shared place variables, what the
// place picker is asked and what its answer changes, the box texts, the view position
// put back, damaged lines.
#include "events/EvCmdTestSupport.h"

#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "editor/MapSetPlace.h"
#include "events/PaletteRun.h"
#include "events/commands/EvCmdDecl.h"
#include "events/pickers/SelSwitch.h"
#include "platform/qt/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <optional>

using namespace zev;
using namespace zevtest;

namespace {

// What the place picker was given.
struct TPickerSaw {
    std::string Caption;
    int32_t MapId = 0, CellX = 0, CellY = 0, Facing = 0;
    bool Locked = false, AllowAreas = false, NeedCell = false;
    TNoxMap* EditedMap = nullptr;
};

// A map tree of maps 1, 2 and 4 and area 6 under map 2; the edited map 1 of 30 x 20
// (events 3 and 5), its view at (64, 96); 20 switches and 20 variables.
class EvCmdPlaces : public TEvCmdTest {
protected:
    EvCmdPlaces() {
        TNoxDataBase& db = DataBase.DataBase();
        TNoxDataBase::ResetTable(db.Switch, 20);
        TNoxDataBase::ResetTable(db.Variable, 20);
        TNoxMapTreeItem& two = World.MapTree.AddMap(0, 2);
        two.NodeType = ntMap;
        two.Name = Cp("城镇");
        World.MapTree.AddMap(0, 4).NodeType = ntMap;
        World.MapTree.Find(4)->Name = Cp("洞窟");
        TNoxMapTreeItem& area = World.MapTree.AddMap(2, 6);
        area.NodeType = ntArea;
        area.Name = Cp("广场");
        World.Map.SetWidth(30);
        World.Map.SetHeight(20);
        World.MapTree.CurrentMap = 1;
        Node().ScrollX = 64;
        Node().ScrollY = 96;
    }
    TNoxMapTreeItem& Node() { return *World.MapTree.Find(1); }
    TEventContext Context() { return World.MapContext(); }

    // Opens the line (none: a new command) at indent 2, runs Step on the dialog,
    // answers the lines after the run (unchanged on Cancel).
    std::vector<TEvLine> Edit(int code, const std::vector<int32_t>& params, std::function<int(TFormEvCmdDecl&)> step,
                              std::optional<TEventContext> context = {}) {
        TModalScript script;
        script.Then<TFormEvCmdDecl>(step);
        TNoxEventScriptList lines = params.empty() ? TNoxEventScriptList() : Script({{code, 2, params, ""}});
        Run(code, lines, context ? *context : Context());
        EXPECT_EQ(script.Pending(), 0u);
        return Lines(lines);
    }
    std::vector<int32_t> Written(int code, const std::vector<int32_t>& params,
                                 std::function<void(TFormEvCmdDecl&)> work = {}) {
        const auto lines = Edit(code, params, [&](TFormEvCmdDecl& f) {
            if (work) work(f);
            return ClickOk(f);
        });
        if (lines.size() != 1) return {};
        EXPECT_EQ(lines[0].Code, code);
        EXPECT_EQ(lines[0].Indent, 0);
        return lines[0].Params;
    }

    // Clicks the place box; the picker notes what it was given, scrolls the view
    // and answers through Answer (Cancel when none).
    TPickerSaw PickPlace(TFormEvCmdDecl& f, std::function<int(TFormMapSetPlace&)> answer = {},
                         const char* box = "DashBox1") {
        TPickerSaw saw;
        TModalScript script;
        script.Then<TFormMapSetPlace>([&](TFormMapSetPlace& p) {
            saw = {p.windowTitle().toStdString(),
                   p.MapId,
                   p.CellX,
                   p.CellY,
                   p.Facing,
                   p.MapLocked,
                   p.AllowAreas,
                   p.NeedCell,
                   p.EditedMap};
            Node().ScrollX = 4000; // the picker scrolls
            Node().ScrollY = 5;
            return answer ? answer(p) : int(mrCancel);
        });
        Find<TDashBox>(f, box)->ButtonClick();
        EXPECT_EQ(script.Pending(), 0u);
        EXPECT_EQ(std::make_pair(Node().ScrollX, Node().ScrollY), std::make_pair(64, 96));
        return saw;
    }
    static std::function<int(TFormMapSetPlace&)> Choose(int32_t map, int32_t x, int32_t y, int32_t facing = 0) {
        return [=](TFormMapSetPlace& p) {
            p.MapId = map;
            p.CellX = x;
            p.CellY = y;
            p.Facing = facing;
            return int(mrOk);
        };
    }
    static std::string BoxText(TFormEvCmdDecl& f, const char* name = "DashBox1") {
        return Find<TDashBox>(f, name)->Text().toStdString();
    }
    static void Click(TFormEvCmdDecl& f, const char* name) { Find<QAbstractButton>(f, name)->click(); }
};

TEST_F(EvCmdPlaces, LinesComeBackUnchanged) {
    struct TCase {
        int Code;
        std::vector<int32_t> Params;
    };
    const TCase cases[] = {
        {10820, {11, 12, 13}},
        {10830, {11, 12, 13}},
        {10850, {2, 0, 2, 14, 9, 3}},
        {10850, {1, 1, 11, 12, 13, 4}},
        {10860, {5, 0, 7, 8, 2}},
        {10860, {10005, 1, 12, 13, 0}},
        {10870, {3, 5}},
        {10910, {0, 4, 6, 15}},
        {10910, {1, 12, 13, 16}},
        {10920, {0, 4, 6, 15}},
        {10920, {1, 12, 13, 16}},
        {11810, {0, 2, 10, 11, 1, 7}},
        {11810, {1, 6, 0, 0, 0, 1}},
        {11830, {4, 3, 3, 1, 9}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        ResetAllLastUsed();
        EXPECT_EQ(Written(c.Code, c.Params), c.Params);
        EXPECT_FALSE(DbChanged);
    }
}

TEST_F(EvCmdPlaces, ANewPlaceStartsAtTheViewOfTheCurrentNodeOrTheEvent) {
    struct TRow {
        int32_t Width, Height, ScrollX, ScrollY, X, Y;
    };
    const TRow rows[] = {
        {30, 20, 64, 96, 11, 10},
        {8, 5, 0, 0, 7, 4},
        {100, 100, -40, 0, 8, 7},
        {50, 50, 3200, 3200, 49, 49},
    };
    for (const TRow& r : rows) {
        SCOPED_TRACE(testing::Message() << r.Width << "x" << r.Height);
        World.Map.SetWidth(r.Width);
        World.Map.SetHeight(r.Height);
        Node().ScrollX = r.ScrollX;
        Node().ScrollY = r.ScrollY;
        EXPECT_EQ(Written(10850, {}), (std::vector<int32_t>{0, 0, 1, r.X, r.Y, 0}));
        EXPECT_EQ(Written(10860, {}), (std::vector<int32_t>{10005, 0, r.X, r.Y, 0}));
        EXPECT_EQ(Written(10910, {}), (std::vector<int32_t>{0, r.X, r.Y, 1}));
        EXPECT_EQ(Written(11830, {}), (std::vector<int32_t>{1, r.X, r.Y, 0, 1}));
    }
    Node().ScrollX = Node().ScrollY = 0;
    World.WorkingEvent.X = 3;
    World.WorkingEvent.Y = 8;
    const TEventContext edited = World.EditedEventContext();
    EXPECT_EQ(Edit(
                  10850, {}, [](TFormEvCmdDecl& f) { return ClickOk(f); }, edited)[0]
                  .Params,
              (std::vector<int32_t>{0, 0, 1, 3, 8, 0}));
    // Without a current node the view counts as the top-left.
    World.MapTree.CurrentMap = 55;
    EXPECT_EQ(Written(10920, {}), (std::vector<int32_t>{0, 9, 7, 1}));
    // 11810 and 11830 start on the tree's current map, 10850 on the open map.
    World.MapTree.CurrentMap = 4;
    EXPECT_EQ(Written(11810, {}), (std::vector<int32_t>{0, 4, 9, 7, 0, 1}));
    EXPECT_EQ(Written(10850, {}), (std::vector<int32_t>{0, 0, 1, 9, 7, 0}));
}

TEST_F(EvCmdPlaces, ThePlaceVariablesAreSharedAndOnlyOkStoresThem) {
    EXPECT_EQ(Written(10830, {8, 9, 10}), (std::vector<int32_t>{8, 9, 10}));
    EXPECT_EQ(Written(10820, {}), (std::vector<int32_t>{8, 9, 10}));
    const auto clicking = [](const char* radio) { return [radio](TFormEvCmdDecl& f) { Click(f, radio); }; };
    EXPECT_EQ(Written(10850, {}, clicking("RadioButton5")), (std::vector<int32_t>{0, 1, 8, 9, 10, 0}));
    EXPECT_EQ(Written(10860, {}, clicking("RadioButton2")), (std::vector<int32_t>{10005, 1, 9, 10, 0}));
    EXPECT_EQ(Written(10910, {}, clicking("RadioButton2")), (std::vector<int32_t>{1, 9, 10, 1}));
    EXPECT_EQ(Written(10920, {}, clicking("RadioButton2")), (std::vector<int32_t>{1, 9, 10, 1}));
    // Cancel of a dialog keeps them.
    EXPECT_EQ(Edit(10820, {1, 2, 3}, [](TFormEvCmdDecl& f) { return ClickCancel(f); }),
              (std::vector<TEvLine>{{10820, 2, {1, 2, 3}, ""}}));
    EXPECT_EQ(Written(10830, {}), (std::vector<int32_t>{8, 9, 10}));
    // A 10850 confirmed in mode 0 stores the variables it opened with; a 10910 line
    // in mode 1 stores its own two.
    EXPECT_EQ(Written(10850, {0, 0, 2, 3, 4, 0}), (std::vector<int32_t>{0, 0, 2, 3, 4, 0}));
    EXPECT_EQ(Written(10830, {}), (std::vector<int32_t>{8, 9, 10}));
    EXPECT_EQ(Written(10910, {1, 17, 18, 2}), (std::vector<int32_t>{1, 17, 18, 2}));
    EXPECT_EQ(Written(10830, {}), (std::vector<int32_t>{8, 17, 18}));
}

TEST_F(EvCmdPlaces, ThePickerIsAskedWhatEachDialogNeeds) {
    struct TCase {
        int Code;
        std::vector<int32_t> Line;
        const char* Caption;
        bool Locked, AllowAreas, NeedCell;
        int32_t MapId, CellX, CellY, Facing; // as the shown picker has them
    };
    // A map the tree lacks goes without a cell; the picker then shows the tree's
    // current map.
    const TCase cases[] = {
        {10850, {0, 0, 2, 14, 9, 3}, "场所资料", false, false, true, 2, 14, 9, 3},
        {10850, {0, 0, 77, 14, 9, 3}, "场所资料", false, false, true, 1, -1, -1, 3},
        {10850, {0, 0, 0, 14, 9, 3}, "场所资料", false, false, true, 1, -1, -1, 3},
        {10860, {5, 0, 7, 8, 2}, "场所位置", true, false, true, 1, 7, 8, 2},
        {10910, {0, 4, 6, 15}, "场所位置", true, false, true, 1, 4, 6, 0},
        {10920, {0, 40, 60, 15}, "场所位置", true, false, true, 1, 40, 60, 0}, // a cell off the map still goes
        {11810, {0, 2, 10, 11, 1, 7}, "传送位置", false, true, true, 2, 10, 11, 0},
        {11810, {1, 6, 3, 4, 0, 1}, "传送位置", false, true, false, 6, -1, -1, 0},
        {11830, {4, 3, 3, 1, 9}, "逃走位置", false, true, true, 4, 3, 3, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Code << " map " << c.Line[c.Code == 10850 ? 2 : 1]);
        ResetAllLastUsed();
        const auto lines = Edit(c.Code, c.Line, [&](TFormEvCmdDecl& f) {
            const TPickerSaw saw = PickPlace(f);
            EXPECT_EQ(saw.Caption, c.Caption);
            EXPECT_EQ(saw.Locked, c.Locked);
            EXPECT_EQ(saw.AllowAreas, c.AllowAreas);
            EXPECT_EQ(saw.NeedCell, c.NeedCell);
            EXPECT_EQ(saw.EditedMap, &World.Map);
            EXPECT_EQ((std::vector{saw.MapId, saw.CellX, saw.CellY, saw.Facing}),
                      (std::vector{c.MapId, c.CellX, c.CellY, c.Facing}));
            return ClickOk(f);
        });
        // Cancel of the picker changes nothing.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].Params, c.Line);
    }
}

TEST_F(EvCmdPlaces, ThePickersAnswerIsTakenAsEachDialogTakesIt) {
    struct TCase {
        int Code;
        std::vector<int32_t> Line;
        int32_t Map, X, Y, Facing; // the picker's answer
        std::vector<int32_t> Written;
    };
    const TCase cases[] = {
        {10850, {2, 0, 2, 14, 9, 3}, 4, 5, 6, 2, {2, 0, 4, 5, 6, 2}},
        {10860, {5, 0, 7, 8, 2}, 1, 3, 4, 4, {5, 0, 3, 4, 4}},
        {10910, {0, 4, 6, 15}, 1, 7, 8, 4, {0, 7, 8, 15}},     // no facing read
        {10920, {1, 12, 13, 16}, 1, 7, 8, 4, {1, 12, 13, 16}}, // the box is off in mode 1
        {11810, {0, 2, 10, 11, 1, 7}, 6, 1, 2, 0, {0, 6, 1, 2, 1, 7}},
        {11810, {1, 2, 10, 11, 0, 1}, 4, 3, 3, 0, {1, 4, 0, 0, 0, 1}}, // removal: X = Y = 0
        {11830, {4, 3, 3, 0, 44}, 6, 8, 9, 0, {6, 8, 9, 0, 1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        ResetAllLastUsed();
        EXPECT_EQ(Written(c.Code, c.Line,
                          [&](TFormEvCmdDecl& f) {
                              if (Find<TDashBox>(f, "DashBox1")->isEnabled())
                                  PickPlace(f, Choose(c.Map, c.X, c.Y, c.Facing));
                          }),
                  c.Written);
    }
}

TEST_F(EvCmdPlaces, TheViewPositionComesBackWhenThePickerRaises) {
    const auto lines = Edit(11830, {}, [&](TFormEvCmdDecl& f) {
        TModalScript script;
        script.Then<TFormMapSetPlace>([&](TFormMapSetPlace&) -> int {
            Node().ScrollY = 999;
            throw std::runtime_error("picker failed");
        });
        Find<TDashBox>(f, "DashBox1")->ButtonClick(); // the dialog reports the failure
        EXPECT_EQ(std::make_pair(Node().ScrollX, Node().ScrollY), std::make_pair(64, 96));
        EXPECT_EQ(Boxes.Shown().size(), 1u);
        return ClickCancel(f);
    });
    EXPECT_TRUE(lines.empty());
}

TEST_F(EvCmdPlaces, BoxesShowThePlace) {
    struct TCase {
        int Code;
        std::vector<int32_t> Line;
        const char* Text;
    };
    const TCase cases[] = {
        {10850, {0, 0, 2, 14, 9, 3}, "0002:城镇 (014,009)"},
        {10850, {0, 0, 0, 14, 9, 3}, "0000:? (014,009)"},
        {10850, {0, 1, 2, 14, 9, 3}, ""}, // off in mode 1
        {10860, {5, 0, 7, 8, 2}, "(007,008)"},
        {10860, {5, 1, 7, 8, 2}, ""},
        {10910, {0, 7, 8, 1}, "(007,008)"},
        {11810, {0, 6, 7, 8, 0, 1}, "0006:广场 (007,008)"},
        {11810, {1, 6, 7, 8, 0, 1}, "0006:广场"},
        {11830, {77, 1, 2, 0, 1}, "0077:? (001,002)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        Edit(c.Code, c.Line, [&](TFormEvCmdDecl& f) {
            EXPECT_EQ(BoxText(f), c.Text);
            return ClickCancel(f);
        });
    }
}

TEST_F(EvCmdPlaces, TheVehicleFacingIsKeptAcrossModes) {
    // A five-parameter line opens with facing 0 and writes it.
    EXPECT_EQ(Written(10850, {1, 1, 11, 12, 13}), (std::vector<int32_t>{1, 1, 11, 12, 13, 0}));
    // A facing picked in mode 0 is written in mode 1 too (vehicle, mode and variables
    // as the line before left them).
    EXPECT_EQ(Written(10850, {},
                      [&](TFormEvCmdDecl& f) {
                          Click(f, "RadioButton4");
                          PickPlace(f, Choose(2, 5, 6, 3));
                          Click(f, "RadioButton5");
                      }),
              (std::vector<int32_t>{1, 1, 11, 12, 13, 3}));
}

TEST_F(EvCmdPlaces, TheSwitchOfATeleportPlaceIsOnlyForAdding) {
    // Removal with the remembered flag 0 and switch 1: the switch group is off and empty.
    EXPECT_EQ(Written(11810, {},
                      [&](TFormEvCmdDecl& f) {
                          Click(f, "RadioButton2");
                          EXPECT_FALSE(Find<QCheckBox>(f, "CheckBox1")->isEnabled());
                          EXPECT_FALSE(Find<TDashBox>(f, "DashBox2")->isEnabled());
                          EXPECT_TRUE(Find<TDashBox>(f, "DashBox2")->Text().isEmpty());
                          PickPlace(f, Choose(4, 3, 3));
                      }),
              (std::vector<int32_t>{1, 4, 0, 0, 0, 1}));
    // Adding with "开启" and switch 7 (from a line), remembered for the next one.
    EXPECT_EQ(Written(11810, {0, 2, 10, 11, 1, 7},
                      [&](TFormEvCmdDecl& f) {
                          EXPECT_TRUE(Find<TDashBox>(f, "DashBox2")->isEnabled());
                          EXPECT_FALSE(Find<TDashBox>(f, "DashBox2")->Text().isEmpty());
                      }),
              (std::vector<int32_t>{0, 2, 10, 11, 1, 7}));
    EXPECT_EQ(Written(11810, {}, [&](TFormEvCmdDecl& f) { Click(f, "RadioButton1"); }),
              (std::vector<int32_t>{0, 1, 11, 10, 1, 7}));
    // A removal line's flag and switch are not read; the remembered ones are written.
    EXPECT_EQ(Written(11810, {1, 6, 0, 0, 0, 3}), (std::vector<int32_t>{1, 6, 0, 0, 1, 7}));
    // A flag other than 0 counts as set and is written as read.
    EXPECT_EQ(Written(11810, {0, 2, 1, 1, 5, 9}), (std::vector<int32_t>{0, 2, 1, 1, 5, 9}));
}

TEST_F(EvCmdPlaces, AnEscapeLineWithoutItsSwitchTakesTheRememberedOne) {
    EXPECT_EQ(Written(11830, {3, 7, 8, 0, 44},
                      [&](TFormEvCmdDecl& f) {
                          EXPECT_FALSE(Find<QCheckBox>(f, "CheckBox1")->isChecked());
                          EXPECT_FALSE(Find<TDashBox>(f, "DashBox2")->isEnabled());
                          EXPECT_TRUE(Find<TDashBox>(f, "DashBox2")->Text().isEmpty());
                      }),
              (std::vector<int32_t>{3, 7, 8, 0, 1}));
    EXPECT_EQ(Written(11830, {3, 7, 8, 1, 12}), (std::vector<int32_t>{3, 7, 8, 1, 12}));
    EXPECT_EQ(Written(11830, {}), (std::vector<int32_t>{1, 11, 10, 1, 12}));
}

TEST_F(EvCmdPlaces, DamagedLinesAreShownSafelyAndWrittenBack) {
    struct TCase {
        int Code;
        std::vector<int32_t> Line, Written;
    };
    const TCase cases[] = {
        // A mode outside 0/1 enables neither row and writes 0 in the mode's parameters.
        {10850, {7, 5, 2, 3, 4, 9}, {7, 5, 0, 0, 0, 9}},
        {10860, {5, 3, 7, 8, 2}, {5, 3, 0, 0, 2}},
        {10870, {-1, 0}, {10005, 10005}},
        {10910, {-1, 4, 6, 15}, {-1, 0, 0, 15}},
        {10920, {2, 4, 6, 999}, {2, 0, 0, 999}}, // a variable beyond the table is kept
        {10820, {0, -4, 5000}, {0, -4, 5000}},
        {11810, {3, 2, 1, 1, 1, 7}, {3, 2, 1, 1, 0, 1}},
        {11830, {-9, INT32_MIN, INT32_MAX, 1, -3}, {-9, INT32_MIN, INT32_MAX, 1, -3}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        EXPECT_EQ(Written(c.Code, c.Line, [](TFormEvCmdDecl& f) { (void)f.grab(); }), c.Written);
    }
}

TEST_F(EvCmdPlaces, WithoutATreeOrMapNothingBreaks) {
    const TEventContext none{};
    EXPECT_EQ(Edit(
                  10850, {},
                  [&](TFormEvCmdDecl& f) {
                      EXPECT_EQ(BoxText(f), "0000:? (000,000)");
                      TModalScript script;
                      script.Then<TFormMapSetPlace>([](TFormMapSetPlace& p) {
                          EXPECT_EQ(p.MapTree, nullptr);
                          return int(mrCancel);
                      });
                      Find<TDashBox>(f, "DashBox1")->ButtonClick();
                      return ClickOk(f);
                  },
                  none)[0]
                  .Params,
              (std::vector<int32_t>{0, 0, 0, 0, 0, 0}));
    // A box locked on the open map opens nothing without one.
    EXPECT_EQ(Edit(
                  10910, {0, 4, 6, 15},
                  [&](TFormEvCmdDecl& f) {
                      Find<TDashBox>(f, "DashBox1")->ButtonClick(); // no picker step: none may run
                      return ClickOk(f);
                  },
                  none)[0]
                  .Params,
              (std::vector<int32_t>{0, 4, 6, 15}));
}

TEST_F(EvCmdPlaces, EventListsStartWithThisEvent) {
    const std::vector<std::string> rows{Cp("这个事件"), Cp("新名字"), Cp("宝箱")};
    for (int code : {10860, 10870}) {
        SCOPED_TRACE(code);
        const auto lines = Edit(
            code, {12, 5, 0, 0, 0},
            [&](TFormEvCmdDecl& f) {
                for (const char* name : {"ComboBox1", "ComboBox2"}) {
                    auto* combo = f.findChild<QComboBox*>(QString::fromLatin1(name));
                    if (!combo) continue;
                    std::vector<std::string> shown;
                    for (int i = 0; i < combo->count(); ++i) shown.push_back(ToCp936(combo->itemText(i)));
                    EXPECT_EQ(shown, rows);
                }
                EXPECT_EQ(Find<QComboBox>(f, "ComboBox1")->currentIndex(), 0); // event 12 is not on the map
                return ClickOk(f);
            },
            World.EditedEventContext());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].Params[0], 10005);
        EXPECT_EQ(lines[0].Params[1], 5); // 10870's second event, 10860's mode as read
        EXPECT_FALSE(DbChanged);
    }
}

// Through the map palette: a removal re-edited picking map 4; a switch renamed in
// the switch picker, cancelled, still reaches the palette's caller.
TEST_F(EvCmdPlaces, ThePaletteReEditsATeleportPlaceAndHearsOfARenamedSwitch) {
    TNoxEventScriptList lines = Script({{11810, 2, {1, 6, 0, 0, 0, 1}, ""}});
    bool dbChanged = false;
    {
        TModalScript script;
        script.Then<TFormEvCmdDecl>([&](TFormEvCmdDecl& f) {
            PickPlace(f, Choose(4, 3, 3));
            EXPECT_EQ(BoxText(f), "0004:洞窟");
            return ClickOk(f);
        });
        EXPECT_TRUE(RunMapPalette({&Owner, 352, 72, World.EditedEventContext()}, true, lines, dbChanged));
        EXPECT_FALSE(dbChanged);
        EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{11810, 0, {1, 4, 0, 0, 0, 1}, ""}})); // the caller indents
    }
    TModalScript script;
    script
        .Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
            Find<TDashBox>(f, "DashBox2")->ButtonClick();
            return ClickCancel(f);
        })
        .Then<TFormSelSwitch>([](TFormSelSwitch& picker) {
            picker.OverEdit1->setText(QStringLiteral("门已开"));
            picker.ButtonApply->click();
            return ClickCancel(picker);
        });
    lines = Script({{11830, 0, {1, 2, 3, 1, 1}, ""}});
    EXPECT_FALSE(RunMapPalette({&Owner, 352, 72, World.EditedEventContext()}, true, lines, dbChanged));
    EXPECT_TRUE(dbChanged);
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{11830, 0, {1, 2, 3, 1, 1}, ""}}));
    EXPECT_EQ(script.Pending(), 0u);
}

TEST_F(EvCmdPlaces, HelpOpensTheCommandsTopic) {
    for (int code : {10820, 10830, 10850, 10860, 10870, 10910, 10920, 11810, 11830}) {
        THelpRecorder help;
        Edit(code, {}, [](TFormEvCmdDecl& f) {
            Find<QAbstractButton>(f, "ButtonHelp")->click();
            return ClickCancel(f);
        });
        EXPECT_EQ(help.Topics(), std::vector<int>{code});
    }
}

} // namespace
