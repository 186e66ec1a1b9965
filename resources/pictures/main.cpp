// Draws every picture of the program and writes it as "<name>.jpg" into the folder given as the
// only argument. A build step: it needs no display (offscreen platform) and the Liberation fonts.
#include <cstdio>

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>

#include "resources/pictures/pictures.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <pictures folder>\n", argv[0]);
        return 2;
    }
    for (const char* family : {"Liberation Sans", "Liberation Serif"}) {
        if (!QFontDatabase::families().contains(QString::fromLatin1(family))) {
            std::fprintf(stderr, "font \"%s\" not found: install the Debian package fonts-liberation\n", family);
            return 1;
        }
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (const auto& picture : pictures::allPictures()) {
        QImage image(picture.width, picture.height, QImage::Format_RGB32);
        image.fill(Qt::white);
        picture.draw(image);
        QImageWriter writer(folder.filePath(picture.name + QStringLiteral(".jpg")), "jpeg");
        writer.setQuality(90);
        if (!writer.write(image)) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(writer.fileName()),
                         qPrintable(writer.errorString()));
            return 1;
        }
    }
    return 0;
}
