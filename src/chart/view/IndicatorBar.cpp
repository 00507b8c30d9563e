/*
 * Links each title to a tag, which is defTag plus the title's index in tits. The two preset
 * methods set list and base together, and selectTag turns a tag back into an index before it
 * informs the delegate and posts the notification.
 */
#include "chart/view/IndicatorBar.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

IndicatorBar::IndicatorBar(const QRectF& frame, QWidget* parent) : LTChartBaseView(parent)
{
    NSView_SaveImg::setFrame(this, frame);
    NSView_SaveImg::lt_layerRadius(this, 3, DayNightThemeManager::sharedData().Blue_Title());
}

void IndicatorBar::configMainIndicator()
{
    QStringList t = {QStringLiteral("MA"), QStringLiteral("EMA"), QStringLiteral("BOLL"), QStringLiteral("SAR")};
    for (const char* key : {"LSK_2_142", "LSK_2_143", "LSK_2_229", "LSK_2_235"})
        t.push_back(WQLanguage::ltLocalizedStr(QString::fromLatin1(key)));
    configTits(t, 100);
}

// List order fixes the tags: MACD is 200, WR 206 and the three localized names 207 to 209.
// Inserting a title shifts the tags behind it.
void IndicatorBar::configViceIndicator()
{
    QStringList t;
    for (const char* name : {"MACD", "KDJ", "RSI", "ATR", "CCI", "BIAS", "WR"}) t.push_back(QString::fromLatin1(name));
    for (const char* key : {"LSK_2_239", "LSK_2_243", "LSK_2_244"}) t.push_back(WQLanguage::ltLocalizedStr(QString::fromLatin1(key)));
    configTits(t, 200);
}

void IndicatorBar::configTits(const QStringList& t, int tag)
{
    tits = t;
    defTag = tag;
}

void IndicatorBar::btnAction(QWidget* sender)
{
    if (sender) selectTag(sender->property("tag").toInt());
}

// With base 100, tag 102 gives curIdx 2, already set when the delegate is called. The notification
// goes out even without a delegate.
void IndicatorBar::selectTag(int tag)
{
    configMoveLine(tag - defTag);
    curIdx = tag - defTag;
    if (delegate) {
        if (tag >= 200) {
            if (delegate->respondsToSelectVice()) delegate->selectViceIndicator(uint(tag));
        } else if (delegate->respondsToSelectMain()) {
            delegate->selectMainIndicator(uint(tag));
        }
    }
    NotificationCenter::defaultCenter().post(NFCK_IndicatorClick, tag);
}
