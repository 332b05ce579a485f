/*
 * Runs the modal window that lists a project's material files by folder and imports, exports or
 * deletes them. Choosing a folder sets Folder and FolderPath and refills the file list, and the
 * file commands then work from those two and from the selected row. Material names are CP936
 * strings, while the widgets hold Unicode, so names are converted each time they cross between the
 * two. The chosen folder row and import format live in globals, because a new form is built for
 * each opening.
 */
#include "editor/MaterialBase.h"

#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/HelperUtils.h"
#include "controls/FakeGroupBox.h"
#include "controls/FormBuilder.h"
#include "controls/IconListBox.h"
#include "controls/ImageButton.h"
#include "controls/PicDialog.h"
#include "controls/Placement.h"
#include "editor/MaterialBase2.h"
#include "editor/MaterialBaseGlyphs.h"
#include "editor/PickerGlyphs.h"
#include "platform/Cp936.h"
#include "platform/Paths.h"
#include "platform/qt/Help.h"
#include "platform/qt/QtText.h"

#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include <algorithm>
#include <filesystem>

namespace zev {

int gKeptFolderIndex = 0;
int gKeptImportFormat = ifPng;

namespace {

constexpr int kHelpTopic = 177;
constexpr int kMaterialButtonGlyph = 16;

// The lines follow the order of kMaterialFolders, which lets CurrentFolder use the list row
// directly as an index into that table.
QString FolderLines() {
    QStringList names;
    for (const TMaterialFolder& folder : kMaterialFolders) names << Utf8(folder.Name);
    return names.join(u'\n');
}

// The process's current directory is the project manager's: a file dialog that
// moves it is put back.
class TKeepCurrentDir {
public:
    // FError is declared before FDir because members are initialised in declaration order and
    // current_path writes into FError while FDir is being made.
    TKeepCurrentDir() : FDir(std::filesystem::current_path(FError)) {}
    ~TKeepCurrentDir() {
        // Restores only a directory that was really read; the error_code overload reports failure
        // without throwing, which matters in a destructor.
        if (!FError) std::filesystem::current_path(FDir, FError);
    }
    TKeepCurrentDir(const TKeepCurrentDir&) = delete;
    TKeepCurrentDir& operator=(const TKeepCurrentDir&) = delete;

private:
    std::error_code FError;
    std::filesystem::path FDir;
};

} // namespace

TFormMaterialBase::TFormMaterialBase(QWidget* owner)
    : TFormNoxBase(owner), FButtonGlyphs(kMaterialButtonGlyph, kMaterialButtonGlyph) {
    using F = TFormMaterialBase;
    QWidget* tabControl = nullptr;
    // Kept in a local so that the pointer from folders.data() stays valid throughout BuildForm.
    const QByteArray folders = FolderLines().toUtf8();
    // clang-format off
    BuildForm<F>(*this, {"素材管理", 425, 377}, {
        // kind                name            caption        left top   w    h  flags                    handler                parent
        {TKind::TabControl,  Stored("TabControl", tabControl), "",               8,   8, 409, 329},
        {TKind::IconListBox, Stored("IconListBox1", &F::IconListBox1), folders.data(),   8,  12,  97, 308, 0,                       &F::IconListBox1Click, "TabControl"},
        {TKind::IconListBox, Stored("IconListBox2", &F::IconListBox2), "",             112,  12, 177, 308, 0,                       &F::IconListBox2Click, "TabControl"},
        {TKind::ImageButton, Stored("ButtonImport", &F::ButtonImport), "导入文件",     296,  12, 105,  25, 0,                       &F::ButtonImportClick, "TabControl"},
        {TKind::ImageButton, Stored("ButtonExport", &F::ButtonExport), "导出文件",     296,  44, 105,  25, 0,                       &F::ButtonExportClick, "TabControl"},
        {TKind::ImageButton, Stored("ButtonDelete", &F::ButtonDelete), "删除文件",     296,  76, 105,  25, 0,                       &F::ButtonDeleteClick, "TabControl"},
        {TKind::GroupBox,    Stored("GroupBox1", &F::GroupBox1), "导入格式",     296, 108, 105,  61, 0,                       nullptr,               "TabControl"},
        {TKind::RadioButton, Stored("RadioButton1", &F::RadioButton1), "PNG (标准)",    10,  16,  90,  18, 0,                       &F::RadioButtonClick,  "GroupBox1"},
        {TKind::RadioButton, Stored("RadioButton2", &F::RadioButton2), "XYZ (专属)",    10,  36,  90,  18, 0,                       &F::RadioButtonClick,  "GroupBox1"},
        {TKind::Button,      Stored("ButtonCancel", &F::ButtonCancel), "取消",         261, 344,  75,  25, cfCancel | cfModalCancel},
        {TKind::Button,      Stored("ButtonHelp", &F::ButtonHelp), "帮助(&H)",     342, 344,  75,  25, 0,                       &F::ButtonHelpClick},
    });
    // clang-format on
    RadioButton1->setProperty("Tag", ifPng);
    RadioButton2->setProperty("Tag", ifXyz);

    // The empty bevelled panel under the format group.
    auto* panel = new QFrame(tabControl);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(296, 176, 105, 145);

    Image1 = PictureGlyph();
    Image2 = NoteGlyph();
    Image3 = SpeakerGlyph();
    Image4 = MovieGlyph();
    TImageButton* buttons[] = {ButtonImport, ButtonExport, ButtonDelete};
    const QImage pictures[] = {ImportGlyph(), ExportGlyph(), DeleteGlyph()};
    for (int i = 0; i < 3; ++i) {
        buttons[i]->SetImages(&FButtonGlyphs);
        // The index returned by AddMasked ties the button to its picture in the shared list.
        buttons[i]->SetImageIndex(FButtonGlyphs.AddMasked(pictures[i], QColor(kGlyphMask)));
    }

    // FormCreate: the dialogs, the folder they open in, the kept format.
    ProjectDir = ProjectFolder();
    ImportDialog = new TOpenPictureDialogEx(this);
    ImportDialog->setObjectName(QStringLiteral("ImportDialog"));
    ImportDialog->Title = QStringLiteral("导入");
    MediaDialog = new TCenterOpenDialog(this);
    MediaDialog->setObjectName(QStringLiteral("MediaDialog"));
    MediaDialog->Title = QStringLiteral("导入");
    ExportDialog = new TCenterSaveDialog(this);
    ExportDialog->setObjectName(QStringLiteral("ExportDialog"));
    ExportDialog->Title = QStringLiteral("导出");
    DialogFolder = InitialDialogFolder();
    (gKeptImportFormat == ifXyz ? RadioButton2 : RadioButton1)->setChecked(true);
}

TFormMaterialBase::~TFormMaterialBase() { FormDestroy(); }

void TFormMaterialBase::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    // Spontaneous shows come from the window system, for example on restoring a minimised window.
    // Running FormShow then would jump back to the kept folder row, which is updated only when the
    // form is destroyed.
    if (!event->spontaneous()) Dispatch([this] { FormShow(); });
}

