#pragma once
// The installer's two dialogs: the options dialog (what is installed, where, and
// with which extras) and the install-root chooser.
#include "controls/DashBox.h"
#include "controls/FolderView.h"
#include "controls/NoxBase.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <string>

namespace zev {
class TOverEdit;
}

namespace zev::setup {

inline constexpr const char* kPathRefused = "无法设置指定的路径";
inline constexpr const char* kDriveNotReady = "设备没有准备好。";
inline constexpr const char* kAskCreateFolder = "文件夹不存在。要创建它吗?";
inline constexpr const char* kCreateFolderFailed = "创建文件夹失败。";

// Whether OK of the install-root chooser may be pressed for this text: an
// absolute path (not empty, beginning with '/').
bool IsInstallRootText(const std::string& text);

class TFormFirstDialog : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormFirstDialog(QWidget* owner = nullptr);

    std::string ProjectName; // UTF-8
    std::string GameTitle;   // UTF-8
    std::string InstallRoot; // with a trailing '/'
    bool AddShortcut = false;
    bool PrepareUninstall = false;

    void FormShow();
    void DashBox1Click();
    void ButtonStartClick();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    TDashBox* DashBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

class TFormInstallPath : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormInstallPath(QWidget* owner = nullptr);

    std::string Path; // UTF-8, set before the dialog is shown, read after OK

    void FormShow();
    void FolderView1Change();
    void Edit1Change();
    void ButtonOkClick();

    TFolderView* FolderView1 = nullptr;
    TOverEdit* Edit1 = nullptr;
    QPushButton* ButtonOk = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace zev::setup
