// Pictures and gauges at every device pixel ratio. At a whole ratio the pixel art is repeated
// pixel for pixel; at a fraction such as 1.25, 1.5 or 1.75 the 2x drawing is scaled smoothly,
// never the 1x drawing stretched (pixels of uneven widths: blocky). The life gauge keeps one
// width for every block and every gap.
//
// Run at the screen's own ratio and again at 1.25, 1.5 and 1.75 (QT_SCALE_FACTOR).
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ui/support/assets_source.h"
#include "ui/support/pictures.h"
#include "ui/window/board_widget.h"
#include "ui/window/status_panel.h"
#include "view/window_model.h"

using namespace sk;

namespace {

const QColor kInk1x(0, 0, 0);   // the 1x drawing's stripes
const QColor kInk2x(0, 0, 255); // the 2x drawing's, so that the two can be told apart
const QColor kPaper(255, 255, 255);

// A figure of 29 x 40 window pixels: upright stripes one window pixel wide, drawn at 1x and
// at 2x; "only1x.bmp" has no 2x drawing.
class TStripes {
public:
    TStripes() {
        for (int scale : {1, 2}) {
            QImage image(QSize(29, 40) * scale, QImage::Format_RGB32);
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = (x / scale) % 2 ? kPaper : (scale == 1 ? kInk1x : kInk2x);
                for (int y = 0; y < image.height(); ++y)
                    image.setPixelColor(x, y, c);
            }
            image.save(dir_.filePath(QString("%1_figure.bmp").arg(scale)), "BMP");
            if (scale == 1)
                image.save(dir_.filePath("1_only1x.bmp"), "BMP");
        }
        sources_.picturePath = [this](const std::string& file, int scale) {
            const QString path = dir_.filePath(QString("%1_").arg(scale) + file.c_str());
            return QFile::exists(path) ? path.toStdString() : std::string();
        };
    }
    const TAssetSources& sources() const { return sources_; }

private:
    QTemporaryDir dir_;
    TAssetSources sources_;
};

// The colours of one row of `image` across [from, to) device pixels.
std::vector<QColor> row(const QImage& image, int y, int from, int to) {
    std::vector<QColor> colours;
    for (int x = from; x < to; ++x)
        colours.push_back(image.pixelColor(x, y));
    return colours;
}

