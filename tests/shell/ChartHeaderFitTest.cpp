// The main window's chart header at the window's smallest size: in every language, with short and
// long prices, the product's name, its full name and both prices are drawn whole, and no text it
// draws runs into another, under a button picture or out of the header.
#include "MainWindowFixture.h"

#include "chart/view/AskBidView2.h"
#include "chart/view/LTChartBox.h"
#include "chart/view/LTChartHead.h"
#include "model/QuotationMO.h"
#include "shell/MidMainView.h"
#include "support/PlacedTexts.h"
#include "support/TextFit.h"
#include "ui/LTSubBase.h"
#include "ui/TolTipButton.h"

namespace {

// The text is kept as drawn, with any blanks around it, so comparisons trim it first.
struct Drawn {
    QString text;
    QRectF box; // in the header's coordinates
};

// Every text the header and its children draw, where it lands in the header.
std::vector<Drawn> drawnTexts(QWidget* head)
{
    // The device has the header's own size and records each text with its box instead of painting
    // pixels. Rendering at offset (0, 0) makes the recorded boxes header coordinates without any
    // conversion.
    PlacedTextDevice device(head->size());
    // An empty region means the whole widget. DrawChildren is needed because labels and buttons
    // inside the header paint their own texts, which would otherwise be missing from the list.
    head->render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    std::vector<Drawn> out;
    for (const auto& t : device.engine.placed)
        if (!t.text.trimmed().isEmpty()) out.push_back({t.text, t.box});
    return out;
}

// Prices are passed as strings, so a trailing zero as in "0.65820" survives and the drawn text can
// be compared character by character. Code and name get the same value.
std::shared_ptr<QuotationMO> quote(const char* code, const char* fullName, const char* sell, const char* buy)
{
    auto mo = std::make_shared<QuotationMO>();
    mo->code = mo->name = QString::fromLatin1(code);
    mo->excode = QStringLiteral("QORVEX");
    mo->webName = QString::fromLatin1(fullName);
    mo->sell = QString::fromLatin1(sell);
    mo->buy = QString::fromLatin1(buy);
    return mo;
}

} // namespace

class ChartHeaderFit : public MainWindowFixture {};