void TFormMaterialBase::FormShow() {
    IconListBox1->setCurrentRow(std::clamp(gKeptFolderIndex, 0, kMaterialFolderCount - 1));
    // Called directly so that the files are filled even if setting the row runs no click handler;
    // if it did, the second call returns early because Folder already matches.
    IconListBox1Click();
}

// Stores the last dialog folder and the folder row for the next opening. A row of -1, meaning no
// selection, leaves the kept index as it was.
void TFormMaterialBase::FormDestroy() {
    SetMaterialPath(DialogFolder);
    if (IconListBox1->currentRow() >= 0) gKeptFolderIndex = IconListBox1->currentRow();
}

void TFormMaterialBase::RadioButtonClick() { gKeptImportFormat = RadioButton2->isChecked() ? ifXyz : ifPng; }

const TMaterialFolder& TFormMaterialBase::CurrentFolder() const {
    // With no current row the index -1 is clamped to 0, so the first folder is used.
    return kMaterialFolders[size_t(std::clamp(IconListBox1->currentRow(), 0, kMaterialFolderCount - 1))];
}

void TFormMaterialBase::IconListBox1Click() {
    const TMaterialFolder& folder = CurrentFolder();
    // Clicking the folder already shown keeps the file list and its selection.
    if (Folder == folder.Name) return;
    Folder = folder.Name;
    // The project's folder of that name as it is spelled on disk.
    const std::string found = FindExistingCaseInsensitive(ProjectDir, Folder, TEntryKind::Folder);
    // When no such folder exists on disk, the path is still built from the table's spelling.
    // ProjectDir is joined without a separator, so it has to end with one.
    FolderPath = (found.empty() ? ProjectDir + Folder : found) + "/";
    RefillFiles();
}

