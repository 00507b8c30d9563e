#include "chart/windows/StockSettingWindow1.h"

#include "chart/kline/LTStockManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"

StockSettingWindow1::StockSettingWindow1(const QRectF& frame, QWidget* parent) : QWidget(parent)
{
    NSView_SaveImg::setFrame(this, frame);
    hide();
}

void StockSettingWindow1::showAction() { m_shown = true; }

void StockSettingWindow1::hideAction()
{
    if (!m_shown) return;
    m_shown = false;
    if (cancelBlock) cancelBlock();
}

QStringList StockSettingWindow1::enableKeysWithType(int type)
{
    auto keys = [](std::initializer_list<const char*> names) {
        QStringList out;
        for (const char* n : names) out.push_back(QString::fromLatin1(n));
        return out;
    };
    switch (type) {
    case 100: return keys({"UDK_ENABLE_MA_N1", "UDK_ENABLE_MA_N2", "UDK_ENABLE_MA_N3", "UDK_ENABLE_MA_N4", "UDK_ENABLE_MA_N5", "UDK_ENABLE_MA_N6"});
    case 101: return keys({"UDK_Enable_EMA_N1", "UDK_Enable_EMA_N2", "UDK_Enable_EMA_N3", "UDK_Enable_EMA_N4"});
    case 102: return keys({"UDK_ENABLE_BOLL_MID", "UDK_ENABLE_BOLL_UP", "UDK_ENABLE_BOLL_LOWER"});
    case 103: return keys({"UDK_ENABLE_numSARN"});
    case 104: return keys({"UDK_enable_BBI"});
    case 105: return keys({"UDK_enable_ENEN", "UDK_enable_ENEN1", "UDK_enable_ENEN2"});
    case 106: return keys({"UDK_enable_CDP", "UDK_enable_CDP1", "UDK_enable_CDP2", "UDK_enable_CDP3", "UDK_enable_CDP4"});
    case 107: return keys({"UDK_enable_KCN", "UDK_enable_KCN1", "UDK_enable_KCN2"});
    case 200: return keys({"UDK_ENABLE_numMACDN1", "UDK_ENABLE_numMACDN2", "UDK_ENABLE_numMACDN3"});
    case 201: return keys({"UDK_ENABLE_numKDJN1", "UDK_ENABLE_numKDJN2", "UDK_ENABLE_numKDJN3"});
    case 202: return keys({"UDK_ENABLE_numRSIN1", "UDK_ENABLE_numRSIN2", "UDK_ENABLE_numRSIN3"});
    case 203: return keys({"UDK_ENABLE_numATRN"});
    case 204: return keys({"UDK_ENABLE_numCCIN"});
    case 205: return keys({"UDK_ENABLE_numBIASN1", "UDK_ENABLE_numBIASN2", "UDK_ENABLE_numBIASN3"});
    case 206: return keys({"UDK_enable_numWRN", "UDK_ENABLE_numWRN2"});
    case 207: return keys({"UDK_enable_ARBR", "UDK_enable_ARBR1"});
    case 208: return keys({"UDK_enable_CR", "UDK_enable_CR1", "UDK_enable_CR2", "UDK_enable_CR3", "UDK_enable_CR4"});
    case 209: return keys({"UDK_enable_OSC", "UDK_enable_OSC1"});
    default: return {};
    }
}

bool StockSettingWindow1::allEnableFlagWithType(int type)
{
    for (const QString& key : enableKeysWithType(type)) {
        const QVariant v = NSUserDefaults_LT::lt_objFoKey(LTStockManager::userStockCountEnableKey(key));
        if (!v.isValid() || v.isNull() || v.toDouble() > 0) return true;
    }
    return false;
}

void StockSettingWindow1::allEnableWithType(int type, bool isEnable)
{
    for (const QString& key : enableKeysWithType(type))
        NSUserDefaults_LT::lt_setObj(isEnable, LTStockManager::userStockCountEnableKey(key));
}
