#pragma once
#include "chart/windows/StockPKMO.h"
#include "model/QuoteObserver.h"
#include "model/StockInfoMO.h"
#include "platform/ReplyGuard.h"
#include "ui/BaseWindow.h"

#include <QList>
#include <QPointer>

#include <memory>

class ItemPK;
class LTBaseScView;
class LTResponse;
class QTimer;
class QuotationMO;
class WQLabel;

// The details of a share product: a head line with the code and the price change, the quote
// statistics the server computes (fetched again every 2 seconds while a user is logged in) and the
// company profile. It follows the share selected in the main window and its live quotes; closing
// it deletes it, with its timer.
class StockDetailsWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit StockDetailsWindow(const QRectF& frame);
    ~StockDetailsWindow() override;

    // The open details window, or a new one, showing that product.
    static StockDetailsWindow* showWindow(const std::shared_ptr<QuotationMO>& mo);
    static void shutWindow();

    void setMo(const std::shared_ptr<QuotationMO>& mo);
    void setCode(const QString& code);
    const std::shared_ptr<QuotationMO>& mo() const { return m_mo; }
    QString code() const { return m_code; }

    void reqDesStockpk();
    void reqDesStockInfo();
    void beginTimer();
    void clearTimer();
    bool timerRunning() const;

    void showAction() override;
    void hideAction() override;
    void changeLanguage() override;
    void changeThemeColor() override;

    // What the blocks show, for checks.
    const QList<StockPKMO::Ptr>& pkList() const { return m_pkList; }
    const QList<ItemPK*>& pkItems() const { return m_pkItems; }
    StockInfoMO::Ptr infomo() const { return m_infomo; }
    QWidget* pkPanel() const { return m_cvPk; }
    QWidget* infoView() const { return m_infoView; }
    QWidget* docView() const { return m_docView; }
    WQLabel* codeLab() const { return m_codeLab; }
    WQLabel* mpLab() const { return m_mpLab; }
    WQLabel* infoValue(int row) const { return m_infoValues.value(row); }

private:
    void createView();
    void configSubView_head();
    void configSubView_pk();
    void configSubView_info();
    void config_docViewH();
    void updateQuotations(const std::shared_ptr<QuotationMO>& quote);
    void nfc_changMO();

    double m_vw = 0, m_vh = 0;
    double m_cvw = 0, m_infoLabW = 0;
    std::shared_ptr<QuotationMO> m_mo;
    QString m_code;
    QWidget* m_headView = nullptr;
    WQLabel* m_codeLab = nullptr;
    WQLabel* m_mpLab = nullptr;
    LTBaseScView* m_scView = nullptr;
    QWidget* m_docView = nullptr;
    QWidget* m_pkView = nullptr;
    QWidget* m_cvPk = nullptr;
    QList<StockPKMO::Ptr> m_pkList;
    QList<ItemPK*> m_pkItems;
    QWidget* m_infoView = nullptr;
    WQLabel* m_cvTipLab = nullptr;
    QWidget* m_cvInfo = nullptr;
    QList<WQLabel*> m_infoNames;
    QList<WQLabel*> m_infoValues;
    StockInfoMO::Ptr m_infomo;
    QTimer* m_timer = nullptr;

    QuoteObserver m_quotes;
    ReplyGuard m_pkGuard;
    ReplyGuard m_infoGuard;
    bool m_pkInFlight = false;
};
