// The pictures that the build draws into the program's pictures folder (ORDALIX_PICTURES_DIR).
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Name is the file's base name in its exact case, without ".jpg"; width and height are the pixel
// size the picture must have.
struct Canvas {
    const char* name;
    int width, height;
};

// Every picture with the size of its canvas, the name in its exact case.
constexpr Canvas kCanvases[] = {
    {"Logo10", 354, 74},
    {"Vm0", 207, 30},
    {"TV0", 125, 24},
    {"Vex0", 485, 250},
    {"o1a", 240, 50},
    {"o0a", 255, 25},
    {"exam10", 485, 310},
    {"o4a", 254, 80},
    {"o5a", 198, 45},
    {"o3a", 259, 25},
    {"def10", 430, 28},
    {"def20", 549, 30},
    {"def30", 452, 55},
    {"def40", 403, 55},
    {"def50", 355, 55},
    {"defvap10", 253, 45},
    {"defvap20", 266, 45},
    {"defvap30", 205, 45},
    {"defvap40", 292, 50},
    {"defvap50", 127, 45},
    {"defvap60", 191, 25},
    {"enthal0", 224, 30},
    {"EnthalpyChange0", 471, 50},
    {"quellmar2019a", 400, 276},
    {"Quellmar2019b", 400, 274},
    {"H2O_NaCl", 400, 358},
    {"arrow0", 30, 26},
    {"L0a", 40, 40},
    {"LV0a", 40, 40},
    {"LV1a", 40, 40},
    {"V1a", 40, 40},
    {"SL0a", 40, 40},
    {"SV1a", 40, 40},
    {"SLV0a", 40, 40},
    {"SLV1a", 40, 40},
    {"t2ax", 110, 52},
    {"t2bx", 110, 52},
    {"t2cx", 110, 52},
    {"t2dx", 110, 52},
    {"SLV1ax", 110, 52},
    {"SLV2ax", 110, 52},
    {"SLV3ax", 110, 52},
    {"SLV4ax", 110, 52},
    {"SLV5ax", 110, 52},
};

// Every test reads the pictures through this folder, built once from the path in
// ORDALIX_PICTURES_DIR.
const QDir kFolder(QStringLiteral(ORDALIX_PICTURES_DIR));

// The file name keeps the canvas name's case, so a file differing only in case fails the
// case-sensitive comparison below.
QString fileOf(const Canvas& c) { return QString::fromLatin1(c.name) + QStringLiteral(".jpg"); }

TEST(BuiltPictures, AreExactlyTheFortyFourNamedFiles)
{
    QStringList expected;
    for (const auto& c : kCanvases) expected << fileOf(c);
    expected.sort(Qt::CaseSensitive);
    // Guards the table itself: adding or removing an entry must also change the count named by the
    // test.
    ASSERT_EQ(expected.size(), 44);
    // Hidden and System entries are listed too, so any stray file in the folder breaks the
    // equality; sorting both lists makes the comparison independent of listing order.
    QStringList found = kFolder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    found.sort(Qt::CaseSensitive);
    EXPECT_EQ(found, expected);
}

// Each is a JPEG exactly its canvas's size, on white, with a visible drawing: at least 1 % of its
// pixels clearly darker than the background.
TEST(BuiltPictures, AreJpegsOfTheirCanvasSizeWithADrawingOnWhite)
{
    for (const auto& c : kCanvases) {
        SCOPED_TRACE(c.name);
        QImageReader reader(kFolder.filePath(fileOf(c)));
        // The reader judges the format from the file's content, so a PNG renamed to ".jpg" still
        // fails.
        EXPECT_EQ(reader.format(), "jpeg");
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), QSize(c.width, c.height));
        // Only the top-left pixel is sampled for the background.
        EXPECT_GE(qGray(image.pixel(0, 0)), 245);  // the white background
        qsizetype drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) drawn += qGray(image.pixel(x, y)) < 200;
        // Integer division sets the threshold: a 40 x 40 canvas needs 16 pixels darker than gray
        // 200; 354 x 74 needs 261.
        EXPECT_GE(drawn, image.width() * image.height() / 100);
    }
}

// Drawing them again gives the same files, byte for byte.
TEST(BuiltPictures, AreReproducible)
{
    QTemporaryDir again;
    ASSERT_TRUE(again.isValid());
    ASSERT_EQ(QProcess::execute(QStringLiteral(ORDALIX_PICTURE_GENERATOR), {again.path()}), 0);
    // An unreadable file gives an empty digest: the ASSERT below stops on a missing built file,
    // and a missing redrawn one cannot equal a real hash.
    auto digest = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                              : QByteArray();
    };
    for (const auto& c : kCanvases) {
        SCOPED_TRACE(c.name);
        const QByteArray built = digest(kFolder.filePath(fileOf(c)));
        ASSERT_FALSE(built.isEmpty());
        EXPECT_EQ(digest(QDir(again.path()).filePath(fileOf(c))), built);
    }
}

}  // namespace
