// The main window: creation and destruction, the action states, the close query,
// the status bar, the mode handlers, the database command around a stand-in runner,
// the select tool behind the event dialog port and F1.
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/Action.h"
#include "controls/OpaquePaint.h"
#include "controls/ScrollFrame.h"
#include "controls/SmartTree.h"
#include "editor/AboutBox.h"
#include "editor/ChipSelector.h"
#include "editor/EDMap.h"
#include "editor/FindResult.h"
#include "editor/MainActions.h"
#include "editor/MainRunners.h"
#include "editor/MainUnit.h"
#include "editor/MapEditor.h"
#include "editor/MapTree.h"
#include "editor/ProjectManager.h"
#include "editor/core/EventDialogPort.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform_qt/support/QtTestSupport.h"
#include "platform_qt/support/UserInput.h"
#include "sound/Sonavel.h"
#include "sound/SoundTestSupport.h"
#include "support/PlatformDoubles.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace zev;
namespace fs = std::filesystem;

namespace {

class FakeEventPort : public IEventDialogPort {
public:
    void RunEventEditor(TNoxMapTree*, TNoxMap*, int32_t, TNoxEventItem&, bool,
                        const std::function<void(const TNoxEventItem&)>&) override {}
    bool RunTeleport(TNoxEventScriptList&, int32_t, TNoxEventItem*, TNoxMapTree*, TNoxMap*) override { return false; }
    std::optional<int> RunVehicleChoice() override { return std::nullopt; }
};

// A project base path, the editor's templates, the test sound engine and the boxes.
class MainWindow : public ::testing::Test {
protected:
    MainWindow() : Log(std::make_shared<soundtest::TMidiLog>()) {
        fs::create_directories(Dir / "base");
        fs::create_directories(Dir / "templates");
        std::ofstream(Dir / "templates" / "ZEV_RT.exe.dat") << "#!/bin/sh\n";
        TNoxDataBase db;
        db.SaveToFile((Dir / "templates" / "ZEV_RT.ndb.dat").string());
        SetProjectBasePath((Dir / "base").string());
        SetOpenedProjectFolder("");
        SetSoundEngineFactory([this] { return soundtest::MakeTestEngine(Clock, Log); });
    }
    ~MainWindow() override {
        Form.reset();
        SetSoundEngineFactory({});
        fs::current_path(OldCwd);
        SetProjectFolder(OldFolder);
        SetOpenedProjectFolder("");
    }
    // The main window as it opens the first time: no placement kept by an earlier
    // window (a test that resized it leaves one behind).
    void Make() {
        TRegistry reg(TRegRoot::CurrentUser);
        if (reg.OpenKey("Software\\Tessary\\ZevKetta", false)) reg.DeleteValue("FormNoxMain_Placement");
        Form = std::make_unique<TFormNoxMain>();
        SetApplicationPath((Dir / "templates").string() + "/");
    }
    // Creates and opens "Project1" with the title "Sample".
    void OpenProject() {
        fs::create_directory(Dir / "base" / "Project1");
        Form->ProjectManager->CreateProject("Project1", "Sample");
        ASSERT_TRUE(Form->ProjectManager->IsOpen());
        Form->UpdateActions();
    }
    TMapEditor& Editor() { return Form->MapEditorForm->Editor(); }
    std::vector<std::string> Enabled() const {
        std::vector<std::string> names;
        for (TAction* action : Form->Actions())
            if (action->isEnabled()) names.push_back(action->objectName().toStdString());
        return names;
    }

