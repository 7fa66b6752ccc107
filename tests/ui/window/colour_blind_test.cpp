// Colour-blind safety of the board. The board is drawn with the game's own pictures, then
// seen as a player with deuteranopia or protanopia sees it. The two sides' figures must stay
// far apart in colour (CIE76 ΔE of at least 20 in CIELAB), each picture's side badge and base
// strip must be large enough to read at 1x, and the kinds of glyph frame must differ by that
// much over a good part of the frame, by thickness or dashes where their colours cannot.
//
// Run once at a scale of 1 and once at 2 (QT_SCALE_FACTOR). With SKIRMARK_SHOTS set it saves
// the board and the frames as seen with each kind of vision into that folder.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "ui/assets/asset_catalogue.h"
#include "ui/support/assets_source.h"
#include "ui/window/board_widget.h"
#include "ui/window_fixture.h"

using namespace sk;

namespace {

// --- Seeing as a colour-blind player -----------------------------------------------------

struct TLinear {
    double r = 0, g = 0, b = 0;
};
struct TLab {
    double l = 0, a = 0, b = 0;
};
using TMatrix = std::array<std::array<double, 3>, 3>;

struct TVision {
    const char* name;
    TMatrix matrix;
};

// Machado, Oliveira and Fernandes, "A Physiologically-based Model for Simulation of Color
// Vision Deficiency", IEEE Transactions on Visualization and Computer Graphics 15(6), 2009:
// the matrices for severity 1.0, applied to linear RGB.
constexpr TMatrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                    {0.280085, 0.672501, 0.047413},
                                    {-0.011820, 0.042940, 0.968881}}};
constexpr TMatrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                  {0.114503, 0.786281, 0.099216},
                                  {-0.003882, -0.048116, 1.051998}}};
constexpr TMatrix kNormal = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

const std::array<TVision, 3> kVisions = {
    {{"normal", kNormal}, {"deuteranopia", kDeuteranopia}, {"protanopia", kProtanopia}}};
const std::array<TVision, 2> kColourBlind = {
    {{"deuteranopia", kDeuteranopia}, {"protanopia", kProtanopia}}};

constexpr double kMinimumDeltaE = 20;

double toLinear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int toSrgb(double linear) {
    const double c =
        linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    return std::clamp(static_cast<int>(std::lround(c * 255)), 0, 255);
}

TLinear seen(const TVision& vision, QRgb rgb) {
    const double in[3] = {toLinear(qRed(rgb)), toLinear(qGreen(rgb)), toLinear(qBlue(rgb))};
    double out[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& row = vision.matrix[i];
        out[i] = std::clamp(row[0] * in[0] + row[1] * in[1] + row[2] * in[2], 0.0, 1.0);
    }
    return {out[0], out[1], out[2]};
}

