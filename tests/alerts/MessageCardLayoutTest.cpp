// The system messages' cards as a trader reads them: the time, the cash-out line and its amount
// each have a place of their own, whatever the layout and the language's time format.
#include "alerts/MsgCardCell.h"
#include "alerts/MsgMoMessage.h"

#include "foundation/WQLanguage.h"
#include "support/PlacedTexts.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

// Builds one card for each pairing of three message cases with three languages, renders it into a
// device that records where texts are placed, and compares the recorded boxes two by two. The
// language is shared state, so the one found at the start is put back after the loops.
TEST(MessageCard, TimeCashOutLineAndAmountDoNotOverlapInEitherLayoutOrLanguage)
{
    const QString before = WQLanguage::curLanguage();
    struct Case {
        const char* name;
        qint64 type;
    };
    for (const Case& c : {Case{"cash-out", 1}, Case{"cash-out", 2}, Case{"plain", 7}}) {
        for (const char* code : {"en-US", "zh-CN", "de-DE"}) {
            WQLanguage::setLanguage(QLatin1String(code));
            const auto mo = MsgMoMessage::objWithDict(QVariantMap{{"type", c.type}, {"content", "System message 1"},
                                                                  {"cashOutOrderNum", "W5000"}, {"cashOutAmount", "120.00"},
                                                                  {"createTime", "1765000000000"}});
            ASSERT_TRUE(mo);
            // The height is computed from the same message that is bound next, so the bottom check
            // below measures the card against its own height.
            MsgCellMessage cell(QRectF(0, 0, 480, MsgCellMessage::cellH(*mo)));
            cell.bindData(mo);
            PlacedTextDevice device(cell.size());
            cell.render(&device);
            const auto& placed = device.engine.placed;
            // Without a minimum, a card that drew nothing would pass the overlap loops. Type 7
            // needs two texts, types 1 and 2 need four.
            ASSERT_GE(placed.size(), c.type == 7 ? 2u : 4u) << c.name;
            // Starting j after i compares each pair once: four texts give six comparisons.
            for (size_t i = 0; i < placed.size(); ++i)
                for (size_t j = i + 1; j < placed.size(); ++j)
                    EXPECT_FALSE(placed[i].box.intersects(placed[j].box))
                        << c.name << ' ' << code << ": \"" << placed[i].text.toStdString() << "\" runs into \"" << placed[j].text.toStdString() << '"';
            for (const auto& t : placed) EXPECT_LE(t.box.bottom(), cell.height() + 0.5) << c.name << ' ' << t.text.toStdString();
            if (c.type == 1 && QLatin1String(code) == QLatin1String("en-US")) {
                cell.show();
                TestSupport::saveScreenshot(&cell, QStringLiteral("message_card_cash_out"));
            }
        }
    }
    WQLanguage::setLanguage(before);
}
