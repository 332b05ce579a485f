#pragma once
// The materials manager: the project's nineteen material folders on the left, the
// materials of the chosen folder beside them, and the buttons that import a file
// into the folder (pictures under the folder's rules, stored as PNG or XYZ),
// export the chosen material and delete it. It works on the open project's folder;
// everything it changes is on disk when it closes.
#include "controls/ImageListEx.h"
#include "controls/NoxBase.h"
#include "editor/core/Materials.h"

#include <QImage>

#include <functional>
#include <string>

class QRadioButton;
class QPushButton;

namespace zev {

class TCenterOpenDialog;
class TCenterSaveDialog;
class TFakeGroupBox;
class TIconListBox;
class TImageButton;
class TOpenPictureDialogEx;

// The folder selected when the manager last closed, and the import format (0 PNG,
// 1 XYZ), kept for the editor's run.
extern int gKeptFolderIndex;
extern int gKeptImportFormat;

class TFormMaterialBase : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormMaterialBase(QWidget* owner = nullptr);
    ~TFormMaterialBase() override;

    TOpenPictureDialogEx* ImportDialog = nullptr;
    TCenterOpenDialog* MediaDialog = nullptr;
    TCenterSaveDialog* ExportDialog = nullptr;
    std::string Folder;     // the folder listed; empty until the first listing
    std::string FolderPath; // ProjectDir + Folder + "/"
    std::string ProjectDir; // the project's folder
    // The folder the file dialogs open in: the last one a dialog was confirmed in.
    std::string DialogFolder;

    void FormShow();
    void FormDestroy();
    void IconListBox1Click();
    void IconListBox2Click();
    void ButtonImportClick();
    void ButtonExportClick();
    void ButtonDeleteClick();
    void RadioButtonClick();
    void ButtonHelpClick();
    void RefillFiles();
    void UpdateButtons();

    // The folder of the folder list's selection (the first one without a selection).
    const TMaterialFolder& CurrentFolder() const;

    TIconListBox* IconListBox1 = nullptr;
    TIconListBox* IconListBox2 = nullptr;
    TImageButton* ButtonImport = nullptr;
    TImageButton* ButtonExport = nullptr;
    TImageButton* ButtonDelete = nullptr;
    TFakeGroupBox* GroupBox1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;
    // The file list's glyphs: pictures, music, sounds, movies.
    QImage Image1, Image2, Image3, Image4;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The material the list selects: its name without the package mark, and its file.
    bool SelectedMaterial(std::string& name, std::string& file) const;
    // Runs a file dialog from the kept folder; a confirmed dialog's folder is kept.
    bool RunFileDialog(TCenterOpenDialog& dialog);
    void ImportPicture(const std::string& path, const std::string& base);
    void SelectAfterImport(const std::string& base);

    TImageListEx FButtonGlyphs;
};

// The main window's tool command: runs the materials manager owned by Owner,
// centred on it, and frees it; then AfterClose runs (the main window reloads and
// repaints the pictures of the edited map there).
void OpenMaterialManager(QWidget& owner, const std::function<void()>& afterClose = {});

} // namespace zev
