#pragma once
// The commands without a window of their own: Execute writes their line at once and
// shows nothing. Thirteen write one line of their code without parameters; the loop
// (12210) keeps the body of the loop it re-edits, one level below its new head.
#include "EvCmdBase.h"

namespace zev {

// One line of the code, no parameters.
class TFormEvCmdNoWindow : public TFormEvCmdBase {
    Q_OBJECT
public:
    // Caption: the form's caption, which is never shown (null: the base's).
    TFormEvCmdNoWindow(QWidget* owner, int code, const char* caption);
    bool Execute() override;
};

class TFormEvCmd10840 final : public TFormEvCmdNoWindow {
    Q_OBJECT
public:
    explicit TFormEvCmd10840(QWidget* owner = nullptr) : TFormEvCmdNoWindow(owner, 10840, nullptr) {}
};

class TFormEvCmd11340 final : public TFormEvCmdNoWindow {
    Q_OBJECT
public:
    explicit TFormEvCmd11340(QWidget* owner = nullptr) : TFormEvCmdNoWindow(owner, 11340, "实行指定动作") {}
};

class TFormEvCmd11350 final : public TFormEvCmdNoWindow {
    Q_OBJECT
public:
    explicit TFormEvCmd11350(QWidget* owner = nullptr) : TFormEvCmdNoWindow(owner, 11350, "解除指定动作") {}
};

class TFormEvCmd11530 final : public TFormEvCmdNoWindow {
    Q_OBJECT
public:
    explicit TFormEvCmd11530(QWidget* owner = nullptr) : TFormEvCmdNoWindow(owner, 11530, "记忆现在的背景音乐") {}
};

class TFormEvCmd11540 final : public TFormEvCmdNoWindow {
    Q_OBJECT
public:
    explicit TFormEvCmd11540(QWidget* owner = nullptr) : TFormEvCmdNoWindow(owner, 11540, "演奏记忆背景音乐") {}
};

class TFormEvCmd11910 final : public TFormEvCmdNoWindow {
    Q_OBJECT
public:
    explicit TFormEvCmd11910(QWidget* owner = nullptr) : TFormEvCmdNoWindow(owner, 11910, "呼叫储存画面") {}
};

class TFormEvCmd11950 final : public TFormEvCmdNoWindow {
    Q_OBJECT
public:
    explicit TFormEvCmd11950(QWidget* owner = nullptr) : TFormEvCmdNoWindow(owner, 11950, "呼叫选单画面") {}
};

class TFormEvCmd12220 final : public TFormEvCmdNoWindow {
    Q_OBJECT
public:
    explicit TFormEvCmd12220(QWidget* owner = nullptr) : TFormEvCmdNoWindow(owner, 12220, "中断循环") {}
};

class TFormEvCmd12310 final : public TFormEvCmdNoWindow {
    Q_OBJECT
public:
    explicit TFormEvCmd12310(QWidget* owner = nullptr) : TFormEvCmdNoWindow(owner, 12310, "强制中断事件") {}
};

class TFormEvCmd12320 final : public TFormEvCmdNoWindow {
    Q_OBJECT
public:
    explicit TFormEvCmd12320(QWidget* owner = nullptr) : TFormEvCmdNoWindow(owner, 12320, "暂时删除事件") {}
};

class TFormEvCmd12420 final : public TFormEvCmdNoWindow {
    Q_OBJECT
public:
    explicit TFormEvCmd12420(QWidget* owner = nullptr) : TFormEvCmdNoWindow(owner, 12420, "结束游戏") {}
};

class TFormEvCmd12510 final : public TFormEvCmdNoWindow {
    Q_OBJECT
public:
    explicit TFormEvCmd12510(QWidget* owner = nullptr) : TFormEvCmdNoWindow(owner, 12510, "回到标题") {}
};

class TFormEvCmd13410 final : public TFormEvCmdNoWindow {
    Q_OBJECT
public:
    explicit TFormEvCmd13410(QWidget* owner = nullptr) : TFormEvCmdNoWindow(owner, 13410, "强制中断战斗") {}
};

// The loop: 12210, the kept body one level deeper (or one empty line), 22210.
class TFormEvCmd12210 final : public TFormEvCmdBase {
    Q_OBJECT
public:
    explicit TFormEvCmd12210(QWidget* owner = nullptr);
    bool Execute() override;
};

} // namespace zev
