/*
 * Ties a page control and a scroll bar of a Window together by name. The constructor gives the bar
 * a range of page height less content height, scrollToBarValue moves the page to minus the bar's
 * value, and fitBarToWindow refits the bar's size and maximum after the content height changes.
 */
#include "kit/scrolled_page.h"

#include "kit/window.h"

#include <QScrollBar>

namespace kit {

namespace {
constexpr int kBarWidth = 15;
}

ScrolledPage::ScrolledPage(Window& window, const char* page, const char* bar, int pageHeight)
    : window_(window), page_(QString::fromUtf8(page)), bar_(QString::fromUtf8(bar)), pageHeight_(pageHeight)
{
    auto& scrollBar = window_.control<QScrollBar>(bar_);
    const int height = window_.contentSize().height();
    scrollBar.setRange(0, pageHeight_ - height);
    scrollBar.setSingleStep(1);
    scrollBar.setPageStep(height);
    scrollBar.setValue(0);
}

void ScrolledPage::scrollToBarValue()
{
    const int value = window_.control<QScrollBar>(bar_).value();
    window_.place(page_, 0, -value);
    window_.control(page_).repaint();
}

void ScrolledPage::fitBarToWindow()
{
    auto& scrollBar = window_.control<QScrollBar>(bar_);
    const int height = window_.contentSize().height();
    scrollBar.resize(kBarWidth, height - kBarWidth);
    scrollBar.setMaximum(pageHeight_ - height);
}

}  // namespace kit
