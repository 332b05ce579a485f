// The control gallery: one window with each of the editor's own controls, laid
// out with the form builder. Used to look at the controls and to make the
// screenshot in the documentation.
#include "GalleryControls2.h"
#include "GalleryPreviews.h"
#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/FormBuilder.h"
#include "controls/OpaquePaint.h"
#include "controls/ScriptList.h"
#include "controls/ScrollFrame.h"
#include "platform/Application.h"
#include "platform/Cp936.h"
#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>

#include <cstdio>

namespace zev {

class TFormGallery : public TFormNoxBase {
public:
    TFormGallery() {
        using F = TFormGallery;
        // Has to run before the rest of the constructor: the Stored entries fill the member
        // pointers that the lines below dereference. A child names its group in the last column
        // and is placed relative to it, so FrameMap's 8, 20 is measured from GroupFrame's corner.
        BuildForm<F>(
            *this, {"ZevLumo 控件一览", 520, 300},
            {
                {TKind::GroupBox, "GroupEdits", "数值与文本", 8, 8, 240, 120},
                {TKind::Label, "LabelDial", "TDialEdit", 10, 24, 80, 14, 0, nullptr, "GroupEdits"},
                {TKind::DialEdit, Stored("DialCount", &F::DialCount), "0..100,5", 100, 20, 89, 20, 0, nullptr,
                 "GroupEdits"},
                {TKind::Label, "LabelOver", "TOverEdit", 10, 52, 80, 14, 0, nullptr, "GroupEdits"},
                {TKind::Edit, "EditName", "勇者の剑", 100, 48, 121, 20, 0, nullptr, "GroupEdits"},
                {TKind::Label, "LabelDash", "TDashBox", 10, 80, 80, 14, 0, nullptr, "GroupEdits"},
                {TKind::DashBox, "DashMap", "0001:MAP0001 (12,8) & 其他", 100, 76, 121, 20, 0, nullptr, "GroupEdits"},
                {TKind::GroupBox, "GroupScript", "TScriptListBox", 256, 8, 256, 160},
                {TKind::ScriptList, Stored("ListScript", &F::Script), "", 8, 20, 240, 132, 0, nullptr, "GroupScript"},
                {TKind::GroupBox, "GroupFrame", "TScrollFrame", 8, 136, 240, 156},
                {TKind::ScrollFrame, Stored("FrameMap", &F::Frame), "", 8, 20, 185, 129, 0, &F::FrameMapPaint,
                 "GroupFrame"},
                {TKind::GroupBox, "GroupPaint", "TOpaquePaintBox", 256, 176, 150, 116},
                {TKind::PaintBox, Stored("PaintPreview", &F::Preview), "", 8, 20, 134, 88, 0, &F::PaintPreviewPaint,
                 "GroupPaint"},
                {TKind::Button, "ButtonClose", "关闭", 430, 269, 75, 23, cfDefault | cfCancel | cfModalOk},
            });
        DialCount->SetValue(42);
        // The range is in pixels: 640 x 480 is a map of 20 x 15 cells of 32. The position of 40
        // set below starts the view one cell and 8 pixels in, so the picture shows a cut cell at
        // the left edge.
        Frame->HorzScrollBar().SetRange(640);
        Frame->HorzScrollBar().SetPageSize(165);
        Frame->VertScrollBar().SetRange(480);
        Frame->VertScrollBar().SetPageSize(105);
        Frame->HorzScrollBar().SetPosition(40);
        // FrameMapPaint reads the bar positions only while painting, so each change has to ask for
        // a repaint; qOverload picks the update() that takes no arguments.
        connect(Frame, &TScrollFrame::OnChange, Frame->viewport(), qOverload<>(&QWidget::update));
        std::vector<std::string> lines;
        for (const char* line :
             {"◇显示文章：欢迎来到村庄。", "：　　　　：请随意参观。", "◇条件分歧：开关[0001:宝箱]为ON",
              "　◇显示文章：宝箱是空的。", "　◇", "：除此以外的场合", "　◇增减物品：[0001:药草]+1",
              "　◇开关操作：[0001:宝箱]=ON", "　◇", "：分歧结束", "◇注解：村长的对话", "◇"})
            lines.push_back(Utf8ToCp936(line));
        Script->SetItems(lines);
        Script->SetItemIndex(2);
        BuildGalleryControls2(this)->move(0, 300);
        AddGalleryPreviews(*this, QPoint(8, 708));
        // Replaces the 520 x 300 given to BuildForm. The second page covers y 300 to 700, the
        // previews start at 708, and 270 pixels are kept for them.
        setFixedSize(768, 708 + 270);
    }

