#pragma once
// A user-level change as the broker makes it: the product's terms for the new level (its leverage
// and its largest lot), the hub's refetch of the product, and what both order forms of the new
// trade mode then show. Shared by the order forms' tests and the whole-road test.
#include "ApiServer.h"
#include "Peer.h"
#include "PeerMarket.h"

#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/components/LotLevelView.h"
#include "order/panel/LimitOrderNewView.h"
#include "order/panel/MarketOrderNewView.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "support/TestSupport.h"
#include "ui/WQLabel.h"
#include "ui/WQTextField.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

namespace LevelChangeSteps {

// The broker serves `code` with the leverage `lever` and, when given, the largest lot `maxLot` of
// its first lot type (the new trade mode's lot limit), over the terms `fields` already changes.
inline QJsonObject offerTerms(Peer& peer, const QString& code, const QString& lever, const QString& maxLot = QString(),
                              QJsonObject fields = {})
{
    fields.insert(QStringLiteral("lever"), lever);
    fields.insert(QStringLiteral("creditLever"), lever);
    if (!maxLot.isEmpty()) {
        const auto* p = peer.market().product(code);
        QJsonArray specs = fields.contains(QStringLiteral("specs")) ? fields.value(QStringLiteral("specs")).toArray()
                                                                    : peer.market().productInfo(*p, p->defaultLever).value(QStringLiteral("specs")).toArray();
        QJsonObject first = specs.at(0).toObject();
        first.insert(QStringLiteral("maxNumber"), maxLot);
        specs.replace(0, first);
        fields.insert(QStringLiteral("specs"), specs);
    }
    peer.market().overrideProductInfo(code, fields);
    return fields;
}

// The hub's announcement of a level change (NFCK_UserLevelChangeReloadUI, posted once it stored the
// product's new record), counted from the watch's making on; the notification centre records.
class LevelChangeWatch {
public:
    explicit LevelChangeWatch(const QString& code) : m_code(code), m_before(LTPublicData::sharedData().pmoCache.value(code)), m_posts(posts()) {}
    // The new record is stored and the forms were told.
    bool waitAnnounced() const
    {
        return TestSupport::waitUntil([&] { return posts() > m_posts && LTPublicData::sharedData().pmoCache.value(m_code) != m_before; });
    }

private:
    static qsizetype posts() { return NotificationCenter::defaultCenter().recordedNames().count(NFCK_UserLevelChangeReloadUI); }
    QString m_code;
    std::shared_ptr<ProductInfoMO> m_before;
    qsizetype m_posts;
};

// What one form shows of its product's terms.
struct FormTerms {
    QString lever;     // the leverage row
    QString lotTitle;  // the lot row's title, which names the largest lot
    double maxLot = 0; // the largest lot the lot row takes
    QString margin;
};
inline FormTerms termsShown(LotLevelView* lotRow, LotLevelView* leverRow, const QString& margin)
{
    return {leverRow->details_leftLab->text(), lotRow->leftLab->text(), lotRow->maxValue, margin};
}
inline FormTerms termsShown(const MarketOrderNewView* f) { return termsShown(f->lotView, f->levelView, f->marginText()); }
inline FormTerms termsShown(const LimitOrderNewView* f) { return termsShown(f->lotView, f->levelView, f->marginText()); }

// A form shows the leverage `lever` and the largest lot `maxLot` of its record, and a margin other
// than the one it showed under the old terms.
inline void expectShowsTerms(const char* form, const FormTerms& shown, const FormTerms& before, const std::shared_ptr<ProductInfoMO>& pmo,
                             const QString& lever, const QString& maxLot)
{
    SCOPED_TRACE(form);
    ASSERT_TRUE(pmo);
    EXPECT_EQ(pmo->lever.toStdString(), lever.toStdString()) << "the form's record";
    EXPECT_EQ(shown.lever.toStdString(), QStringLiteral("1 : %1").arg(lever).toStdString()) << "the leverage row";
    if (!maxLot.isEmpty()) {
        EXPECT_EQ(pmo->maxLot().toStdString(), maxLot.toStdString());
        EXPECT_TRUE(shown.lotTitle.contains(maxLot)) << shown.lotTitle.toStdString();
        EXPECT_NE(shown.lotTitle.toStdString(), before.lotTitle.toStdString()) << "the lot row's title names the new largest lot";
        EXPECT_DOUBLE_EQ(shown.maxLot, maxLot.toDouble()) << "the lot row takes lots up to the new largest lot";
    }
    EXPECT_NE(shown.margin.toStdString(), before.margin.toStdString()) << "the margin follows the new leverage";
}

// The leverage a form sent agrees with its leverage row.
inline void expectSentAsShown(const char* form, const QJsonObject& sent, const LotLevelView* leverRow)
{
    SCOPED_TRACE(form);
    const QString lever = sent.value(QStringLiteral("lever")).toString();
    EXPECT_FALSE(lever.isEmpty()) << "no lever sent";
    EXPECT_EQ(QStringLiteral("1 : %1").arg(lever).toStdString(), leverRow->details_leftLab->text().toStdString());
}

} // namespace LevelChangeSteps
