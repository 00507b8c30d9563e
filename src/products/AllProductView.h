#pragma once
#include "platform/ReplyGuard.h"
#include "products/ProductListBase.h"
#include "products/VisibleOnlykeys.h"

#include <QStringList>
#include <QVariantList>

class ExchangeMO;
class ProductSubHead;

// The all-products tab: the catalogue by exchange, loaded once per run into the data hub, under a
// wrapping strip of exchange tabs. Only the rows on screen are subscribed to live quotes.
class AllProductView final : public ProductListBase {
    Q_OBJECT
public:
    explicit AllProductView(QWidget* parent = nullptr);

    bool needQQ = false;
    bool fistCache = true;
    QList<std::shared_ptr<QuotationMO>> datas;
    QList<std::shared_ptr<ExchangeMO>> sectionList;
    QList<std::shared_ptr<QuotationMO>> allProducts;
    QStringList subTitles;
    QList<qint64> subTypes;
    qint64 subIdx = -1;

    ProductSubHead* subHead();
    void setShowing(bool showing) override;
    void configSubsFrame() override;
    void changeLanguage() override;
    void changeThemeColor() override;

    void reqQuotitionList() { reqQuotitionList(false); }
    void reqQuotitionListOnlySave() { reqQuotitionList(true); }
    void reqQuotitionList(bool onlySave);
    void configCodeList(const QVariantList& list, bool onlySave);
    static void pub_saveProducts(const QList<std::shared_ptr<QuotationMO>>& list);
    static void pub_saveStockOnlykeys(const ExchangeMO& group);

    void otherAction();
    void clearDatas();
    void selSubIdx(qint64 idx);
    void reloadLastSelIdx();
    void reloadData(qint64 idx);

    void getVisibleCells();
    void getVisibleCells(double y, double h);
    void updateOnlykeys_after();
    bool subscriptionPending() const;

    void nfc_login();
    void nfc_changeProductSelectType(const QVariant& object);

    QList<std::shared_ptr<QuotationMO>> keyProducts() const override { return datas; }

protected:
    void scrollBoundsDidChange(double y, double h) override;
    void resizeEvent(QResizeEvent* event) override { configSubsFrame(); }

private:
    LTBaseTableRow* rowView(int row);

    ProductSubHead* m_subHead = nullptr;
    ReplyGuard m_listGuard;
    ReplyGuard m_saveGuard;
    VisibleOnlykeys m_onlykeys;
};
