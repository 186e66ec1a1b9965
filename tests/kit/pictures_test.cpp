/*
 * Tests the picture cache that loads JPG files by name from a folder set through
 * Pictures::setFolder. A picture that loads is kept, so it is still returned after its file is
 * removed. A missing or unreadable file gives a null pixmap, and that failure is not kept: a later
 * call looks for the file again.
 */
#include "kit/pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

// Each test reads pictures from a folder of its own, and leaves the program's folder set again.
class PictureCache : public testing::Test {
protected:
    // An ASSERT failing in SetUp skips the test body, so no test runs without its own folder.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        Pictures::setFolder(folder.path());
    }
    void TearDown() override { Pictures::setFolder(QString()); }

    QString file(const char* name) const { return QDir(folder.path()).filePath(QString::fromLatin1(name)); }
    // ASSERT inside this void helper returns only from the helper, not from the calling test.
    void writePicture(const char* name, QSize size) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        ASSERT_TRUE(image.save(file(name), "JPG"));
    }

    // QTemporaryDir removes the folder and its files when the fixture is destroyed.
    QTemporaryDir folder;
};

TEST_F(PictureCache, LoadsAPictureOnceAndKeepsIt)
{
    writePicture("Vm0.jpg", {207, 30});
    const QPixmap first = Pictures::picture(u"Vm0");
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(207, 30));

    // With the file gone, the picture still comes from the cache: it was read once.
    ASSERT_TRUE(QFile::remove(file("Vm0.jpg")));
    const QPixmap again = Pictures::picture(u"Vm0");
    EXPECT_FALSE(again.isNull());
    // An equal cacheKey shows the same pixmap data came back rather than a fresh read.
    EXPECT_EQ(again.cacheKey(), first.cacheKey());
}

TEST_F(PictureCache, GivesNoPictureForAMissingFileAndLooksAgainNextTime)
{
    // The missing file's null result is not cached: once the file exists, the next call loads it.
    EXPECT_TRUE(Pictures::picture(u"Logo10").isNull());
    writePicture("Logo10.jpg", {354, 74});
    EXPECT_EQ(Pictures::picture(u"Logo10").size(), QSize(354, 74));
}

TEST_F(PictureCache, ReadsFileNamesWithTheirExactCase)
{
    writePicture("Quellmar2019b.jpg", {400, 274});
    EXPECT_FALSE(Pictures::picture(u"Quellmar2019b").isNull());
    EXPECT_TRUE(Pictures::picture(u"quellmar2019a").isNull());
}

TEST_F(PictureCache, TreatsAnUnreadableFileAsMissing)
{
    QFile broken(file("arrow0.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    // Bytes that are not an image give a null pixmap, the same as no file.
    EXPECT_TRUE(Pictures::picture(u"arrow0").isNull());
}

}  // namespace
