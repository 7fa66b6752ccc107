// skirmark-draw SVG_FOLDER OUT_FOLDER: draws every picture of the game into
// OUT_FOLDER/skGraphics (and skGraphics/2x at twice the size) as Windows bitmaps, and the
// program's icon into OUT_FOLDER/icons/hicolor. The list of pictures is the game's own; a
// name this program cannot draw stops it with an error, so a new picture never goes missing.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>

#include "draw_characters.h"
#include "draw_common.h"
#include "draw_items.h"
#include "game/class_table.h"
#include "ui/assets/asset_catalogue.h"

namespace {

using art::TDraw;

// How to make one picture. The defaults suit the window's buttons, so most recipes name nothing
// but the drawing. The backdrop matters for keyed pictures alone: the opaque ones paint their own
// background.
struct TRecipe {
    TDraw draw;
    bool keyed = true;
    unsigned backdrop = palette::face;
};

// The drawing of each class of the class table.
art::TClass artClass(sk::TClassCode code) {
    // The switch has no default, so a compiler can warn when a class is added to the enumeration.
    // `none` has no drawing of its own and shares the sorceress's.
    switch (code) {
    case sk::TClassCode::knight:
        return art::TClass::knight;
    case sk::TClassCode::assassin:
        return art::TClass::assassin;
    case sk::TClassCode::cleric:
        return art::TClass::cleric;
    case sk::TClassCode::sorceress:
    case sk::TClassCode::none:
        break;
    }
    return art::TClass::sorceress;
}

QString stemOf(const sk::TClassRow& row) {
    // The length is passed along, so the text need not end in a null character.
    return QString::fromLatin1(row.picture.data(), static_cast<qsizetype>(row.picture.size()));
}

// Splits the name into class, side and pose. The digit before the pose is required but not
// captured, so names with 2 and 3 give the same drawing; a stem followed by "Blue3cast.bmp" means
// that class in blue, casting.
std::optional<TRecipe> characterRecipe(const QString& name) {
    // Built once, on the first call, from the class table, so a new row is recognised here without
    // a change. The stems enter the pattern unescaped and must therefore be free of characters
    // with a special meaning in it.
    static const QRegularExpression pattern = [] {
        QStringList stems;
        for (const sk::TClassRow& row : sk::classTable)
            stems << stemOf(row);
        return QRegularExpression("^(" + stems.join('|') +
                                  ")(Purple|Blue)[23](|Melee|DamBig|DamSmall|i4|p|cast|regen|"
                                  "sword|Shield)\\.bmp$");
    }();
    const auto m = pattern.match(name);
    if (!m.hasMatch())
        return std::nullopt;
    // Filled from the same rows as the pattern, so a captured stem is sure to be found.
    static const std::map<QString, art::TClass> classes = [] {
        std::map<QString, art::TClass> byStem;
        for (const sk::TClassRow& row : sk::classTable)
            byStem[stemOf(row)] = artClass(row.code);
        return byStem;
    }();
    // The keys must match the last group of the pattern, including the empty one for a standing
    // figure. A suffix added to the pattern alone would make at() throw, which ends the program
    // through the handler in main().
    static const std::map<QString, art::TPose> poses = {
        {"", art::TPose::normal},        {"Melee", art::TPose::melee},
        {"DamBig", art::TPose::hurtBig}, {"DamSmall", art::TPose::hurtSmall},
        {"i4", art::TPose::invisible},   {"p", art::TPose::moving},
        {"cast", art::TPose::cast},      {"regen", art::TPose::regen},
        {"sword", art::TPose::sword},    {"Shield", art::TPose::shield}};
    const art::TClass type = classes.at(m.captured(1));
    const bool purple = m.captured(2) == "Purple";
    const art::TPose pose = poses.at(m.captured(3));
    // The values are captured by copy because the drawing runs after this function has returned,
    // once for each scale. The false marks the picture as opaque.
    return TRecipe{[=](QPainter& p) { art::drawCharacter(p, type, purple, pose); }, false};
}

// Reads weapon, optional side and an optional final "d" for the disabled look. "bowBlue2.bmp"
// gives a blue bow; "mace1d.bmp" gives the neutral mace in grey.
std::optional<TRecipe> weaponRecipe(const QString& name) {
    static const QRegularExpression pattern(
        "^(sword|ssword|mace|staff|bow|tdagger)(Purple|Blue)?[12](d?)\\.bmp$");
    const auto m = pattern.match(name);
    if (!m.hasMatch())
        return std::nullopt;
    static const std::map<QString, art::TWeapon> weapons = {
        {"sword", art::TWeapon::sword}, {"ssword", art::TWeapon::shortSword},
        {"mace", art::TWeapon::mace},   {"staff", art::TWeapon::staff},
        {"bow", art::TWeapon::bow},     {"tdagger", art::TWeapon::throwingDagger}};
    const art::TWeapon weapon = weapons.at(m.captured(1));
    const bool hasSide = !m.captured(2).isEmpty();
    const bool purple = m.captured(2) == "Purple";
    // The disabled picture is made from the neutral drawing whatever side the name holds, so the
    // side mark does not end up in the grey shape. The last argument has no effect without a side.
    if (m.captured(3) == "d")
        return TRecipe{[=](QPainter& p) {
            art::drawDisabled(p, 32, 32,
                              [=](QPainter& q) { art::drawWeapon(q, weapon, false, true); });
        }};
    return TRecipe{[=](QPainter& p) { art::drawWeapon(p, weapon, hasSide, purple); }};
}

// The pattern has two forms: a flight with a direction letter fills groups 1 to 3, a sent spell
// just group 4. A group that took no part reads as empty, which is how the code below tells them
// apart.
std::optional<TRecipe> flightRecipe(const QString& name) {
    static const QRegularExpression pattern(
        "^(bowFly|tdaggerFly|spellFly|lifeDrainFly|fireballFly|lightningFly)(Purple|Blue)?"
        "([LRUD])\\.bmp$|^(sendAidFly|sendHealFly)\\.bmp$");
    const auto m = pattern.match(name);
    if (!m.hasMatch())
        return std::nullopt;
    static const std::map<QString, art::TFlight> flights = {
        {"bowFly", art::TFlight::arrow},         {"tdaggerFly", art::TFlight::dagger},
        {"spellFly", art::TFlight::spell},       {"lifeDrainFly", art::TFlight::lifeDrain},
        {"fireballFly", art::TFlight::fireball}, {"lightningFly", art::TFlight::lightning},
        {"sendAidFly", art::TFlight::sendAid},   {"sendHealFly", art::TFlight::sendHeal}};
    // Degrees clockwise on the screen, because y grows downwards; the drawings themselves point
    // right.
    static const std::map<QString, double> turns = {{"R", 0}, {"D", 90}, {"L", 180}, {"U", 270}};
    const QString stem = m.captured(4).isEmpty() ? m.captured(1) : m.captured(4);
    const art::TFlight flight = flights.at(stem);
    const bool purple = m.captured(2) == "Purple";
    const double turn = m.captured(3).isEmpty() ? 0 : turns.at(m.captured(3));
    return TRecipe{[=](QPainter& p) {
                       // Turns the 20 x 20 picture about its middle. For "D", the arrow's tip at
                       // (19.4, 10) is 9.4 right of the centre and ends 9.4 below it, at (10,
                       // 19.4). Without both moves it would turn about the corner and leave the
                       // picture.
                       p.translate(10, 10);
                       p.rotate(turn);
                       p.translate(-10, -10);
                       art::drawFlight(p, flight, purple);
                   },
                   true, palette::board};
}

// Handles the pictures with fixed names, plus the traps. An empty result means that nothing in
// this program draws the name.
std::optional<TRecipe> otherRecipe(const QString& name, const QString& svgFolder) {
    using namespace sk::windowPictures;
    static const QRegularExpression trap("^(HolySymbol|Rune)(Purple|Blue)1\\.bmp$");
    if (const auto m = trap.match(name); m.hasMatch()) {
        const bool holy = m.captured(1) == "HolySymbol", purple = m.captured(2) == "Purple";
        return TRecipe{[=](QPainter& p) { art::drawTrap(p, holy, purple); }, true, palette::board};
    }
    if (name == "DeadChar2.bmp")
        return TRecipe{[](QPainter& p) { art::drawDead(p); }, false};
    if (name == spellButton)
        return TRecipe{[](QPainter& p) { art::drawSpellButton(p); }};
    if (name == spellButtonDisabled)
        return TRecipe{[](QPainter& p) { art::drawDisabled(p, 32, 32, art::drawSpellButton); }};
    if (name == sendButton)
        return TRecipe{[](QPainter& p) { art::drawSendButton(p); }};
    if (name == sendButtonDisabled)
        return TRecipe{[](QPainter& p) { art::drawDisabled(p, 16, 16, art::drawSendButton); }};
    // The same 1 to 8 that drawMoveArrow() uses as an index; `d` is copied into the drawing
    // because the loop variable is gone when it runs.
    for (int d = 1; d <= 8; ++d) {
        if (name == QString::fromStdString(moveButton(d)))
            return TRecipe{[d](QPainter& p) { art::drawMoveArrow(p, d); }};
        if (name == QString::fromStdString(moveButtonDisabled(d)))
            return TRecipe{[d](QPainter& p) {
                art::drawDisabled(p, 16, 16, [d](QPainter& q) { art::drawMoveArrow(q, d); });
            }};
    }
    const std::map<QString, art::TWelcome> welcome = {{welcomeHelp, art::TWelcome::help},
                                                      {welcomeComputer, art::TWelcome::computer},
                                                      {welcomeHost, art::TWelcome::host},
                                                      {welcomeJoin, art::TWelcome::join},
                                                      {welcomeQuit, art::TWelcome::quit}};
    if (const auto it = welcome.find(name); it != welcome.end()) {
        // Copied out of the map, which is local and is destroyed before the drawing runs.
        const art::TWelcome button = it->second;
        return TRecipe{[button](QPainter& p) { art::drawWelcome(p, button); }};
    }
    const std::map<QString, QString> svgs = {{warning, "warning.svg"}, {appIcon, "skirmark.svg"}};
    if (const auto it = svgs.find(name); it != svgs.end()) {
        const QString file = svgFolder + "/" + it->second;
        return TRecipe{[file](QPainter& p) {
            QSvgRenderer svg(file);
            // Dividing the device's size by the scale gives back the logical size: 64 pixels at
            // scale 2 are 32 units. The picture then fills the whole device whatever its entry's
            // size.
            const double scale = p.transform().m11();
            svg.render(&p, QRectF(0, 0, p.device()->width() / scale, p.device()->height() / scale));
        }};
    }
    return std::nullopt;
}

// Tries the families in turn, and the first match wins. Their patterns cover the whole name, from
// ^ to $, so a partial match cannot take a name that belongs to a later family.
std::optional<TRecipe> recipe(const QString& name, const QString& svgFolder) {
    if (auto r = characterRecipe(name))
        return r;
    if (auto r = weaponRecipe(name))
        return r;
    if (auto r = flightRecipe(name))
        return r;
    return otherRecipe(name, svgFolder);
}

// Qt writes an opaque picture as a 24-bit bitmap, rows from the bottom. The resolution is
// fixed at 72 dots per inch, so that nothing in the file depends on the screen and the same
// picture always gives the same bytes.
bool writeBmp(const QImage& image, const std::filesystem::path& path) {
    // This format has no alpha channel, which leads to the 24-bit file.
    QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    // 72 dots per inch divided by 0.0254 metres per inch is 2834.6, rounded up.
    constexpr int kDotsPerMeter = 2835;
    opaque.setDotsPerMeterX(kDotsPerMeter);
    opaque.setDotsPerMeterY(kDotsPerMeter);
    return opaque.save(QString::fromStdString(path.string()), "BMP");
}

// Renders the icon at fixed sizes and adds the SVG itself for other sizes. The check comes first,
// so an unreadable SVG stops the work before any folder is made.
bool writeIcons(const QString& svgFile, const QString& outFolder) {
    QSvgRenderer svg(svgFile);
    if (!svg.isValid())
        return false;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        // The second arg() fills both %2 markers, so size 16 gives "16x16".
        const QString folder = QString("%1/icons/hicolor/%2x%2/apps").arg(outFolder).arg(size);
        QDir().mkpath(folder);
        QImage image(size, size, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, and the icon does not have to cover them all.
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(0, 0, size, size));
        p.end();
        if (!image.save(folder + "/skirmark.png", "PNG"))
            return false;
    }
    const QString scalable = outFolder + "/icons/hicolor/scalable/apps";
    QDir().mkpath(scalable);
    // QFile::copy() refuses to overwrite, so without this a second run into the same folder would
    // fail.
    QFile::remove(scalable + "/skirmark.svg");
    return QFile::copy(svgFile, scalable + "/skirmark.svg");
}

} // namespace

