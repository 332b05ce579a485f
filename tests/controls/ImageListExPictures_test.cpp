// Cutting pictures into an image list reads only the pixels a picture has: a missing
// picture, one narrower or lower than the list's size, or an empty strip warns of
// nothing and adds what it always added.
#include "controls/ImageListEx.h"

#include <QImage>
#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zev;

namespace {

std::vector<std::string>& Seen() {
    static std::vector<std::string> seen;
    return seen;
}

void Note(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (text.contains(QLatin1String("QImage"))) Seen().push_back(text.toStdString());
}

TEST(ImageListExPictures, OnlyThePicturesOwnPixelsAreRead) {
    QImage narrow(5, 3, QImage::Format_ARGB32);
    narrow.fill(Qt::white);
    narrow.setPixel(1, 1, qRgb(10, 20, 30));
    struct TCase {
        const char* Name;
        QImage Picture;
        int Added;
        bool NullImage; // the first image added is null
    };
    const TCase cases[] = {
        {"missing picture", QImage(), 1, true},
        {"narrower and lower than the list", narrow, 1, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Seen().clear();
        const QtMessageHandler old = qInstallMessageHandler(&Note);
        TImageListEx list(16, 16);
        const int first = list.AddMasked(c.Picture, Qt::white);
        qInstallMessageHandler(old);
        EXPECT_EQ(Seen(), std::vector<std::string>{});
        EXPECT_EQ(first, 0);
        ASSERT_EQ(list.Count(), c.Added);
        EXPECT_EQ(list.Image(0).isNull(), c.NullImage);
        if (!c.NullImage) {
            EXPECT_EQ(list.Image(0).size(), QSize(16, 16));
            EXPECT_EQ(list.Image(0).pixel(1, 1), qRgb(10, 20, 30));
            EXPECT_EQ(qAlpha(list.Image(0).pixel(0, 0)), 0); // the mask colour is cleared
        }
    }
    Seen().clear();
    const QtMessageHandler old = qInstallMessageHandler(&Note);
    TImageListEx strip(16, 16);
    strip.LoadStrip(QImage());
    qInstallMessageHandler(old);
    EXPECT_EQ(Seen(), std::vector<std::string>{});
    EXPECT_EQ(strip.Count(), 0);
}

} // namespace
