#pragma once
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"
#include "ui/BaseWindow.h"

#include <QPointer>
#include <QVariantMap>

#include <memory>

class LTPushButton;
class PaywayItem;
class PaywayMO;
class QScrollArea;
class RechargeGiftMO;
class WQLabel;

// The window in which a deposit of a known amount is paid: the server's pre-check first, then the
// payment methods for the amount, the pay request and the provider's page. One exists at a time,
// also while its pre-check is pending; replies of an earlier login are dropped.
class PaywayWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit PaywayWindow(const QRectF& contentRect);
    ~PaywayWindow() override;

    static void showWindow(const QString& amount);
    static void showWindow(const QString& amount, const QString& packageId);
    static void showWindow(const QString& amount, const QString& rechargeSource, const QString& packageId);
    static void showWindow(const QString& amount, const QString& rechargeSource, const QString& packageId,
                           const QString& currency);
    static void showWindow(const std::shared_ptr<RechargeGiftMO>& rmo, const QVariantMap& reqDict);
    static void shutWindow();
    // The open or pending window, if any.
    static PaywayWindow* current();
    // Sends an error reply's in-app link on, except for the codes that have their own handling.
    static void configRechargeErrorRes(const QVariantMap& res);

    // What a pay reply leads to.
    enum class PayOutcome { OpenPage, ErrorWindow, ProfileOrPage, ProfileOnly, Tip };
    // A success needs a whole-number code of 0 or below and an http or https page; anything else
    // that is not one of the special codes is a tip.
    static PayOutcome payOutcome(const QVariantMap& res);
    // The tip of a refused or malformed pay reply: its message, else a plain retry text.
    static QString payTipText(const QVariantMap& res);

    QString amount;
    QString rechargeSource;
    QString packageId;
    QString currency;
    std::shared_ptr<RechargeGiftMO> rmo;
    QVariantMap reqDict;
    QList<std::shared_ptr<PaywayMO>> allList;
    QList<std::shared_ptr<PaywayMO>> list;
    std::shared_ptr<PaywayMO> selMo;
    qint64 selIdx = 0;
    bool hideMoreBtn = false;
    bool canShowWin = false;

    WQLabel* titleLab = nullptr;
    QScrollArea* scView = nullptr;
    QWidget* docView = nullptr;
    LTPushButton* sureBtn = nullptr;
    LTPushButton* moreBtn = nullptr;

    bool isChecking() const { return m_checking; }
    bool payBusy() const { return m_payGuard.busy(); }

    void showAction() override;
    void hideAction() override;
    void canShowWinAction();
    void reqPayBeforeCheck();
    void reqRechargeTypeList();
    void configDatas(const QVariantList& list);
    void configHideMore();
    void configSubView();
    void configSelMo(const std::shared_ptr<PaywayMO>& mo, qint64 idx);
    void moreAction();
    void sureAction();
    void configPaywayRes(const QVariantMap& res);
    static void toRecharge(const QString& url, const QString& title, const QString& callback);
    static void pushWithUrl(const QString& url);
    void configText();
    // "More" and the arrow under it.
    void configMoreTitle();
    void changeLanguage() override;
    void changeThemeColor() override;

private:
    static PaywayWindow* openOrNew();
    void applyPreCheck(const QVariantMap& res);
    void dropWhenIdle();

    ReplyGuard m_listReply;
    ReplyGuard m_payReply;
    BusyGuard m_payGuard;
    QPointer<QWidget> m_checkCover;
    bool m_checking = false;
    bool m_closed = false;
};