TEST_F(ChartHeaderFit, NoTextRunsIntoAnotherAtTheSmallestWindowInAnyLanguage)
{
    make(QSize(1000, 700));
    LTChartHead* head = vc->midView->chartBox()->chartHead();
    ASSERT_NE(head, nullptr);
    // One window is resized in place, and the header pointer fetched above is used for both sizes.
    for (const QSize& window : {QSize(1000, 700), QSize(ViewController::kMinWidth, ViewController::kMinHeight)}) {
    resizeTo(window);
    // The longest price and the longest full name belong to different products: "64321.50" has 8
    // characters against 7 elsewhere, while "Australian Dollar / US Dollar" has 29 against 19 for
    // the bitcoin pair.
    const std::shared_ptr<QuotationMO> products[] = {
        quote("EURUSD", "Euro / US Dollar", "1.09194", "1.09206"),
        quote("XAUUSD", "Gold / US Dollar", "2352.57", "2352.87"),
        quote("BTCUSD", "Bitcoin / US Dollar", "64321.50", "64356.50"),
        quote("AUDUSD", "Australian Dollar / US Dollar", "0.65820", "0.65830"),
    };
    // The button pictures the texts must stay clear of.
    const QWidget* pictures[] = {head->toolView(), head->showLineBtn(), head->fullBtn(), head->hideRightBtn(), head->orderBtn(), head->menuBtn()};
    for (const QString& code : TextFit::languages()) {
        // The language is set before the notice goes out, so whoever reads its strings on that
        // notice gets the new language.
        WQLanguage::setLanguage(code);
        post(NFCK_MeLanguageChange);
        for (const auto& mo : products) {
            head->changeMO(mo);
            // Pending events, such as layout requests and deferred updates, must run before the
            // header is rendered, or the boxes could still belong to the previous product or
            // language.
            QCoreApplication::processEvents();
            const std::string where = std::to_string(window.width()) + ' ' + code.toStdString() + ' ' + mo->code.toStdString();
            const std::vector<Drawn> texts = drawnTexts(head);
            const QStringList shown = [&] {
                QStringList s;
                for (const Drawn& t : texts) s << t.text.trimmed();
                return s;
            }();
            // The name, the full name, both prices and the captions that say which price is which are
            // drawn, whole.
            const QString sellTip = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_5")), buyTip = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_4"));
            // The list is searched for an equal entry, not for a part of one, so a name shortened
            // to "Australian Do…" fails.
            for (const QString& whole : {mo->name, mo->webName, mo->sell, mo->buy, sellTip, buyTip})
                EXPECT_TRUE(shown.contains(whole)) << where << ": \"" << whole.toStdString() << "\" not drawn whole: " << shown.join(u'|').toStdString();
            for (size_t i = 0; i < texts.size(); ++i) {
                // The limits allow half a pixel for fractional text boxes: a left edge at -0.3
                // passes, one at -0.6 fails.
                EXPECT_GE(texts[i].box.left(), -0.5) << where << " \"" << texts[i].text.toStdString() << "\" starts left of the header";
                EXPECT_LE(texts[i].box.right(), head->width() + 0.5) << where << " \"" << texts[i].text.toStdString() << "\" runs out of the header";
                EXPECT_GE(texts[i].box.top(), -0.5) << where << " \"" << texts[i].text.toStdString() << "\" starts above the header";
                EXPECT_LE(texts[i].box.bottom(), head->height() + 0.5) << where << " \"" << texts[i].text.toStdString() << "\" runs below the header";
                // Starting at i + 1 checks each pair once and never a text against itself. Boxes
                // that only share an edge do not intersect.
                for (size_t j = i + 1; j < texts.size(); ++j)
                    EXPECT_FALSE(texts[i].box.intersects(texts[j].box))
                        << where << ": \"" << texts[i].text.toStdString() << "\" runs into \"" << texts[j].text.toStdString() << '"';
                for (const QWidget* p : pictures) {
                    if (!p->isVisible()) continue;
                    // A button may sit inside a nested widget, so its corner is mapped up to the
                    // header before it is compared with the text boxes.
                    const QRectF r(p->mapTo(head, QPoint(0, 0)), QSizeF(p->size()));
                    if (r.contains(texts[i].box)) continue; // a button's own title
                    EXPECT_FALSE(texts[i].box.intersects(r)) << where << ": \"" << texts[i].text.toStdString() << "\" runs under " << p->objectName().toStdString()
                                                             << " at x " << r.x();
                }
            }
            // The buttons stand inside the header, none over another.
            const std::pair<const char*, const QWidget*> buttons[] = {{"trade", head->orderBtn()}, {"F10", head->f10Btn()}, {"VS", head->vsBtn()},
                                                                      {"full screen", head->fullBtn()}, {"right column", head->hideRightBtn()},
                                                                      {"period", head->menuBtn()}, {"tools", head->toolView()}, {"show lines", head->showLineBtn()}};
            for (size_t i = 0; i < std::size(buttons); ++i) {
                if (!buttons[i].second->isVisible()) continue;
                const QRect r(buttons[i].second->mapTo(head, QPoint(0, 0)), buttons[i].second->size());
                EXPECT_TRUE(head->rect().contains(r)) << where << ": the " << buttons[i].first << " button passes the header's edge";
                for (size_t j = 0; j < i; ++j)
                    if (buttons[j].second->isVisible()) {
                        // Integer rectangles cover whole pixels: a button 24 wide at x 100 ends at
                        // pixel 123, so a neighbour starting at 124 passes.
                        EXPECT_FALSE(r.intersects(QRect(buttons[j].second->mapTo(head, QPoint(0, 0)), buttons[j].second->size())))
                            << where << ": the " << buttons[i].first << " button stands over the " << buttons[j].first << " button";
                    }
            }
            if (code == QLatin1String("de-DE") && mo->code == QLatin1String("BTCUSD"))
                TestSupport::saveScreenshot(vc.get(), QStringLiteral("chart_header_de_%1").arg(window.width()));
        }
    }
    }
    // The language is set through a static call and outlives this window, so it is put back for
    // the tests that follow. The EXPECT checks in the loops do not return on failure, so a failed
    // check still leads here.
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    post(NFCK_MeLanguageChange);
}
