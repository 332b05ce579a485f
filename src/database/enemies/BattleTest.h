#pragma once
// The battle test's run: the whole database in memory is written into the project for
// the time of the test, the runtime plays the battle, and the project's database file
// is put back as it was. The file, sound and process steps go through one small
// interface (real by default), so that a test can fail a step and see the order.
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace zev {

inline constexpr const char* kBattleTestBackupFailed = "程序制作失败，无法执行战斗测试。";
inline constexpr const char* kBattleTestStartFailed = "程序处理失败，无法执行战斗测试。。";
inline constexpr const char* kBattleTestRestoreFailed = "无法还原资料库文件 ZEV_RT.ndb。测试前的文件保存在：";
inline constexpr const char* kBattleTestRemoveFailed = "无法删除战斗测试写入的资料库文件 ZEV_RT.ndb。";

class IBattleTestSteps {
public:
    virtual ~IBattleTestSteps() = default;
    // The work folder: the per-user temporary folder + "ZEV_TEMP/BattleTest".
    virtual std::string WorkFolder();
    // Deletes the folder with its contents (a leftover of an earlier run) and makes it again.
    virtual void MakeEmptyFolder(const std::string& folder);
    virtual void DeleteFolder(const std::string& folder);
    // The project's database file (found case-insensitively).
    virtual std::string DataBaseFile();
    virtual bool Exists(const std::string& file);
    // The copy's own result: false when it could not be made.
    virtual bool Copy(const std::string& source, const std::string& target);
    virtual bool Remove(const std::string& file);
    // "(OFF)" as the music now playing, then the sound object closed.
    virtual void CloseSound();
    // The sound object opened again with its wave device.
    virtual void OpenSound();
    // The database saved into the project: false when the conversion was refused or a
    // folder could not be made (the save showed its message); a write error raises.
    virtual bool Save();
    // The runtime with these words, waited for; false when it did not start.
    virtual bool RunRuntime(const std::vector<std::string>& arguments);
    virtual void ShowError(const std::string& text);

    QWidget* Owner = nullptr; // the wait window's owner and the boxes' owner
    std::string Caption;      // the wait window's caption
};

// Runs the battle test with the runtime's words. Every way out, a raise too, runs the
// clean-up of the steps passed in this order: the restore of the database file (once
// the save was begun), the sound (once closed), the work folder (once made; kept when
// the restore failed, since it holds the only earlier copy). Answers whether the
// runtime ran.
bool RunBattleTest(IBattleTestSteps& steps, const std::vector<std::string>& arguments);

} // namespace zev