// CIELAB under D65 from linear sRGB.
TLab lab(const TLinear& c) {
    const double x = (0.4124564 * c.r + 0.3575761 * c.g + 0.1804375 * c.b) / 0.95047;
    const double y = 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
    const double z = (0.0193339 * c.r + 0.1191920 * c.g + 0.9503041 * c.b) / 1.08883;
    const auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double deltaE76(const TLab& p, const TLab& q) {
    return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

// The colour of a set of pixels as a whole: their mean in linear light, as seen.
TLab meanSeen(const TVision& vision, const QImage& image, const std::vector<QPoint>& pixels) {
    TLinear sum;
    for (const QPoint& at : pixels) {
        const TLinear c = seen(vision, image.pixel(at));
        sum.r += c.r;
        sum.g += c.g;
        sum.b += c.b;
    }
    const double n = std::max<double>(1, static_cast<double>(pixels.size()));
    return lab({sum.r / n, sum.g / n, sum.b / n});
}

QImage asSeen(const TVision& vision, const QImage& image) {
    QImage out(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const TLinear c = seen(vision, image.pixel(x, y));
            out.setPixel(x, y, qRgb(toSrgb(c.r), toSrgb(c.g), toSrgb(c.b)));
        }
    return out;
}

// --- The board ---------------------------------------------------------------------------

// The game's own pictures, as the build made them beside the program.
TAssetSources builtSources() {
    TAssetSources s = programAssetSources(SKIRMARK_DATA_DIR "/");
    s.soundFiles = [](const std::string&) {
        return std::optional<std::vector<std::string>>(std::vector<std::string>{});
    };
    return s;
}

// Ann's (purple) and Bob's (blue) four characters where a match begins, drawn by a real
// window with the game's pictures.
struct TBoard {
    TBoard() {
        copy.window.setAssetSources(builtSources());
        const TClassCode classes[] = {TClassCode::knight, TClassCode::assassin, TClassCode::cleric,
                                      TClassCode::sorceress};
        const char* names[] = {"Knight", "Assassin", "Cleric", "Sorceress"};
        for (int i = 0; i < 4; ++i) {
            copy.put(copy.host(), classes[i], names[i], 1, 3 + i);
            copy.put(copy.joiner(), classes[i], names[i], 8, 3 + i);
        }
        copy.window.show();
        copy.beginLocalTurn();
    }

    TGlyph& glyph(int player, int character) {
        return copy.window.display().characterGlyph(player, character);
    }
    QWidget& widget() { return *copy.find<QWidget>("boardBevel"); }
    int scale() { return static_cast<int>(std::lround(widget().devicePixelRatioF())); }

    // The board as the screen shows it, one image pixel per device pixel.
    QImage grab() {
        copy.window.syncNow();
        QImage image = widget().grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(1);
        return image;
    }
    // A glyph's rectangle in device pixels of grab(); the board covers the client area, so
    // glyphs are placed in its own coordinates.
    QRect rect(const TGlyph& g) {
        return QRect(QPoint(g.left, g.top) * scale(), QSize(g.width, g.height) * scale());
    }

    test::TWindowCopy copy;
};

std::vector<std::string> purplePictures() {
    std::vector<std::string> names;
    for (const TPictureEntry& e : allPictures())
        if (e.kind == TPictureKind::character && e.fileName.find("Purple") != std::string::npos)
            names.push_back(e.fileName);
    return names;
}

std::string blueOf(std::string purple) {
    return purple.replace(purple.find("Purple"), 6, "Blue");
}

// The pixels (relative to the glyphs' corners) where two glyphs' pictures differ: the parts
// drawn in the side's colours.
std::vector<QPoint> differing(const QImage& image, const QRect& a, const QRect& b) {
    std::vector<QPoint> out;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (image.pixel(a.topLeft() + QPoint(x, y)) != image.pixel(b.topLeft() + QPoint(x, y)))
                out.emplace_back(x, y);
    return out;
}

std::vector<QPoint> shifted(const std::vector<QPoint>& pixels, QPoint by) {
    std::vector<QPoint> out;
    out.reserve(pixels.size());
    for (const QPoint& p : pixels)
        out.push_back(p + by);
    return out;
}

QString shotsFolder() {
    const QByteArray shots = qgetenv("SKIRMARK_SHOTS");
    if (!shots.isEmpty())
        QDir().mkpath(QString::fromLocal8Bit(shots));
    return QString::fromLocal8Bit(shots);
}

} // namespace

class ColourBlindTest : public QObject {
    Q_OBJECT
private slots:
    // Every character picture of Purple against the same picture of Blue, side by side on
    // the board: the parts in the side's colours, taken as a whole, stay apart.
    void theSidesFiguresDifferForEveryVision() {
        TBoard board;
        TGlyph& purple = board.glyph(0, 0);
        TGlyph& blue = board.glyph(1, 0);
        purple.frame = blue.frame = colours::grey;
        QVERIFY(!purplePictures().empty());
        double least = 1e9;
        QString leastAt;
        QStringList shortfalls;
        for (const std::string& name : purplePictures()) {
            purple.picture = {name, 29, 40};
            blue.picture = {blueOf(name), 29, 40};
            const QImage image = board.grab();
            const QRect a = board.rect(purple), b = board.rect(blue);
            const std::vector<QPoint> parts = differing(image, a, b);
            QVERIFY2(parts.size() > static_cast<std::size_t>(a.width() * a.height() / 10),
                     qPrintable(QString::fromStdString(name) + ": the sides look nearly alike"));
            for (const TVision& vision : kVisions) {
                const double d = deltaE76(meanSeen(vision, image, shifted(parts, a.topLeft())),
                                          meanSeen(vision, image, shifted(parts, b.topLeft())));
                const QString what =
                    QString("%1 under %2").arg(QString::fromStdString(name), vision.name);
                if (d < least) {
                    least = d;
                    leastAt = what;
                }
                if (d < kMinimumDeltaE)
                    shortfalls << QString("%1: ΔE %2").arg(what).arg(d, 0, 'f', 1);
            }
        }
        qInfo("least ΔE between the sides at %dx: %.1f, %s", board.scale(), least,
              qPrintable(leastAt));
        QVERIFY2(shortfalls.isEmpty(),
                 qPrintable("the sides' colours come out too close:\n" + shortfalls.join("\n")));
    }

    // The badge in the top right corner and the strip along the bottom tell the sides apart
    // by shape as well as colour; at 1x they must cover enough pixels that differ strongly
    // (ΔE 20) between the sides under both simulations to be read: as many as a disc six
    // pixels across, and three whole rows of the strip inside the glyph's frame, whose
    // bottom row and sides are the frame's and whose top the feet may cover.
    void theBadgeAndStripReadAtOneTimes() {
        TBoard board;
        if (board.scale() != 1)
            QSKIP("measured at 1x, where they are smallest");
        TGlyph& purple = board.glyph(0, 0);
        TGlyph& blue = board.glyph(1, 0);
        purple.frame = blue.frame = colours::grey;
        const QRect badge(20, 0, 9, 9), strip(1, 35, 27, 4);
        const std::size_t badgeLeast = 28, stripLeast = 3 * 27;
        std::size_t leastBadge = 1000, leastStrip = 1000;
        QStringList shortfalls;
        for (const std::string& name : purplePictures()) {
            purple.picture = {name, 29, 40};
            blue.picture = {blueOf(name), 29, 40};
            const QImage image = board.grab();
            const QRect a = board.rect(purple), b = board.rect(blue);
            for (const TVision& vision : kColourBlind) {
                std::size_t inBadge = 0, inStrip = 0;
                for (int y = 0; y < a.height(); ++y)
                    for (int x = 0; x < a.width(); ++x) {
                        const QPoint at(x, y);
                        const double d = deltaE76(lab(seen(vision, image.pixel(a.topLeft() + at))),
                                                  lab(seen(vision, image.pixel(b.topLeft() + at))));
                        if (d < kMinimumDeltaE)
                            continue;
                        inBadge += badge.contains(at) ? 1u : 0u;
                        inStrip += strip.contains(at) ? 1u : 0u;
                    }
                leastBadge = std::min(leastBadge, inBadge);
                leastStrip = std::min(leastStrip, inStrip);
                if (inBadge < badgeLeast || inStrip < stripLeast)
                    shortfalls << QString("%1 under %2: badge %3 pixels, strip %4")
                                      .arg(QString::fromStdString(name), vision.name)
                                      .arg(inBadge)
                                      .arg(inStrip);
            }
        }
        qInfo("fewest pixels telling the sides apart at 1x: badge %zu, strip %zu", leastBadge,
              leastStrip);
        QVERIFY2(shortfalls.isEmpty(),
                 qPrintable("badges or strips too small to read:\n" + shortfalls.join("\n")));
    }

    // The frames that mark a glyph (selected, spell target, missile target) on the same
    // picture. Lime and yellow come out nearly alike (ΔE under 20 at every pixel where both
    // are drawn), and a mean over the frame cannot see a dash pattern; so what is measured is
    // the share of the frame's band where two kinds differ by ΔE 20 or more: where one is
    // thicker or the other has its gaps. Told by colour alone that share is nought; dashes
    // with a gap of a pen width in every few along each edge give an eighth of the band, and
    // a tenth is asked for. The plain frame of every other glyph is in the screenshot only.
    void theFrameKindsDifferForEveryVision() {
        TBoard board;
        TGlyph& g = board.glyph(0, 0);
        const int s = board.scale();
        struct TKind {
            const char* name;
            TColour colour;
        };
        const TKind kinds[] = {{"plain", colours::grey},
                               {"selected", colours::lime},
                               {"spell target", colours::yellow},
                               {"missile target", colours::red}};
        std::vector<QImage> images;
        const QRect r = board.rect(g);
        std::vector<QPoint> band;
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x)
                if (x < 2 * s || y < 2 * s || x >= r.width() - 2 * s || y >= r.height() - 2 * s)
                    band.emplace_back(r.left() + x, r.top() + y);
        for (const TKind& kind : kinds) {
            g.frame = kind.colour;
            images.push_back(board.grab());
        }
        double least = 1;
        QStringList shortfalls;
        for (const TVision& vision : kVisions)
            for (std::size_t i = 1; i < images.size(); ++i)
                for (std::size_t j = i + 1; j < images.size(); ++j) {
                    std::size_t apart = 0;
                    for (const QPoint& at : band)
                        apart += deltaE76(lab(seen(vision, images[i].pixel(at))),
                                          lab(seen(vision, images[j].pixel(at)))) >= kMinimumDeltaE
                                     ? 1u
                                     : 0u;
                    const double share =
                        static_cast<double>(apart) / static_cast<double>(band.size());
                    least = std::min(least, share);
                    if (share < 0.1)
                        shortfalls << QString("%1 and %2 under %3: %4% of the frame")
                                          .arg(kinds[i].name, kinds[j].name, vision.name)
                                          .arg(share * 100, 0, 'f', 0);
                }
        qInfo("least share of the frame telling two kinds apart at %dx: %.0f%%", s, least * 100);
        if (const QString shots = shotsFolder(); !shots.isEmpty()) {
            // The four kinds side by side, each with the squares around it.
            const QRect around = r.adjusted(-6 * s, -4 * s, 6 * s, 4 * s);
            QImage sheet(around.width() * 4, around.height() * 3, QImage::Format_RGB32);
            QPainter p(&sheet);
            for (std::size_t v = 0; v < kVisions.size(); ++v)
                for (std::size_t k = 0; k < images.size(); ++k)
                    p.drawImage(QPoint(static_cast<int>(k) * around.width(),
                                       static_cast<int>(v) * around.height()),
                                asSeen(kVisions[v], images[k].copy(around)));
            p.end();
            sheet.save(
                QString("%1/frames-normal-deuteranopia-protanopia-%2x.png").arg(shots).arg(s));
        }
        QVERIFY2(shortfalls.isEmpty(),
                 qPrintable("frame kinds come out too close:\n" + shortfalls.join("\n")));
    }

    // Not a check: the board as a match shows it, seen with each kind of vision, with a
    // selected knight, a spell target and a missile target among Bob's characters.
    void boardScreenshots() {
        const QString shots = shotsFolder();
        if (shots.isEmpty())
            QSKIP("SKIRMARK_SHOTS is not set");
        TBoard board;
        board.glyph(1, 1).frame = colours::yellow;
        board.glyph(1, 2).frame = colours::red;
        const QImage image = board.grab();
        for (const TVision& vision : kVisions)
            QVERIFY(
                asSeen(vision, image)
                    .save(
                        QString("%1/board-%2-%3x.png").arg(shots, vision.name).arg(board.scale())));
    }
};

QTEST_MAIN(ColourBlindTest)
#include "colour_blind_test.moc"
