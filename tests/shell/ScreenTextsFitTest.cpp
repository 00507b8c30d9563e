// Texts a trader reads on the wallet's page tabs and the order panel, in every language the client
// ships: each title is drawn whole in its tab (the font steps down before anything is cut), and the
// keys of those screens have a text of their own in every table, not the English one.
#include "foundation/WQLanguage.h"
#include "support/Pictures.h"
#include "platform/Resources.h"
#include "support/ShownTexts.h"
#include "ui/LTPushButton.h"
#include "web/ZMWebTab.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <memory>

namespace {

const char* const kCodes[] = {"en-US", "zh-CN", "zh-TW", "pt-PT", "it-IT", "es-ES", "de-DE", "fr-FR", "vi-VN"};

// The deposit view's three page tabs: deposit, deposit history, deposits and withdrawals.
const char* const kTabKeys[] = {"LSK_11_29", "LSK_17_1", "LSK_17_2"};

struct LanguageGuard {
    QString before = WQLanguage::curLanguage();
    ~LanguageGuard() { WQLanguage::setLanguage(before); }
};

} // namespace

TEST(ScreenTextsFit, DepositTabTitlesAreDrawnWholeInEveryLanguage)
{
    LanguageGuard guard;
    QImage sheet(162 * 3, 26 * int(std::size(kCodes)), QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    int row = 0;
    for (const char* c : kCodes) {
        WQLanguage::setLanguage(QLatin1String(c));
        for (int i = 0; i < int(std::size(kTabKeys)); ++i) {
            const QString title = WQLanguage::ltLocalizedStr(QLatin1String(kTabKeys[i]));
            auto tab = std::make_unique<ZMWebTab>(QRectF(0, 0, 162, 26));
            tab->setTit(title);
            tab->setSelItem(i == 0);
            tab->show();
            const double advance = QFontMetricsF(tab->btn->font()).horizontalAdvance(title);
            EXPECT_LE(advance, tab->btn->width() + 0.5) << c << ' ' << kTabKeys[i] << " \"" << title.toStdString() << "\" at " << tab->btn->font().pixelSize() << " px";
            const QStringList shown = ShownTexts::within(tab->btn);
            EXPECT_TRUE(shown.contains(title)) << c << ' ' << kTabKeys[i] << " drawn: " << shown.join(" | ").toStdString();
            for (const QString& s : shown) EXPECT_FALSE(s.contains(QChar(0x2026))) << c << " cut: " << s.toStdString();
            QPainter p(&sheet);
            tab->render(&p, QPoint(162 * i, 26 * row));
        }
        ++row;
    }
    TestSupport::savePng(sheet, QStringLiteral("/tmp/qv-deposit-tabs.png"));
}

TEST(ScreenTextsFit, OrderPanelAndDepositKeysHaveTheirOwnTextInEveryTable)
{
    // The order panel's limit sides and its place button, the deposit tabs, the records' states.
    const char* const keys[] = {"LSK_3_30", "LSK_3_31", "LSK_3_35", "LSK_3_61", "LSK_3_64", "LSK_3_89", "LSK_9_10",
                                "LSK_11_29", "LSK_17_1", "LSK_17_2", "LSK_3_105", "LSK_9_17"};
    const QHash<QString, QString> en = Resources::stringTable(QStringLiteral("en"));
    for (const char* c : kCodes) {
        const QString folder = WQLanguage::folderForCode(QLatin1String(c));
        const QHash<QString, QString> table = Resources::stringTable(folder);
        for (const char* k : keys) {
            const QString key = QLatin1String(k);
            ASSERT_TRUE(en.contains(key)) << k;
            EXPECT_FALSE(table.value(key).trimmed().isEmpty()) << folder.toStdString() << ' ' << k;
            if (folder != u"en") {
                EXPECT_NE(table.value(key).toCaseFolded(), en.value(key).toCaseFolded())
                    << folder.toStdString() << ' ' << k << " is still English: " << table.value(key).toStdString();
            }
        }
    }
}
