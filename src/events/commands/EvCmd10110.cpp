// Show message: four lines of text in a memo that holds exactly what the message
// window shows. Two guide lines over the memo mark the columns where the window's
// text is narrowed by a face graphic on either side.
#include "EvCmdBase.h"
#include "controls/FixedMemo.h"
#include "controls/FormBuilder.h"
#include "events/core/MessageCodec.h"
#include "platform/qt/ClassicLook.h"
#include "platform/qt/QtText.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTextDocument>

namespace zev {

namespace {

constexpr int kMemoWidth = 392, kMemoHeight = 54;
// The guide lines, counted from the memo's outer left edge, and their height.
constexpr int kGuideLeft[] = {230, 302};
constexpr int kGuideHeight = 50;
// Of the guide's rows, the last four always keep the line's colour.
constexpr int kGuideTail = 4;

constexpr int kClientWidth = kMemoWidth + 32, kClientHeight = kMemoHeight + 65;
constexpr int kButtonWidth = 75, kButtonHeight = 25, kButtonStep = 81, kMargin = 8;

// The message memo. After the text it draws the guide lines: a guide pixel shows
// the button face where the memo shows its background and the guide's colour where
// it shows text; no child windows, so every press reaches the memo itself.
class TMessageMemo final : public TFixedMemo {
public:
    explicit TMessageMemo(QWidget* parent) : TFixedMemo(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        TFixedMemo::paintEvent(event);
        QPainter painter(viewport());
        const QColor colours[] = {SysColor(TSysColor::AppWorkSpace), SysColor(TSysColor::BtnShadow)};
        for (size_t i = 0; i < std::size(kGuideLeft); ++i) DrawGuide(painter, kGuideLeft[i], colours[i]);
    }

private:
    // The text alone, drawn again into one column on the background colour, tells
    // the memo's background from its text in that column.
    void DrawGuide(QPainter& painter, int memoX, const QColor& colour) {
        const int x = memoX - viewport()->geometry().left();
        const QColor background = palette().color(QPalette::Base);
        QImage column(1, kGuideHeight, QImage::Format_RGB32);
        column.fill(background);
        {
            QPainter text(&column);
            text.translate(-x, 0);
            QAbstractTextDocumentLayout::PaintContext context;
            context.palette = palette();
            context.clip = QRectF(x, 0, 1, kGuideHeight);
            document()->documentLayout()->draw(&text, context);
        }
        const QColor face = SysColor(TSysColor::BtnFace);
        for (int y = 0; y < kGuideHeight; ++y) {
            const bool showsBackground = y < kGuideHeight - kGuideTail && column.pixelColor(0, y) == background;
            painter.setPen(showsBackground ? face : colour);
            painter.drawPoint(x, y);
        }
    }
};

} // namespace

class TFormEvCmd10110 final : public TFormEvCmdBase {
    Q_OBJECT
public:
    explicit TFormEvCmd10110(QWidget* owner) : TFormEvCmdBase(owner, 10110) {
        using F = TFormEvCmd10110;
        const int top = kClientHeight - kMargin - kButtonHeight;
        const int help = kClientWidth - kMargin - kButtonWidth;
        BuildForm<F>(*this, {"显示文章", kClientWidth, kClientHeight},
                     {
                         {TKind::TabControl, Stored("TabControl1", &F::TabControl1), "", 8, 8, kClientWidth - 16,
                          kMemoHeight + 16},
                         {TKind::Button, Stored("ButtonOk", &F::ButtonOk), "确定", help - 2 * kButtonStep, top,
                          kButtonWidth, kButtonHeight, cfDefault | cfModalOk, &F::ButtonOkClick},
                         {TKind::Button, Stored("ButtonCancel", &F::ButtonCancel), "取消", help - kButtonStep, top,
                          kButtonWidth, kButtonHeight, cfCancel | cfModalCancel},
                         {TKind::Button, "ButtonHelp", "帮助(&H)", help, top, kButtonWidth, kButtonHeight, 0,
                          &F::ButtonHelpClick},
                     });
        FixedMemo1 = new TMessageMemo(TabControl1);
        FixedMemo1->setObjectName(QStringLiteral("FixedMemo1"));
        FixedMemo1->setGeometry(8, 8, kMemoWidth, kMemoHeight);
        setTabOrder(FixedMemo1, ButtonOk);
        connect(FixedMemo1, &TFixedMemo::OnCtrlReturn, this, [this] { Dispatch([this] { ButtonOk->click(); }); });
        connect(FixedMemo1, &TFixedMemo::OnCancel, this, [this] { Dispatch([this] { ButtonCancel->click(); }); });
    }

    QWidget* TabControl1 = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;
    TFixedMemo* FixedMemo1 = nullptr;

    void ButtonOkClick() {
        std::vector<std::string> lines;
        for (const QString& line : FixedMemo1->ShownLines()) lines.push_back(ToCp936(line));
        if (Script) WriteMessage(*Script, lines);
    }

protected:
    void showEvent(QShowEvent* event) override {
        TFormEvCmdBase::showEvent(event);
        if (FShown) return;
        FShown = true;
        Dispatch([this] { FormShow(); });
    }

private:
    void FormShow() {
        QStringList lines;
        if (Script)
            for (const std::string& line : MessageMemoLines(*Script)) lines << FromCp936(line);
        TUpdating updating(*this);
        FixedMemo1->SetText(lines.join(QLatin1Char('\n')));
        // What does not fit in the memo's lines is dropped, as typing it would be refused.
        const QStringList shown = FixedMemo1->ShownLines();
        if (shown.size() > FixedMemo1->MaxLines())
            FixedMemo1->SetText(shown.mid(0, FixedMemo1->MaxLines()).join(QLatin1Char('\n')));
        FixedMemo1->setFocus();
    }

    bool FShown = false;
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd10110(QWidget* owner) { return std::make_unique<TFormEvCmd10110>(owner); }

} // namespace zev

#include "EvCmd10110.moc"
