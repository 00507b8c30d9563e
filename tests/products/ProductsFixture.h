#pragma once
#include "support/HubFixture.h"

#include "model/LTPublicData.h"

#include <QDateTime>
#include <QVariantList>

#include <memory>

class ProductCodeMO;
class QuotationMO;

// Puts the hub's product, favourite and position state back as at a fresh start.
void resetProductState();
// A symbol record whose market is closed now (one closed interval around the current time).
std::shared_ptr<ProductCodeMO> closedRecord(const QString& code);
// A quote record of a tradable product at 1.08500 / 1.08512, named by its code.
std::shared_ptr<QuotationMO> product(const QString& code, const QString& margin = "0", qint8 tradeFlag = 1);
// A catalogue group dictionary, each product {"code", "excode", "tradeFlag"}.
QVariantMap group(const QString& name, qint64 type, const QList<std::pair<QString, int>>& products);

// A broker on loopback and a hub with no products, favourites or positions.
class ProductsTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        resetProductState();
    }
    void TearDown() override
    {
        resetProductState();
        HubTest::TearDown();
    }
};
