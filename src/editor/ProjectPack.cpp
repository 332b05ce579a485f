/*
 * Collects the destination and the resource option of a game disk and runs the packing. FormShow
 * sets the defaults, DashBox1Click changes the destination through the installed chooser, and
 * ButtonStartClick hides the dialog and hands over to TGameDiskPacker, which copies through
 * FileOperation1. The outcome travels back as ModalResult, which RunProjectPackDialog turns into a
 * bool.
 */
#include "editor/ProjectPack.h"

#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/FormBuilder.h"
#include "editor/core/GameDiskPacker.h"
#include "platform/Environment.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowPlace.h"

#include <QGuiApplication>

namespace zev {

namespace {

// Being a local static, the chooser is constructed on first use, so it can be installed at any
// moment, even while other globals are still being initialised.
TDiskPathChooser& Chooser() {
    static TDiskPathChooser chooser;
    return chooser;
}

// While the dialog is hidden for the packing: the owner stays disabled, and the
// application does not end when its last visible window (a box) closes.
class THiddenWhilePacking {
public:
    // FQuit is read in the initialiser list, before the body changes the setting. The setting goes
    // off before the dialog is hidden, so that hiding cannot count as closing the last window.
    THiddenWhilePacking(QWidget& dialog, QWidget* owner)
        : FDialog(dialog), FOwner(owner), FQuit(QGuiApplication::quitOnLastWindowClosed()) {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        if (FOwner) FOwner->setEnabled(false);
        FDialog.hide();
    }
    // Runs on a normal return and on an exception alike. It puts back the quit setting found at
    // the start, whatever it was, and does not show the dialog again.
    ~THiddenWhilePacking() {
        if (FOwner) FOwner->setEnabled(true);
        QGuiApplication::setQuitOnLastWindowClosed(FQuit);
    }
    THiddenWhilePacking(const THiddenWhilePacking&) = delete;
    THiddenWhilePacking& operator=(const THiddenWhilePacking&) = delete;

private:
    QWidget& FDialog;
    QWidget* FOwner;
    bool FQuit;
};

} // namespace

TDiskPathChooser SetDiskPathChooser(TDiskPathChooser chooser) {
    // The previous chooser is moved out before the new one takes its place, so a caller can keep
    // it and install it again later.
    TDiskPathChooser old = std::move(Chooser());
    Chooser() = std::move(chooser);
    return old;
}

TFormProjectPack::TFormProjectPack(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormProjectPack;
    BuildForm<F>(
        *this, {"制作游戏封包", 320, 196},
        {
            {TKind::Label, Stored("Label1", &F::Label1), "封包游戏资料与制作安装档", 8, 10, 304, 16},
            {TKind::GroupBox, "GroupBox1", "游戏封包路径", 8, 34, 304, 52},
            {TKind::DashBox, Stored("DashBox1", &F::DashBox1), "", 12, 22, 280, 20, 0, &F::DashBox1Click, "GroupBox1"},
            {TKind::GroupBox, "GroupBox2", "选项", 8, 94, 304, 50},
            {TKind::CheckBox, Stored("CheckBox1", &F::CheckBox1), "制作封包时包括素材档一起制作封包", 12, 22, 280, 18,
             0, nullptr, "GroupBox2"},
            {TKind::Button, "ButtonStart", "开始制作", 148, 158, 80, 25, cfDefault, &F::ButtonStartClick},
            {TKind::Button, "ButtonCancel", "取消制作", 232, 158, 80, 25, cfCancel | cfModalCancel},
        });
    Label1->setAlignment(Qt::AlignHCenter);
    FileOperation1 = new TFileOperation(this);
    FileOperation1->setObjectName(QStringLiteral("FileOperation1"));
}

void TFormProjectPack::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    Dispatch([this] { FormShow(); });
}

void TFormProjectPack::FormShow() {
    TUpdating updating(*this);
    const std::string floppy = FindFloppyDrive();
    // Set anew whenever the dialog is shown: a Destination or IncludeQrb assigned before ShowModal
    // is replaced. Both branches end in '/', as the field requires.
    Destination = floppy.empty() ? AddBackslash(HomeFolder()) : floppy + "/";
    IncludeQrb = GetIncludeQrbOption();
    DashBox1->SetText(Utf8(Destination));
    CheckBox1->setChecked(IncludeQrb);
}

void TFormProjectPack::DashBox1Click() {
    if (!Chooser()) return;
    // The chooser works on a copy, so Destination keeps its value when it answers false.
    std::string path = Destination;
    if (!Chooser()(this, path)) return;
    Destination = AddBackslash(path);
    DashBox1->SetText(Utf8(Destination));
}

void TFormProjectPack::ButtonStartClick() {
    // Cancel is the result unless Run answers true below.
    ModalResult = mrCancel;
    IncludeQrb = CheckBox1->isChecked();
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    auto copier = [this](const std::vector<std::string>& sources, const std::vector<std::string>& targets) {
        // With foMultiDestFiles the lists are read in pairs, one target for one source, so they
        // must have the same length and order.
        FileOperation1->Options = foMultiDestFiles | foNoConfirmation;
        FileOperation1->Sources = sources;
        FileOperation1->Destinations = targets;
        FileOperation1->Copy();
        return FileOperation1->LastResult().Outcome;
    };
    // Declared before the packer and so destroyed after it: the owner stays disabled until the
    // packer is gone.
    THiddenWhilePacking hidden(*this, owner);
    TGameDiskPacker packer(UnlhaEntry(), owner, copier);
    try {
        if (packer.Run(Destination, IncludeQrb)) ModalResult = mrOk;
    } catch (...) {
        // The packer has cleaned up and shown the interruption; the dialog closes
        // with Cancel before the error itself is shown.
        done(mrCancel);
        throw;
    }
}

bool RunProjectPackDialog(QWidget* owner) {
    TFormProjectPack dialog(owner);
    if (owner) {
        const TWindowRect place = CenterOnOwner(WindowRectOf(&dialog), WindowRectOf(owner), ScreenMetricsOf(owner));
        MoveWindow(&dialog, place.Left, place.Top);
    }
    return dialog.ShowModal() == mrOk;
}

} // namespace zev
