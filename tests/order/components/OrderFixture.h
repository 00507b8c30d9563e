#pragma once
#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "model/QuotationMO.h"
#include "support/TestSupport.h"

#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <memory>

// A product record as the order forms get it, from the server's JSON.
inline std::shared_ptr<ProductInfoMO> productFromJson(const char* json)
{
    return ProductInfoMO::objWithDict(QJsonDocument::fromJson(json).toVariant().toMap());
}

// Shows the host of a screenshot on the theme's main background and lets it paint.
inline void showOnThemeBackground(QWidget& host)
{
    host.setAutoFillBackground(true);
    QPalette pal = host.palette();
    pal.setColor(QPalette::Window, DayNightThemeManager::sharedData().White_MainBG());
    host.setPalette(pal);
    host.show();
    TestSupport::spin(20);
}

// The hub in the old trade mode with a symbol record for EURUSD, so the point value is yk × lot.
class OrderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        DayNightThemeManager::sharedData().setIsDay(true);
        hub().isNewTradeMode = false;
        auto code = std::make_shared<ProductCodeMO>();
        code->code = QStringLiteral("EURUSD");
        hub().codeSysbolCache.insert(code->code, code);
    }
    void TearDown() override
    {
        hub().codeSysbolCache.clear();
        hub().pmoCache.clear();
        hub().isNewTradeMode = false;
    }
    static LTPublicData& hub() { return LTPublicData::sharedData(); }

    static std::shared_ptr<QuotationMO> quote(const QString& code, const QString& sell, const QString& buy)
    {
        auto q = std::make_shared<QuotationMO>();
        q->code = code;
        q->sell = sell;
        q->buy = buy;
        return q;
    }
};