// The lengths of the runs of one colour along a row, the first and last left out (cut).
std::set<int> runWidths(const std::vector<QColor>& colours, const QColor& colour) {
    std::vector<int> runs;
    int run = 0;
    for (const QColor& c : colours) {
        if (c == colour) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    if (runs.size() < 3)
        return {};
    return std::set<int>(runs.begin() + 1, runs.end() - 1);
}

bool whole(qreal ratio) {
    return qAbs(ratio - qRound(ratio)) < 1e-6;
}

QImage grabbed(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What a figure drawn at `at` (window pixels) looks like across its middle row.
QString figureFault(const QImage& image, QPoint at, qreal ratio) {
    const int y = static_cast<int>((at.y() + 20) * ratio);
    const std::vector<QColor> colours = row(image, y, static_cast<int>((at.x() + 2) * ratio),
                                            static_cast<int>((at.x() + 27) * ratio));
    int ink1x = 0, ink2x = 0, between = 0; // blends count for the drawing they come from
    for (const QColor& c : colours) {
        const bool grey = c.red() == c.green() && c.green() == c.blue();
        ink1x += grey && c != kPaper ? 1 : 0;
        ink2x += c.blue() - c.red() > 40 ? 1 : 0;
        between += c != kInk1x && c != kInk2x && c != kPaper ? 1 : 0;
    }
    if (whole(ratio)) { // crisp: the drawing of the ratio, each pixel repeated
        const QColor ink = qRound(ratio) % 2 == 0 ? kInk2x : kInk1x;
        if (between > 0 || (ink == kInk1x ? ink2x : ink1x) > 0)
            return QString("not crisp at %1: %2 blended pixels").arg(ratio).arg(between);
        if (runWidths(colours, ink) != std::set<int>{qRound(ratio)})
            return QString("stripes of uneven widths at %1").arg(ratio);
        return {};
    }
    if (ink1x > 0 || ink2x == 0)
        return QString("the 1x drawing at %1 (%2 of its pixels)").arg(ratio).arg(ink1x);
    if (between == 0)
        return QString("the 2x drawing stretched without smoothing at %1: blocky").arg(ratio);
    return {};
}

} // namespace

class PictureScaleTest : public QObject {
    Q_OBJECT
private slots:
    // The drawing and the scaling for each ratio, with a 2x drawing and without one.
    void theDrawingChosenForEachRatio() {
        struct TCase {
            qreal ratio;
            bool two;
            TPictureChoice choice;
        };
        const TCase cases[] = {
            {1.0, true, {1, 1, false}},  {1.25, true, {2, 1, true}}, {1.5, true, {2, 1, true}},
            {1.75, true, {2, 1, true}},  {2.0, true, {2, 1, false}}, {2.5, true, {2, 2, true}},
            {3.0, true, {1, 3, false}},  {4.0, true, {2, 2, false}}, {0.75, true, {1, 1, true}},
            {1.0, false, {1, 1, false}}, {1.5, false, {1, 2, true}}, {2.0, false, {1, 2, false}},
            {1.25, false, {1, 2, true}}, {2.5, false, {1, 3, true}},
        };
        for (const TCase& c : cases) {
            const TPictureChoice got = choosePicture(c.ratio, c.two);
            QVERIFY2(got == c.choice, qPrintable(QString("%1 %2: drawing %3, repeat %4, smooth %5")
                                                     .arg(c.ratio)
                                                     .arg(c.two)
                                                     .arg(got.drawing)
                                                     .arg(got.repeat)
                                                     .arg(got.smooth)));
        }
    }

    // The pixmaps of the cache at the fractions, whatever the screen: the 2x drawing scaled
    // smoothly, or, without one, the 1x enlarged and then smoothed, never stretched blocky.
    void theCacheScalesSmoothlyAtFractions() {
        TStripes stripes;
        TPictureCache pictures(stripes.sources());
        for (const qreal ratio : {1.25, 1.5, 1.75}) {
            for (const char* file : {"figure.bmp", "only1x.bmp"}) {
                const QPixmap pixmap = pictures.pixmap(file, ratio);
                QCOMPARE(pixmap.devicePixelRatio(), ratio);
                QCOMPARE(pixmap.width(), qRound(29 * ratio));
                QImage image(pixmap.size(), QImage::Format_RGB32);
                image.setDevicePixelRatio(ratio);
                QPainter p(&image);
                p.drawPixmap(0, 0, pixmap);
                p.end();
                const std::vector<QColor> middle = row(image, image.height() / 2, 0, image.width());
                const bool blended = std::any_of(middle.begin(), middle.end(), [](QColor c) {
                    return c != kInk1x && c != kInk2x && c != kPaper;
                });
                QVERIFY2(blended, qPrintable(QString("%1 at %2 is blocky").arg(file).arg(ratio)));
            }
        }
    }

    // A status panel and a board glyph as the screen shows them: the figure crisp at a whole
    // ratio and smooth from the 2x drawing at a fraction, the life gauge's blocks and gaps
    // each of one width.
    void panelsAndBoardAsTheScreenShowsThem() {
        if (const QByteArray asked = qgetenv("QT_SCALE_FACTOR"); !asked.isEmpty()) {
            QWidget probe;
            QCOMPARE(probe.devicePixelRatioF(), asked.toDouble()); // the run is at its ratio
        }
        TStripes stripes;
        TPictureCache pictures(stripes.sources());
        TStatusPanelWidget panel(0, pictures, nullptr);
        panel.resize(121, 50);
        TStatusPanel look;
        look.name = "Bo";
        look.life = TBlockGauge::maximum;
        look.picture = {"figure.bmp", 29, 40};
        look.pictureShown = true;
        look.frameShown = true;
        look.raised = true;
        panel.show(look);
        const qreal ratio = panel.devicePixelRatioF();
        const QImage shown = grabbed(panel);
        const QString fault = figureFault(shown, QPoint(4, 5), ratio);
        QVERIFY2(fault.isEmpty(), qPrintable("panel: " + fault));

        const QRect gauge = panel.lifeGauge().geometry();
        const std::vector<QColor> blocks =
            row(shown, static_cast<int>((gauge.top() + gauge.height() / 2) * ratio),
                static_cast<int>(gauge.left() * ratio), static_cast<int>(gauge.right() * ratio));
        const QColor green(0, 255, 0);
        QVERIFY(std::count(blocks.begin(), blocks.end(), green) > 0);
        QCOMPARE(runWidths(blocks, green).size(), std::size_t{1});
        std::vector<QColor> gaps(blocks.begin(),
                                 std::find(blocks.rbegin(), blocks.rend(), green).base());
        QCOMPARE(runWidths(gaps, QColor(128, 128, 128)).size(), std::size_t{1});

        TWindowModel model;
        TGlyph& g = model.glyphs[0][0];
        g.left = 66;
        g.top = 48;
        g.picture = {"figure.bmp", 29, 40};
        g.frame = colours::grey;
        TBoardWidget board(model, pictures, nullptr);
        board.resize(491, 347);
        const QString boardFault = figureFault(grabbed(board), QPoint(g.left, g.top), ratio);
        QVERIFY2(boardFault.isEmpty(), qPrintable("board: " + boardFault));
    }
};

QTEST_MAIN(PictureScaleTest)
#include "picture_scale_test.moc"
