// Clipboard, busy cursor, text conversion, look, Qt's own texts and the platform
// installer.
#include "platform/Clipboard.h"
#include "platform/Exceptions.h"
#include "platform/qt/ClassicLook.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtText.h"
#include "platform_qt/support/QtTestSupport.h"
#include "support/PlatformDoubles.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QMimeData>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include <gtest/gtest.h>

#include <algorithm>

namespace zev {
namespace {

// The block number becomes the end of the MIME type, so 562 is stored as application/x-zevlumo-562
// and a request for 563 finds nothing. The data includes 0 and 255 to show that bytes pass
// unchanged.
TEST(QtClipboard, BlocksTravelUnderTheirPrivateMimeType) {
    TQtClipboard board;
    board.Put(562, {1, 2, 0, 255});
    EXPECT_TRUE(board.Has(562));
    EXPECT_FALSE(board.Has(563));
    EXPECT_EQ(board.Get(562), (TBytes{1, 2, 0, 255}));
    // A missing block is nullopt. That differs from a block that is there but empty, which the
    // second half tests with number 589.
    EXPECT_EQ(board.Get(563), std::nullopt);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(QStringLiteral("application/x-zevlumo-562")));

    // A new block replaces everything the clipboard held, also foreign text.
    board.Put(589, {});
    EXPECT_FALSE(board.Has(562));
    EXPECT_EQ(board.Get(589), TBytes{});
    // Text set by somebody else drives out the program's block as well, since the clipboard has
    // one content at a time.
    QGuiApplication::clipboard()->setText(QStringLiteral("plain"));
    EXPECT_FALSE(board.Has(589));
    EXPECT_EQ(board.Get(589), std::nullopt);
}

TEST(QtCursorHook, BusyCursorStacksAndRestoresAlsoOnFailure) {
    TQtCursorHook hook;
    // The hook is a local object, so the previous one is kept and installed again at the end,
    // before this one is destroyed.
    ICursorHook* old = SetCursorHook(&hook);
    // Qt keeps override cursors on a stack. This cross lies below the busy cursors as a marker:
    // seeing it again later proves that they took away exactly what they had put on.
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    try {
        TBusyCursor outer;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            TBusyCursor inner;
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        // The inner guard has ended, but the outer one still holds the wait cursor.
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Leaving the block by an exception destroys the outer guard, which must restore the
        // cursor just as a normal exit does.
        throw Exception("failed");
    } catch (const Exception&) {
    }
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QGuiApplication::restoreOverrideCursor();
    // After the test removes its own cross the stack is empty, so no busy cursor was left behind.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    SetCursorHook(old);
}

TEST(QtText, ConvertsAtTheWindowBoundaryAndCountsBytes) {
    // The literal is split because a hex escape takes all hex digits that follow: written
    // together, \xE5 and A would be read as one number.
    const std::string cp936 = "\xCB\xCE\xCC\xE5"
                              "A"; // 宋体A
    EXPECT_EQ(FromCp936(cp936), QString::fromUtf8("宋体A"));
    EXPECT_EQ(ToCp936(QString::fromUtf8("宋体A")), cp936);
    // Length is counted in bytes of the encoded text: two for each Chinese character and one for
    // the letter, 2 + 2 + 1 = 5.
    EXPECT_EQ(Cp936Length(QString::fromUtf8("宋体A")), 5);
    EXPECT_EQ(Cp936Length(QString()), 0);
    // Going to Unicode and back must return the same bytes, or text that was merely loaded and
    // saved would change.
    EXPECT_EQ(ToCp936(FromCp936("\xA1\xA1\xA1\xF3")), "\xA1\xA1\xA1\xF3");
}

TEST(ClassicLook, FusionClassicColoursAndTheCjkFont) {
    // The test main applied the look: Fusion under the classic scroll bars.
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    // The application's style is a proxy that changes the scroll bars, so Fusion has to be looked
    // for as its base style.
    EXPECT_EQ(style->baseStyle()->name(), QStringLiteral("fusion"));
    QPalette p = QApplication::palette();
    EXPECT_EQ(p.color(QPalette::Window), SysColor(TSysColor::BtnFace));
    EXPECT_EQ(p.color(QPalette::Highlight), QColor(10, 36, 106));
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Text), SysColor(TSysColor::GrayText));
    QFont f = QApplication::font();
    EXPECT_EQ(f.pixelSize(), 12);
    // QFontInfo tells which font is really used, not which one was asked for, so this fails on a
    // machine without the font.
    EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("WenQuanYi Micro Hei"));
    // The height is ascent plus descent, without the extra space between lines.
    EXPECT_EQ(TextHeight(f), QFontMetrics(f).ascent() + QFontMetrics(f).descent());
    EXPECT_GE(TextHeight(f), 12);
    // Two digits are exactly twice as wide as one, so widths of digit strings add up without
    // rounding.
    EXPECT_EQ(TextWidth(f, QStringLiteral("00")), 2 * TextWidth(f, QStringLiteral("0")));
}

