#include "editor/MainUnit.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "ZEV_RT/RuntimeData.h"
#include "ZEV_RT/TinyPicture.h"
#include "controls/Action.h"
#include "controls/AlignLayout.h"
#include "controls/BitmapImage.h"
#include "controls/CBTHooker.h"
#include "controls/FormAnimator.h"
#include "controls/FormArranger.h"
#include "controls/FormBuilder.h"
#include "controls/ScreenCursors.h"
#include "controls/SmartSplitter.h"
#include "editor/ChipSelector.h"
#include "editor/FindResult.h"
#include "editor/MapEditor.h"
#include "editor/MapTree.h"
#include "editor/ProjectManager.h"
#include "platform/Application.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowPlace.h"
#include "sound/Sonavel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <filesystem>

namespace zev {

namespace {

constexpr int kMinWidth = 720, kMinHeight = 573;
constexpr int kStatusWidths[2] = {320, 144};
constexpr int kActionTimerMs = 250;

} // namespace

TFormNoxMain::TFormNoxMain(QWidget* parent) : TFormNoxBase(parent) {
    setObjectName("FormNoxMain");
    // A main window, not a dialog: minimise and maximise buttons, no Escape.
    setWindowFlags(Qt::Window);
    // The base form's F1 does not compete with the help command's F1.
    ActionF1->setShortcut({});
    ActionF1->setEnabled(false);
    SetMainForm(this);
    BuildLayout();
    BuildActions();
    // The menu bar's height is known once its menus are in.
    MainMenu->resize(MainMenu->width(), MainMenu->sizeHint().height());
    ToolBar1->move(0, MainMenu->height());
    FormCreate();
}

TFormNoxMain::~TFormNoxMain() { FormDestroy(); }

void TFormNoxMain::BuildLayout() {
    using F = TFormNoxMain;
    // clang-format off
    BuildForm<F>(*this, {"", 615, 320}, {
        // kind                 name        caption left top   w    h   flags         handler  parent
        {TKind::Panel,         Stored("Panel1", &F::Panel1), "",      0,  26, 214, 276, cfAlignLeft},
        {TKind::SmartSplitter, Stored("Splitter1", &F::Splitter1), "",    214,  26,   3, 276, cfAlignLeft | cfDisabled},
        {TKind::Panel,         Stored("Panel3", &F::Panel3), "",      0,  24, 214,  85, cfAlignClient, nullptr, "Panel1"},
        {TKind::SmartSplitter, Stored("Splitter2", &F::Splitter2), "",      0, 109, 214,   3, cfAlignBottom, nullptr, "Panel1"},
        {TKind::Panel,         Stored("Panel2", &F::Panel2), "",      0, 112, 214, 164, cfAlignBottom, nullptr, "Panel1"},
    });
    // clang-format on
    // The window is sizeable, unlike the builder's dialogs.
    setMinimumSize(kMinWidth, kMinHeight);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    Splitter1->SetMinSize(38);
    // The left panel keeps its width when the window is resized.
    Splitter1->SetAutoResize(false);
    Splitter2->SetMinSize(52);
    Splitter2->SetPercentage(50);

    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName("MainMenu");
    MainMenu->setNativeMenuBar(false);
    MainMenu->setGeometry(0, 0, 615, MainMenu->sizeHint().height());
    AlignIn(this, MainMenu, TAlign::alTop);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar2 = new QToolBar(Panel1);
    ToolBar2->setObjectName("ToolBar2");
    for (QToolBar* bar : {ToolBar1, ToolBar2}) {
        bar->setIconSize(QSize(16, 16));
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setContentsMargins(0, 0, 0, 0);
        bar->layout()->setSpacing(0);
        bar->layout()->setContentsMargins(0, 0, 0, 0);
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    ToolBar1->setGeometry(0, MainMenu->height(), 615, 26);
    AlignIn(this, ToolBar1, TAlign::alTop);
    ToolBar2->setGeometry(0, 0, 214, 26);
    AlignIn(Panel1, ToolBar2, TAlign::alTop);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName("StatusBar");
    StatusBar->setSizeGripEnabled(true);
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(StatusBar);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setTextFormat(Qt::PlainText);
        if (i < 2) {
            panel->setFixedWidth(kStatusWidths[i]);
            StatusBar->addWidget(panel);
        } else {
            StatusBar->addWidget(panel, 1);
        }
        StatusPanels[size_t(i)] = panel;
    }
    StatusBar->setGeometry(0, 300, 615, StatusBar->sizeHint().height());
    AlignIn(this, StatusBar, TAlign::alBottom);

    // Never seen: the battle-window preview reads its picture.
    Image3 = new QLabel(this);
    Image3->setObjectName("Image3");
    Image3->setPixmap(QPixmap::fromImage(BitmapToImage(MakeTinyBattlePicture())));
    Image3->setGeometry(300, 100, 48, 48);
    Image3->hide();

    FormArranger = new TFormArranger(this);
    FormArranger->setObjectName("FormArranger");
    FormArranger->KeyName = QStringLiteral("Tessary\\ZevKetta");
    CBTHooker1 = new TCBTHooker(this);
    CBTHooker1->setObjectName("CBTHooker1");
    FormAnimator = new TFormAnimator(this);
    FormAnimator->setObjectName("FormAnimator");

    ActionTimer = new QTimer(this);
    ActionTimer->setObjectName("ActionTimer");
    ActionTimer->setInterval(kActionTimerMs);
    connect(ActionTimer, &QTimer::timeout, this, [this] { UpdateActions(); });
}

void TFormNoxMain::FormCreate() {
    // 1. Caption. Help is the help folder's pages; tooltips use the application font.
    setWindowTitle(Utf8(ApplicationTitle()));
    // 2. The map tools' cursors, made now rather than at their first use.
    for (int id = crMapSelect; id <= crMapEllipse; ++id) ScreenCursor(id);
    // 3. The editor's mode of the model.
    SetApplicationTag(kEditorModeTag);
    // 4. Sound.
    SoundSystemOpen();
    SoundOpenWaveDevice();
    // 5. The database.
    FDataBase = std::make_unique<TNoxDataBase>();
    FOldDataBase = SetGlobalDataBase(FDataBase.get());
    // 6. The temporary folder, emptied.
    TempFolder = GetTempDir() + "ZEV_TEMP";
    DeleteFolder(TempFolder);
    std::error_code ec;
    std::filesystem::create_directories(TempFolder, ec);
    // 7. The tree and the one edited map.
    FMapTree = std::make_unique<TNoxMapTree>();
    FMap = std::make_unique<TNoxMap>();
    // No map until a project is opened: nothing to draw before that.
    FMap->Unload();
    MapTree = FMapTree.get();
    Map = FMap.get();
    // 8. The map editor fills the rest of the window.
    MapEditorForm = new TFormMapEditor(this);
    MapEditorForm->setObjectName("MapEditorForm");
    MapEditorForm->setGeometry(217, 50, 398, 250);
    AlignIn(this, MapEditorForm, TAlign::alClient);
    TMapEditor& editor = MapEditorForm->Editor();
    editor.MapTree = MapTree;
    editor.Map = Map;
    connect(MapEditorForm, &TFormNoxBase::OnResize, this, [this] { ViewResized(); });
    editor.OnCursorMove = [this] { UpdateStatus(); };
    editor.OnPenPicked = [this] { BrushPicked(); };
    editor.OnModeToggle = [this] { ModeToggled(); };
    editor.OnZoom = [this] { Zoomed(); };
    MapEditorForm->show();
    // 9. The palette.
    ChipSelectorForm = new TFormChipSelector(Panel3);
    ChipSelectorForm->setObjectName("ChipSelectorForm");
    AlignIn(Panel3, ChipSelectorForm, TAlign::alClient);
    ChipSelectorForm->Palette().Map = Map;
    ChipSelectorForm->Palette().OnSelect = [this] { ChipPicked(); };
    ChipSelectorForm->show();
    // 10. The map tree view.
    MapTreeForm = new TFormMapTree(Panel2);
    MapTreeForm->setObjectName("MapTreeForm");
    AlignIn(Panel2, MapTreeForm, TAlign::alClient);
    MapTreeForm->MapTree = MapTree;
    MapTreeForm->Map = Map;
    MapTreeForm->OwnerWindow = this;
    MapTreeForm->Palette = &ChipSelectorForm->Palette();
    MapTreeForm->OnSelect = [this] { MapSelected(); };
    MapTreeForm->show();
    // Embedded forms have no help button: F1 is the help command's alone.
    for (TFormNoxBase* child : std::initializer_list<TFormNoxBase*>{MapEditorForm, ChipSelectorForm, MapTreeForm}) {
        child->ActionF1->setShortcut({});
        child->ActionF1->setEnabled(false);
    }
    // 11. The left panel as wide as the palette.
    Panel1->resize(ChipSelectorForm->width(), Panel1->height());
    if (auto* layout = TAlignLayout::Of(this)) layout->Realign();
    // 12. The test-play options.
    FullScreen = GetFullScreenFlag();
    Action_GameFullScreen->setChecked(FullScreen);
    ShowTitle = GetShowTitleFlag();
    Action_GameShowTitle->setChecked(ShowTitle);
    // 13. Width and the kept placement.
    resize(800, height());
    FormArranger->Restore(false);
    // 14.
    ViewResized();
    // 15. The project manager reopens the last project.
    ProjectManager = std::make_unique<TProjectManager>(this);
    ProjectManager->OnCreate = [this](TProjectManager& sender, const std::string& title, bool& success) {
        DoProjectCreate(sender, title, success);
    };
    ProjectManager->OnOpen = [this](TProjectManager& sender, bool& success) { DoProjectOpen(sender, success); };
    ProjectManager->OnClose = [this](TProjectManager& sender) { DoProjectClose(sender); };
    ProjectManager->OpenLastProject();
    // 16. Shown, inside the work area.
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) ApplicationEventsDeactivate();
    });
    show();
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        const TWindowRect placed = KeepOnScreen(WindowRectOf(this), ScreenMetricsOf(this));
        MoveWindow(this, placed.Left, placed.Top);
    }
    ActionTimer->start();
}

