/*
 * Tests for the References window and the notes windows it opens, driven through the kit::Window
 * control lookup and the window_user helpers. For the scrolled pages, the tests resize the content
 * area and read the scroll bar's height, maximum and page step. They then set the bar's value and
 * measure where the page rectangle lands. The notes pages are table-driven: each row builds a
 * fresh window through a factory and checks its title, content size, control count and one long
 * text. The picture test points Pictures at a temporary folder, first empty and then filled with
 * black JPEGs sized to each canvas.
 */
#include "windows/references/definition_enthalpy_window.h"
#include "windows/references/definition_volume_window.h"
#include "windows/references/definitions_liq_window.h"
#include "windows/references/definitions_t_window.h"
#include "windows/references/definitions_vap_window.h"
#include "windows/references/references_window.h"

#include "tests/support/window_user.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The height of the window's content area, as its handlers see it.
void setContentHeight(kit::Window& window, int height)
{
    // The frame's extra height is the window height less the content height. For example, a
    // 600-high window with 550 of content gives 50, so asking for 400 resizes the window to 450.
    const int bars = window.height() - window.contentSize().height();
    window.resize(window.width(), height + bars);
    // Lets the resize handlers run before the caller reads the scroll bar. Otherwise the
    // assertions would see the old geometry.
    QApplication::processEvents();
}

// Gives Rectangle1's origin in its parent's coordinates. After the bar is set to v, the page is
// expected to sit at -v.
int pageTop(const kit::Window& window)
{
    return window.control("Rectangle1").mapTo(window.control("Rectangle1").parentWidget(), QPoint(0, 0)).y();
}

// The width is the expected content width and pageHeight is the full height of the page.
// initialHeight is the content height on show, and it also stays the bar's page step.
struct ScrolledWindow {
    const char* title;
    std::function<std::unique_ptr<kit::Window>()> make;
    int width, pageHeight, initialHeight;
};

// For References, the bar starts 550 - 15 = 535 high with a maximum of 1050 - 550 = 500.
const ScrolledWindow kScrolledWindows[] = {
    {"References", [] { return std::make_unique<References>(); }, 570, 1050, 550},
    {"Molar Volume H2O - NaCl system", [] { return std::make_unique<DefinitionVolumeWindow>(); }, 540, 1325, 700},
};

// The bar is the window's height less 15 high, and its largest value puts the page's bottom at
// the window's bottom: page height - window height.
TEST(ScrolledPages, FitTheBarToEveryHeightOfTheWindow)
{
    for (const auto& w : kScrolledWindows) {
        SCOPED_TRACE(w.title);
        const auto window = w.make();
        window->show();
        auto& bar = window->control<QScrollBar>("ScrollBar1");
        EXPECT_EQ(bar.value(), 0);
        EXPECT_EQ(bar.height(), w.initialHeight - 15);
        EXPECT_EQ(bar.maximum(), w.pageHeight - w.initialHeight);
        EXPECT_EQ(bar.pageStep(), w.initialHeight);
        EXPECT_EQ(bar.singleStep(), 1);
        // The heights cover one smaller than the initial height, one equal to the page (maximum 0,
        // e.g. 1050 - 1050), and a return to the initial height. The page step must stay
        // initialHeight throughout.
        for (int height : {400, w.pageHeight, w.initialHeight}) {
            SCOPED_TRACE(testing::Message() << "height " << height);
            setContentHeight(*window, height);
            EXPECT_EQ(window->contentSize(), QSize(w.width, height));
            EXPECT_EQ(bar.height(), height - 15);
            EXPECT_EQ(bar.maximum(), w.pageHeight - height);
            EXPECT_EQ(bar.pageStep(), w.initialHeight);
        }
        // 2000 exceeds both pages, so the content height is expected to be clamped to pageHeight
        // while the width stays unchanged.
        setContentHeight(*window, 2000);  // neither taller than the page nor wider
        EXPECT_EQ(window->contentSize(), QSize(w.width, w.pageHeight));
    }
}

TEST(ScrolledPages, MoveThePageByTheBarsValue)
{
    // At its largest value the References page shows the bottom of its last list 15 pixels
    // above the window's bottom; the notes on the molar volume show their last label 675 pixels
    // below the top.
    References references;
    references.show();
    // 500 is the bar's largest value for References (1050 - 550).
    references.control<QScrollBar>("ScrollBar1").setValue(500);
    EXPECT_EQ(pageTop(references), -500);
    const QWidget& list = references.control("Label13");
    // Finds the bottom edge of Label13 in Rectangle1's coordinates. Adding pageTop converts it to
    // content coordinates.
    const int listBottom = list.mapTo(&references.control("Rectangle1"), QPoint(0, list.height())).y();
    EXPECT_EQ(references.contentSize().height() - (listBottom + pageTop(references)), 15);
    EXPECT_EQ(references.control<QScrollBar>("ScrollBar1").x(), 555);  // the bar stays at the edge

    DefinitionVolumeWindow volume;
    volume.show();
    // 625 is the largest value for the molar volume page (1325 - 700). The label's y on the page
    // is therefore 675 + 625 = 1300.
    volume.control<QScrollBar>("ScrollBar1").setValue(625);
    EXPECT_EQ(pageTop(volume), -625);
    EXPECT_EQ(volume.control("StaticText9").y() + pageTop(volume), 675);
    EXPECT_EQ(volume.text("StaticText9"), "where pressure in bar");
}