    void FrameMapPaint() {
        // A checkered map of 32-pixel cells, scrolled by the bars' positions.
        QPainter& p = *Frame->Canvas();
        const int x0 = Frame->HorzScrollBar().Position(), y0 = Frame->VertScrollBar().Position();
        const QSize size = Frame->viewport()->size();
        // Starts at or left of and above the viewport, so that partly scrolled cells are drawn
        // too. With x0 = 40 the first column is at x = -8 and cx = (-8 + 40) / 32 = 1, which keeps
        // the colours fixed to the map while it scrolls.
        for (int y = -(y0 % 32); y < size.height(); y += 32)
            for (int x = -(x0 % 32); x < size.width(); x += 32) {
                int cx = (x + x0) / 32, cy = (y + y0) / 32;
                p.fillRect(x, y, 32, 32, (cx + cy) % 2 ? QColor(96, 160, 96) : QColor(128, 192, 112));
            }
        p.setPen(QColor(128, 255, 128));
        p.setBrush(Qt::NoBrush);
        // A side of 31 with a one-pixel pen covers exactly 32 pixels. Subtracting the remainder
        // keeps the frame on cell borders: at x0 = 40 it is drawn at 56, which is map pixel 96.
        p.drawRect(64 - x0 % 32, 32 - y0 % 32, 31, 31);
    }

    void PaintPreviewPaint() {
        TOpaquePaintBox* box = Preview;
        QPainter& p = *box->Canvas();
        for (int y = 0; y < box->height(); ++y) p.fillRect(0, y, box->width(), 1, QColor(40, 40 + y, 120 + y));
        p.setPen(Qt::white);
        p.drawText(box->rect(), Qt::AlignCenter, QStringLiteral("预览"));
    }

    // Null until BuildForm stores the created controls here; public because main gives Script the
    // focus.
    TScrollFrame* Frame = nullptr;
    TScriptListBox* Script = nullptr;
    TOpaquePaintBox* Preview = nullptr;
    TDialEdit* DialCount = nullptr;
};

} // namespace zev

namespace zev {
void AddGalleryControls3(TFormNoxBase& form);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zev::TQtPlatform platform(app);
    zev::SetApplicationTitle("ZevLumo");
    zev::TFormGallery gallery;
    zev::AddGalleryControls3(gallery);
    QString screenshot;
    const QStringList args = app.arguments();
    int at = int(args.indexOf(QStringLiteral("--screenshot")));
    // If the option is absent or is the last argument, the path stays empty and the gallery opens
    // as an ordinary window.
    if (at >= 0 && at + 1 < args.size()) screenshot = args[at + 1];
    gallery.show();
    gallery.activateWindow();
    gallery.Script->setFocus();
    if (screenshot.isEmpty()) return gallery.ShowModal() == zev::mrOk ? 0 : 1;
    // The half second lets the event loop show and paint the window before it is grabbed.
    // Capturing by reference works because main stays in app.exec() below, with its locals alive,
    // until the lambda calls exit, whose code becomes the program's result.
    QTimer::singleShot(500, &gallery, [&] {
        bool ok = gallery.grab().save(screenshot, "PNG");
        std::fprintf(stderr, "%s %s\n", ok ? "saved" : "could not save", qPrintable(screenshot));
        app.exit(ok ? 0 : 1);
    });
    return app.exec();
}
