#pragma once
#include "ui/LTBaseView.h"
#include "ui/WQSegmentView.h"

#include <QHash>

#include <memory>

class LTPushButton;
class LTTableView;
class QScrollArea;
class WalletAmountInfoMo;
class WalletReviceHisMo;
class WalletUsedHisMo;
class WQLabel;

// The wallet's history tab: the totals of the user's credits, then the vouchers received (narrowed by
// five kinds, each kind's list kept) and the vouchers used, each list paged by 20.
class WalletHisView final : public LTBaseView, public WQSegmentViewDelegate {
    Q_OBJECT
public:
    explicit WalletHisView(const QRectF& frame, QWidget* parent = nullptr);
    ~WalletHisView() override;

    using ReviceList = QList<std::shared_ptr<WalletReviceHisMo>>;
    using UsedList = QList<std::shared_ptr<WalletUsedHisMo>>;

    // The request code of a kind button: 15 for the second, else the index.
    static qint64 kindCode(qint64 index) { return index == 1 ? 15 : index; }
    // "$" and the exact sum of the three totals rounded up to two decimals; empty ones count as 0.
    static QString totalText(const WalletAmountInfoMo& mo);
    static QString availableText(const WalletAmountInfoMo& mo);

    // Both lists start again from their first page; the summary and the selected list are asked for.
    void loadData();
    void reqCouponChange();
    void selectIdx(qint64 idx) override;
    void clickType(qint64 index);
    void changeHisType(qint64 index);
    void moreAction();
    ReviceList reviceListWithType(qint64 code) const;
    // The table again, its scroller shown from five records on.
    void reloadTable();
    void changeLanguage() override;
    void changeThemeColor() override;

    qint64 segIdx = 0;
    qint64 type = 0;
    QHash<QString, ReviceList> reviceData;
    ReviceList reviceList;
    UsedList usedList;
    qint64 revicePage = 1;
    qint64 usedPage = 1;
    bool reviceHasMore = false;
    bool usedHasMore = true;
    bool isReviceReq = false;
    bool isUsedReq = false;
    std::shared_ptr<WalletAmountInfoMo> mo;

    WQLabel* totalLab = nullptr;
    WQLabel* availableLab = nullptr;
    WQLabel* usedLab = nullptr;
    WQLabel* expireLab = nullptr;
    WQSegmentView* segView = nullptr;
    QScrollArea* typeScroll = nullptr;
    LTTableView* table = nullptr;
    QList<LTPushButton*> typeBtns;

private:
    void reqWalletAmountInfo();
    void reqReviceHis();
    void reqUsedHis();
    void reloadTopView();
    void reloadSubBtns();
    void placeTable();

    QWidget* m_topView = nullptr;
    QList<QWidget*> m_topLines;
    qint64 m_reviceReqCode = 0;      // the kind code of the received request in flight
    bool m_reviceAgain = false;      // ask the selected list again when the request in flight answers
    bool m_usedAgain = false;
};
