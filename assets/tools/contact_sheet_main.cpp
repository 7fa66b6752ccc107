// skirmark-contact-sheet DATA_FOLDER OUT.png: every picture at 1x and 2x on one sheet, both
// sides, grouped as the game uses them; prints every sound folder with its files' lengths.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <map>
#include <vector>

#include "ui/assets/asset_catalogue.h"
#include "ui/assets/asset_locator.h"
#include "ui/assets/wav_info.h"

namespace {

QString group(const sk::TPictureSpec& spec) {
    const QString name = QString::fromStdString(spec.fileName);
    for (const char* stem : {"Knight", "Assassin", "Cleric", "Sorceror"})
        if (name.startsWith(stem))
            return QString(stem) + (name.contains("Purple") ? " (Purple)" : " (Blue)");
    switch (spec.kind) {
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
        return spec.width >= 40 ? "Welcome, icon" : "Buttons";
    }
    return "Other";
}

// The picture as the window shows it: the transparent colour left out, over the board for
// flights and traps and over a button's face for the rest.
QImage shown(const std::string& path, sk::TPictureKind kind) {
    QImage image = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
    const bool onBoard = kind == sk::TPictureKind::flight || kind == sk::TPictureKind::trapSymbol;
    const QRgb behind = onBoard ? qRgb(0x80, 0x80, 0x80) : qRgb(0xc0, 0xc0, 0xc0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffffu) == sk::kTransparentRgb)
                image.setPixel(x, y, behind);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: skirmark-contact-sheet DATA_FOLDER OUT.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const sk::TAssetLocator locator(argv[1]);
    if (!locator.found()) {
        std::fprintf(stderr, "no skGraphics and skSounds in %s\n", argv[1]);
        return 1;
    }
    std::vector<QString> order;
    std::map<QString, std::vector<sk::TPictureSpec>> groups;
    for (const sk::TPictureSpec& spec : sk::allPictures()) {
        const QString g = group(spec);
        if (!groups.count(g))
            order.push_back(g);
        groups[g].push_back(spec);
    }
    std::sort(order.begin(), order.end());
    const int width = 1500, gap = 6, labelWidth = 130;
    // Lay out once to learn the height, then draw.
    auto layout = [&](QPainter* p) {
        int y = 8;
        for (const QString& g : order) {
            int x = labelWidth, rowHeight = 0;
            if (p) {
                p->setPen(Qt::white);
                p->drawText(8, y + 14, g);
            }
            for (const sk::TPictureSpec& spec : groups[g]) {
                const QImage one = shown(locator.picturePath(spec.fileName), spec.kind);
                const QImage two = shown(locator.picture2xPath(spec.fileName), spec.kind);
                const int w = one.width() + two.width() + 3 * gap;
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
    if (!sheet.save(argv[2], "PNG"))
        return 1;
    std::printf("%s: %zu pictures at 1x and 2x\n\nSounds (folder: files, length of each in ms)\n",
                argv[2], sk::allPictures().size());
    long total = 0;
    for (const std::string& name : sk::allSoundNames()) {
        std::printf("  %-26s", name.c_str());
        for (const std::string& file : locator.soundFiles(name)) {
            const auto info = sk::readWavInfo(file);
            std::printf(" %5u", info ? info->lengthMs() : 0u);
            total += info ? info->lengthMs() : 0;
        }
        std::printf("\n");
    }
    std::printf("total length %ld ms\n", total);
    return 0;
}
