#include "model/LTPublicData.h"

#include "model/ProductCodeMO.h"
#include "model/ProductInfoMO.h"
#include "model/QuotationMO.h"
#include "model/ZeroSpreadMo.h"
#include "net/NetInfoManager.h"

#include <QWidget>

LTPublicData& LTPublicData::sharedData()
{
    static LTPublicData* hub = new LTPublicData;  // lives to the end of the process
    return *hub;
}

LTPublicData::LTPublicData() { netInfo = new NetInfoManager(this); }
LTPublicData::~LTPublicData() = default;

void LTPublicData::setProducts(const QList<std::shared_ptr<QuotationMO>>& list) { products = list; }

std::shared_ptr<QuotationMO> LTPublicData::productFromCode(const QString& code) const
{
    for (const auto& p : products)
        if (p && p->code == code) return p;
    return nullptr;
}

std::shared_ptr<ProductCodeMO> LTPublicData::codeMoWitCode(const QString& code) const
{
    if (code.isEmpty() || codeSysbolCache.isEmpty()) return nullptr;
    return codeSysbolCache.value(code);
}

bool LTPublicData::isClosedWitCode(const QString& code) const
{
    const auto mo = codeMoWitCode(code);
    return mo && mo->isClosed_fmt();
}

void LTPublicData::setCloseOnly(bool closeOnly, const QString& code) { closeOnlyDict.insert(code, closeOnly); }

bool LTPublicData::closeOnly_code(const QString& code) const { return closeOnlyDict.value(code, false); }

void LTPublicData::setZeroSpread(std::shared_ptr<ZeroSpreadMo> mo) { zeroSpread = std::move(mo); }

QWidget* LTPublicData::frontWinView() const { return keyWindow.data(); }