static int run(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: skirmark-draw SVG_FOLDER OUT_FOLDER\n");
        return 2;
    }
    // Qt picks its platform when the application object is created, so this must be set before it.
    // It lets the program run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString svgFolder = QString::fromLocal8Bit(argv[1]);
    const std::filesystem::path out = argv[2];
    std::error_code error;
    // Pictures from an earlier run go first, so that one no longer in the list does not linger.
    // The error is not examined here; a folder that cannot be written shows up when the first
    // picture is saved.
    std::filesystem::remove_all(out / "skGraphics", error);
    std::filesystem::create_directories(out / "skGraphics" / "2x", error);
    int written = 0;
    for (const sk::TPictureEntry& entry : sk::allPictures()) {
        const QString name = QString::fromStdString(entry.fileName);
        const std::optional<TRecipe> r = recipe(name, svgFolder);
        // Stops at the first unknown name, leaving the pictures written so far in place.
        if (!r) {
            std::fprintf(stderr, "skirmark-draw: no drawing for %s\n", entry.fileName.c_str());
            return 1;
        }
        for (int scale : {1, 2}) {
            const QImage image =
                r->keyed ? art::renderKeyed(entry.width, entry.height, scale, r->draw, r->backdrop)
                         : art::renderOpaque(entry.width, entry.height, scale, r->draw);
            // Joining an empty part adds no folder, so scale 1 goes straight into skGraphics and
            // scale 2 into its 2x folder.
            const auto path = out / "skGraphics" / (scale == 2 ? "2x" : "") / entry.fileName;
            if (!writeBmp(image, path)) {
                std::fprintf(stderr, "skirmark-draw: cannot write %s\n", path.string().c_str());
                return 1;
            }
            // Counts files, not entries: each picture adds two, so 10 entries would report 20.
            ++written;
        }
    }
    if (!writeIcons(svgFolder + "/skirmark.svg", QString::fromStdString(out.string()))) {
        std::fprintf(stderr, "skirmark-draw: cannot write the icons\n");
        return 1;
    }
    std::printf("skirmark-draw: %d pictures\n", written);
    return 0;
}

int main(int argc, char** argv) {
    // Turns an exception, such as a failed map lookup in a recipe, into a message and exit code 1.
    // Wrong arguments give 2 instead.
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", "skirmark-draw", error.what());
        return 1;
    }
}
