// The deposit offers' box in every language the client ships: the offer line is given the height
// its wrapped lines take in the font it is drawn in, so the price under it never runs into it.
#include "wallet/RechargeGiftWindow.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/WQLanguage.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTextDocument>

// Compares the height the gift window reserves for an offer line with the height a real layout of
// that line takes, for two offer texts in nine languages. One German text is also painted with its
// box into an image, which no check reads. The language is a shared setting that the loop changes
// on each pass, so the earlier one is put back at the end.
TEST(OfferBox, TheOfferLineIsGivenTheHeightOfItsDrawnLinesInEveryLanguage)
{
    const QString before = WQLanguage::curLanguage();
    const double bodyW = 360;
    for (const char* code : {"en-US", "zh-CN", "zh-TW", "pt-PT", "it-IT", "es-ES", "de-DE", "fr-FR", "vi-VN"}) {
        WQLanguage::setLanguage(QLatin1String(code));
        for (const char* key : {"LSK_3_154", "LSK_3_156"}) {
            LTTextAttributes green;
            green.foregroundColor = DayNightThemeManager::sharedData().Green_Title();
            const LTAttributedString offer(WQLanguage::ltLocalizedStr(QLatin1String(key)), green);
            const double offerH = RechargeGiftWindow::offerTextHeight(offer, bodyW);
            LTTextRenderOptions drawn;
            // Font and alignment are given as the line is drawn; measured in another font the text
            // could wrap differently and the comparison would say nothing.
            drawn.defaultFont = NSFont_LT::lt_autoMediumFontSize(18);
            drawn.defaultAlignment = kTextAlignCenter;
            // The line wraps at 360 - 78 = 282, which is 18 less than the painted box's width of
            // 300.
            const auto doc = offer.layoutFor(bodyW - 78, drawn);
            // Half a point is allowed for fractions in the layout; a missing line would exceed it
            // by far.
            EXPECT_LE(doc->size().height(), offerH + 0.5) << code << ' ' << key << " \"" << offer.string().toStdString() << '"';
            if (QLatin1String(code) == QLatin1String("de-DE") && QLatin1String(key) == QLatin1String("LSK_3_154")) {
                const QRectF box(30, 10, bodyW - 60, RechargeGiftWindow::offerBoxHeight(offerH));
                QImage image(int(bodyW), int(box.bottom() + 10), QImage::Format_ARGB32);
                image.fill(DayNightThemeManager::sharedData().White_MainBG3());
                QPainter p(&image);
                RechargeGiftWindow::paintOfferBox(p, box, bodyW, offerH, QStringLiteral("Einzahlungsbonus"), offer,
                                                  RechargeGiftWindow::priceLine(QStringLiteral("$"), QStringLiteral("500"), QStringLiteral("50")));
                p.end();
                image.save(QStringLiteral("/tmp/qv-offer-box-de.png"));
            }
        }
    }
    WQLanguage::setLanguage(before);
}