// A user sees the thumb where the bar's numbers put it, also when it is almost as long
// as the track (a view a little smaller than the picture); a disabled bar shows none.
TEST(ClassicLook, ScrollBarsShowTheThumbWhereTheBarsNumbersPutIt) {
    struct TCase {
        Qt::Orientation Orientation;
        int Maximum, Page, Value;
        bool Enabled;
    } cases[] = {
        {Qt::Horizontal, 75, 565, 0, true},      {Qt::Horizontal, 75, 565, 75, true},
        {Qt::Horizontal, 75, 565, 30, true},     {Qt::Horizontal, 2635, 565, 0, true},
        {Qt::Horizontal, 2635, 565, 2635, true}, {Qt::Vertical, 40, 440, 0, true},
        {Qt::Vertical, 40, 440, 40, true},       {Qt::Vertical, 2713, 487, 1000, true},
        {Qt::Horizontal, 2635, 565, 0, false},   {Qt::Vertical, 2713, 487, 0, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.Orientation == Qt::Horizontal ? "horizontal" : "vertical") << " 0.."
                                        << c.Maximum << " page " << c.Page << " at " << c.Value
                                        << (c.Enabled ? "" : " disabled"));
        QScrollBar bar(c.Orientation);
        bar.resize(c.Orientation == Qt::Horizontal ? QSize(400, 16) : QSize(16, 300));
        bar.setRange(0, c.Maximum);
        bar.setPageStep(c.Page);
        bar.setValue(c.Value);
        bar.setEnabled(c.Enabled);
        // The first and last position of the thumb along the bar as it is seen; the pair -1, -1
        // means that none was found.
        const std::pair<int, int> seen = zevtest::SeenThumb(bar);
        if (!c.Enabled) {
            EXPECT_EQ(seen, std::make_pair(-1, -1));
            continue;
        }
        // What is seen is compared with the geometry the style reports, which is also where mouse
        // clicks are matched to parts. If the two differed, a user would grab beside the thumb.
        const QRect thumb = zevtest::ScrollBarPart(bar, QStyle::SC_ScrollBarSlider);
        const QRect groove = zevtest::ScrollBarPart(bar, QStyle::SC_ScrollBarGroove);
        const bool horizontal = c.Orientation == Qt::Horizontal;
        EXPECT_EQ(seen,
                  std::make_pair(horizontal ? thumb.left() : thumb.top(), horizontal ? thumb.right() : thumb.bottom()));
        // At the smallest value the thumb must touch the start of the track, and at the largest
        // its end, with no gap left by rounding.
        if (c.Value == 0) EXPECT_EQ(seen.first, horizontal ? groove.left() : groove.top());
        if (c.Value == c.Maximum) EXPECT_EQ(seen.second, horizontal ? groove.right() : groove.bottom());
    }
}

TEST(QtPlatform, InstallsThePortsAndPutsTheOldOnesBack) {
    // Installed first, so that it is the clipboard which the platform finds and has to put back.
    TScopedMemoryClipboard memory;
    {
        TQtPlatform platform(*qApp);
        Clipboard().Put(570, {7});
        // The block went past the memory clipboard to Qt's own, where a separate TQtClipboard
        // object finds it.
        EXPECT_FALSE(memory.Board().Has(570));
        EXPECT_EQ(TQtClipboard().Get(570), TBytes{7});
    }
    // With the platform destroyed, the same call reaches the memory clipboard again.
    Clipboard().Put(571, {8});
    EXPECT_TRUE(memory.Board().Has(571));
}

// Qt's own texts speak Chinese while the platform is in force (from the programs'
// start-up on) and English again after it: the stock buttons, file dialogs and edit
// menus follow the windows' language.
TEST(QtPlatform, QtsOwnTextsAreChineseWhileThePlatformIsInForce) {
    struct TStock {
        const char* Context;
        const char* Source;
    };
    // Samples from several translation contexts: one loaded context alone would not cover buttons,
    // file dialogs and edit menus. The ampersands mark shortcut keys and belong to the lookup
    // text, so they must be written exactly like this.
    const TStock stock[] = {{"QPlatformTheme", "Cancel"},
                            {"QPlatformTheme", "Save"},
                            {"QFileDialog", "Look in:"},
                            {"QFileDialog", "File &name:"},
                            {"QLineEdit", "&Copy"}};
    // Builds a new button box on each call, so that the text is the one a dialog opened at that
    // moment would show.
    const auto cancelText = [] {
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text();
    };
    // One character from the block of CJK ideographs, U+4E00 to U+9FFF, is enough, because a
    // translation may keep Latin shortcut letters and punctuation.
    const auto isChinese = [](const QString& text) {
        return std::any_of(text.begin(), text.end(),
                           [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
    };
    // The starting state has to be English; otherwise the check after the block could not show
    // that the translation was taken away.
    ASSERT_EQ(cancelText(), QStringLiteral("Cancel")) << "the tests run with Qt's own English texts";
    {
        TQtPlatform platform(*qApp);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
        EXPECT_EQ(cancelText(), QStringLiteral("取消"));
        for (const TStock& s : stock)
            EXPECT_TRUE(isChinese(QCoreApplication::translate(s.Context, s.Source)))
                << s.Context << " " << s.Source << ": "
                << QCoreApplication::translate(s.Context, s.Source).toStdString();
    }
    EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
    // With no translation loaded, translate returns the source text itself, so equality shows that
    // the Chinese texts are gone.
    for (const TStock& s : stock)
        EXPECT_EQ(QCoreApplication::translate(s.Context, s.Source), QString::fromUtf8(s.Source));
}

} // namespace
} // namespace zev
