// skirmark-contact-sheet DATA_FOLDER OUT.png: every picture at 1x and 2x on one sheet, both
// sides, grouped as the game uses them; prints every sound folder with its files' lengths.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <map>
#include <vector>

#include "game/class_table.h"
#include "ui/assets/asset_catalogue.h"
#include "ui/assets/asset_locator.h"
#include "ui/assets/wav_info.h"

namespace {

// Draws the pictures of a data folder on one PNG, sorted into labelled groups, with a small
// mock-up of the board on top, then prints the sound lengths. main asks this function for each
// entry's label, and a class picture is recognised by its name before the entry's kind is looked
// at. The layout lambda in main runs twice over the same groups: once without a painter to learn
// the height, once to paint. Pictures pass through shown, which fills in the transparent colour;
// only the flight in boardScene keeps real transparency.
QString group(const sk::TPictureEntry& entry) {
    const QString name = QString::fromStdString(entry.fileName);
    for (const sk::TClassRow& row : sk::classTable) {
        const QString stem =
            QString::fromLatin1(row.picture.data(), static_cast<qsizetype>(row.picture.size()));
        if (name.startsWith(stem))
            return stem + (name.contains("Purple") ? " (Purple)" : " (Blue)");
    }
    switch (entry.kind) {
    case sk::TPictureKind::character:
        return "Dead";
    case sk::TPictureKind::flight:
        return name.contains("Purple") ? "Flights (Purple)"
               : name.contains("Blue") ? "Flights (Blue)"
                                       : "Flights";
    case sk::TPictureKind::trapSymbol:
        return "Traps";
    case sk::TPictureKind::weaponButton:
        return "Weapons";
    case sk::TPictureKind::window:
        // Window pictures are told apart by width alone: 40 pixels or more counts as the welcome
        // picture or icon, anything narrower as a button.
        return entry.width >= 40 ? "Welcome, icon" : "Buttons";
    }
    return "Other";
}

// The picture as the window shows it: the transparent colour left out, over the board for
// flights and traps and over a button's face for the rest.
QImage shown(const std::string& path, sk::TPictureKind kind) {
    // A file that cannot be loaded gives a null image of size 0 by 0. The loops below then do
    // nothing, and the picture leaves a blank place on the sheet instead of stopping the run.
    QImage image = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
    const bool onBoard = kind == sk::TPictureKind::flight || kind == sk::TPictureKind::trapSymbol;
    const QRgb behind = onBoard ? qRgb(0x80, 0x80, 0x80) : qRgb(0xc0, 0xc0, 0xc0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffffu) == sk::kTransparentRgb)
                image.setPixel(x, y, behind);
    return image;
}