    zevtest::TTempFolder Dir;
    fs::path OldCwd = fs::current_path();
    std::string OldFolder = ProjectFolder();
    TScopedApplicationTag Tag{0};
    soundtest::TManualClock Clock;
    std::shared_ptr<soundtest::TMidiLog> Log;
    TMessageBoxResponder Boxes;
    std::unique_ptr<TFormNoxMain> Form;
};

TEST_F(MainWindow, CreationAndDestructionKeepTheOptionsAndTheTemporaryFolder) {
    {
        TRegistry reg(TRegRoot::CurrentUser);
        if (reg.OpenKey(kEditorRegistryKey, true)) {
            reg.DeleteValue("FullScreenFlag");
            reg.DeleteValue("ShowTitleFlag");
        }
    }
    const fs::path temp = fs::path(MapTempFolder());
    fs::create_directories(temp);
    std::ofstream(temp / "stale.nmu") << "x";
    Make();
    EXPECT_EQ(ApplicationTag(), kEditorModeTag);
    EXPECT_EQ(GlobalDataBase() != nullptr, true);
    EXPECT_FALSE(fs::exists(temp / "stale.nmu"));
    EXPECT_TRUE(fs::is_directory(temp));
    EXPECT_TRUE(Form->Action_GameFullScreen->isChecked());
    EXPECT_FALSE(Form->Action_GameShowTitle->isChecked());
    EXPECT_EQ(Form->width(), 800);
    EXPECT_GE(Form->height(), 573);
    EXPECT_EQ(Form->Panel1->width(), Form->ChipSelectorForm->width());
    EXPECT_EQ(Form->minimumSize(), QSize(720, 573));
    const int panelWidth = Form->Panel1->width();
    Form->resize(1000, 700);
    EXPECT_EQ(Form->Panel1->width(), panelWidth); // the left panel keeps its width
    Form->resize(600, 400);
    EXPECT_EQ(Form->size(), QSize(720, 573));
    EXPECT_EQ(Form->StatusPanels[0]->width(), 320);
    EXPECT_EQ(Form->StatusPanels[1]->width(), 144);
    Form->Action_GameFullScreenExecute();
    Form->Action_GameShowTitleExecute();
    EXPECT_FALSE(Form->Action_GameFullScreen->isChecked());
    EXPECT_TRUE(Form->Action_GameShowTitle->isChecked());
    Form.reset();
    EXPECT_FALSE(fs::exists(temp));
    TRegistry reg(TRegRoot::CurrentUser);
    ASSERT_TRUE(reg.OpenKeyReadOnly(kEditorRegistryKey));
    EXPECT_EQ(reg.ReadString("FullScreenFlag"), "0");
    EXPECT_EQ(reg.ReadString("ShowTitleFlag"), "1");
}

TEST_F(MainWindow, ActionStatesFollowTheProjectAndTheEditor) {
    SetDataBaseRunner({});
    Make();
    using V = std::vector<std::string>;
    EXPECT_EQ(Enabled(),
              (V{"Action_ProjectNew", "Action_ProjectOpen", "Action_Exit", "Action_HelpContents", "Action_HelpAbout"}));
    OpenProject();
    Form->UpdateActions();
    // Open, unmodified, lower layer, pen tool: no runner, no search window, no port.
    EXPECT_EQ(Enabled(),
              (V{"Action_ProjectClose",   "Action_ProjectPack",    "Action_Exit",          "Action_MapModeLayer1",
                 "Action_MapModeLayer2",  "Action_MapModeEvent",   "Action_MapScale1",     "Action_MapScale2",
                 "Action_MapScale3",      "Action_MapScale4",      "Action_ToolMaterial",  "Action_ToolSelectMusic",
                 "Action_GameTestPlay",   "Action_GameFullScreen", "Action_GameShowTitle", "Action_HelpContents",
                 "Action_HelpAbout",      "Action_MapToolZoom",    "Action_MapToolPen",    "Action_MapToolRect",
                 "Action_MapToolEllipse", "Action_MapToolSeedFill"}));
    EXPECT_TRUE(Form->Action_MapToolPen->isChecked());
    Form->Map->Modified = true;
    Editor().UndoRing.Depth = 1;
    Form->UpdateActions();
    EXPECT_TRUE(Form->Action_MapSave->isEnabled());
    EXPECT_TRUE(Form->Action_MapRevert->isEnabled());
    EXPECT_TRUE(Form->Action_MapToolUndo->isEnabled());
    Form->Action_MapModeEvent->trigger();
    EXPECT_FALSE(Form->Action_MapToolUndo->isEnabled()); // event mode empties the undo ring
    for (TAction* tool : {Form->Action_MapToolZoom, Form->Action_MapToolPen, Form->Action_MapToolSeedFill})
        EXPECT_FALSE(tool->isEnabled());
    Form->Map->Modified = false;
}

TEST_F(MainWindow, SelectToolNeedsTheEventDialogPort) {
    Make();
    OpenProject();
    IEventDialogPort* old = SetEventDialogPort(nullptr);
    Form->UpdateActions();
    EXPECT_FALSE(Form->Action_MapToolSelect->isEnabled());
    FakeEventPort port;
    SetEventDialogPort(&port);
    Form->UpdateActions();
    EXPECT_TRUE(Form->Action_MapToolSelect->isEnabled());
    Form->Action_MapToolSelect->trigger();
    EXPECT_EQ(Editor().Tool, etSelect);
    EXPECT_FALSE(Form->Action_MapToolPen->isChecked());
    SetEventDialogPort(old);
}

TEST_F(MainWindow, SearchCommandNeedsTheSearchWindow) {
    Make();
    OpenProject();
    EXPECT_FALSE(Form->Action_ToolFind->isEnabled());
    TFormFindResult find;
    Form->SetFindResultForm(&find);
    EXPECT_EQ(find.MapTree, Form->MapTree);
    ASSERT_TRUE(Form->Action_ToolFind->isEnabled());
    Form->Action_ToolFind->trigger();
    EXPECT_TRUE(find.isVisible());
    EXPECT_EQ(find.frameGeometry().topLeft(), Form->frameGeometry().topLeft() + QPoint(20, 20));
    Form->SetFindResultForm(nullptr);
    // Escape does not close the main window.
    QTest::keyClick(Form.get(), Qt::Key_Escape);
    EXPECT_TRUE(Form->isVisible());
}

TEST_F(MainWindow, ModeActionsSetMarksPaletteAndStatus) {
    Make();
    OpenProject();
    Form->Action_MapModeLayer2->trigger();
    EXPECT_EQ(Editor().EditMode, emUpper);
    EXPECT_EQ(Form->ChipSelectorForm->Palette().Mode, emUpper);
    EXPECT_EQ(Form->StatusPanels[1]->text(), QStringLiteral("上层元件编辑模式"));
    EXPECT_TRUE(Form->Action_MapModeLayer2->isChecked());
    EXPECT_FALSE(Form->Action_MapModeLayer1->isChecked());
    // A right double click in the view toggles back to the lower layer.
    Editor().PaintBoxRightDblClick();
    EXPECT_EQ(Editor().EditMode, emLower);
    EXPECT_TRUE(Form->Action_MapModeLayer1->isChecked());
    EXPECT_EQ(Form->StatusPanels[1]->text(), QStringLiteral("下层元件编辑模式"));
    // A zoom in the view marks the matching scale.
    Editor().SetCellSize(8);
    EXPECT_TRUE(Form->Action_MapScale3->isChecked());
    EXPECT_FALSE(Form->Action_MapScale1->isChecked());
}

// Qt's messages while it lives (the handler before it still gets them).
class TQtMessages {
public:
    TQtMessages() {
        Current() = this;
        FOld = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            Current()->Texts.push_back(text.toStdString());
            if (Current()->FOld) Current()->FOld(type, context, text);
        });
    }
    ~TQtMessages() {
        qInstallMessageHandler(FOld);
        Current() = nullptr;
    }
    // The messages about painting: a nested paint, a painter left active.
    std::vector<std::string> AboutPainting() const {
        std::vector<std::string> found;
        for (const std::string& text : Texts)
            if (QString::fromStdString(text).contains(QStringLiteral("paint"), Qt::CaseInsensitive))
                found.push_back(text);
        return found;
    }
    std::vector<std::string> Texts;