// Each button opens its notes window, once, and the References window stays open.
TEST(ReferencesWindow, OpensEachNotesWindowOnce)
{
    // The window is allocated on the heap with WA_DeleteOnClose so that closing it deletes it. The
    // QPointer goes null on deletion, so the check at the end catches deletion as well as hiding.
    auto* references = new References;
    references->setAttribute(Qt::WA_DeleteOnClose);
    references->show();
    const QPointer<References> guard(references);
    struct Button { const char* name; const char* title; };
    const Button kButtons[] = {{"note1", "Definitions Liquid Branche"},
                               {"note2", "Definitions Vapour Branche"},
                               {"volumen", "Molar Volume H2O - NaCl system"},
                               {"enthalpies", "Enthalpy H2O - NaCl system"}};
    for (const auto& b : kButtons) {
        SCOPED_TRACE(b.name);
        // Each button is pressed twice, so a second press must not open a second copy of the
        // window.
        window_user::press(*references, b.name);
        window_user::press(*references, b.name);
        EXPECT_EQ(window_user::openWindows(QString::fromUtf8(b.title)).size(), 1);
    }
    EXPECT_TRUE(guard && guard->isVisible());
    // Closes every notes window opened here. Otherwise they would stay visible and fail the
    // top-level check in PressesNothingOnReturn.
    for (const auto& b : kButtons)
        for (QWidget* w : window_user::openWindows(QString::fromUtf8(b.title))) w->close();
    window_user::closeWindow(*references);
}

TEST(ReferencesWindow, PressesNothingOnReturn)
{
    References references;
    references.show();
    // If any button reacted to Return as a default button, a notes window would appear and be
    // caught by the loop below.
    QTest::keyClick(&references, Qt::Key_Return);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Any visible top-level other than this window fails the test. This relies on earlier
        // tests having closed their windows.
        EXPECT_FALSE(w != &references && w->isVisible());
    }
}

// The texts that the page must carry exactly: the typing slips of the citations, the quartz note
// in three lines and the list of low-temperature works, an empty line after each.
TEST(ReferencesWindow, ShowsItsCitationsVerbatim)
{
    References references;
    EXPECT_TRUE(references.text("Label3").contains("temperature=pressure-composition space from 0 to 1000 \u00B0C"));
    EXPECT_TRUE(references.text("Label6").endsWith("Addendum to J. Phys. Them. Ref. Data, vol. 16, 783-787."));
    // \r separates the lines, so the quartz note is checked as three lines.
    EXPECT_EQ(references.text("Label10"), "note corrected values:\r   C(2,5) = -0.714101e-16\r   C(3,2) = -0.806657e-11");
    EXPECT_EQ(references.text("Label12"), "SLV temperatures below 0 \u02DAC = ice and hydrohalite dissolution");
    const QString list = references.text("Label13");
    // Eight doubled line breaks, one of them at the very end, mark the empty line after each work.
    EXPECT_EQ(list.count("\r\r"), 8);
    EXPECT_TRUE(list.endsWith("\r\r"));
    EXPECT_TRUE(list.startsWith("Potter III RW, Clynne MA, Brown DL (1978)"));
}

// The fixed notes pages: title, size, number of controls and their longest texts.
struct NotesPage {
    const char* title;
    std::function<std::unique_ptr<kit::Window>()> make;
    QSize size;
    int controls;
    const char* label;
    const char* text;
};

// Each row gives a title, a factory, the content size, the number of table rows, and one label
// with its exact text.
const NotesPage kNotesPages[] = {
    {"Definitions Liquid Branche", [] { return std::make_unique<DefinitionsLiqWindow>(); }, {610, 645}, 15,
     "StaticText11",
     "liquid branche must intersect LV curve of pure NaCl, where pressure (Psat) is defined at the selected "
     "temperature for x(NaCl) = 1. g0 in Eq. 1 is defined as:"},
    {"Definitions Vapour Branche", [] { return std::make_unique<DefinitionsVapWindow>(); }, {530, 555}, 12,
     "StaticText4",
     "At temperatures above 800.7 \u00B0C (triple point NaCl): metastable extension of SV curve (pure NaCl) is used "
     "to calculate an hypothetical NaCl vapour pressure, metastable extension of the halite liquidus is used to "
     "calculate imaginary composition of liquid phase (xliq > 1) at hypothetical NaCl vapour pressure."},
    {"Molar Volume H2O - NaCl system", [] { return std::make_unique<DefinitionVolumeWindow>(); }, {540, 700}, 20,
     "StaticText3",
     "Hypothetic temperature may exceed the saturation temperature at the LV curve at relative low pressures "
     "(below critical conditions). Molar volume of a liquid phase can only be obtained by an extrapolation to "
     "higher temperatures of the isobar at the saturation point."},
    {"Enthalpy H2O - NaCl system", [] { return std::make_unique<DefinitionEnthalpyWindow>(); }, {510, 460}, 7,
     "StaticText5",
     "The reference state of the liquid phase is 0 J/mol at the triple point of pure H2O. Therefore, a constant "
     "value of 35988.57 J/mol has to be added to the equations in Haar et al. (1984). A constant value of "
     "251731.91 J/mol has to be subtracted from the equations to obtain -285831.8  J/mol (e.g. Robie et al., "
     "1979) at 25 \u00B0C and 1 bar."},
    {"Definitions SLV curve", [] { return std::make_unique<DefinitionsT>(); }, {440, 690}, 4, "StaticText2",
     "T1, T2, T3 and T4 are triple points of liquid-vapour-halite coexistence at the SLV curve, i.e. the "
     "intersection of three fields: SV, LV, and homogeneous fluid field"},
};