// A few squares of the board as the game shows them, drawn at `scale` from the pictures of
// that scale: two characters a square, a trap symbol, a flight.
QImage boardScene(const sk::TAssetLocator& locator, int scale) {
    // Coordinates stay in 1x units at both scales because the painter is scaled. Only the source
    // file changes, so the 2x scene shows the real 2x pictures and not enlarged 1x ones.
    auto picture = [&](const char* name, sk::TPictureKind kind) {
        return shown(scale == 1 ? locator.picturePath(name) : locator.picture2xPath(name), kind);
    };
    const auto character = sk::TPictureKind::character;
    const char* cells[5][2] = {{"KnightPurple2.bmp", "AssassinBlue2.bmp"},
                               {"ClericBlue3cast.bmp", "SorcerorPurple2Shield.bmp"},
                               {"KnightBlue2Melee.bmp", "AssassinPurple2DamBig.bmp"},
                               {"SorcerorBlue2.bmp", "DeadChar2.bmp"},
                               {"ClericPurple3.bmp", "AssassinPurple2i4.bmp"}};
    // The extra pixel per scale leaves room for the closing right and bottom lines: 301 by 43 at
    // 1x, 602 by 86 at 2x.
    QImage scene(5 * 60 * scale + scale, 42 * scale + scale, QImage::Format_RGB32);
    scene.fill(QColor(0x80, 0x80, 0x80));
    QPainter p(&scene);
    p.scale(scale, scale);
    for (int i = 0; i < 5; ++i) {
        const int left = i * 60;
        p.setPen(QColor(0xc0, 0xc0, 0xc0));
        p.drawLine(left, 0, left + 59, 0);
        p.drawLine(left, 0, left, 41);
        p.setPen(Qt::black);
        p.drawLine(left + 60, 0, left + 60, 42);
        p.drawLine(left, 42, left + 60, 42);
        for (int c = 0; c < 2; ++c)
            p.drawImage(QRectF(left + (c == 0 ? 1 : 30), 1, 29, 40),
                        picture(cells[i][c], character));
    }
    // In the second square, x 87 to 95, across the seam at x 90 where the two characters meet. It
    // is drawn after them so that it lies on top.
    p.drawImage(QRectF(60 + 27, 2, 8, 10),
                picture("HolySymbolBlue1.bmp", sk::TPictureKind::trapSymbol));
    // A flight drawn without its background, over the fourth square.
    const QString flightPath =
        QString::fromStdString(scale == 1 ? locator.picturePath("fireballFlyR.bmp")
                                          : locator.picture2xPath("fireballFlyR.bmp"));
    // An alpha channel is needed here: shown would put board grey behind the flight and hide the
    // characters under it. Pixels set to 0 below are fully transparent.
    QImage flight = QImage(flightPath).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < flight.height(); ++y)
        for (int x = 0; x < flight.width(); ++x)
            if ((flight.pixel(x, y) & 0xffffffu) == sk::kTransparentRgb)
                flight.setPixel(x, y, 0);
    p.drawImage(QRectF(200, 11, 20, 20), flight);
    p.end();
    return scene;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: skirmark-contact-sheet DATA_FOLDER OUT.png\n");
        return 2;
    }
    // Must be set before the application object is built, since that is when Qt picks its
    // platform. With "offscreen" the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const sk::TAssetLocator locator(argv[1]);
    if (!locator.found()) {
        std::fprintf(stderr, "no skGraphics and skSounds in %s\n", argv[1]);
        return 1;
    }
    // Holds each group name once; the map holds the entries, which keep the order of allPictures
    // within their group.
    std::vector<QString> order;
    std::map<QString, std::vector<sk::TPictureEntry>> groups;
    for (const sk::TPictureEntry& entry : sk::allPictures()) {
        const QString g = group(entry);
        if (!groups.count(g))
            order.push_back(g);
        groups[g].push_back(entry);
    }
    std::sort(order.begin(), order.end());
    const int width = 1500, gap = 6, labelWidth = 130;
    // Lay out once to learn the height, then draw.
    const QImage scenes[2] = {boardScene(locator, 1), boardScene(locator, 2)};
    // Returns the y below the last row. Both passes must move x and y alike, so whatever changes
    // the position stays outside the tests for p.
    auto layout = [&](QPainter* p) {
        int y = 8;
        if (p) {
            p->setPen(Qt::white);
            p->drawText(8, y + 14, "On the board");
            p->drawImage(labelWidth, y, scenes[0]);
            p->drawImage(labelWidth + scenes[0].width() + 3 * gap, y, scenes[1]);
        }
        y += scenes[1].height() + 3 * gap;
        for (const QString& g : order) {
            int x = labelWidth, rowHeight = 0;
            if (p) {
                p->setPen(Qt::white);
                p->drawText(8, y + 14, g);
            }
            for (const sk::TPictureEntry& entry : groups[g]) {
                const QImage one = shown(locator.picturePath(entry.fileName), entry.kind);
                const QImage two = shown(locator.picture2xPath(entry.fileName), entry.kind);
                const int w = one.width() + two.width() + 3 * gap;
                // Starts a new row when the pair would pass the right edge. A 29 and a 58 pixel
                // picture take 29 + 58 + 18 = 105, so 13 pairs end at 130 + 1365 = 1495 and the
                // 14th wraps.
                if (x + w > width) {
                    x = labelWidth;
                    y += rowHeight + gap;
                    rowHeight = 0;
                }
                if (p) {
                    p->drawImage(x, y, one);
                    p->drawImage(x + one.width() + gap, y, two);
                }
                x += w;
                rowHeight = std::max(rowHeight, two.height());
            }
            y += rowHeight + 2 * gap;
        }
        return y;
    };
    const int height = layout(nullptr);
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(0x40, 0x44, 0x4c));
    QPainter p(&sheet);
    p.setFont(QFont("Sans", 9, QFont::Bold));
    layout(&p);
    p.end();
    // A failed save ends the run with code 1 before the sound list is printed.
    if (!sheet.save(argv[2], "PNG"))
        return 1;
    std::printf("%s: %zu pictures at 1x and 2x\n\nSounds (folder: files, length of each in ms)\n",
                argv[2], sk::allPictures().size());
    long total = 0;
    for (const std::string& name : sk::allSoundNames()) {
        std::printf("  %-26s", name.c_str());
        for (const std::string& file : locator.soundFiles(name)) {
            const auto info = sk::readWavInfo(file);
            // A sound whose header cannot be read shows as 0 and adds nothing to the total; the
            // exit code stays 0.
            std::printf(" %5u", info ? info->lengthMs() : 0u);
            total += info ? info->lengthMs() : 0;
        }
        std::printf("\n");
    }
    std::printf("total length %ld ms\n", total);
    return 0;
}
