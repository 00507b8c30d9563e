// A web page whose view is hidden (its own tab or window away) and shown again looks as it did: the
// page at the view's size, scrolled where it was, drawn over the whole view; also when the view was
// given a new size while hidden and its holder was drawn meanwhile (as a rounded tab is cut through
// its layer).
#include "web/WebFixture.h"

#include "support/TestSupport.h"
#include "web/BaseWebView.h"

#include <QImage>
#include <QWidget>

namespace {

// A tall page in one colour, scrolled down (its scroll bar on the right).
const char* const kPaint =
    "document.documentElement.style.background = 'rgb(200, 30, 40)';"
    "document.body.style.margin = '0';"
    "document.body.style.background = 'rgb(200, 30, 40)';"
    "document.body.innerHTML = '<div style=\"height: 4000px\"></div>';"
    "window.scrollTo(0, 1200); true";

bool drawnInPageColour(QWidget* view)
{
    const QImage shot = view->grab().toImage();
    if (shot.isNull()) return false;
    for (const QPoint p : {QPoint(4, 4), QPoint(shot.width() / 2, shot.height() / 2), QPoint(shot.width() - 40, shot.height() - 5)})
        if (QColor(shot.pixel(p)) != QColor(200, 30, 40)) return false;
    return true;
}

TEST_F(WebTest, HiddenPageComesBackAsItWas)
{
    struct Case {
        const char* name;
        bool hideHolder;  // the tab or window holding the view goes, not the view itself
        bool resizeWhileHidden;
    };
    for (const Case c : {Case{"view", false, false}, Case{"holder", true, false}, Case{"holder_resized", true, true}}) {
        SCOPED_TRACE(c.name);
        QWidget holder;
        holder.resize(480, 360);
        auto* view = new BaseWebView(QRectF(0, 0, 480, 360), &holder);
        holder.show();
        ASSERT_TRUE(loadRaw(view, trustedPage(QStringLiteral("index.html"))));
        ASSERT_TRUE(evaluate(view, QString::fromLatin1(kPaint)).toBool());
        ASSERT_TRUE(TestSupport::waitUntil([&] { return drawnInPageColour(view); }));
        const int width = evaluate(view, QStringLiteral("window.innerWidth")).toInt();
        const int height = evaluate(view, QStringLiteral("window.innerHeight")).toInt();

        QWidget* hidden = c.hideHolder ? &holder : static_cast<QWidget*>(view);
        hidden->hide();
        TestSupport::spin(300);
        if (c.resizeWhileHidden) {
            holder.resize(560, 400);
            view->setGeometry(0, 0, 560, 400);
            (void)holder.grab();
            TestSupport::spin(300);
            (void)holder.grab();
        }
        hidden->show();

        ASSERT_TRUE(TestSupport::waitUntil([&] { return drawnInPageColour(view); }))
            << TestSupport::saveScreenshot(&holder, QStringLiteral("hidden_web_view_back_%1").arg(QLatin1String(c.name))).toStdString();
        TestSupport::saveScreenshot(&holder, QStringLiteral("hidden_web_view_back_%1").arg(QLatin1String(c.name)));
        const QSize grown = c.resizeWhileHidden ? QSize(80, 40) : QSize(0, 0);
        EXPECT_EQ(evaluate(view, QStringLiteral("window.innerWidth")).toInt(), width + grown.width());
        EXPECT_EQ(evaluate(view, QStringLiteral("window.innerHeight")).toInt(), height + grown.height());
        EXPECT_EQ(evaluate(view, QStringLiteral("window.scrollY")).toInt(), 1200);
        EXPECT_EQ(view->focusProxy() ? view->focusProxy()->size() : view->size(), view->size());
    }
}

} // namespace
