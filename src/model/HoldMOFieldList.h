#pragma once
// Every JSON field of a position, in the order of its field table: FIELD for a stored member,
// DERIVED for a value computed from other fields. The field table and the dictionary writer of
// the account both expand this one list, so a field added here reaches both.
#define QV_HOLD_MO_FIELDS(FIELD, DERIVED)                                                              \
    FIELD(orderId) DERIVED(isCouponClose) FIELD(exchangeId) FIELD(exchangeName) FIELD(productName)     \
    FIELD(createPrice) FIELD(createTime) FIELD(realTimeProfitLoss) FIELD(fee) FIELD(realTimePrice)     \
    FIELD(type) DERIVED(isSell) FIELD(typeName) FIELD(orderNumber) FIELD(stopProfit) FIELD(stopLoss)   \
    FIELD(buyMoney) FIELD(unitPrice) FIELD(stopProfitPoint) FIELD(stopLossPoint) FIELD(code)           \
    FIELD(unit) FIELD(weight) FIELD(mp) FIELD(margin) FIELD(minStopLoss) FIELD(minStopLossRate)        \
    FIELD(minStopProfit) FIELD(minStopProfitRate) FIELD(maxStopLoss) FIELD(maxStopLossRate)            \
    FIELD(maxStopProfit) FIELD(maxStopProfitRate) FIELD(couponMoney) FIELD(excode) FIELD(isDeferred)   \
    FIELD(deferred) FIELD(dayDeferred) FIELD(days) FIELD(productId) FIELD(isClosed) FIELD(yk)          \
    FIELD(changePoint) FIELD(isJuan) FIELD(calculatePoint) FIELD(pointStep) FIELD(minMovePoint)        \
    FIELD(regVoucher) FIELD(isRegisterGive) FIELD(regVoucherCloseTime) FIELD(regVoucherLiveMin)        \
    FIELD(isEntrust) FIELD(orderNum) FIELD(buy) FIELD(sell) FIELD(ykUnit) FIELD(slType) FIELD(isVip)   \
    FIELD(plFeeAmount) FIELD(regFreebie) FIELD(currentPrice) FIELD(aboutClose) FIELD(amount)           \
    FIELD(buyType) FIELD(contract) FIELD(contractName) FIELD(ID) FIELD(isTest) FIELD(stopLossAmount)   \
    FIELD(stopProfitAmount) FIELD(stopLossPrice) FIELD(stopProfitPrice) FIELD(isSelf) FIELD(copyId)    \
    FIELD(copyIsClose) DERIVED(isFollow) FIELD(showInWindow) FIELD(isReq) FIELD(lever)
