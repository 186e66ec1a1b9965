// Content scrolling: a page taller than its window lies on one rectangle at the window's top-left
// corner, as wide as the window less 15 pixels, and every control of the page is a child of that
// rectangle. A vertical scroll bar 15 pixels wide on the window's right edge moves the page; only
// the window's height may change, between its minimum and the page's height.
#pragma once

#include <QString>

namespace kit {

class Window;

class ScrolledPage {
public:
    // The page rectangle and the scroll bar of `window`, rows of its control table; gives the bar
    // its range for the window's height at creation, a line step of 1 pixel and a page step of
    // that height.
    ScrolledPage(Window& window, const char* page, const char* bar, int pageHeight);

    // The bar's value v puts the page's top at -v, redrawn at once.
    void scrollToBarValue();
    // A window of height h has a bar h - 15 high whose largest value, page height - h, puts the
    // page's bottom at the window's bottom. The bar's value and the page's place stay.
    void fitBarToWindow();

private:
    Window& window_;
    QString page_, bar_;
    int pageHeight_;
};

}  // namespace kit
