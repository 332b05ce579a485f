#pragma once
// Test doubles of the platform ports: each installs itself through the port the
// programs use (message-box presenter, clipboard, application Tag, program folder)
// for its lifetime and puts back what was there before.
#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace zev {

// Answers boxes from a queue (the default answer when it is empty) and records
// every box it was shown. A queued answer may carry an action that runs first,
// while the box is "open" (a test swaps a disk, removes a file).
class TMessageBoxResponder : public IMessageBoxPresenter {
public:
    TMessageBoxResponder();
    ~TMessageBoxResponder() override;
    TMessageBoxResponder(const TMessageBoxResponder&) = delete;
    TMessageBoxResponder& operator=(const TMessageBoxResponder&) = delete;

    void Answer(int id) { FAnswers.push_back({id, {}}); }
    void Answer(int id, std::function<void()> action) { FAnswers.push_back({id, std::move(action)}); }
    int Show(const TMessageBoxRequest& request) override;

    const std::vector<TMessageBoxRequest>& Shown() const { return FShown; }
    std::vector<std::string> Texts() const;
    void ClearShown() { FShown.clear(); }

private:
    std::deque<std::pair<int, std::function<void()>>> FAnswers;
    std::vector<TMessageBoxRequest> FShown;
    IMessageBoxPresenter* FOld;
};

// A fresh in-memory clipboard.
class TScopedMemoryClipboard {
public:
    TScopedMemoryClipboard() : FOld(SetClipboard(&FBoard)) {}
    ~TScopedMemoryClipboard() { SetClipboard(FOld); }
    TScopedMemoryClipboard(const TScopedMemoryClipboard&) = delete;
    TScopedMemoryClipboard& operator=(const TScopedMemoryClipboard&) = delete;
    TMemoryClipboard& Board() { return FBoard; }

private:
    TMemoryClipboard FBoard;
    IClipboard* FOld;
};

// The application Tag.
class TScopedApplicationTag {
public:
    explicit TScopedApplicationTag(int tag) : FOld(ApplicationTag()) { SetApplicationTag(tag); }
    ~TScopedApplicationTag() { SetApplicationTag(FOld); }
    TScopedApplicationTag(const TScopedApplicationTag&) = delete;
    TScopedApplicationTag& operator=(const TScopedApplicationTag&) = delete;

private:
    int FOld;
};

// The editor mode (the Tag the main window sets).
struct TScopedEditorMode : TScopedApplicationTag {
    TScopedEditorMode() : TScopedApplicationTag(kEditorModeTag) {}
};

// The folder the program runs from (GetExeDir, ProgramFolder).
class TScopedProgramFolder {
public:
    explicit TScopedProgramFolder(const std::string& folder);
    ~TScopedProgramFolder();
    TScopedProgramFolder(const TScopedProgramFolder&) = delete;
    TScopedProgramFolder& operator=(const TScopedProgramFolder&) = delete;

private:
    std::string FOld;
};

} // namespace zev
