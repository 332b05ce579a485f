#pragma once
// What the command dialog tests share: a database with items, actors and variables,
// the remembered values reset around each test, script lines in compact form and a
// run of a dialog through the registry and Execute.
#include "core/EventFixture.h"

#include "ZEV_RT/DataBaseObj.h"
#include "events/commands/EvCmdBase.h"
#include "events/commands/EvCmdRegistry.h"
#include "events/commands/LastUsed.h"
#include "platform/Application.h"
#include "platform_qt/support/QtTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zevtest {

// The byte form of a list, for "unchanged" checks.
std::vector<uint8_t> ScriptBytes(const zev::TNoxEventScriptList& list);

class TEvCmdTest : public ::testing::Test {
protected:
    TEvCmdTest();
    ~TEvCmdTest() override;

    // The event world (map with events 3 and 5, the working copy of event 3, troop
    // "Slimes"), with 20 items "Item1".., 5 actors "Actor1".., 10 switches and 10
    // variables without names.
    TEventWorld World;
    zev::TScopedGlobalDataBase& DataBase = World.DataBase;
    zev::TMessageBoxResponder Boxes;
    QWidget Owner;

    // Creates the dialog of the code through the registry, gives it the lines and the
    // context as a palette does, and runs Execute; DbChanged tells what the dialog
    // reported.
    bool Run(int code, zev::TNoxEventScriptList& lines, const zev::TEventContext& context = {});
    bool DbChanged = false;
};

// A command dialog for the palette tests: it reports a database change and is
// cancelled, or raises; it counts its destruction.
class TFakeCommandDialog : public zev::TFormEvCmdBase {
public:
    TFakeCommandDialog(QWidget* owner, int code, bool raise, int& destroyed)
        : TFormEvCmdBase(owner, code), FRaise(raise), FDestroyed(destroyed) {}
    ~TFakeCommandDialog() override { ++FDestroyed; }
    bool Execute() override {
        DbChanged = true;
        if (FRaise) throw std::runtime_error("broken dialog");
        return false;
    }

private:
    bool FRaise;
    int& FDestroyed;
};

} // namespace zevtest
