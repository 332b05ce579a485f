#pragma once
// The event editor shown (not run modally) on event 3 of the event world, with a
// fresh clipboard, message-box responder, help recorder and remembered values.
#include "events/EDEvent.h"
#include "events/EvCmdList.h"
#include "events/commands/LastUsed.h"

#include "controls/ScriptList.h"
#include "core/EventFixture.h"
#include "platform_qt/support/QtTestSupport.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

namespace zevtest {

using TShape = std::vector<std::tuple<int32_t, int32_t>>; // code, indent

inline TShape ShapeOf(const zev::TNoxEventScriptList& s) {
    TShape out;
    for (int i = 0; i < s.Count(); ++i) out.emplace_back(s.Lines(i).Code, s.Lines(i).Indent);
    return out;
}

inline void SetScript(zev::TNoxEventScriptList& s, const std::vector<zev::TNoxEventScriptLine>& lines) {
    s.Clear();
    for (const auto& line : lines) s.Add(std::make_unique<zev::TNoxEventScriptLine>(line));
}

class TEventEditorFixture : public ::testing::Test {
protected:
    TEventEditorFixture() {
        zev::ResetAllLastUsed();
        zev::TFormEvCmdList::SetRememberedIndex(0);
        MapEvent(3).X = 4;
        MapEvent(3).Y = 6;
        MapEvent(5).X = 7;
        MapEvent(5).Y = 8;
    }

    TEventWorld World;
    zev::TScopedMemoryClipboard Board;
    zev::TMessageBoxResponder Boxes;
    THelpRecorder Help;
    std::unique_ptr<zev::TFormEDEvent> Window;

    zev::TNoxEventItem& MapEvent(int32_t id = 3) {
        return *static_cast<zev::TNoxEventItem*>(World.Map.Events.Find(id));
    }

    // Event 3 with `pages` pages, page 1 holding the lines (the end line added).
    zev::TFormEDEvent& Open(std::vector<zev::TNoxEventScriptLine> lines, int pages = 1) {
        MapEvent().Pages.Reset(pages);
        lines.push_back(zev::TNoxEventScriptLine());
        SetScript(MapEvent().Pages[0].Script, lines);
        Window = std::make_unique<zev::TFormEDEvent>();
        Window->Context = {3, Window->Event, &World.MapTree, &World.Map};
        Window->Event->Assign(MapEvent());
        Window->show();
        QApplication::setActiveWindow(Window.get());
        Window->ScriptList->setFocus();
        return *Window;
    }
    zev::TNoxEventScriptList& Script() { return Window->CurrentPage()->Script; }
    zev::TScriptListBox& List() { return *Window->ScriptList; }
    // A key on the script list, the editor being the active window again (as it is
    // once a modal dialog over it closed).
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QApplication::setActiveWindow(Window.get());
        Window->ScriptList->setFocus();
        QTest::keyClick(Window->ScriptList, Qt::Key(key), mods);
    }
    // Every list line is the text of its script line.
    void ExpectListInStep() {
        ASSERT_EQ(List().Items().Count(), Script().Count());
        for (int i = 0; i < Script().Count(); ++i)
            EXPECT_EQ(List().Items()[i], Window->Converter.LineText(Script().Lines(i))) << i;
    }
};

} // namespace zevtest