private:
    static TQtMessages*& Current() {
        static TQtMessages* current = nullptr;
        return current;
    }
    QtMessageHandler FOld = nullptr;
};

// Drags with the left button over the shown map view through the window system, as
// the pointer does: the pointer moves and the window gets press, moves and release.
// Each step waits for the paints it asked for unless the stroke is fast.
void DragOnView(QWidget& box, const std::vector<QPoint>& points, bool fast) {
    QWindow* window = box.window()->windowHandle();
    auto at = [&](QPoint p) {
        QCursor::setPos(box.mapToGlobal(p));
        return box.mapTo(box.window(), p);
    };
    QTest::mousePress(window, Qt::LeftButton, {}, at(points.front()));
    QTest::qWait(20);
    for (const QPoint& p : points) {
        QTest::mouseMove(window, at(p));
        if (!fast) QTest::qWait(20);
    }
    QTest::qWait(20);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(points.back()));
    QTest::qWait(40);
}

TEST_F(MainWindow, DragStrokesOnTheShownViewPaintWithoutANestedPaint) {
    Make();
    OpenProject();
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    FakeEventPort port; // the select tool needs it
    IEventDialogPort* oldPort = SetEventDialogPort(&port);
    Form->UpdateActions();
    Form->Action_MapModeLayer1->trigger();
    QWidget& box = *Form->MapEditorForm->PaintBox;
    TMapEditor& editor = Editor();
    auto centre = [&](int col, int row) {
        return QPoint(col * editor.CellSize - editor.ViewX + editor.CellSize / 2,
                      row * editor.CellSize - editor.ViewY + editor.CellSize / 2);
    };
    constexpr int kTile = 5007; // a single tile: it looks the same wherever it lies
    ASSERT_NE(Form->Map->Lower.GetTile(1, 1), kTile);
    struct TStroke {
        TAction* Tool;
        int Row;
        bool Fast;
        std::vector<TPoint> Painted; // cells that hold the tile afterwards
    } strokes[] = {
        {Form->Action_MapToolPen, 1, false, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {Form->Action_MapToolPen, 2, true, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
        {Form->Action_MapToolRect, 3, false, {{1, 3}, {4, 3}, {1, 4}, {4, 4}}},
        {Form->Action_MapToolEllipse, 5, true, {}},
        {Form->Action_MapToolSelect, 7, false, {}},
    };
    TQtMessages messages;
    for (const TStroke& stroke : strokes) {
        SCOPED_TRACE(stroke.Tool->objectName().toStdString());
        stroke.Tool->trigger();
        editor.CurrentPen().Width = 1;
        editor.CurrentPen().Height = 1;
        editor.CurrentPen().SetChip(0, 0, kTile);
        editor.ResetPenOffset();
        std::vector<QPoint> points;
        // Along the row with the pen; down to the next row as well with the area tools.
        for (int col = 1; col <= 4; ++col) points.push_back(centre(col, stroke.Row));
        if (stroke.Tool != Form->Action_MapToolPen) points.back() = centre(4, stroke.Row + 1);
        DragOnView(box, points, stroke.Fast);
        EXPECT_FALSE(editor.Painting);
        for (const TPoint& cell : stroke.Painted)
            EXPECT_EQ(Form->Map->Lower.GetTile(cell.X, cell.Y), kTile) << cell.X << "," << cell.Y;
        EXPECT_EQ(messages.AboutPainting(), std::vector<std::string>{});
        // The status bar followed the pen to the last cell it crossed.
        if (stroke.Tool == Form->Action_MapToolPen)
            EXPECT_TRUE(Form->StatusPanels[2]->text().endsWith(QString::asprintf("(004,%.3d)", stroke.Row)))
                << Form->StatusPanels[2]->text().toStdString();
    }
    // The select stroke ran from corner to corner (the nearest corners of its ends).
    const TPoint from = editor.PixelToCorner(centre(1, 7).x(), centre(1, 7).y());
    const TPoint to = editor.PixelToCorner(centre(4, 8).x(), centre(4, 8).y());
    EXPECT_EQ(editor.Selection, (TRect{from.X, from.Y, to.X, to.Y}));
    // Dragging the selection two cells right and one down moves it there, slowly and fast.
    for (bool fast : {false, true}) {
        SCOPED_TRACE(fast ? "fast move" : "slow move");
        const TRect before = editor.Selection;
        const QPoint start = centre(before.Left, before.Top);
        DragOnView(box,
                   {start, start + QPoint(editor.CellSize, 0), start + QPoint(2 * editor.CellSize, editor.CellSize)},
                   fast);
        EXPECT_EQ(editor.Selection, (TRect{before.Left + 2, before.Top + 1, before.Right + 2, before.Bottom + 1}));
        EXPECT_EQ(messages.AboutPainting(), std::vector<std::string>{});
    }
    SetEventDialogPort(oldPort);
}

// A new map of the dialog's width (20) and a row more than its height (16 rather than
// 15, so that both bars scroll) at 1:1 is a little larger than the view of the main
// window at its default size: each bar's
// thumb, as painted, sits at its start while the view shows the first column or row,
// and at its end after the far arrow has taken the view to the last.
TEST_F(MainWindow, TheBarsOfANewSmallMapShowWhereTheViewIs) {
    Make();
    OpenProject();
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    zevtest::TModalScript script;
    script.Then<TFormEDMap>([](TFormEDMap& dialog) {
        dialog.MapHeight = 16;
        return int(mrOk);
    });
    Form->MapTreeForm->NewMapClick();
    ASSERT_EQ(Form->Map->Width, 20);
    ASSERT_EQ(Form->Map->Height, 16);
    QApplication::processEvents();
    TScrollFrame& frame = *Form->MapEditorForm->MapFrame;
    TMapEditor& view = Editor();
    struct TCase {
        TScrollBarKind Kind;
        int TMapViewer::*Origin;
        int Extent;
    } cases[] = {{TScrollBarKind::Horizontal, &TMapViewer::ViewX, 640},
                 {TScrollBarKind::Vertical, &TMapViewer::ViewY, 512}};
    for (const TCase& c : cases) {
        const bool horizontal = c.Kind == TScrollBarKind::Horizontal;
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        QScrollBar& bar = *frame.QtBar(c.Kind);
        const int page = horizontal ? frame.viewport()->width() : frame.viewport()->height();
        ASSERT_LT(page, c.Extent);
        ASSERT_TRUE(bar.isEnabled());
        const QRect groove = zevtest::ScrollBarPart(bar, QStyle::SC_ScrollBarGroove);
        const int start = horizontal ? groove.left() : groove.top(),
                  end = horizontal ? groove.right() : groove.bottom();
        auto expectThumb = [&](bool atStart) {
            const auto [first, last] = zevtest::SeenThumb(bar);
            if (atStart) EXPECT_EQ(first, start);
            else EXPECT_EQ(last, end);
            // As long, against the groove, as the view against the map.
            EXPECT_NEAR(last - first + 1, (end - start + 1) * page / c.Extent, 2);
        };
        EXPECT_EQ(view.*c.Origin, 0);
        expectThumb(true);
        for (int i = 0; i < 8; ++i) {
            zevtest::UserClick(bar, zevtest::ScrollBarPart(bar, QStyle::SC_ScrollBarAddLine).center());
            QApplication::processEvents();
        }
        EXPECT_EQ(view.*c.Origin, c.Extent - page);
        expectThumb(false);
        for (int i = 0; i < 8; ++i) {
            zevtest::UserClick(bar, zevtest::ScrollBarPart(bar, QStyle::SC_ScrollBarSubLine).center());
            QApplication::processEvents();
        }
        EXPECT_EQ(view.*c.Origin, 0);
        expectThumb(true);
    }
}

// A move of the pasted block that comes while the block's last step still waits for
// its paint is dropped; the paint sends it again, to the block's area that holds the
// pressed button, even when the pointer has left that area by then.
TEST_F(MainWindow, APastedBlockReachesAMoveMadeWhileItsPaintWasPending) {
    Make();
    OpenProject();
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    FakeEventPort port; // the select tool needs it
    IEventDialogPort* oldPort = SetEventDialogPort(&port);
    Form->UpdateActions();
    Form->Action_MapModeLayer1->trigger();
    Form->Action_MapToolSelect->trigger();
    TMapEditor& editor = Editor();
    QWidget& box = *Form->MapEditorForm->PaintBox;
    QWindow* window = Form->windowHandle();
    const int cell = editor.CellSize;
    auto centre = [&](int col, int row) {
        return QPoint(col * cell - editor.ViewX + cell / 2, row * cell - editor.ViewY + cell / 2);
    };
    auto at = [&](QPoint p) {
        QCursor::setPos(box.mapToGlobal(p));
        return box.mapTo(Form.get(), p);
    };
    constexpr int kTile = 5007; // the block's top left tile, unlike the new map's
    ASSERT_NE(Form->Map->Lower.GetTile(1, 1), kTile);
    Form->Map->Lower.SetTile(1, 1, kTile);
    DragOnView(box, {centre(1, 1) - QPoint(cell / 2, cell / 2), centre(2, 2) + QPoint(cell / 2, cell / 2)}, false);
    ASSERT_EQ(editor.Selection, (TRect{1, 1, 3, 3}));
    editor.ClickMenuItem(TEditorMenuItem::MapChipsCopy);
    editor.ClickMenuItem(TEditorMenuItem::MapChipsPaste);
    QTRY_VERIFY(!editor.Host().PaintPending());
    const TRect pasted = editor.Selection;
    ASSERT_EQ(pasted.Width(), 2);
    const QPoint start = centre(pasted.Left, pasted.Top);
    QTest::mousePress(window, Qt::LeftButton, {}, at(start));
    QTest::qWait(20);
    // One cell right: the block steps and waits for its paint; three more before that
    // paint: dropped, the pointer now two cells beyond the block's right edge. Both
    // moves are delivered at once, as the window system does, with no paint between.
    int timestamp = 1 << 24;
    auto moveNow = [&](QPoint p) {
        const QPoint local = at(p);
        qt_handleMouseEvent(window, local, window->mapToGlobal(local), Qt::LeftButton, Qt::NoButton, QEvent::MouseMove,
                            {}, ++timestamp);
    };
    moveNow(start + QPoint(cell, 0));
    ASSERT_TRUE(editor.Host().PaintPending());
    moveNow(start + QPoint(4 * cell, 0));
    EXPECT_EQ(editor.Selection.Left, pasted.Left + 1);
    QTest::qWait(100);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(start + QPoint(4 * cell, 0)));
    QTest::qWait(40);
    EXPECT_EQ(editor.Selection, (TRect{pasted.Left + 4, pasted.Top, pasted.Right + 4, pasted.Bottom}));
    EXPECT_EQ(Form->Map->Lower.GetTile(pasted.Left + 4, pasted.Top), kTile);
    SetEventDialogPort(oldPort);
}

TEST_F(MainWindow, StatusNamesTheMapTheCellAndInEventModeWhatIsThere) {
    Make();
    OpenProject();
    Editor().CursorCell = {5, 12};
    Form->UpdateStatus();
    EXPECT_EQ(Form->StatusPanels[2]->text(), QStringLiteral("MAP0001 (005,012)"));
    Editor().CursorCell = {-1, -1};
    Form->UpdateStatus();
    EXPECT_EQ(Form->StatusPanels[2]->text(), QStringLiteral("MAP0001 "));
    Form->MapTree->StartPositions.SetMapId(0, 1);
    Form->MapTree->StartPositions.SetX(0, 5);
    Form->MapTree->StartPositions.SetY(0, 12);
    Form->Action_MapModeEvent->trigger();
    Editor().CursorCell = {5, 12};
    Form->UpdateStatus();
    EXPECT_EQ(Form->StatusPanels[2]->text(), QStringLiteral("MAP0001 (005,012) 主角"));
}

TEST_F(MainWindow, AMenuItemsHintLastsWhileItsMenuIsOpen) {
    Make();
    OpenProject();
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    QLabel& hint = *Form->StatusPanels[0];
    int checked = 0;
    for (QAction* title : Form->MainMenu->actions()) {
        QMenu* menu = title->menu();
        if (!menu) continue;
        SCOPED_TRACE(menu->title().toStdString());
        Form->MainMenu->setActiveAction(title);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        // Down to the first item with a hint, as the keyboard goes.
        QString tip;
        for (int i = 0; i < menu->actions().size() && tip.isEmpty(); ++i) {
            QTest::keyClick(menu, Qt::Key_Down);
            if (QAction* at = menu->activeAction()) tip = at->statusTip();
        }
        if (tip.isEmpty()) {
            menu->close();
            continue;
        }
        EXPECT_EQ(hint.text(), tip);
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        EXPECT_EQ(hint.text(), QString());
        ++checked;
    }
    EXPECT_GT(checked, 0); // the menus hold hints at all
    // The map editor's menu is this window's too; a menu of no window of it leaves the hint.
    struct TCase {
        QMenu* Menu;
        QString After;
    };
    QMenu foreign;
    foreign.addAction(QStringLiteral("a"));
    for (const TCase& c : {TCase{Form->MapEditorForm->PopupMenu1, QString()}, TCase{&foreign, QStringLiteral("x")}}) {
        Form->ApplicationEventsHint(QStringLiteral("x"));
        c.Menu->popup(Form->mapToGlobal(QPoint(300, 200)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.Menu));
        c.Menu->close();
        EXPECT_EQ(hint.text(), c.After) << c.Menu->objectName().toStdString();
    }
}

TEST_F(MainWindow, QueryCloseProjectWritesTheEditorStateWhateverTheAnswer) {
    Make();
    EXPECT_TRUE(Form->QueryCloseProject()); // no project: nothing asked
    EXPECT_TRUE(Boxes.Shown().empty());
    OpenProject();
    const std::string ini = ProjectIniFileName(ProjectFolder());
    Form->Action_MapModeEvent->trigger();
    Form->Action_MapScale4->trigger();
    Form->Map->Modified = true;
    Boxes.Answer(IDCANCEL);
    EXPECT_FALSE(Form->QueryCloseProject());
    ASSERT_EQ(Boxes.Shown().size(), 1u);
    EXPECT_EQ(Boxes.Shown()[0].Text, "是否保存地图的编辑结果？");
    EXPECT_EQ(Boxes.Shown()[0].Flags, unsigned(MB_YESNOCANCEL | MB_ICONWARNING));
    EXPECT_EQ(ReadMapEditMode(ProjectFolder()), 2);
    EXPECT_EQ(ReadMapEditZoom(ProjectFolder()), 3);
    // Closing the window with Cancel keeps it open.
    Boxes.Answer(IDCANCEL);
    EXPECT_FALSE(Form->close());
    EXPECT_TRUE(Form->isVisible());
    Form->Map->Modified = false;
    Form->Action_MapModeLayer1->trigger();
    Form->Action_MapScale1->trigger();
    // Unmodified: the tree alone is written, with the expanded states of the view.
    const fs::path nmt = fs::path(ProjectFolder()) / "ZEV_RT.nmt";
    const auto before = fs::last_write_time(nmt);
    QTreeWidgetItem* root = Form->MapTreeForm->FindNode(0);
    ASSERT_NE(root, nullptr);
    root->setExpanded(!root->isExpanded());
    const bool expanded = root->isExpanded();
    fs::last_write_time(nmt, before - std::chrono::seconds(10));
    Boxes.ClearShown();
    EXPECT_TRUE(Form->QueryCloseProject());
    EXPECT_TRUE(Boxes.Shown().empty());
    EXPECT_GT(fs::last_write_time(nmt), before - std::chrono::seconds(10));
    TNoxMapTree tree;
    tree.LoadFromProject();
    EXPECT_EQ(tree.Find(0)->Expanded != 0, expanded);
    EXPECT_EQ(ReadMapEditMode(ProjectFolder()), 0);
}

TEST_F(MainWindow, SavePromptOfPackAndTestPlay) {
    Make();
    OpenProject();
    EXPECT_TRUE(Form->SaveMapsPrompt()); // nothing modified: nothing asked
    EXPECT_TRUE(Boxes.Shown().empty());
    Form->Map->Modified = true;
    Boxes.Answer(IDNO);
    EXPECT_FALSE(Form->SaveMapsPrompt());
    ASSERT_EQ(Boxes.Shown().size(), 1u);
    EXPECT_EQ(Boxes.Shown()[0].Text, "是否保存地图的编辑结果？");
    EXPECT_EQ(Boxes.Shown()[0].Flags, unsigned(MB_YESNO | MB_ICONWARNING));
    EXPECT_TRUE(Form->Map->Modified);
    Boxes.Answer(IDYES);
    EXPECT_TRUE(Form->SaveMapsPrompt());
    EXPECT_FALSE(Form->MapTreeForm->IsModified());
    EXPECT_FALSE(Form->Action_MapSave->isEnabled());
}

TEST_F(MainWindow, DataBaseCommandRunsAroundTheRunner) {
    SetDataBaseRunner({});
    Make();
    OpenProject();
    Form->UpdateActions();
    EXPECT_FALSE(Form->Action_ToolDataBase->isEnabled());
    EXPECT_EQ(Form->Action_ToolDataBase->shortcut(), QKeySequence(Qt::Key_F8));
    bool ran = false, fullScreenSeen = true;
    TNoxMapTree* treeSeen = nullptr;
    TNoxMap* mapSeen = nullptr;
    QWidget* ownerSeen = nullptr;
    SetDataBaseRunner([&](QWidget& owner, TNoxMapTree* tree, TNoxMap* map) {
        ran = true;
        ownerSeen = &owner;
        treeSeen = tree;
        mapSeen = map;
        fullScreenSeen = GetFullScreenFlag();
        map->ChipSet = 999; // a chip set the table lacks: reloading the picture corrects it
    });
    Form->UpdateActions();
    ASSERT_TRUE(Form->Action_ToolDataBase->isEnabled());
    Form->FullScreen = false;
    Form->Action_ToolDataBase->trigger();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(fullScreenSeen);
    EXPECT_EQ(ownerSeen, Form.get());
    EXPECT_EQ(treeSeen, Form->MapTree);
    EXPECT_EQ(mapSeen, Form->Map);
    EXPECT_EQ(Form->Map->ChipSet, 1); // the chip-set picture was reloaded
    SetDataBaseRunner({});
    Form->UpdateActions();
    EXPECT_FALSE(Form->Action_ToolDataBase->isEnabled());
}

TEST_F(MainWindow, ACommandThatFailsIsShownAndOutOfMemoryEndsTheProgram) {
    Make();
    OpenProject();
    // Runs the work in the application's loop; answers the status the loop ended with.
    auto loopStatusAfter = [](const std::function<void()>& work) {
        QTimer::singleShot(0, [work] {
            work();
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        });
        return QApplication::exec();
    };
    SetDataBaseRunner([](QWidget&, TNoxMapTree*, TNoxMap*) { throw std::runtime_error("x"); });
    Form->UpdateActions();
    EXPECT_EQ(loopStatusAfter([&] { Form->Action_ToolDataBase->trigger(); }), 0);
    SetDataBaseRunner([](QWidget&, TNoxMapTree*, TNoxMap*) { throw std::bad_alloc(); });
    EXPECT_EQ(loopStatusAfter([&] { Form->Action_ToolDataBase->trigger(); }), kOutOfMemoryExitCode);
    SetDataBaseRunner({});
    EXPECT_EQ(Boxes.Texts(), (std::vector<std::string>{"x", "记忆空间不足"}));
    EXPECT_TRUE(Form->isVisible());
}

TEST_F(MainWindow, F1OpensTheHelpContents) {
    Make();
    zevtest::THelpRecorder help;
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Form->MapEditorForm->PaintBox->setFocus();
    QTest::keyClick(Form->MapEditorForm->PaintBox, Qt::Key_F1);
    QTest::keyClick(Form->MapTreeForm->TreeView1, Qt::Key_F1);
    EXPECT_EQ(help.Topics(), (std::vector<int>{0, 0}));
    EXPECT_TRUE(HelpPage(0).endsWith(QStringLiteral("/index.html")));
}

TEST_F(MainWindow, AboutBoxIsModalOverTheMainWindow) {
    Make();
    zevtest::TModalScript script;
    script.Then<TFormAboutBox>([&](TFormAboutBox& box) {
        EXPECT_EQ(box.parentWidget(), Form.get());
        return int(mrOk);
    });
    Form->Action_HelpAbout->trigger();
    EXPECT_EQ(script.Pending(), 0u);
}

TEST_F(MainWindow, DeactivationEndsThePaletteDrag) {
    Make();
    OpenProject();
    TChipSelector& palette = Form->ChipSelectorForm->Palette();
    palette.PaintBoxMouseDown(TMouseButton::Left, 8, 8);
    ASSERT_TRUE(palette.Dragging);
    Form->ApplicationEventsDeactivate();
    EXPECT_FALSE(palette.Dragging);
}

} // namespace
