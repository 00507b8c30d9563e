#pragma once
#include "foundation/LTAttributedString.h"
#include "net/LTResponse.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class HoldHisMO;
class HoldMO;
class ProductMO;
class QuickCreditMO;

// The quick trading tab's own state: its products and the selected one, the chart intervals the
// server offers, the demo account, the account in use, the open and closed quick orders, the voucher
// credit and a few display flags. One instance for the whole run; main thread only.
class QPublicData final : public QObject {
public:
    static QPublicData& sharedData();

    // ---- Intervals (the server's "period" keys and their labels and lengths, same order)
    QString KLineTypesStr;
    QStringList KLineTypes;
    QStringList KLineTitles;
    QStringList KLineSeconds;

    // ---- Demo account
    QString simulation_balance;
    QString simulation_margin;
    bool simulationTrade = false;
    bool simulationTradeMask = false;

    bool fullChartView = false;
    uint accountMenuType = 0;           // 0 real, 1 demo
    bool demoAccount() const { return accountMenuType == 1; }
    bool accountMenuShowing = false;

    std::shared_ptr<ProductMO> selProductMO_Q;
    bool userHasSetAmount = false;
    qint64 amount_defIdx = 0;
    qint64 payType_defIdx = 0;
    QList<std::shared_ptr<ProductMO>> products;
    QString visibleOnlykeys;
    uint recordType = 0;

    // ---- Quick orders
    QList<std::shared_ptr<HoldMO>> holds_Q;
    QList<std::shared_ptr<HoldMO>> holdsAll_Q;
    QString onlykeys_hold;
    QHash<QString, qint64> holdNums_Q;
    QList<std::shared_ptr<HoldHisMO>> holdHistory_Q;
    bool showRP_holdHistory_Q = false;
    bool showHoldClosePop = false;
    QString selPid_Cz;
    QString selPid_CzHis;

    std::shared_ptr<QuickCreditMO> creditConfigMo;

    // ---- Requests; every completion runs exactly once
    void reqOptionInit(LTResponseBlock finish);
    void reqOptionSimulation(LTResponseBlock finish);
    // The voucher credit of the selected product; with no product or contract nothing is sent and the
    // completion gets the guard's refusal. A reply is kept only while its contract is still selected.
    void reqQuickCanCredit(LTResponseBlock finish);

    // ---- Stores
    void save_QDInfo(const QVariantMap& dict);
    void configOptionSimulation(const QVariantMap& dict);
    void config_holds_Q(const QList<std::shared_ptr<HoldMO>>& holds);
    void config_holdsAll_Q(const QList<std::shared_ptr<HoldMO>>& holds);

    // ---- Queries
    bool showQuickCredit() const;
    std::shared_ptr<ProductMO> productFromCode(const QString& contract) const;
    // Whether the interval is drawn as a close-price line: exactly "sec1".
    static bool needShowCloseLine(const QString& key);
    // The server's bar type code of an interval key; empty for keys the server has no bars for.
    static QString serverTypeCode(const QString& key);
    // The interval indexes the chart offers: those whose key has a server code.
    QList<int> offeredIntervals() const;
    // A stored interval index made valid: itself when offered, else the first offered one (-1: none).
    int validIntervalIndex(qint64 stored) const;
    LTAttributedString simulation_abs() const;
    // Titles of the records filter menus: "all" first, then the menu's entries.
    QStringList records(uint type);
    QStringList records(uint type, uint from);

    // Posts NFCK_ShowQuickMaskView with 30 on the real account while voucher payment is offered and the
    // user has not seen that coach mark.
    void checkQuickDeal_Paytype();

    // The quote keys the subscription asks the tab for: its visible rows, its product, its orders.
    QString quickOnlykeys() const;

    // Back to the state of a new run (tests).
    void resetForTests();

private:
    QPublicData();
    void nfc_logout();
    void nfc_login();
    void observe();

    QStringList m_records;     // the work list the filter menus are built in
};
