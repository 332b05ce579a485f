// The main window's database command with the real window behind it, as the program
// registers it: F8 opens "资料库" on the main window's map tree and map, and once the
// window closed the chip-set picture is read again and both map views are drawn from it.
#include "database/DataBase.h"
#include "database/DataBaseMemory.h"

#include "ZEV_RT/CindralBitmap.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_ChipSet.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_System.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/Action.h"
#include "editor/ChipSelector.h"
#include "editor/MainRunners.h"
#include "editor/MainUnit.h"
#include "editor/MapEditor.h"
#include "editor/ProjectManager.h"
#include "editor/core/ChipSelector.h"
#include "platform_qt/support/QtTestSupport.h"
#include "support/PlatformDoubles.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zevtest {
namespace {

namespace fs = std::filesystem;

constexpr uint16_t kRed565 = 0xF800, kBlue565 = 0x001F;

// The map view may show the lower layer dimmed: its colour is told by its strongest channel.
char Hue565(uint16_t c) {
    const int r = c >> 11, g = ((c >> 5) & 63) / 2, b = c & 31;
    return r > g && r > b ? 'r' : b > r && b > g ? 'b' : g > r && g > b ? 'g' : '?';
}

// A chip set whose every pixel is palette entry 1 of the given colour.
void WriteChipSet(const fs::path& file, uint8_t r, uint8_t g, uint8_t b) {
    zev::TBitmap bitmap(480, 256, zev::TPixelFormat::pf8bit);
    bitmap.Palette.assign(256, zev::TPaletteEntry{0, 0, 0, 0});
    bitmap.Palette[1] = {r, g, b, 0};
    for (int y = 0; y < 256; ++y) std::fill_n(bitmap.ScanLine(y), 480, uint8_t(1));
    zev::SaveGraphicFile(bitmap, file.string());
}

class MainWindowDataBase : public ::testing::Test {
protected:
    MainWindowDataBase() {
        zev::ResetDataBaseMemory();
        fs::create_directories(Dir / "base" / "Project1");
        fs::create_directories(Dir / "templates");
        std::ofstream(Dir / "templates" / "ZEV_RT.exe.dat") << "#!/bin/sh\n";
        zev::TNoxDataBase db;
        db.System.Edition = zev::kOwnEdition;
        db.ChipSet.Reset(1);
        db.ChipSet.GetById(1)->ChipSetName = "Red";
        db.SaveToFile((Dir / "templates" / "ZEV_RT.ndb.dat").string());
        zev::SetProjectBasePath((Dir / "base").string());
        zev::SetOpenedProjectFolder("");
        OldRunner = zev::SetDataBaseRunner(&zev::RunDataBaseWindow);
    }
    ~MainWindowDataBase() override {
        Form.reset();
        zev::SetDataBaseRunner(OldRunner);
        fs::current_path(OldCwd);
        zev::SetProjectFolder(OldFolder);
        zev::SetOpenedProjectFolder("");
    }

    // The colours the palette and the map view show in their first cell.
    uint16_t PaletteColour() const { return Form->ChipSelectorForm->Palette().Board.ScanLine(8)[8]; }
    uint16_t MapColour() const { return Form->MapEditorForm->Editor().FrontBoard->ScanLine(8)[8]; }

    TTempFolder Dir;
    fs::path OldCwd = fs::current_path();
    std::string OldFolder = zev::ProjectFolder();
    zev::TScopedApplicationTag Tag{0};
    zev::TMessageBoxResponder Boxes;
    zev::TDataBaseRunner OldRunner;
    std::unique_ptr<zev::TFormNoxMain> Form;
};

TEST_F(MainWindowDataBase, F8RunsTheWindowThenTheChipSetIsReadAgainAndBothViewsRedrawn) {
    Form = std::make_unique<zev::TFormNoxMain>();
    zev::SetApplicationPath((Dir / "templates").string() + "/");
    Form->ProjectManager->CreateProject("Project1", "Sample");
    ASSERT_TRUE(Form->ProjectManager->IsOpen());
    const fs::path project = zev::ProjectFolder();
    fs::create_directories(project / "ChipSet");
    WriteChipSet(project / "ChipSet" / "Red.png", 255, 0, 0);
    WriteChipSet(project / "ChipSet" / "Blue.png", 0, 0, 255);
    Form->show();
    QApplication::setActiveWindow(Form.get());
    QApplication::processEvents();
    Form->Map->LoadChipGraphic();
    Form->MapEditorForm->Editor().RedrawAll();
    Form->ChipSelectorForm->Palette().Redraw();
    ASSERT_EQ(PaletteColour(), kRed565);
    ASSERT_EQ(Hue565(MapColour()), 'r');
    Form->UpdateActions();
    ASSERT_TRUE(Form->Action_ToolDataBase->isEnabled());

    TModalScript script;
    script.Then<zev::TFormDataBase>([&](zev::TFormDataBase& w) {
        EXPECT_EQ(w.parentWidget(), Form.get());
        EXPECT_EQ(w.MapTree, Form->MapTree);
        EXPECT_EQ(w.Map, Form->Map);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("资料库"));
        // The chip-set page is still to come: the table is changed as that page would.
        zev::DBChipSet().GetById(1)->ChipSetName = "Blue";
        w.ButtonOk->click();
        return w.result();
    });
    QTest::keyClick(Form.get(), Qt::Key_F8);
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_TRUE(Boxes.Shown().empty());
    EXPECT_EQ(zev::DBChipSet().GetById(1)->ChipSetName, "Blue"); // saved by OK, read back at the close
    EXPECT_EQ(PaletteColour(), kBlue565);
    EXPECT_EQ(Hue565(MapColour()), 'b');
}

} // namespace
} // namespace zevtest