void TFormMaterialBase::RefillFiles() {
    const TMaterialFolder& folder = CurrentFolder();
    // The order is that of the enum, not of the field numbers: kind 1 takes Image4, and kind 2
    // takes Image2.
    const QImage* glyphs[] = {&Image1, &Image4, &Image2, &Image3}; // by TMaterialKind
    IconListBox2->SetGlyph(*glyphs[int(folder.Kind)]);
    std::vector<std::string> names;
    ListMaterials(names, Folder, folder.Extensions, folder.High);
    // Clearing also drops the selection, so the UpdateButtons call below disables export and
    // delete until a file is picked.
    IconListBox2->clear();
    for (const std::string& name : names) IconListBox2->addItem(FromCp936(name));
    UpdateButtons();
}

void TFormMaterialBase::IconListBox2Click() { UpdateButtons(); }

// Export needs a selected row; delete also needs one that is not a Qrb material. The format choice
// applies to picture folders only, as other kinds are copied unconverted. Call this after each
// change of folder, list or selection.
void TFormMaterialBase::UpdateButtons() {
    const QListWidgetItem* item = IconListBox2->currentItem();
    ButtonExport->setEnabled(item != nullptr);
    ButtonDelete->setEnabled(item && !IsQrbMaterial(ToCp936(item->text())));
    const bool picture = CurrentFolder().Kind == TMaterialKind::Picture;
    GroupBox1->setEnabled(picture);
    RadioButton1->setEnabled(picture);
    RadioButton2->setEnabled(picture);
    ButtonImport->setEnabled(true);
}

bool TFormMaterialBase::RunFileDialog(TCenterOpenDialog& dialog) {
    TKeepCurrentDir keep; // the dialog would make the chosen file's folder current
    dialog.InitialDir = Utf8(DialogFolder);
    // Cancelling leaves DialogFolder unchanged; an accepted file makes its folder the starting
    // point of the next import or export dialog.
    if (!dialog.Execute()) return false;
    DialogFolder = std::filesystem::path(dialog.FileName.toStdString()).parent_path().string();
    return true;
}

void TFormMaterialBase::ButtonImportClick() {
    const TMaterialFolder& folder = CurrentFolder();
    TCenterOpenDialog& dialog = folder.Kind == TMaterialKind::Picture ? *ImportDialog : *MediaDialog;
    dialog.Filter = Utf8(FilterText(ImportFilters(folder.Kind)));
    dialog.FilterIndex = 1;
    dialog.DefaultExt = Utf8(ImportDefaultExt(folder.Kind));
    // The dialog object is reused, so the name from the previous import is cleared.
    dialog.FileName.clear();
    if (!RunFileDialog(dialog)) return;
    repaint();
    const std::string path = dialog.FileName.toStdString();
    // The name is checked before the file is read or anything is written.
    CheckImportName(path);
    const std::filesystem::path chosen(path);
    // Only the last extension is removed: "a.b.png" gives "a.b". SelectAfterImport uses this base
    // to find the new row.
    const std::string base = chosen.stem().string();
    if (folder.Kind == TMaterialKind::Picture) ImportPicture(path, base);
    else CopyMaterialFile(path, FolderPath + chosen.filename().string()); // a failure shows in the list
    SelectAfterImport(base);
}

// Loads the picture, checks it against the folder and saves it under a name built from the base
// and the kept format. Folders marked Transparent first show a second dialog that works on the
// same bitmap. Cancelling there writes nothing, though the caller still refreshes the list.
void TFormMaterialBase::ImportPicture(const std::string& path, const std::string& base) {
    const TMaterialFolder& folder = CurrentFolder();
    const std::string target = FolderPath + ImportTargetName(base, gKeptImportFormat);
    TBitmap bitmap;
    LoadGraphicFile(bitmap, path);
    CheckImportPicture(bitmap, folder);
    if (!folder.Transparent) {
        SaveGraphicFile(bitmap, target);
        return;
    }
    TFormMaterialBase2 dialog(this);
    CenterPickerOnOwner(dialog, *this);
    // The dialog gets a pointer to the local bitmap; being declared later, it is destroyed first
    // and cannot outlive it.
    dialog.Source = &bitmap;
    if (dialog.ShowModal() != mrOk) return;
    repaint();
    if (QWidget* main = parentWidget()) main->window()->repaint();
    SaveGraphicFile(bitmap, target);
}

