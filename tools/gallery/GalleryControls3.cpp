// The gallery's row of the colour picker, the smart tree and middle-button
// scrolling: added below what the gallery shows already.
#include "controls/ColorPicker.h"
#include "controls/FormBuilder.h"
#include "controls/ScrollFrame.h"
#include "controls/SmartTree.h"
#include "controls/WheelMaster.h"

#include <QListView>
#include <QMouseEvent>
#include <QPainter>

#include <string>

namespace zev {

namespace {

// Starts middle-button scrolling when the middle button goes down over the frame.
class TMiddleButtonStarter : public QObject {
public:
    // The filter is a child of the frame, so the frame deletes it and no caller has to keep the
    // pointer. It holds plain references and owns neither the frame nor the wheel.
    TMiddleButtonStarter(TScrollFrame& frame, TWheelMaster& wheel) : QObject(&frame), FFrame(frame), FWheel(wheel) {}

protected:
    // Returning true swallows the middle press, so the viewport never handles it as an ordinary
    // click. Every other event goes to the base class and on to its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
            FWheel.Start(&FFrame);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TScrollFrame& FFrame;
    TWheelMaster& FWheel;
};

// A picture of 480 x 360 of numbered 40-pixel cells, drawn at the bars' positions.
void PaintCells(TScrollFrame& frame) {
    QPainter& p = *frame.Canvas();
    const int x0 = frame.HorzScrollBar().Position(), y0 = frame.VertScrollBar().Position();
    const QSize size = frame.viewport()->size();
    p.setPen(QColor(40, 40, 80));
    // Both loops start at or left of zero, so a cell cut by the edge is still drawn. With the bars
    // at 60 and 30, the first cell lies at x = -20, y = -30.
    for (int y = -(y0 % 40); y < size.height(); y += 40)
        for (int x = -(x0 % 40); x < size.width(); x += 40) {
            // Adding the bar positions back gives the cell's place in the whole picture. For x =
            // -20 and x0 = 60 the column is 1; for y = -30 and y0 = 30 the row is 0.
            const int cx = (x + x0) / 40, cy = (y + y0) / 40;
            p.fillRect(x, y, 40, 40, QColor::fromHsv((cx * 25 + cy * 40) % 360, 90, 230));
            // The picture has 480 / 40 = 12 cells to a row, hence the factor 12. Column 1 of row 0
            // shows the number 2.
            p.drawText(QRect(x, y, 40, 40), Qt::AlignCenter, QString::number(cy * 12 + cx + 1));
        }
}

} // namespace

void AddGalleryControls3(TFormNoxBase& form) {
    // Read before BuildForm is given the new height, because the old bottom edge is where the new
    // row begins.
    const int top = form.height();
    // A named copy, so that the pointer from c_str() stays valid during the BuildForm call.
    const std::string caption = form.windowTitle().toStdString();
    using F = TFormNoxBase;
    // These four pointers are filled through Stored while the form is built, so they may be used
    // only after BuildForm.
    TColorPicker* picker = nullptr;
    QWidget* groupColor = nullptr;
    TSmartTreeView* tree = nullptr;
    TScrollFrame* frame = nullptr;
    const char* colours = "255\n$0080FF\n$00C000\n$FF8000\n$C000C0\n0\n$FFFFFF";
    // The last group ends at 352 + 160 = 512, so a width of 520 leaves a margin of 8; a wider form
    // keeps its width. The 168 is the group height of 160 plus 8.
    BuildForm<F>(
        form, {caption.c_str(), std::max(form.width(), 520), top + 168},
        {
            {TKind::GroupBox, Stored("GroupColor", groupColor), "TColorPicker", 8, top, 160, 160},
            {TKind::ColorPicker, Stored("ColorPick", picker), colours, 8, 20, 121, 20, 0, nullptr, "GroupColor"},
            {TKind::GroupBox, "GroupTree", "TSmartTreeView", 176, top, 168, 160},
            {TKind::SmartTree, Stored("TreeMaps", tree), "", 8, 20, 152, 132, 0, nullptr, "GroupTree"},
            {TKind::GroupBox, "GroupWheel", "TWheelMaster (中键滚动)", 352, top, 160, 160},
            {TKind::ScrollFrame, Stored("FrameWheel", frame), "", 8, 20, 144, 132, 0, nullptr, "GroupWheel"},
        });

    picker->setCurrentIndex(1);
    // The picker's list as it drops down: the same items through the same swatches.
    auto* list = new QListView(groupColor);
    list->setObjectName(QStringLiteral("ListColors"));
    // The list borrows the picker's model and delegate and owns neither, so a change to the
    // picker's items shows in both.
    list->setModel(picker->model());
    list->setItemDelegate(picker->itemDelegate());
    // The 7 is the number of lines in the colours string and has to change along with it, or the
    // list no longer fits its rows.
    list->setGeometry(8, 44, 121, 7 * TColorPicker::kItemHeight + 4);
    list->setCurrentIndex(picker->model()->index(3, 0));

    tree->SetRightClickSelect(true);
    // Each item is attached by its constructor's first argument, and the tree deletes them all.
    // They are added before expandAll, which opens the items that exist by then.
    auto* root = new QTreeWidgetItem(tree, {QStringLiteral("示例游戏")});
    auto* town = new QTreeWidgetItem(root, {QStringLiteral("0001:村庄")});
    new QTreeWidgetItem(town, {QStringLiteral("0002:道具店")});
    new QTreeWidgetItem(town, {QStringLiteral("0003:村长的家")});
    auto* field = new QTreeWidgetItem(root, {QStringLiteral("0004:原野")});
    new QTreeWidgetItem(field, {QStringLiteral("0005:洞窟 B1")});
    tree->expandAll();
    tree->setCurrentItem(town);

    // The ranges are the size of the picture PaintCells draws, 480 x 360, which is 12 columns by 9
    // rows of 40 pixels.
    frame->HorzScrollBar().SetRange(480);
    frame->HorzScrollBar().SetPageSize(124);
    frame->VertScrollBar().SetRange(360);
    frame->VertScrollBar().SetPageSize(112);
    frame->HorzScrollBar().SetPosition(60);
    frame->VertScrollBar().SetPosition(30);
    QObject::connect(frame, &TScrollFrame::OnPaint, frame, [frame] { PaintCells(*frame); });
    // QWidget::update has several overloads; qOverload<>() picks the one without arguments, which
    // repaints the whole viewport after a scroll.
    QObject::connect(frame, &TScrollFrame::OnChange, frame->viewport(), qOverload<>(&QWidget::update));
    auto* wheel = new TWheelMaster(&form);
    // The filter sits on the viewport rather than the frame, because the viewport is the widget
    // under the mouse.
    frame->viewport()->installEventFilter(new TMiddleButtonStarter(*frame, *wheel));
}

} // namespace zev
