// The microthermometry window under test: a fresh window per test, reading pictures of its own
// whose widths tell them apart, and the texts and control names that the tests share.
#pragma once

#include "tests/support/window_user.h"
#include "tests/windows/window_test.h"
#include "windows/microthermometry/th_tm_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cstddef>
#include <memory>

namespace th_tm_testing {

// The explanation of the limits table, sentence by sentence (4 is 3 with the ring above U+02DA).
inline const QString kSentence1 = QStringLiteral(
    "Calculation of limits of homogenization temperature as a function of volume fraction of the remaining liquid at "
    "SLV curve.");
inline const QString kSentence2 = QStringLiteral(" x(NaCl) is the bulk composition.");
inline const QString kSentence3 = QStringLiteral(
    " Critical temperature (Temp. \u00B0C) defines the boundary between liquid (bubble point, temp < Tcrit) and "
    "vapour (dew point, temp > Tcrit).");
inline const QString kSentence4 = QStringLiteral(
    " Critical temperature (Temp. \u02DAC) defines the boundary between liquid (bubble point, temp < Tcrit) and "
    "vapour (dew point, temp > Tcrit).");
inline const QString kSentence5 = QStringLiteral(
    " If critical temperature exceeds 1200 \u00B0C, homogenization can only occur in the liquid phase (liquid*).");
inline const QString kSentence6 = QStringLiteral(
    " Temperature (Temp. \u00B0C) is the homogenization temperature of the bulk by halite dissolution at up to "
    "600 MPa, or > 600 MPa where its halite dissolves only at a higher pressure.");
inline const QString kLiquidVapourLimits = kSentence1 + kSentence2 + kSentence3;
inline const QString kHaliteLiquidVapourLimits = kSentence1 + kSentence2 + kSentence4 + kSentence5;
inline const QString kHaliteLiquidLimits = kSentence1 + kSentence2 + kSentence6;
// Halite dissolving beside vapour has no limits table; no explanation stays from another mode.
inline const QString kNoLimits;

inline const char* const kDissolutionButtons[] = {"RadioButtonSLV1", "RadioButtonSLV2", "RadioButtonSLV3",
                                                  "RadioButtonSLV4", "RadioButtonSLV5"};
inline const char* const kHomogenizationButtons[] = {"RadioButton2a", "RadioButton2b", "RadioButton2c",
                                                     "RadioButton2d"};
inline const char* const kOutputs[] = {"warning", "ResultX", "ResultW", "ResultV", "ResultD", "ResultF", "ResultP"};

// The nine pictures, each written with a width of its own so that a canvas's backdrop tells which.
inline const char* const kPictures[] = {"SLV1ax", "SLV2ax", "SLV3ax", "SLV4ax", "SLV5ax",
                                        "t2ax",   "t2bx",   "t2cx",   "t2dx"};

// The window is built in SetUp, once the picture folder is set, and again by tests.
class ThTmWindowTest : public WindowTest<ThTmWindow, std::unique_ptr<ThTmWindow>> {
protected:
    static void SetUpTestSuite()
    {
        pictures = new QTemporaryDir;
        int width = 60;
        for (const char* name : kPictures) {
            QImage image(width++, 30, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            image.save(QDir(pictures->path()).filePath(QString::fromLatin1(name) + ".jpg"), "JPG");
        }
    }
    static void TearDownTestSuite()
    {
        delete pictures;
        pictures = nullptr;
    }
    void SetUp() override
    {
        Pictures::setFolder(pictures->path());
        window = std::make_unique<ThTmWindow>();
    }
    void TearDown() override
    {
        window.reset();
        Pictures::setFolder(QString());
    }

    kit::ListBox& table() const { return window->control<kit::ListBox>("Listbox1"); }

    // The name of the picture a canvas shows, "" for none.
    QString pictureOn(const char* canvas) const
    {
        const QPixmap& backdrop = window->control<kit::Canvas>(canvas).backdrop();
        if (backdrop.isNull()) return {};
        return QString::fromLatin1(kPictures[backdrop.width() - 60]);
    }
    bool isShown(const char* name) const { return !window->control(name).isHidden(); }
    // The one button on in a group, "" for none.
    template <std::size_t N>
    QString onIn(const char* const (&group)[N]) const
    {
        QString on;
        for (const char* button : group)
            if (isOn(button)) on += QString::fromLatin1(button);
        return on;
    }

    // A message, six results and a row of the limits table, to see what a change empties.
    void fillOutputs()
    {
        for (const char* label : kOutputs) window->setText(label, QStringLiteral("1"));
        table().addRow({"0.5", "0.1", "400"});
    }
    void expectOutputs(bool kept)
    {
        for (const char* label : kOutputs) EXPECT_EQ(shown(label), kept ? "1" : "") << label;
    }

    inline static QTemporaryDir* pictures = nullptr;
};

}  // namespace th_tm_testing
