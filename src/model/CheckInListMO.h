#pragma once
#include "foundation/LTAttributedString.h"
#include "model/CheckInListItemMO.h"
#include "model/LTBaseMO.h"

class CheckInMO;

// The sign-in calendar in its older form: today's state, the consecutive days and the day records.
class CheckInListMO final : public LTModel<CheckInListMO> {
public:
    static const LTModelFields& fields();

    QString signRuleProtocol;
    QList<std::shared_ptr<CheckInListItemMO>> signRecordList;
    bool is7Days = false;
    QString recordId;
    qint64 signStatus = 0;
    QString toDayText;
    qint64 status = 0;  // 0 not signed, 1 signed, 2 can make up
    QString creditAmount;
    qint64 continuousDay = 0;
    QList<std::shared_ptr<CheckInMO>> modelList;
    QString remindMessage;  // may hold HTML
    QString collectCardCredit;
    QString cardExchangeTime;
    qint64 signType = 0;  // 1: receive type "0" when signing in, else "1"
    QString subTitle;
    QString lsCreadit;
    qint64 lsStatus = 0;
    qint64 lsShow = 0;
    QString btnTips;

    // The last day record marked as today; null when none is.
    std::shared_ptr<CheckInMO> todayMO() const;
    bool isBQ() const { return status == 2; }
    // The panel's heading: always the client's own text, whatever the reply's title says; the
    // reply's title is kept as received.
    QString title() const;
    void setTitle(QString received) { m_title = std::move(received); }
    LTAttributedString continuousDayAbs_fmt() const;
    LTAttributedString btmTomorrowAbs() const;

private:
    QString m_title;
};