TEST(NotesPages, CarryTheirTextsInTheirFrames)
{
    for (const auto& p : kNotesPages) {
        SCOPED_TRACE(p.title);
        const auto window = p.make();
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(p.title));
        EXPECT_EQ(window->contentSize(), p.size);
        // Counts the rows of the window's control table, not the child widgets.
        EXPECT_EQ(int(window->controlTable().size()), p.controls);
        EXPECT_EQ(window->text(p.label), QString::fromUtf8(p.text));
    }
    DefinitionVolumeWindow volume;
    // Both headings of the molar volume notes must be drawn underlined.
    for (const char* heading : {"StaticText4", "StaticText6"}) EXPECT_TRUE(volume.control<QLabel>(heading).font().underline());
    EXPECT_EQ(volume.text("StaticText4"), "Note to \"Limits of the correlation\", Eq. 17 (Driesner, 2007)");
    EXPECT_EQ(volume.text("StaticText11"), "where temperature in \u02DAC");
    DefinitionEnthalpyWindow enthalpy;
    EXPECT_TRUE(enthalpy.text("StaticText4").endsWith("calculate molar Enthalpy:\r\r"));
    DefinitionsVapWindow vapour;
    EXPECT_TRUE(vapour.windowFlags() & Qt::WindowMaximizeButtonHint);
}

// Every canvas shows its picture from the picture folder, the disabled one too; without the files
// the canvases stay blank and the page is built all the same.
TEST(NotesPages, ShowTheirPicturesOrLeaveTheCanvasBlank)
{
    QTemporaryDir folder;
    // ASSERT stops the test here, because every later file path depends on the folder.
    ASSERT_TRUE(folder.isValid());
    // In the first pass the folder is empty, so each canvas backdrop must be a null image while
    // the window still builds.
    Pictures::setFolder(folder.path());
    for (const auto& p : kNotesPages) {
        SCOPED_TRACE(p.title);
        const auto window = p.make();
        for (const kit::Control& row : window->controlTable()) {
            if (row.kind == kit::Kind::Canvas) {
                EXPECT_TRUE(window->control<kit::Canvas>(row.name).backdrop().isNull());
            }
        }
    }
    for (const auto& p : kNotesPages) {
        for (const kit::Control& row : p.make()->controlTable()) {
            if (row.kind != kit::Kind::Canvas) continue;
            // Each picture matches the canvas's table width and height and is filled black. The
            // centre pixel's lightness of 0 then proves the picture was drawn.
            QImage picture(row.width, row.height, QImage::Format_RGB32);
            picture.fill(Qt::black);
            // Files are named after the row's text plus .jpg, which is how the canvases look up
            // their pictures in the folder.
            ASSERT_TRUE(picture.save(QDir(folder.path()).filePath(QString::fromUtf8(row.text) + ".jpg"), "JPG"));
        }
    }
    for (const auto& p : kNotesPages) {
        SCOPED_TRACE(p.title);
        const auto window = p.make();
        // The window is shown so that grab renders the canvases at their laid-out size.
        window->show();
        for (const kit::Control& row : window->controlTable()) {
            if (row.kind != kit::Kind::Canvas) continue;
            SCOPED_TRACE(row.name);
            auto& canvas = window->control<kit::Canvas>(row.name);
            EXPECT_EQ(canvas.backdrop().size(), QSize(row.width, row.height));
            // Drawn alike whether the canvas is enabled or not.
            EXPECT_EQ(canvas.grab().toImage().pixelColor(row.width / 2, row.height / 2).lightness(), 0);
        }
    }
    DefinitionsVapWindow vapour;
    // This canvas is disabled, yet the loop above already required it to draw its picture.
    EXPECT_FALSE(vapour.control("Canvas1").isEnabled());
    // Resets the folder so that later tests do not read from the temporary directory, which is
    // removed when folder goes out of scope.
    Pictures::setFolder(QString());
}

}  // namespace
