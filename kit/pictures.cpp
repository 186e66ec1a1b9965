/*
 * Reads each named picture from a JPEG file in one folder and caches it by name for the rest of
 * the process; picture checks the cache first and stores only images that loaded.
 */
#include "kit/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

namespace Pictures {
namespace {

QString& folderSetting()
{
    static QString path;
    return path;
}

QHash<QString, QPixmap>& loaded()
{
    static QHash<QString, QPixmap> cache;
    return cache;
}

}  // namespace

QString folder()
{
    if (folderSetting().isEmpty())
        return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pictures"));
    return folderSetting();
}

void setFolder(const QString& path)
{
    folderSetting() = path;
    // Cached pictures came from the old folder; without clearing, a name would keep showing its
    // old image.
    loaded().clear();
}

QPixmap picture(QStringView name)
{
    const QString key = name.toString();
    if (const auto found = loaded().constFind(key); found != loaded().constEnd()) return *found;
    QPixmap image;
    if (!image.load(QDir(folder()).filePath(key + QStringLiteral(".jpg")))) return QPixmap();
    loaded().insert(key, image);
    return image;
}

}  // namespace Pictures
