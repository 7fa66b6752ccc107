// The glyph frames differ by more than colour: thickness and dashes tell the kinds apart for
// a player who cannot tell lime from yellow.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>

#include "ui/support/assets_source.h"
#include "ui/support/pictures.h"
#include "ui/window/board_widget.h"
#include "view/window_model.h"

using namespace sk;

namespace {

// How a frame came out on its glyph's top edge: rows in its colour, and the longest unbroken
// run of its first row (the whole edge for a solid frame, a dash's length for a dashed one).
struct TDrawnFrame {
    int rows = 0;
    int longestRun = 0;
    bool operator==(const TDrawnFrame&) const = default;
};

TDrawnFrame drawnFrame(const QImage& image, const TGlyph& g, int scale) {
    const QColor colour = toQColor(g.frame);
    TDrawnFrame drawn;
    for (int y = g.top * scale; y < (g.top + 4) * scale; ++y) {
        int hits = 0;
        int run = 0;
        const int from = (g.left + 4) * scale;
        const int to = (g.left + g.width - 4) * scale;
        for (int x = from; x < to; ++x) {
            const bool in = image.pixelColor(x, y) == colour;
            hits += in ? 1 : 0;
            run = in ? run + 1 : 0;
            if (y == g.top * scale)
                drawn.longestRun = std::max(drawn.longestRun, run);
        }
        if (hits > 0)
            ++drawn.rows;
    }
    return drawn;
}

QImage render(TBoardWidget& board, int scale) {
    QImage image(board.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    QPainter p(&image);
    board.render(&p);
    p.end();
    return image;
}

} // namespace

class FrameCueTest : public QObject {
    Q_OBJECT
private slots:
    void frameKindsDifferInThicknessOrDashes() {
        TAssetSources sources;
        sources.picturePath = [](const std::string&, int) { return std::string(); };
        TPictureCache pictures(sources);
        TWindowModel model;
        const TColour kinds[] = {colours::lime, colours::yellow, colours::red, colours::grey};
        for (int c = 0; c < 4; ++c) {
            TGlyph& g = model.glyphs[0][static_cast<std::size_t>(c)];
            g.left = 20 + 70 * c;
            g.top = 20;
            g.picture = {"none.bmp", 29, 40};
            g.frame = kinds[c];
        }
        TBoardWidget board(model, pictures, nullptr);
        board.resize(491, 347);
        for (const int scale : {1, 2}) {
            const QImage image = render(board, scale);
            if (const QByteArray shots = qgetenv("SKIRMARK_SHOTS"); !shots.isEmpty())
                image.save(QString("%1/frames-%2x.png").arg(QString(shots)).arg(scale));
            std::vector<TDrawnFrame> seen;
            for (const TGlyph& g : model.glyphs[0]) {
                const TDrawnFrame d = drawnFrame(image, g, scale);
                QVERIFY2(d.rows > 0, qPrintable(QString("no frame drawn at %1x").arg(scale)));
                seen.push_back(d);
            }
            // Selected, spell target and foe to shoot: each looks unlike the other two.
            for (std::size_t a = 0; a < 3; ++a)
                for (std::size_t b = a + 1; b < 3; ++b)
                    QVERIFY2(
                        seen[a] != seen[b],
                        qPrintable(
                            QString("frames %1 and %2 alike at %3x").arg(a).arg(b).arg(scale)));
        }
    }
};

QTEST_MAIN(FrameCueTest)
#include "frame_cue_test.moc"
