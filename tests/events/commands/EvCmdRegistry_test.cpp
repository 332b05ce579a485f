// The registry of command dialogs: every factory makes its class, codes without a
// dialog make nothing, and a test's factory holds for its scope only.
#include "events/EvCmdTestSupport.h"

#include "events/EvCmdPaletteTable.h"
#include "events/commands/EvCmdDecl.h"
#include "events/core/EvCmdCatalog.h"

#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <functional>

using namespace zev;
using namespace zevtest;

namespace {

TEST(EvCmdRegistry, EveryFactoryMakesTheClassOfItsCode) {
    const std::vector<int> codes = EvCmdDialogCodes();
    ASSERT_FALSE(codes.empty());
    const QRegularExpression name(QStringLiteral("^zev::TFormEvCmd\\d{5}$"));
    for (int code : codes) {
        std::unique_ptr<TFormEvCmdBase> dialog = CreateEvCmdDialog(code, nullptr);
        ASSERT_TRUE(dialog) << code;
        const QString className = QString::fromLatin1(dialog->metaObject()->className());
        EXPECT_TRUE(name.match(className).hasMatch()) << className.toStdString();
        EXPECT_EQ(className, QStringLiteral("zev::") + EvCmdDialogClassName(code));
        EXPECT_EQ(dialog->Code(), code);
        EXPECT_NE(FindEvCmd(code), nullptr) << code;
    }
}

// The list of dialogs as written: each code once, ascending, and exactly the codes
// the registry makes (a line listed twice would silently make one entry).
TEST(EvCmdRegistry, TheListHoldsEachCodeOnceAndIsTheRegistrys) {
    const std::vector<int> listed = {
#define ZEV_EV_CMD_DIALOG(code) code,
#include "events/commands/EvCmdDialogs.def"
#undef ZEV_EV_CMD_DIALOG
    };
    ASSERT_FALSE(listed.empty());
    EXPECT_TRUE(std::adjacent_find(listed.begin(), listed.end(), std::greater_equal<int>()) == listed.end());
    EXPECT_EQ(EvCmdDialogCodes(), listed);
    for (int code : listed) {
        const TEvCmdRow* row = FindEvCmd(code);
        ASSERT_NE(row, nullptr) << code;
        EXPECT_EQ(row->Kind, TEvCmdKind::Command) << code;
    }
}

// The palettes place codes of the catalogue; the enabled ones are the list's.
TEST(EvCmdRegistry, EveryPaletteButtonIsACommandOfTheCatalogue) {
    for (auto table : {EvCmdPaletteTable(), EvCmdBattlePaletteTable()})
        for (const TEvCmdPaletteEntry& e : table) {
            const TEvCmdRow* row = FindEvCmd(e.Code);
            ASSERT_NE(row, nullptr) << e.Code;
            EXPECT_EQ(row->Kind, TEvCmdKind::Command) << e.Code;
        }
}

TEST(EvCmdRegistry, ACodeWithoutADialogMakesNothing) {
    for (int code : {0, 10, 22210, 20110, 99999}) {
        EXPECT_FALSE(HasEvCmdDialog(code)) << code;
        EXPECT_EQ(CreateEvCmdDialog(code, nullptr), nullptr) << code;
        EXPECT_TRUE(EvCmdDialogClassName(code).isEmpty()) << code;
    }
}

TEST(EvCmdRegistry, ATestFactoryHoldsForItsScope) {
    int made = 0;
    {
        TScopedEvCmdFactory factory(20110, [&made](QWidget* owner) {
            ++made;
            return std::make_unique<TFormEvCmdBase>(owner, 20110);
        });
        EXPECT_TRUE(HasEvCmdDialog(20110));
        EXPECT_TRUE(CreateEvCmdDialog(20110, nullptr));
        {
            TScopedEvCmdFactory inner(10310, [](QWidget* owner) { return std::make_unique<TFormEvCmdBase>(owner); });
            EXPECT_STREQ(CreateEvCmdDialog(10310, nullptr)->metaObject()->className(), "zev::TFormEvCmdBase");
        }
        EXPECT_STREQ(CreateEvCmdDialog(10310, nullptr)->metaObject()->className(), "zev::TFormEvCmd10310");
    }
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(HasEvCmdDialog(20110));
    EXPECT_EQ(CreateEvCmdDialog(20110, nullptr), nullptr);
}

TEST(EvCmdRegistry, EveryDialogWithAWindowHasAHelpPage) {
    const std::filesystem::path help = std::filesystem::path(ZEV_TEST_DATA_DIR).parent_path().parent_path() / "help";
    for (int code : EvCmdDialogCodes()) {
        std::unique_ptr<TFormEvCmdBase> dialog = CreateEvCmdDialog(code, nullptr);
        // Every dialog that has a help button after construction, declared or not.
        if (!dialog || !dialog->findChild<QPushButton*>(QStringLiteral("ButtonHelp"))) continue;
        EXPECT_TRUE(std::filesystem::is_regular_file(help / (std::to_string(code) + ".html"))) << code;
    }
}

} // namespace