// Rebuilds the list and selects the first row whose name matches the base. Updates are off
// meanwhile, so the cleared list and the jump in scrolling are not drawn. With no match the row
// becomes -1, which leaves nothing selected.
void TFormMaterialBase::SelectAfterImport(const std::string& base) {
    IconListBox2->setUpdatesEnabled(false);
    RefillFiles();
    int selected = -1;
    for (int i = 0; i < IconListBox2->count() && selected < 0; ++i)
        if (SameFileNameUtf8(IconListBox2->item(i)->text().toStdString(), base)) selected = i;
    IconListBox2->setCurrentRow(selected);
    if (selected >= 0)
        IconListBox2->scrollToItem(IconListBox2->item(std::max(selected - 6, 0)), QAbstractItemView::PositionAtTop);
    IconListBox2->setUpdatesEnabled(true);
    // RefillFiles updated the buttons while nothing was selected, so they are set again for the
    // new row.
    UpdateButtons();
}

// Returns false only when no row is selected. True does not promise a file: callers must test for
// an empty path. The name comes back in CP936 without its Qrb suffix.
bool TFormMaterialBase::SelectedMaterial(std::string& name, std::string& file) const {
    const QListWidgetItem* item = IconListBox2->currentItem();
    if (!item) return false;
    const TMaterialFolder& folder = CurrentFolder();
    name = StripQrbSuffix(ToCp936(item->text()));
    // Only a file that exists is ever a path here, never the bare name.
    file = LocateMaterialFile(name, Folder, folder.Extensions, folder.High);
    return true;
}

void TFormMaterialBase::ButtonExportClick() {
    std::string name, file;
    if (!SelectedMaterial(name, file)) return;
    const TMaterialFolder& folder = CurrentFolder();
    const std::string ext = LowerExtension(file);
    ExportDialog->Filter = Utf8(FilterText(ExportFilters(folder.Kind, ext)));
    ExportDialog->FilterIndex = 1;
    ExportDialog->DefaultExt = Utf8(ExportDefaultExt(folder.Kind, ext));
    ExportDialog->FileName = FromCp936(name);
    if (!RunFileDialog(*ExportDialog)) return;
    repaint();
    const std::string target = ExportDialog->FileName.toStdString();
    // Sounds, movies and other non-picture files are copied as they are, whereas a picture is
    // loaded and saved again under the chosen target name.
    if (folder.Kind != TMaterialKind::Picture) {
        if (!file.empty()) CopyMaterialFile(file, target); // a failure is not reported
        return;
    }
    TBitmap bitmap;
    LoadGraphicFile(bitmap, MaterialFileToLoad(name, Folder, folder.Extensions, true));
    SaveGraphicFile(bitmap, target);
}

void TFormMaterialBase::ButtonDeleteClick() {
    std::string name, file;
    // Repeats the condition that enables the button, so a Qrb material is refused even if this is
    // called some other way.
    if (!SelectedMaterial(name, file) || IsQrbMaterial(ToCp936(IconListBox2->currentItem()->text()))) return;
    // A file that belongs to the package is left alone, with no question and no message.
    if (!file.empty() && IsPackageMaterialFile(file, Folder)) {
        UpdateButtons();
        return;
    }
    // The question shows the real file name with its extension, or the bare material name when no
    // file was found.
    const std::string shown = file.empty() ? Cp936ToUtf8(name) : std::filesystem::path(file).filename().string();
    if (ShowMessageBox("确实要删除 '" + shown + "' 吗？", MB_YESNO | MB_ICONWARNING) != IDYES) return;
    // With an error_code, remove does not throw; it returns false both on failure and when the
    // file is already gone, and either leads to the error box.
    std::error_code error;
    // A material that vanished from under the window has no file to delete.
    if (!file.empty() && std::filesystem::remove(file, error)) RefillFiles();
    else ShowErrorBox("文件夹删除失败");
    UpdateButtons();
}

void TFormMaterialBase::ButtonHelpClick() { ShowHelp(kHelpTopic); }

// The callback runs after the window closes but before the form is destroyed, so the dialog folder
// and folder row that FormDestroy stores are not yet updated at that point.
void OpenMaterialManager(QWidget& owner, const std::function<void()>& afterClose) {
    TFormMaterialBase form(&owner);
    CenterPickerOnOwner(form, owner);
    form.ShowModal();
    if (afterClose) afterClose();
}

} // namespace zev