void TFormNoxMain::FormShow() { UpdateActions(); }

void TFormNoxMain::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    FormShow();
}

void TFormNoxMain::FormCloseQuery(bool& canClose) {
    canClose = QueryCloseProject();
    if (canClose) SoundSystemClose();
}

void TFormNoxMain::closeEvent(QCloseEvent* event) {
    // The close box, Alt+F4 and the exit command all come here.
    bool canClose = false;
    try {
        FormCloseQuery(canClose);
    } catch (const std::exception& error) {
        canClose = false;
        ApplicationEventsException(error);
    }
    if (canClose) event->accept();
    else event->ignore();
}

void TFormNoxMain::FormDestroy() {
    if (FDestroyed) return;
    FDestroyed = true;
    ActionTimer->stop();
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
    SoundSystemClose();
    // An open project is not closed: it stays recorded as the last project.
    ProjectManager.reset();
    DeleteFolder(TempFolder);
    // The child forms go with the window afterwards; they keep no reference to what
    // is freed here.
    TMapEditor& editor = MapEditorForm->Editor();
    editor.OnCursorMove = nullptr;
    editor.OnPenPicked = nullptr;
    editor.OnModeToggle = nullptr;
    editor.OnZoom = nullptr;
    editor.Map = nullptr;
    editor.MapTree = nullptr;
    ChipSelectorForm->Palette().OnSelect = nullptr;
    ChipSelectorForm->Palette().Map = nullptr;
    MapTreeForm->OnSelect = nullptr;
    MapTreeForm->Map = nullptr;
    MapTreeForm->MapTree = nullptr;
    Map = nullptr;
    MapTree = nullptr;
    FMap.reset();
    FMapTree.reset();
    if (GlobalDataBase() == FDataBase.get()) SetGlobalDataBase(FOldDataBase);
    FDataBase.reset();
    FormArranger->Save();
    SetFullScreenFlag(FullScreen);
    SetShowTitleFlag(ShowTitle);
    if (MainForm() == this) SetMainForm(nullptr);
}

void TFormNoxMain::SetFindResultForm(TFormFindResult* form) {
    FindResultForm = form;
    if (form) {
        // Each search sees the edited map's unsaved changes.
        form->MapTree = MapTree;
        form->FlushCurrentMap = [this] {
            if (MapTreeForm) MapTreeForm->FlushCurrentMap();
        };
    }
    UpdateActions();
}

} // namespace zev
